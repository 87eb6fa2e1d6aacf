#pragma once
#include "events/EventBus.h"

#include <map>
#include <memory>
#include <string>

class AtlasInfo;
class Event_SceneLoading;
class TextureNumbers;

// Sprite name -> its image in the object atlases. The records stay owned by the manager
// that filled the map; copies handed out share them.
using AtlasMap = std::map<std::string, AtlasInfo*>;

// Where every object sprite lies in the object texture atlases: reads the scene's list of
// atlas sprite files and "transitionsData.xml" and sorts the sprites by the first word of
// their names into the Building, Rectangular, Subsprite, Transition and Circuit maps.
class ObjectTextureDataManager {
public:
    explicit ObjectTextureDataManager(const TextureNumbers* textureNumbers);
    ~ObjectTextureDataManager();
    ObjectTextureDataManager(const ObjectTextureDataManager&) = delete;
    ObjectTextureDataManager& operator=(const ObjectTextureDataManager&) = delete;

    // Keeps the scene's texture-data list name; nothing is read yet.
    void onSceneLoading(const Event_SceneLoading& event);
    // Reads every atlas of the list, then "transitionsData.xml".
    void loadTexturesData();
    void loadObjectAtlas(const std::string& fileName);
    void loadTransitionAtlas(const std::string& fileName);

    AtlasMap getBuildingSpritesOfObject(const std::string& typeName) const;
    AtlasMap getRectangularSpritesOfObject(const std::string& typeName) const;

    const AtlasMap& getBuildingSprites() const { return m_mBuildingSprites; }
    const AtlasMap& getRectangularSprites() const { return m_mRectangularSprites; }
    AtlasMap getSubspriteSprites() const { return m_mSubspriteSprites; }
    AtlasMap getTransitionSprites() const { return m_mTransitionSprites; }
    AtlasMap getCircuitSprites() const { return m_mCircuitSprites; }

    const std::string& getTextureDataFile() const { return m_sTextureDataFile; }
    void setTextureDataFile(const std::string& fileName) { m_sTextureDataFile = fileName; }

    static void clearMap(AtlasMap& map);

private:
    // Reads one atlas sprite file; transitions selects the Transition map alone.
    void loadAtlas(const std::string& fileName, bool transitions);

    std::string m_sTextureDataFile;
    AtlasMap m_mBuildingSprites;
    AtlasMap m_mRectangularSprites;
    AtlasMap m_mSubspriteSprites;
    AtlasMap m_mTransitionSprites;
    AtlasMap m_mCircuitSprites;
    const TextureNumbers* m_pTextureNumbers;
    EventSubscriptions m_subscriptions;
};
