#pragma once
#include <string>

// Sound effects. Not built yet: it plays nothing.
class SoundManager {
public:
    SoundManager() = default;
    ~SoundManager() = default;

    void play(const std::string&) {}
};
