/*
 * Loads the rectangular pieces of large objects as soon as the scene event arrives and later gives
 * them their pictures. Each file entry becomes four pieces, one per direction, stored under object
 * name and part name. getRectangularsOfObject picks the entries of one type and matches them with
 * the sprites passed in by the last two words of the sprite name. The maps it returns hold
 * pointers to the stored pieces, so they are valid only while the manager lives.
 */
#include "visual/RectangularManager.h"

#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "visual/AtlasInfo.h"
#include "visual/RectangularPart.h"
#include "visual/VisualDataFile.h"
#include "util/Checks.h"

#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
float readFloatOr(const XMLElement* element, const char* name) {
    float value = 0.f;
    return element->QueryFloatAttribute(name, &value) == XML_SUCCESS ? value : 0.f;
}

// Only cell and size come from the image; footprint, offset and level keep the values read from
// the file.
void applyImage(RectangularPart* piece, const AtlasInfo* image) {
    image->getCell(piece->m_vCell);
    piece->m_vSize = float2(image->m_fW, image->m_fH);
}
} // namespace

RectangularManager::RectangularManager() {
    m_subscriptions.add(g_eventBus.subscribe<Event_SceneLoading>(this, &RectangularManager::loadRectangulars));
}

RectangularManager::~RectangularManager() {
    for (auto& entry : m_mPieces)
        for (RectangularPart* piece : entry.second) delete piece;
}

void RectangularManager::loadRectangulars(const Event_SceneLoading& event) {
    loadRectangularFile(event.m_sRectangularFile);
}

void RectangularManager::loadRectangularFile(const std::string& fileName) {
    XMLDocument Rectangularfile;
    parseVisualDataFile(Rectangularfile, fileName, "Rectangularfile.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xRectangularsElement = Rectangularfile.FirstChildElement("rectangulars");
    FATAL_CHECK(xRectangularsElement != nullptr, "xRectangularsElement != nullptr");
    // Later steps accept siblings of any name, so each element after the first "rectangular" must
    // be one too.
    for (XMLElement* xRectangular = xRectangularsElement->FirstChildElement("rectangular"); xRectangular;
         xRectangular = xRectangular->NextSiblingElement()) {
        const std::string key =
            std::string(requiredAttribute(xRectangular, "objectName")) + "_" + requiredAttribute(xRectangular, "part");
        int2 iSizeLogic, iRelativePosLogic;
        FATAL_CHECK(xRectangular->QueryIntAttribute("sizeLogicX", &iSizeLogic.x) == XML_SUCCESS,
                    "xRectangular->QueryIntAttribute(\"sizeLogicX\", &iSizeLogic.x) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(xRectangular->QueryIntAttribute("sizeLogicY", &iSizeLogic.y) == XML_SUCCESS,
                    "xRectangular->QueryIntAttribute(\"sizeLogicY\", &iSizeLogic.y) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(
            xRectangular->QueryIntAttribute("relativePosLogicX", &iRelativePosLogic.x) == XML_SUCCESS,
            "xRectangular->QueryIntAttribute(\"relativePosLogicX\", &iRelativePosLogic.x) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(
            xRectangular->QueryIntAttribute("relativePosLogicY", &iRelativePosLogic.y) == XML_SUCCESS,
            "xRectangular->QueryIntAttribute(\"relativePosLogicY\", &iRelativePosLogic.y) == XMLError::XML_NO_ERROR");
        XMLElement* xOffsets = xRectangular->FirstChildElement("offsets");
        FATAL_CHECK(xOffsets != nullptr, "xRectangular->FirstChildElement(\"offsets\") != nullptr");
        // tinyxml2 leaves the variable untouched when the query fails, so an entry without a
        // usable level gets 0.
        int level = 0;
        xRectangular->QueryIntAttribute("level", &level);
        // Checked before the pieces are allocated, so a duplicate has nothing to free.
        if (m_mPieces.count(key)) continue; // the first definition of a key stays
        static const char* const names[4][2] = {
            {"northX", "northY"}, {"eastX", "eastY"}, {"southX", "southY"}, {"westX", "westY"}};
        RectangularPieces pieces;
        // The four pieces share footprint and tile position and differ only in their screen
        // offset; an offset that is missing counts as 0.
        for (size_t d = 0; d < 4; ++d)
            pieces[d] = new RectangularPart(
                Sprite(), iRelativePosLogic, iSizeLogic,
                float2(readFloatOr(xOffsets, names[d][0]), readFloatOr(xOffsets, names[d][1])), level);
        m_mPieces.emplace(key, pieces);
    }
}

// The result copies the arrays of pointers, not the pieces. Images are therefore written into the
// stored records and remain there for the next call, even if that call brings no matching sprite.
std::map<std::string, RectangularPieces> RectangularManager::getRectangularsOfObject(std::string typeName,
                                                                                     AtlasMap sprites) {
    std::map<std::string, RectangularPieces> result;
    for (const auto& [key, pieces] : m_mPieces) {
        const size_t first = key.find('_');
        const size_t second = first == std::string::npos ? std::string::npos : key.find('_', first + 1);
        if (key.substr(0, second) == typeName) result.emplace(key, pieces);
    }
    const bool townhall = typeName == "Building_Townhall";
    for (auto& [key, pieces] : result) {
        // The part name is taken as the text after the last underscore: "Building_Townhall_2"
        // gives "2". It has to equal the last word of the sprite name.
        const std::string suffix = key.substr(key.rfind('_') + 1);
        for (const auto& [name, image] : sprites) {
            const size_t tailStart = name.rfind('_');
            if (tailStart == std::string::npos || name.substr(tailStart + 1) != suffix) continue;
            // The direction is the word before the last underscore: "Rectangular_Townhall_East_2"
            // gives "East". With a single underscore, as in "East_2", everything before it is the
            // word.
            const size_t wordStart = name.rfind('_', tailStart == 0 ? 0 : tailStart - 1);
            const std::string word = wordStart == std::string::npos || wordStart == tailStart
                                         ? name.substr(0, tailStart)
                                         : name.substr(wordStart + 1, tailStart - wordStart - 1);
            const int d = directionFromString(word);
            if (d < 0 || d > 3) continue;
            applyImage(pieces[size_t(d)], image);
            // For the town hall the East image also fills West and the South image also fills
            // North. Sprites come in name order, so with otherwise equal names a West image
            // follows East and stays, while South follows North and replaces it.
            if (townhall && d == 1) applyImage(pieces[3], image);
            if (townhall && d == 2) applyImage(pieces[0], image);
        }
    }
    return result;
}
