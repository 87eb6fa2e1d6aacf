#pragma once
#include <string>

namespace tinyxml2 {
class XMLDocument;
class XMLElement;
}
class TextureNumbers;

// Reads a visual-data file of the mounted archives into the document; a missing or
// malformed file stops the program on the given assertion text.
void parseVisualDataFile(tinyxml2::XMLDocument& document, const std::string& name, const char* assertion);

// A required text attribute; its absence stops the program on an assertion naming it.
const char* requiredAttribute(const tinyxml2::XMLElement* element, const char* name);

// The texture number of an atlas image, -1 when no texture numbering knows it.
int atlasTextureNumber(const TextureNumbers* textureNumbers, const char* imagePath);

// The attribute's whole number as tinyxml2's QueryIntAttribute reads it, with its result
// (XML_SUCCESS or its error); the plain digits every atlas holds are read without its sscanf
// (a scene's start reads thousands of them).
int queryIntAttribute(const tinyxml2::XMLElement* element, const char* name, int* value);

// "true"/"false" or an integer (non-zero is true); anything else keeps the default.
bool readFlexibleBool(const tinyxml2::XMLElement* element, const char* name, bool defaultValue);

// "North" 0, "East" 1, "South" 2, "West" 3, "North_East" 4, "South_East" 5,
// "South_West" 6, "North_West" 7; any other text 8.
int directionFromString(const std::string& text);
// The inverse for 0..7; any other value "Null".
std::string directionName(int direction);
