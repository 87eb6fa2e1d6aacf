#pragma once

// Sound effects. Not built yet: it plays nothing.
class SoundManager {
public:
    SoundManager() = default;
    ~SoundManager() = default;
};
