/*
 * Builds the table from image name to texture number by counting the elements of the texture list
 * in file order, and answers lookups from it.
 */
#include "visual/TextureNumbers.h"

#include "util/Checks.h"
#include "util/FileHelpers.h"

#include <tinyxml2.h>

using namespace tinyxml2;

const TextureNumbers* g_textureNumbers = nullptr;

int TextureNumbers::getTextureNumber(const std::string& fileName) const {
    auto it = m_mTextureNumbers.find(fileName);
    return it == m_mTextureNumbers.end() ? -1 : it->second;
}

void TextureNumbers::loadList(const std::string& fileName) {
    const DataFileScope dataFileScope(fileName);
    XMLDocument file;
    parsePhysfsXml(file, fileName);
    XMLElement* xTextures = file.FirstChildElement("textures");
    FATAL_CHECK(xTextures != nullptr, "xTexturesElement != nullptr");
    XMLElement* xTexturePack = xTextures->FirstChildElement("texturePack");
    FATAL_CHECK(xTexturePack != nullptr, "xTexturePack != nullptr");
    int pack = 0;
    FATAL_CHECK(xTexturePack->QueryIntAttribute("value", &pack) == XML_SUCCESS,
                "xTexturePack->QueryIntAttribute(\"value\",&iTexturePack) == XMLError::XML_NO_ERROR");
    // The pack size divides the texture number to find array and layer, so 0 must not get through.
    FATAL_CHECK(pack > 0, "iTexturePack > 0");
    m_iTexturePack = pack;
    m_mTextureNumbers.clear();
    int c = 0;
    for (XMLElement* xTexture = xTextures->FirstChildElement("texture"); xTexture;
         xTexture = xTexture->NextSiblingElement(), ++c) {
        const char* name = xTexture->Attribute("filename");
        // A position counts even when its name is missing or repeated: the list a, b, a, d gives a
        // 0, b 1 and d 3, because add keeps the first number of a name.
        add(name ? name : "", c);
    }
}
