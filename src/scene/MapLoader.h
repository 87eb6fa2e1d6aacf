#pragma once
#include "scene/Tile.h"
#include "util/int2.h"

#include <map>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

class AtlasInfo;
namespace tinyxml2 {
class XMLElement;
}

// A map file that cannot be read: which map, and what is wrong with it (what() says both).
class MapLoadError : public std::runtime_error {
public:
    MapLoadError(std::string map, std::string detail);
    const std::string& map() const { return m_sMap; }
    const std::string& detail() const { return m_sDetail; }

private:
    std::string m_sMap;
    std::string m_sDetail;
};

// Reads a mission's map, a Tiled TMX file from the mounted archives, into tiles. It reads the
// embedded tilesets "tiles" (ground images with their terrain key, blocker code, tile type and
// texture layer; firstgid 1), "alpha" (overlay images, texture layer 1) and "objects" (object
// names in the property "id"), the layers "tiles", "alpha" and "objects" in the XML layer
// encoding, and the map properties spawnX and spawnY. Anything else in the file is ignored.
// The terrain of "tiles" is read either as our tools write it (each tile's "terrain") or as
// Tiled 1.5 and later save it (a corner wang set); both give the same tiles.
class MapLoader {
public:
    // The longest side a map may have. The loaded scene takes about a kilobyte a tile and three
    // an object: 512 x 512 takes 250 MB with as many objects as our maps have and 750 MB with one
    // on every tile, where 1024 x 1024 takes 1 GB and 3 GB.
    static constexpr int kMaxSide = 512;
    // The most tiles a tileset's image may hold: twice what the largest texture a GL driver
    // offers, 16384 pixels a side, holds in tiles of 128 x 64.
    static constexpr int kMaxTilesetTiles = 65536;

    MapLoader() = default;
    ~MapLoader();
    MapLoader(const MapLoader&) = delete;
    MapLoader& operator=(const MapLoader&) = delete;

    // The tiles row by row (width x height), owned by the list; writes the size, the entry
    // tile and g_mapSize.
    // A map that is missing or malformed throws MapLoadError.
    std::shared_ptr<std::vector<Tile*>> load(const std::string& fileName, int2& size, int2& entryTile);

    // Tile -> object name of the object layer, one name per tile.
    std::map<int2, std::string> getMapObjects() const { return m_mMapObjects; }

    const std::map<int, Tile*>& getTilePrototypes() const { return m_mTilePrototypes; }
    const std::map<int, std::shared_ptr<AtlasInfo>>& getAlphaImages() const { return m_mAlphaImages; }
    const std::map<int, std::string>& getObjectNames() const { return m_mObjectNames; }

private:
    void clear();
    // Where the tiles of a tileset's image lie.
    struct TileGrid {
        float2 tileSize, atlasSize;
        float spacing = 0.f, margin = 0.f;
        int columns = 1;
        // Columns x rows of the image.
        int tiles = 0;
        tinyxml2::XMLElement* image = nullptr;
    };
    struct TileProperties {
        BlockerType blocker = Blocker_Free;
        int tileType = 1;
        float textureIndex = 0.f;
    };
    void readTileTileset(tinyxml2::XMLElement* xTilesetElement);
    void readWangTiles(tinyxml2::XMLElement* xTilesetElement, tinyxml2::XMLElement* wangsets, const TileGrid& grid);
    TileProperties readTileProperties(tinyxml2::XMLElement* xtileElement, tinyxml2::XMLElement* xImage) const;
    void addTilePrototype(int n, const TerrainKey& key, const TileProperties& properties, const TileGrid& grid);
    void readAlphaTileset(tinyxml2::XMLElement* xTilesetElement);
    void readObjectTileset(tinyxml2::XMLElement* xTilesetElement);
    void buildRotationImages();
    // The tiles are made in the block, one per cell in the list's order.
    void readGroundLayer(tinyxml2::XMLElement* layer, std::vector<Tile*>& tiles, Tile* block);
    void readOverlayLayer(tinyxml2::XMLElement* layer, std::vector<Tile*>& tiles);
    void readObjectLayer(tinyxml2::XMLElement* layer);
    // A layer's data must be in the XML layer format: the others are not read.
    void checkLayerFormat(tinyxml2::XMLElement* layer, tinyxml2::XMLElement* data) const;
    // Each cell's place in the layer and its gid, in order; a cell without a whole number stops
    // the load, naming the layer.
    template <class Visit>
    void forEachCell(tinyxml2::XMLElement* layer, const char* layerName, Visit visit);
    // The first cell of a layer, after checking that the layer has the map's size.
    tinyxml2::XMLElement* firstCell(tinyxml2::XMLElement* layer) const;
    // The next cell; a layer that ends early stops the load.
    tinyxml2::XMLElement* nextCell(tinyxml2::XMLElement* cell, size_t index) const;

    std::string m_sFileName;
    int2 m_iSize;
    size_t m_iCells = 0;
    std::map<int, Tile*> m_mTilePrototypes;
    std::map<int, std::shared_ptr<AtlasInfo>> m_mAlphaImages;
    std::map<int, std::string> m_mObjectNames;
    std::map<TerrainKey, std::vector<std::shared_ptr<AtlasInfo>>> m_mTilesetTransi;
    std::map<int2, std::string> m_mMapObjects;
    int m_iAlphaFirstGid = 0;
    int m_iObjectsFirstGid = 0;
};
