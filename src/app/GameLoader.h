#pragma once
#include <string>

// Reads the loader file and announces the four configuration files in one Event_GameLoading.
class GameLoader {
public:
    static void load(const std::string& loaderFileName);
};
