#pragma once
#include "events/EventBus.h"
#include "scene/MapLoader.h"
#include "scene/Tile.h"
#include "util/int2.h"

#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Camera;
class Event_AskForMapSize;
class Event_SceneLoading;
class Sprite;

// The mission's grid of tiles, read from the map file when the scene loads. It builds the
// ground sprites of all four view rotations once, so turning the view needs no rebuild, and
// hands the map renderer the part of the ground under the camera each frame.
class Map {
public:
    explicit Map(Camera* camera);
    virtual ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Event_SceneLoading: loads the map file the event names.
    void onSceneLoading(const Event_SceneLoading& event);
    // Event_AskForMapSize: answers with Event_SendBackMapSize.
    void onAskForMapSize(const Event_AskForMapSize& event);

    int2 getSize() const { return m_iSize; }
    int2 getSpawnTile() const { return m_iEntryTile; }
    const std::string& getMapName() const { return m_sMapName; }
    // Null outside the map.
    Tile* getTile(int x, int y) const;
    Tile* getTile(int2 position) const { return getTile(position.x, position.y); }
    // Every tile, row by row: tile (x, y) at x + y * width.
    const std::vector<Tile*>& getTiles() const { return *m_vTiles; }
    // Tile -> object name of the map file's object layer, in tile order.
    std::map<int2, std::string> getMapObjects() const { return m_loader.getMapObjects(); }

    // The ground sprites under the camera, back to front, then their overlays.
    std::shared_ptr<std::vector<Sprite>> collectVisibleTiles() const;

    // Per view rotation: the ground sprites in tile order, then the overlays (null where a
    // tile has none).
    const std::vector<Sprite*>& getSpriteLayer(int rotation) const { return m_vSpriteLayers[size_t(rotation)]; }

private:
    void load(const std::string& fileName);
    void buildSprites();
    void linkNeighbours();
    void clearTiles();

    std::shared_ptr<std::vector<Tile*>> m_vTiles;
    int2 m_iSize{0, 0};
    int2 m_iEntryTile{0, 0};
    std::array<std::vector<Sprite*>, 4> m_vSpriteLayers;
    // The sprites the layers point to, in one block per rotation rather than one record each.
    std::array<std::vector<Sprite>, 4> m_vSpriteStore;
    MapLoader m_loader;
    Camera* m_pCamera;
    std::string m_sMapName;
    EventSubscriptions m_subscriptions;
};
