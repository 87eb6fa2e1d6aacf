#pragma once
#include <string>

// The number formats of every XML file the game writes.
std::string formatFloat(float value);   // "%.8g"
std::string formatDouble(double value); // "%.17g"
