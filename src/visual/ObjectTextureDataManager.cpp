/*
 * Reads texture atlas descriptions and sorts their images by the first word of the name into maps
 * of AtlasInfo records. A scene loading event gives the name of the list file; loadTexturesData()
 * then reads each atlas on that list and last the transitions atlas, all through loadAtlas(). The
 * lookups by object type return new maps, but the records in them still belong to this manager and
 * go with it.
 */
#include "visual/ObjectTextureDataManager.h"

#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "visual/AtlasInfo.h"
#include "util/int2.h"
#include "visual/TextureNumbers.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "visual/VisualDataFile.h"

#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
// The text up to the first occurrence of separator (all of it when there is none).
std::string upTo(const std::string& text, char separator) { return text.substr(0, text.find(separator)); }

// The text between the first and the second "_" (to the end without a second one).
std::string secondWord(const std::string& name) {
    // In "Rectangular_Road_01" the separators are at 11 and 16, so the four characters from 12 on,
    // "Road", are returned. A name without a separator gives an empty word.
    const size_t first = name.find('_');
    if (first == std::string::npos) return std::string();
    const size_t second = name.find('_', first + 1);
    return name.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

// The name up to (not including) its second "_" (all of it with fewer than two).
std::string typePrefix(const std::string& name) {
    const size_t first = name.find('_');
    if (first == std::string::npos) return name;
    // "Building_House_2" gives "Building_House"; without a second separator find() returns npos
    // and substr() keeps the whole name.
    return name.substr(0, name.find('_', first + 1));
}
} // namespace

// The texture numbers are borrowed, not owned: they may be null, but otherwise must stay alive as
// long as atlases are loaded.
ObjectTextureDataManager::ObjectTextureDataManager(const TextureNumbers* textureNumbers)
    : m_pTextureNumbers(textureNumbers) {
    m_subscriptions.add(g_eventBus.subscribe<Event_SceneLoading>(this, &ObjectTextureDataManager::onSceneLoading));
}

// The maps hold plain pointers, so their records have to be deleted by hand; a new map of records
// needs its own line here.
ObjectTextureDataManager::~ObjectTextureDataManager() {
    clearMap(m_mBuildingSprites);
    clearMap(m_mRectangularSprites);
    clearMap(m_mSubspriteSprites);
    clearMap(m_mTransitionSprites);
    clearMap(m_mCircuitSprites);
}

// Emptying the map right after the deletes leaves no dangling pointers behind.
void ObjectTextureDataManager::clearMap(AtlasMap& map) {
    for (auto& entry : map) delete entry.second;
    map.clear();
}

// Only the name is kept; nothing is read until loadTexturesData() is called, which must come after
// this event.
void ObjectTextureDataManager::onSceneLoading(const Event_SceneLoading& event) {
    m_sTextureDataFile = event.m_sObjectTextureDataFile;
}

