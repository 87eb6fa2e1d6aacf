#pragma once
#include <string>

// The switchable-graphics driver profile. The driver-settings library does not exist on this
// platform, so loadNvapi reports it absent and the start-up step does nothing.
bool loadNvapi();
bool optimusProfileIsSet(const std::string& profileName);
int writeOptimusProfile(const std::string& profileName, const std::string& executableName);
std::string executableFileName();
void updateOptimusProfile();
