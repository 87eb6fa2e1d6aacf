#pragma once
#include <string>

// The number formats of every XML file the game writes.
std::string formatFloat(float value);   // "%.8g"
std::string formatDouble(double value); // "%.17g"

// A whole number as tinyxml2 reads it (its XMLUtil::ToInt), true when it did; the value is
// unchanged otherwise. The plain digits most files hold are read without its sscanf.
bool readXmlInt(const char* text, int& value);
