/*
 * Builds a tile map from a picture of letters and answers the placement rules' questions about it,
 * so building and road tests run on a known world. The constructor takes over the global map size,
 * the destructible types and g_placementServices, and the destructor gives them up again, so two
 * worlds alive at once would take them from each other. Objects start as ghosts, may be placed,
 * and leave through remove(), which the delete service also uses. Other services act on the tiles
 * and objects or record their arguments in public fields for a test to read.
 */
#pragma once
// A small world for the building and road rules: a map built from tiles, and the object
// manager's services installed as plain, visible rules over it.
#include "object/Building.h"
#include "object/GlobalBuilding.h"
#include "object/GlobalRoad.h"
#include "object/ObjectConstants.h"
#include "object/PlacementServices.h"
#include "object/Road.h"
#include "object/RoadBlock.h"
#include "scene/MoneyManager.h"
#include "scene/Tile.h"
#include "util/Coordinates.h"
#include "world/NetworkGrids.h"

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

class TileWorld {
public:
    // Every tile is grass (type 1) with free land (code 2) unless a row of the picture says
    // otherwise: '.' grass, 's' sand (3, code 3), 'S' sand with free land (3, code 2), 'w' shallow water (4, code 4), 'd' deep
    // water (5, code 4), 'b' bank (6, code 5), 'r' rock (10, code 5),
    // 'x' grass blocked by nothing (1, code 5).
    TileWorld(int width, int height, const std::vector<std::string>& picture = {})
        : m_size(width, height), m_previousMapSize(g_mapSize), m_previousDestructable(destructableTypes),
          m_grids(nullptr) {
        // The old size and type list were already saved by the initialiser list, so these globals
        // can be overwritten here and put back by the destructor.
        g_mapSize = m_size;
        destructableTypes = {"Building_Remains", "Building_Tree1x1", "Building_Invisible1x1",
                             "Building_AquaticPlant1x1"};
        // Tiles are stored row by row, the order at() computes its index from: in a map 10 wide,
        // tile (3, 2) is entry 3 + 2 * 10 = 23.
        for (int y = 0; y < height; ++y)
            for (int x = 0; x < width; ++x) {
                auto* tile = new Tile();
                tile->setPosition(int2(x, y));
                const char c =
                    y < int(picture.size()) && x < int(picture[size_t(y)].size()) ? picture[size_t(y)][size_t(x)] : '.';
                setTerrain(tile, c);
                m_tiles.push_back(tile);
            }
        // Neighbours need a second pass, because at() checks the map bounds and not how many tiles
        // exist yet; asked during the first pass, it would index past the end of m_tiles. Tiles at
        // the border get shorter lists, so a position in a list is not a fixed direction.
        for (Tile* tile : m_tiles) {
            const int2 p = tile->getPosition();
            for (int2 d : {int2(-1, 0), int2(0, -1), int2(1, 0), int2(0, 1)})
                if (Tile* n = at(p + d)) tile->getNeighbours4().push_back(n);
            for (int2 d :
                 {int2(-1, 0), int2(-1, -1), int2(0, -1), int2(1, -1), int2(1, 0), int2(1, 1), int2(0, 1), int2(-1, 1)})
                if (Tile* n = at(p + d)) tile->getNeighbours8().push_back(n);
        }
        m_grids.loadSpriteNames({});
        install();
    }

    ~TileWorld() {
        // Objects go first, newest index first, while the tiles, descriptors and services still
        // exist.
        for (auto it = m_objects.rbegin(); it != m_objects.rend(); ++it) delete it->second;
        for (Tile* tile : m_tiles) delete tile;
        for (auto& [type, descriptor] : m_descriptors) delete descriptor;
        g_placementServices.reset();
        g_mapSize = m_previousMapSize;
        destructableTypes = m_previousDestructable;
        // m_pMoney frees its manager after this body, so the global pointer is cleared if it still
        // points there; a manager set by someone else is left alone.
        if (g_moneyManager == m_pMoney.get()) g_moneyManager = nullptr;
    }

