#pragma once
#include <string>

// The number formats of every XML file the game writes.
std::string formatFloat(float value);   // "%.8g"
std::string formatDouble(double value); // "%.17g"

namespace tinyxml2 { class XMLElement; }

// A number of a save, which is the player's file: absent or not a number leaves `out` as it
// was; a value outside lo..hi is brought within, one that is not finite is left out, each
// with a message naming it.
void readBounded(const tinyxml2::XMLElement* element, const char* name, int lo, int hi, int& out);
void readBounded(const tinyxml2::XMLElement* element, const char* name, float lo, float hi, float& out);
