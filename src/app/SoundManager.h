#pragma once
#include <string>

// Sound effects. Not built yet: it plays nothing.
class SoundManager {
public:
    SoundManager() = default;
    ~SoundManager() = default;

    static void play(const std::string&) {}
};