// Nothing is cleared first, so on a second call the names already loaded keep their old records.
void ObjectTextureDataManager::loadTexturesData() {
    const DataFileScope dataFileScope0(m_sTextureDataFile);
    char* myBuf = readPhysfsFile(m_sTextureDataFile);
    XMLDocument ObjectTextureDataFile;
    const bool parsed = ObjectTextureDataFile.Parse(myBuf) == XML_SUCCESS;
    delete[] myBuf;
    FATAL_CHECK(parsed, "ObjectTextureDataFile.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xTexturesData = ObjectTextureDataFile.FirstChildElement("texturesData");
    FATAL_CHECK(xTexturesData != nullptr, "xTexturesData != nullptr");
    // Only the first element is looked up by name; the loop then takes each following sibling
    // whatever it is called, so all of them need a filename.
    for (XMLElement* xTextureData = xTexturesData->FirstChildElement("textureData"); xTextureData;
         xTextureData = xTextureData->NextSiblingElement()) {
        const char* filename = xTextureData->Attribute("filename");
        FATAL_CHECK(filename != nullptr, "xTextureData->Attribute(\"filename\") != nullptr");
        loadObjectAtlas(filename);
    }
    // This atlas has a fixed name and is not taken from the list, because its sprites are sorted
    // by the other rule of loadAtlas().
    loadTransitionAtlas("transitionsData.xml");
}

void ObjectTextureDataManager::loadObjectAtlas(const std::string& fileName) { loadAtlas(fileName, false); }

void ObjectTextureDataManager::loadTransitionAtlas(const std::string& fileName) { loadAtlas(fileName, true); }

// Both kinds of atlas share this reader; the flag only decides which first words are accepted. A
// Transition sprite in an object atlas is skipped, and so is a Building sprite in the transitions
// atlas.
void ObjectTextureDataManager::loadAtlas(const std::string& fileName, bool transitions) {
    const DataFileScope dataFileScope1(fileName);
    char* myBuf = readPhysfsFile(fileName);
    XMLDocument ObjectFilename;
    const bool parsed = ObjectFilename.Parse(myBuf) == XML_SUCCESS;
    delete[] myBuf;
    FATAL_CHECK(parsed, "ObjectFilename.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xTextureAtlas = ObjectFilename.FirstChildElement("TextureAtlas");
    FATAL_CHECK(xTextureAtlas != nullptr, "xTextureAtlas != nullptr");
    const char* imagePath = xTextureAtlas->Attribute("imagePath");
    // One texture number serves the whole atlas; without a number table or an image path it is -1,
    // the mark of an unregistered image.
    const float layer = float(m_pTextureNumbers && imagePath ? m_pTextureNumbers->getTextureNumber(imagePath) : -1);

    for (XMLElement* xSprite = xTextureAtlas->FirstChildElement("sprite"); xSprite;
         xSprite = xSprite->NextSiblingElement()) {
        const char* n = xSprite->Attribute("n");
        FATAL_CHECK(n != nullptr, "xSprite->Attribute(\"n\") != nullptr");
        // The key drops everything from the first dot on: "Building_House_2.png" is stored as
        // "Building_House_2".
        const std::string key = upTo(n, '.');
        const std::string firstWord = upTo(n, '_');
        int2 iTexturePosition, iTextureSize;
        // Position and size are required of each sprite, even one that is skipped below for its
        // name.
        FATAL_CHECK(queryIntAttribute(xSprite, "x", &iTexturePosition.x) == XML_SUCCESS,
                    "xSprite->QueryIntAttribute(\"x\", &iTexturePosition.x) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(queryIntAttribute(xSprite, "y", &iTexturePosition.y) == XML_SUCCESS,
                    "xSprite->QueryIntAttribute(\"y\", &iTexturePosition.y) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(queryIntAttribute(xSprite, "w", &iTextureSize.x) == XML_SUCCESS,
                    "xSprite->QueryIntAttribute(\"w\", &iTextureSize.x) == XMLError::XML_NO_ERROR");
        FATAL_CHECK(queryIntAttribute(xSprite, "h", &iTextureSize.y) == XML_SUCCESS,
                    "xSprite->QueryIntAttribute(\"h\", &iTextureSize.y) == XMLError::XML_NO_ERROR");

        // Stays null for a first word that is not wanted, and the sprite is then passed over
        // without an error.
        AtlasMap* target = nullptr;
        if (transitions) {
            if (firstWord == "Transition") target = &m_mTransitionSprites;
        } else if (firstWord == "Building") {
            target = &m_mBuildingSprites;
        } else if (firstWord == "Rectangular") {
            target = &m_mRectangularSprites;
        } else if (firstWord == "Subsprite") {
            target = &m_mSubspriteSprites;
        } else if (firstWord == "Circuit") {
            target = &m_mCircuitSprites;
        }
        // Storing over an existing key would also lose the only owning pointer to its record. The
        // stored y is the bottom edge: y 100 with height 64 gives 164.
        if (!target || target->count(key)) continue; // the first sprite of a name stays
        (*target)[key] = new AtlasInfo(float(iTexturePosition.x), float(iTexturePosition.y + iTextureSize.y), layer,
                                       float(iTextureSize.x), float(iTextureSize.y));
    }
}

// Expects the first two words of a name. For "Building_House" the stretch also holds
// "Building_Household_1", which the prefix comparison drops; a type name with a second separator
// matches nothing.
AtlasMap ObjectTextureDataManager::getBuildingSpritesOfObject(const std::string& typeName) const {
    AtlasMap result;
    // Every match starts with the type name, so only that stretch of the ordered map is read.
    for (auto it = m_mBuildingSprites.lower_bound(typeName);
         it != m_mBuildingSprites.end() && it->first.compare(0, typeName.size(), typeName) == 0; ++it)
        if (typePrefix(it->first) == typeName) result.insert(*it);
    // The copied entries point to the manager's own records, so a caller must not delete them or
    // use them after the manager is gone.
    return result;
}

AtlasMap ObjectTextureDataManager::getRectangularSpritesOfObject(const std::string& typeName) const {
    AtlasMap result;
    // Only the second words are compared, so "Building_Road" finds "Rectangular_Road_01". The
    // first words may differ, which is why the whole map is searched instead of a stretch of it.
    const std::string word = secondWord(typeName);
    for (const auto& entry : m_mRectangularSprites)
        if (secondWord(entry.first) == word) result.insert(entry);
    return result;
}
