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

// A map file read whole, before a scene is built on it.
struct MapFile {
    std::string name;
    std::unique_ptr<MapLoader> loader;
    std::shared_ptr<std::vector<Tile*>> tiles;
    int2 size{0, 0};
    int2 entryTile{0, 0};
};

// The mission's grid of tiles, read from the map file when the scene loads. It builds the
// ground sprites of a view rotation once, the first time that rotation is asked for, so
// turning the view needs no rebuild and a city never turned builds one of the four; it hands
// the map renderer the part of the ground under the camera each frame.
class Map {
public:
    explicit Map(Camera* camera);
    virtual ~Map();
    Map(const Map&) = delete;
    Map& operator=(const Map&) = delete;

    // Reads a map file aside, leaving the running map as it is (g_mapSize included), so that a
    // map that cannot be read is found before anything of the running game is torn down.
    // Throws MapLoadError.
    static std::unique_ptr<MapFile> read(const std::string& fileName);
    // The file the coming Event_SceneLoading names, read already.
    void setReadFile(std::unique_ptr<MapFile> file) { m_pReadFile = std::move(file); }
    // Event_SceneLoading: takes the map file the event names, read before or read now
    // (MapLoadError when it cannot be read).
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
    std::map<int2, std::string> getMapObjects() const { return m_pLoader->getMapObjects(); }

    // The ground sprites under the camera, back to front, then their overlays.
    std::shared_ptr<std::vector<Sprite>> collectVisibleTiles() const;

    // Per view rotation: the ground sprites in tile order, then the overlays (null where a
    // tile has none).
    const std::vector<Sprite*>& getSpriteLayer(int rotation) const;

private:
    void install(std::unique_ptr<MapFile> file);
    // The rotation's layer, built now when it was not yet.
    void buildSprites(int rotation) const;
    void linkNeighbours();
    void clearTiles();

    std::shared_ptr<std::vector<Tile*>> m_vTiles;
    int2 m_iSize{0, 0};
    int2 m_iEntryTile{0, 0};
    // Built when first asked for: the tiles' images and places never change once installed.
    mutable std::array<std::vector<Sprite*>, 4> m_vSpriteLayers;
    // The sprites the layers point to, in one block per rotation rather than one record each.
    mutable std::array<std::vector<Sprite>, 4> m_vSpriteStore;
    mutable std::array<bool, 4> m_aLayerBuilt{};
    std::unique_ptr<MapLoader> m_pLoader = std::make_unique<MapLoader>();
    std::unique_ptr<MapFile> m_pReadFile;
    Camera* m_pCamera;
    std::string m_sMapName;
    EventSubscriptions m_subscriptions;
};