    static void setTerrain(Tile* tile, char c) {
        switch (c) {
        case 's':
            tile->setTileType(3);
            tile->setBlocker(Blocker_Sand);
            break;
        case 'S':
            tile->setTileType(3);
            tile->setBlocker(Blocker_Free);
            break; // sand that may be built on
        case 'w':
            tile->setTileType(4);
            tile->setBlocker(Blocker_Water);
            break;
        case 'd':
            tile->setTileType(5);
            tile->setBlocker(Blocker_Water);
            break;
        case 'b':
            tile->setTileType(6);
            tile->setBlocker(Blocker_Full);
            break;
        case 'r':
            tile->setTileType(10);
            tile->setBlocker(Blocker_Full);
            break;
        case 'x':
            tile->setTileType(1);
            tile->setBlocker(Blocker_Full);
            break;
        default:
            tile->setTileType(1);
            tile->setBlocker(Blocker_Free);
            break;
        }
    }

    // Null outside the map. The services below lean on this to skip the part of a footprint that
    // reaches over the border.
    Tile* at(int2 p) const {
        if (p.x < 0 || p.y < 0 || p.x >= m_size.x || p.y >= m_size.y) return nullptr;
        return m_tiles[size_t(p.x + p.y * m_size.x)];
    }

    // The descriptor of a type, made on first use (buildings: default rule, code 5).
    GlobalBuilding& building(const std::string& type) { return descriptorOf<GlobalBuilding>(type); }
    // Road and building descriptors share one map, so a type name must be asked for through the
    // same accessor every time: the first call fixes the class and later ones cast to it.
    GlobalRoad& road(const std::string& type) { return descriptorOf<GlobalRoad>(type); }

    // A ghost of the type at the tile, registered under a fresh index but not on the map.
    template <class T = Building>
    T* ghost(const std::string& type, int2 tile, int2 size = int2(1, 1)) {
        // The world owns the object once it is in m_objects; remove() or the destructor deletes
        // it.
        T* object = new T(type, {}, 0);
        object->setDescriptor(isRoadType(type) ? static_cast<GlobalObject*>(&road(type)) : &building(type));
        object->setSize(size);
        object->setPosition(tile, false);
        // Indices only go up and are not handed out again, so exists() stays false for an object
        // once it is removed.
        object->setIndex(m_iNextIndex++);
        object->updateTileLists();
        m_objects[object->getIndex()] = object;
        return object;
    }

    // A ghost placed on the map.
    template <class T = Building>
    T* place(const std::string& type, int2 tile, int2 size = int2(1, 1)) {
        T* object = ghost<T>(type, tile, size);
        object->onAddedToMap(false);
        return object;
    }

    // Removal as the object manager does it: the object leaves its tiles, then its node.
    void remove(Object* object, bool ghost = false) {
        // An object whose index is not registered is left alone. A ghost skips onRemoved(), since
        // it did not go through onAddedToMap().
        if (!m_objects.count(object->getIndex())) return;
        if (!ghost) object->onRemoved(0);
        // Roads are matched by exact name, bridges by the word anywhere in the name. The node goes
        // while the object is still alive, as removeNode() is given the pointer.
        if (isRoadType(object->getTypeName()) || object->getTypeName().find("Bridge") != std::string::npos)
            m_grids.removeNode(object);
        m_objects.erase(object->getIndex());
        // The list holds plain pointers, so the object is taken out before it is deleted.
        m_vCollapseList.erase(std::remove(m_vCollapseList.begin(), m_vCollapseList.end(), object),
                              m_vCollapseList.end());
        delete object;
    }

    bool exists(int index) const { return m_objects.count(index) != 0; }
    MoneyManager& money(int amount, int credit) {
        m_pMoney = std::make_unique<MoneyManager>(nullptr);
        m_pMoney->money = amount;
        m_pMoney->maxNegativeAuthorized = credit;
        g_moneyManager = m_pMoney.get();
        return *m_pMoney;
    }

    NetworkGrids& grids() { return m_grids; }
    std::vector<Building*> m_vCollapseList;
    std::vector<Building*> m_vCollapseWarnings;
    bool m_bMaintenance = true;
    std::vector<std::pair<int, TileList>> m_vBridgeSpans;
    int m_iToolMode = 5;
    // The start values -1 and "unset" let a test tell a service that was not called at all from a
    // shown cost of 0 or an empty refusal.
    int m_iShownCost = -1;
    int m_iShownClearing = -1;
    std::string m_sShownRefusal = "unset";
    std::vector<std::string> m_vButtonsEnabled;

private:
    static bool isRoadType(const std::string& type) {
        return type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_Pipeline";
    }

    template <class D>
    D& descriptorOf(const std::string& type) {
        GlobalObject*& slot = m_descriptors[type];
        if (!slot) slot = new D();
        return *static_cast<D*>(slot);
    }

