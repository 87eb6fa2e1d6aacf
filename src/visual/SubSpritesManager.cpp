/*
 * Turns the sub-sprites file named by a scene-loading event into position records and hands them
 * out per object type. The constructor subscribes to the event, and its handler reads the file
 * into one map, which owns the records until the destructor deletes them. Lookups take the map's
 * keys apart again, so they find nothing until a file has been read.
 */
#include "visual/SubSpritesManager.h"

#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "visual/SubSprite.h"
#include "visual/VisualDataFile.h"
#include "util/Checks.h"

#include <tinyxml2.h>

using namespace tinyxml2;

SubSpritesManager::SubSpritesManager() {
    m_subscriptions.add(g_eventBus.subscribe<Event_SceneLoading>(this, &SubSpritesManager::loadSubSprites));
}

SubSpritesManager::~SubSpritesManager() {
    for (auto& entry : m_mSubSprites)
        for (SubSprite* subSprite : entry.second) delete subSprite;
}

void SubSpritesManager::loadSubSprites(const Event_SceneLoading& event) { loadSubSpriteFile(event.m_sSubSpriteFile); }

void SubSpritesManager::loadSubSpriteFile(const std::string& fileName) {
    XMLDocument SubSpritefile;
    parseVisualDataFile(SubSpritefile, fileName, "SubSpritefile.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xSubSpritesElement = SubSpritefile.FirstChildElement("subsprites");
    FATAL_CHECK(xSubSpritesElement != nullptr, "xSubSpritesElement != nullptr");
    for (XMLElement* xSubSprite = xSubSpritesElement->FirstChildElement("subsprite"); xSubSprite;
         xSubSprite = xSubSprite->NextSiblingElement()) {
        // getSubSpritesOfObject splits this key at its last "_", so the sub-sprite name itself
        // must hold no "_".
        const std::string key =
            std::string(requiredAttribute(xSubSprite, "objectName")) + "_" + requiredAttribute(xSubSprite, "name");
        float fDepth = 0.f;
        FATAL_CHECK(xSubSprite->QueryFloatAttribute("depth", &fDepth) == XML_SUCCESS,
                    "xSubSprite->QueryFloatAttribute(\"depth\", &fDepth) == XMLError::XML_NO_ERROR");
        const bool visible = readFlexibleBool(xSubSprite, "visible", false);
        XMLElement* xPositions = xSubSprite->FirstChildElement("relativePositions");
        FATAL_CHECK(xPositions != nullptr, "xSubSprite->FirstChildElement(\"relativePositions\") != nullptr");
        // A failed query leaves its variable untouched, so -1 marks a level or variance that the
        // file does not give; x and y below stay 0 in the same way.
        int level = -1, variance = -1;
        xSubSprite->QueryIntAttribute("level", &level);
        xSubSprite->QueryIntAttribute("variance", &variance);
        // Tested before the four records are made, because emplace would refuse the list and leave
        // them without an owner.
        if (m_mSubSprites.count(key)) continue; // the first definition of a key stays
        static const char* const directions[4] = {"North", "East", "South", "West"};
        SubSpriteList list;
        for (size_t d = 0; d < 4; ++d) {
            const std::string base = std::string("relativePosition") + directions[d];
            float x = 0.f, y = 0.f;
            xPositions->QueryFloatAttribute((base + "X").c_str(), &x);
            xPositions->QueryFloatAttribute((base + "Y").c_str(), &y);
            list[d] = new SubSprite(Sprite(), float2(x, y), visible, fDepth, level, variance);
        }
        m_mSubSprites.emplace(key, list);
    }
}

std::map<std::string, SubSpriteList> SubSpritesManager::getSubSpritesOfObject(std::string typeName) const {
    std::map<std::string, SubSpriteList> result;
    for (const auto& [key, list] : m_mSubSprites) {
        // In "Unit_Carrier_Arm" the last "_" is at 12, so the type "Unit_Carrier" gets the entry
        // "Arm". The whole part before it must equal the type name; "Unit" does not match.
        const size_t last = key.rfind('_');
        if (last != std::string::npos && key.compare(0, last, typeName) == 0 && last == typeName.size())
            result.emplace(key.substr(last + 1), list);
    }
    return result;
}
