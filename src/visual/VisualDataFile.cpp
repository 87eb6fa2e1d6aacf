/*
 * Loads XML data documents and turns attribute text into numbers, flags and direction codes. A
 * file or attribute the program cannot do without ends in FATAL_CHECK, while the optional readers
 * hand back a status or a fallback value that the caller has to handle.
 */
#include "visual/VisualDataFile.h"

#include "visual/TextureNumbers.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "util/XmlNumbers.h"

#include <tinyxml2.h>

#include <cstdlib>
#include <cstring>
#include <string>

void parseVisualDataFile(tinyxml2::XMLDocument& document, const std::string& name, const char* assertion) {
    const DataFileScope dataFileScope0(name);
    char* myBuf = readPhysfsFile(name);
    // The outcome is kept in a flag so that the buffer is freed before the check can stop the
    // program. The document holds its own copy of the text, so it outlives myBuf.
    const bool parsed = document.Parse(myBuf) == tinyxml2::XML_SUCCESS;
    delete[] myBuf;
    FATAL_CHECK(parsed, assertion);
}

const char* requiredAttribute(const tinyxml2::XMLElement* element, const char* name) {
    const char* value = element->Attribute(name);
    if (!value) {
        const std::string text = std::string(element->Name()) + "->Attribute(\"" + name + "\") != nullptr";
        FATAL_CHECK(false, text.c_str());
    }
    return value;
}

int atlasTextureNumber(const TextureNumbers* textureNumbers, const char* imagePath) {
    return textureNumbers && imagePath ? textureNumbers->getTextureNumber(imagePath) : -1;
}

int queryIntAttribute(const tinyxml2::XMLElement* element, const char* name, int* value) {
    const char* text = element->Attribute(name);
    // Without the attribute *value stays as the caller set it, so a default put there beforehand
    // survives.
    if (!text) return tinyxml2::XML_NO_ATTRIBUTE;
    return readXmlInt(text, *value) ? tinyxml2::XML_SUCCESS : tinyxml2::XML_WRONG_ATTRIBUTE_TYPE;
}

bool readFlexibleBool(const tinyxml2::XMLElement* element, const char* name, bool defaultValue) {
    const char* text = element->Attribute(name);
    if (!text) return defaultValue;
    if (std::strcmp(text, "true") == 0) return true;
    if (std::strcmp(text, "false") == 0) return false;
    char* end = nullptr;
    const long value = std::strtol(text, &end, 10);
    // The number must fill the whole text: "2" gives true and "0" false, but "2x" and an empty
    // text give the default.
    if (end == text || *end != '\0') return defaultValue;
    return value != 0;
}

int directionFromString(const std::string& text) {
    static const char* const names[8] = {"North",      "East",       "South",      "West",
                                         "North_East", "South_East", "South_West", "North_West"};
    for (int d = 0; d < 8; ++d)
        if (text == names[d]) return d;
    // 8 lies just past the valid codes, and directionName turns it into "Null".
    return 8;
}

std::string directionName(int direction) {
    static const char* const names[8] = {"North",      "East",       "South",      "West",
                                         "North_East", "South_East", "South_West", "North_West"};
    return direction >= 0 && direction < 8 ? names[direction] : "Null";
}