    void install() {
        PlacementServices& s = g_placementServices;
        s.getTile = [this](int x, int y) { return at(int2(x, y)); };
        s.deleteObject = [this](Object* o, bool ghost, bool, int) { remove(o, ghost); };
        // Ghosts are registered too, so the state is checked and only placed objects count.
        s.countPlacedObjects = [this](const std::string& type) {
            return int(std::count_if(m_objects.begin(), m_objects.end(), [&](const auto& entry) {
                return entry.second->getTypeName() == type &&
                       entry.second->getPlacementState() == PlacementState::Placed;
            }));
        };
        s.getObjectByIndex = [this](int index) -> Object* {
            const auto found = m_objects.find(index);
            return found == m_objects.end() ? nullptr : found->second;
        };
        // m_objects is ordered by index, so the first match is the oldest one still registered,
        // ghost or placed.
        s.getFirstObjectOfType = [this](const std::string& type) -> Object* {
            for (const auto& [index, object] : m_objects)
                if (object->getTypeName() == type) return object;
            return nullptr;
        };
        // Each building is listed once however often it is reported, while the warnings below keep
        // every call.
        s.addToCollapseList = [this](Building* b) {
            if (std::find(m_vCollapseList.begin(), m_vCollapseList.end(), b) == m_vCollapseList.end())
                m_vCollapseList.push_back(b);
        };
        s.warnCollapse = [this](Building* b) { m_vCollapseWarnings.push_back(b); };
        s.isMaintenanceOn = [this] { return m_bMaintenance; };
        s.getNetworkGrids = [this] { return &m_grids; };
        s.setFootprintBlocker = [this](Object* o, int code) {
            for (const int2& t : o->getTileCoords(0))
                if (Tile* tile = at(t)) {
                    tile->setBlocker(BlockerType(code));
                    tile->setObject(o);
                }
        };
        // The plain rule of the zone service: the tile loses its object and becomes free land.
        s.releaseFootprint = [this](int2 position, int2 size) {
            // The position is the corner with the largest x and y: position (5, 5) with size (2,
            // 3) frees x 4 to 5 and y 3 to 5. The tile type stays, but the code the tile had
            // before is not restored.
            for (int y = position.y - size.y + 1; y <= position.y; ++y)
                for (int x = position.x - size.x + 1; x <= position.x; ++x)
                    if (Tile* tile = at(int2(x, y))) {
                        tile->setObject(nullptr);
                        tile->setBlocker(Blocker_Free);
                    }
        };
        s.getAverageInfluence = [this](Object* o) {
            float sum = 0.f;
            const auto& coords = o->getTileCoords(0);
            for (const int2& t : coords)
                if (Tile* tile = at(t)) sum += float(tile->getInfluence());
            // Coordinates outside the map add nothing but still count in the divisor: three tiles
            // of 10 and one outside give 30 / 4 = 7.5. An empty list gives 0 instead of dividing
            // by zero.
            return coords.empty() ? 0.f : sum / float(coords.size());
        };
        s.getClearingCost = [this](Object* o) {
            int cost = 0;
            // The charge is per covered tile and not per object: a footprint over two tiles of one
            // destructible object costs 14.
            for (const int2& t : o->getTileCoords(0))
                if (Tile* tile = at(t); tile && tile->getObject() &&
                                        std::find(destructableTypes.begin(), destructableTypes.end(),
                                                  tile->getObject()->getTypeName()) != destructableTypes.end())
                    cost += 7;
            return cost;
        };
        s.isInZone = [this](int2 t) { return at(t) != nullptr; };
        s.getToolMode = [this] { return m_iToolMode; };
        s.setToolCost = [this](int cost, int clearing) {
            m_iShownCost = cost;
            m_iShownClearing = clearing;
        };
        s.setToolRefusal = [this](const std::string& refusal) { m_sShownRefusal = refusal; };
        s.updateBridgeGhosts = [this](int direction, TileList tiles) { m_vBridgeSpans.emplace_back(direction, tiles); };
        s.getBuildingRotation = [] { return 0; };
        s.setButtonActive = [this](bool active, const std::string& type) {
            if (active) m_vButtonsEnabled.push_back(type);
        };
    }

    int2 m_size;
    int2 m_previousMapSize;
    std::vector<std::string> m_previousDestructable;
    std::vector<Tile*> m_tiles;
    std::map<std::string, GlobalObject*> m_descriptors;
    std::map<int, Object*> m_objects;
    int m_iNextIndex = 0;
    NetworkGrids m_grids;
    std::unique_ptr<MoneyManager> m_pMoney;
};
