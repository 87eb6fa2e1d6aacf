#include "scene/MapLoader.h"

#include "util/Checks.h"
#include "util/Coordinates.h"
#include "util/FileHelpers.h"
#include "util/SceneArena.h"
#include "visual/AtlasInfo.h"

#include <physfs.h>
#include <tinyxml2.h>

#include <array>
#include <cmath>
#include <concepts>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <memory>
#include <new>
#include <sstream>
#include <string_view>
#include <unordered_map>
#include <utility>

using namespace tinyxml2;

MapLoadError::MapLoadError(std::string map, std::string detail)
    : std::runtime_error("the map \"" + map + "\" cannot be read: " + detail), m_sMap(std::move(map)),
      m_sDetail(std::move(detail)) {}

namespace {
// Every stop names the map, so a broken map among several is found at once. A map is read
// before the running game is touched: its reader gives up, the game goes on.
[[noreturn]] void mapStop(const std::string& map, const char* text) { throw MapLoadError(map, text); }
void mapCheck(bool cond, const std::string& map, const char* text) {
    if (!cond) mapStop(map, text);
}
void mapCheck(bool cond, const std::string& map, const std::string& text) {
    if (!cond) mapStop(map, text.c_str());
}
// The text is made only for a stop: the checks of every cell pass by the thousand.
template <std::invocable Text>
void mapCheck(bool cond, const std::string& map, Text&& text) {
    if (!cond) mapStop(map, std::string(text()).c_str());
}

struct ParsedMap {
    std::string name;
    std::size_t length = 0;
    std::size_t hash = 0;
    std::unique_ptr<XMLDocument> document;
    // Each layer's cells as read once through without a fault, kept with the document.
    std::unordered_map<const XMLElement*, std::vector<int>> cells;
};
ParsedMap& lastParsedMap() {
    static ParsedMap last;
    return last;
}

// The file parsed, or a stop saying why not: the map is missing or is no XML.
// A mission restarted, or a save of it loaded, reads its map again: the document parsed from the
// same text last time is read again instead of parsing it anew (the readers only read it).
XMLDocument& parseMap(const std::string& map) {
    ParsedMap& last = lastParsedMap();
    PHYSFS_Stat stat{};
    mapCheck(PHYSFS_stat(map.c_str(), &stat) != 0, map, "the file does not exist");
    mapCheck(stat.filetype == PHYSFS_FILETYPE_REGULAR, map, "it is not a file");
    const std::unique_ptr<char[]> text(readPhysfsFile(map));
    // As tinyxml2 reads it: up to the first zero byte.
    const std::string_view read(text.get());
    const std::size_t hash = std::hash<std::string_view>{}(read);
    if (last.document && last.name == map && last.length == read.size() && last.hash == hash) return *last.document;
    // Kept past any scene.
    const SceneArena::Outside kept;
    auto document = std::make_unique<XMLDocument>();
    const XMLError parsed = document->Parse(read.data(), read.size());
    mapCheck(parsed == XML_SUCCESS, map, [&] {
        return std::string("the file is not XML (line ") + std::to_string(document->ErrorLineNum()) + ": " +
               XMLDocument::ErrorIDToName(parsed) + ")";
    });
    last = {map, read.size(), hash, std::move(document), {}};
    return *last.document;
}

// Tiles of a tileset's image along one side, in double: a tile of nearly no size makes a count
// far past any int.
double tilesAlong(float length, float step) { return std::floor(double(length) / double(step)); }

// Whole numbers in full, others as a stream writes them (0.0001, 1e+30, inf).
std::string numberText(double value) {
    if (std::abs(value) < 1e15 && value == std::floor(value)) return std::to_string(std::int64_t(value));
    std::ostringstream text;
    text << value;
    return text.str();
}

// The tiles of a tileset's image, columns x rows (none when a side has none); refused past the
// bound before any is made, since each costs an image record. A side that is not a number
// (a tile of no size in an image of none) fails the comparisons and is refused with them.
int checkedTileCount(const std::string& map, const char* tileset, double columns, double rows, float2 tileSize) {
    constexpr double most = MapLoader::kMaxTilesetTiles;
    mapCheck(columns <= most && rows <= most && columns * rows <= most, map, [&] {
        return std::string("the tileset \"") + tileset + "\" holds " + numberText(columns) + " x " + numberText(rows) +
               " tiles of " + numberText(tileSize.x) + " x " + numberText(tileSize.y) + ", over the " +
               std::to_string(MapLoader::kMaxTilesetTiles) + " a tileset can hold";
    });
    return columns > 0 && rows > 0 ? int(columns * rows) : 0;
}

// A tileset's tile size, spacing and margin and its image's size, each a number the tiles can be
// cut by: a tile of no size or a gap below 0 is refused in words, before any count is made of it.
XMLElement* readTileSizes(const std::string& map, const char* tileset, XMLElement* element, float2& tileSize,
                          float& spacing, float& margin, float2& imageSize) {
    const std::string of = std::string("the tileset \"") + tileset + "\"";
    const auto number = [&](XMLElement* e, const char* name, float& value, const std::string& whose) {
        mapCheck(e->QueryFloatAttribute(name, &value) == XML_SUCCESS, map,
                 [&] { return whose + " gives no number as its \"" + name + "\""; });
    };
    number(element, "tilewidth", tileSize.x, of);
    number(element, "tileheight", tileSize.y, of);
    element->QueryFloatAttribute("spacing", &spacing);
    element->QueryFloatAttribute("margin", &margin);
    mapCheck(tileSize.x > 0.f && tileSize.y > 0.f, map, [&] {
        return of + " has tiles of " + numberText(tileSize.x) + " x " + numberText(tileSize.y) +
               " pixels: a tile needs a width and a height above 0";
    });
    mapCheck(spacing >= 0.f && margin >= 0.f, map, [&] {
        return of + " has a spacing of " + numberText(spacing) + " and a margin of " + numberText(margin) +
               " pixels: neither can be below 0";
    });
    XMLElement* image = element->FirstChildElement("image");
    mapCheck(image != nullptr, map, of + " has no image");
    number(image, "width", imageSize.x, "the image of " + of);
    number(image, "height", imageSize.y, "the image of " + of);
    return image;
}

// A cell's place in its layer, "x, y".
std::string cellText(size_t cell, int width) {
    return std::to_string(cell % size_t(width)) + ", " + std::to_string(cell / size_t(width));
}

std::string keyText(const TerrainKey& k) {
    return std::to_string(k[0]) + "," + std::to_string(k[1]) + "," + std::to_string(k[2]) + "," + std::to_string(k[3]);
}

// The first "property" named name among the children of the "properties" element.
XMLElement* findProperty(XMLElement* parent, const char* name) {
    XMLElement* properties = parent->FirstChildElement("properties");
    if (!properties) return nullptr;
    for (XMLElement* p = properties->FirstChildElement("property"); p; p = p->NextSiblingElement("property")) {
        const char* n = p->Attribute("name");
        if (n && std::strcmp(n, name) == 0) return p;
    }
    return nullptr;
}
// A cell's "gid" as QueryIntAttribute reads it. Plain digits, which every cell of our maps
// holds, are read here: a scan per cell was most of the reading of a large map. A cell
// without "gid" is empty (gid 0), as Tiled writes empty cells.
XMLError readGid(const XMLElement* cell, int& gid) {
    const char* text = cell->Attribute("gid");
    if (!text) {
        gid = 0;
        return XML_SUCCESS;
    }
    if (*text) {
        int value = 0, digits = 0;
        for (; digits < 9 && text[digits] >= '0' && text[digits] <= '9'; ++digits)
            value = value * 10 + (text[digits] - '0');
        if (text[digits] == '\0') {
            gid = value;
            return XML_SUCCESS;
        }
    }
    return cell->QueryIntAttribute("gid", &gid);
}
} // namespace

MapLoader::~MapLoader() { clear(); }

void MapLoader::clear() {
    for (auto& [n, tile] : m_mTilePrototypes) delete tile;
    m_mTilePrototypes.clear();
    m_mAlphaImages.clear();
    m_mObjectNames.clear();
    m_mTilesetTransi.clear();
    m_mMapObjects.clear();
    m_iAlphaFirstGid = 0;
    m_iObjectsFirstGid = 0;
}

std::shared_ptr<std::vector<Tile*>> MapLoader::load(const std::string& fileName, int2& size, int2& entryTile) {
    clear();
    m_sFileName = fileName;
    const DataFileScope dataFileScope0(fileName);
    XMLDocument& file = parseMap(fileName);
    XMLElement* root = file.FirstChildElement("map");
    mapCheck(root != nullptr, fileName, "the file holds no map");

    XMLElement* xTilesetElement = root->FirstChildElement("tileset");
    mapCheck(xTilesetElement != nullptr, fileName, "the map has no tileset");
    for (; xTilesetElement; xTilesetElement = xTilesetElement->NextSiblingElement("tileset")) {
        const char* name = xTilesetElement->Attribute("name");
        if (!name) continue;
        if (std::strcmp(name, "tiles") == 0) readTileTileset(xTilesetElement);
        else if (std::strcmp(name, "alpha") == 0) readAlphaTileset(xTilesetElement);
        else if (std::strcmp(name, "objects") == 0) readObjectTileset(xTilesetElement);
    }
    buildRotationImages();

    entryTile = int2(0, 0);
    if (XMLElement* x = findProperty(root, "spawnX")) x->QueryIntAttribute("value", &entryTile.x);
    if (XMLElement* y = findProperty(root, "spawnY")) y->QueryIntAttribute("value", &entryTile.y);

    XMLElement* layerElement = root->FirstChildElement("layer");
    mapCheck(layerElement != nullptr, fileName, "the map has no layer");
    int2 iMapSize;
    mapCheck(layerElement->QueryIntAttribute("width", &iMapSize.x) == XML_SUCCESS, fileName,
             "the first layer gives no whole number as its \"width\"");
    mapCheck(layerElement->QueryIntAttribute("height", &iMapSize.y) == XML_SUCCESS, fileName,
             "the first layer gives no whole number as its \"height\"");
    mapCheck(iMapSize.x > 0 && iMapSize.y > 0, fileName, [&] {
        return "the map is " + std::to_string(iMapSize.x) + "x" + std::to_string(iMapSize.y) + ", which holds no tile";
    });
    // Checked before the tiles are made: the scene of a larger map outgrows the memory.
    mapCheck(iMapSize.x <= kMaxSide && iMapSize.y <= kMaxSide, fileName, [&] {
        return "the map is " + std::to_string(iMapSize.x) + "x" + std::to_string(iMapSize.y) + ", over the " +
               std::to_string(kMaxSide) + "x" + std::to_string(kMaxSide) + " a map can have";
    });
    m_iSize = iMapSize;
    m_iCells = size_t(iMapSize.x) * size_t(iMapSize.y);
    size = iMapSize;
    g_mapSize = iMapSize;
    XMLElement* data = layerElement->FirstChildElement("data");
    checkLayerFormat(layerElement, data);
    mapCheck(data && data->FirstChildElement("tile"), fileName,
             "the first layer holds no cell (no \"tile\" element in its \"data\")");

    // The list owns its tiles, made side by side in one block rather than one record each:
    // they go with the last holder of the list.
    Tile* const block = static_cast<Tile*>(::operator new(sizeof(Tile) * m_iCells));
    std::shared_ptr<std::vector<Tile*>> tiles;
    try {
        tiles.reset(new std::vector<Tile*>(m_iCells, nullptr), [block](std::vector<Tile*>* list) {
            // A read given up half-way made only some of them.
            for (Tile* tile : *list)
                if (tile) tile->~Tile();
            delete list;
            ::operator delete(block);
        });
    } catch (...) {
        ::operator delete(block);
        throw;
    }
    bool groundRead = false;
    for (; layerElement; layerElement = layerElement->NextSiblingElement("layer")) {
        const char* name = layerElement->Attribute("name");
        if (!name) continue;
        if (std::strcmp(name, "tiles") == 0) {
            readGroundLayer(layerElement, *tiles, block);
            groundRead = true;
        } else if (std::strcmp(name, "alpha") == 0) {
            // Overlays go onto ground tiles, so the ground layer must come first.
            mapCheck(groundRead, fileName, "the map has no layer \"tiles\" before its layer \"alpha\"");
            readOverlayLayer(layerElement, *tiles);
        } else if (std::strcmp(name, "objects") == 0) {
            readObjectLayer(layerElement);
        }
    }
    mapCheck(tiles->size() > 0, fileName, "the map holds no tile");
    mapCheck(groundRead, fileName, "the map has no layer \"tiles\"");
    return tiles;
}

void MapLoader::readTileTileset(XMLElement* xTilesetElement) {
    TileGrid grid;
    grid.image =
        readTileSizes(m_sFileName, "tiles", xTilesetElement, grid.tileSize, grid.spacing, grid.margin, grid.atlasSize);
    const double columns = tilesAlong(grid.atlasSize.x, grid.tileSize.x + grid.spacing);
    grid.tiles = checkedTileCount(m_sFileName, "tiles", columns,
                                  tilesAlong(grid.atlasSize.y, grid.tileSize.y + grid.spacing), grid.tileSize);
    mapCheck(columns > 0, m_sFileName, "the tileset \"tiles\" holds at least one column of tiles");
    grid.columns = int(columns);

    if (XMLElement* wangsets = xTilesetElement->FirstChildElement("wangsets")) {
        readWangTiles(xTilesetElement, wangsets, grid);
        return;
    }
    XMLElement* xtileElement = xTilesetElement->FirstChildElement("tile");
    mapCheck(xtileElement != nullptr, m_sFileName,
             "the tileset \"tiles\" describes none of its tiles (no \"tile\" element, no wang set)");
    // The n-th "tile" element describes the n-th tile of the image; its id is not read.
    for (int n = 0; xtileElement; ++n, xtileElement = xtileElement->NextSiblingElement("tile")) {
        const TileProperties properties = readTileProperties(xtileElement, grid.image);
        // Four single-digit terrain indices separated by commas.
        const char* terrain = xtileElement->Attribute("terrain");
        const bool wellFormed =
            terrain && std::strlen(terrain) >= 7 && terrain[1] == ',' && terrain[3] == ',' && terrain[5] == ',';
        TerrainKey key{};
        bool digits = wellFormed;
        for (int i = 0; wellFormed && i < 4; ++i) {
            const char c = terrain[2 * i];
            digits = digits && c >= '0' && c <= '9';
            key[size_t(i)] = c - '0';
        }
        mapCheck(digits, m_sFileName,
                 "tile " + std::to_string(n) + " of the tileset \"tiles\" has an unknown terrain \"" +
                     (terrain ? terrain : "") + "\" (four terrain digits expected)");
        addTilePrototype(n, key, properties, grid);
    }
}

// Tiled 1.5 and later save the terrain as a corner wang set. A "wangtile" gives a tile's
// "wangid": the colours of its edges and corners clockwise from the top (top, top-right,
// right, bottom-right, bottom, bottom-left, left, top-left), 0 where none is set. The corners
// are the odd positions; colours count from 1 in the order of the set's "wangcolor" elements,
// which Tiled takes over from "terraintypes" in order, so colour c is terrain index c - 1.
// "tile" elements then exist only for tiles with properties, named by their "id".
void MapLoader::readWangTiles(XMLElement* xTilesetElement, XMLElement* wangsets, const TileGrid& grid) {
    XMLElement* set = wangsets->FirstChildElement("wangset");
    for (; set; set = set->NextSiblingElement("wangset")) {
        const char* type = set->Attribute("type");
        if (type && std::strcmp(type, "corner") == 0) break;
    }
    mapCheck(set != nullptr, m_sFileName,
             "the tileset \"tiles\" has a wang set of type \"corner\", which holds the terrain of its tiles");
    int colours = 0;
    for (XMLElement* c = set->FirstChildElement("wangcolor"); c; c = c->NextSiblingElement("wangcolor")) ++colours;
    int tileCount = 0;
    if (xTilesetElement->QueryIntAttribute("tilecount", &tileCount) != XML_SUCCESS) tileCount = grid.tiles;
    auto checkTileId = [&](XMLElement* element, const char* attribute) {
        int id = -1;
        const bool read = element->QueryIntAttribute(attribute, &id) == XML_SUCCESS;
        mapCheck(read && id >= 0 && id < tileCount, m_sFileName, [&] {
            const char* text = element->Attribute(attribute);
            return std::string("a \"") + element->Name() + "\" of the tileset \"tiles\" has the " + attribute + " \"" +
                   (text ? text : "") + "\", which is none of its " + std::to_string(tileCount) + " tiles";
        });
        return id;
    };

    // Corner positions in the wangid of the key's top-left, top-right, bottom-left, bottom-right.
    constexpr int cornerPositions[4] = {7, 1, 5, 3};
    constexpr const char* cornerNames[4] = {"top-left", "top-right", "bottom-left", "bottom-right"};
    std::map<int, TerrainKey> keys;
    for (XMLElement* w = set->FirstChildElement("wangtile"); w; w = w->NextSiblingElement("wangtile")) {
        const int id = checkTileId(w, "tileid");
        const char* wangid = w->Attribute("wangid");
        std::array<int, 8> colour{};
        int read = 0;
        const char* at = wangid ? wangid : "";
        while (read < 8) {
            char* end = nullptr;
            const long value = std::strtol(at, &end, 10);
            if (end == at) break;
            colour[size_t(read++)] = int(value);
            at = end;
            if (*at != ',') break;
            ++at;
        }
        mapCheck(read == 8 && *at == '\0', m_sFileName, [&] {
            return "tile " + std::to_string(id) + " of the tileset \"tiles\" has the wangid \"" +
                   (wangid ? wangid : "") + "\" (eight numbers expected)";
        });
        TerrainKey key{};
        for (int i = 0; i < 4; ++i) {
            const int c = colour[size_t(cornerPositions[i])];
            mapCheck(c >= 1 && c <= colours, m_sFileName, [&] {
                return "tile " + std::to_string(id) +
                       " of the tileset \"tiles\" has no terrain of its wang set at the " + cornerNames[i] +
                       " corner (wangid \"" + wangid + "\", " + std::to_string(colours) + " colours)";
            });
            key[size_t(i)] = c - 1;
        }
        keys[id] = key;
    }
    mapCheck(!keys.empty(), m_sFileName, "the wang set of the tileset \"tiles\" gives a terrain to at least one tile");

    std::map<int, XMLElement*> elements;
    for (XMLElement* t = xTilesetElement->FirstChildElement("tile"); t; t = t->NextSiblingElement("tile")) {
        const int id = checkTileId(t, "id");
        mapCheck(keys.count(id) > 0, m_sFileName, [&] {
            return "tile " + std::to_string(id) + " of the tileset \"tiles\" has no terrain in its wang set";
        });
        elements.emplace(id, t);
    }
    // In ascending tile number, as the old form lists its tiles, so a key's images keep their order.
    for (const auto& [id, key] : keys) {
        const auto element = elements.find(id);
        const TileProperties properties =
            element == elements.end() ? TileProperties{} : readTileProperties(element->second, grid.image);
        addTilePrototype(id, key, properties, grid);
    }
}

MapLoader::TileProperties MapLoader::readTileProperties(XMLElement* xtileElement, XMLElement* xImage) const {
    TileProperties result;
    XMLElement* properties = xtileElement->FirstChildElement("properties");
    if (!properties) return result;
    XMLElement* propertyElement = properties->FirstChildElement("property");
    mapCheck(propertyElement != nullptr, m_sFileName,
             "a tile of the tileset \"tiles\" has a \"properties\" element without any \"property\"");
    for (; propertyElement; propertyElement = propertyElement->NextSiblingElement("property")) {
        const char* name = propertyElement->Attribute("name");
        if (!name) continue;
        if (std::strcmp(name, "blocker") == 0) {
            const char* value = propertyElement->Attribute("value");
            const std::string v = value ? value : "";
            if (v == "road") result.blocker = Blocker_Road;
            else if (v == "sand") result.blocker = Blocker_Sand;
            else if (v == "water") result.blocker = Blocker_Water;
            else if (v == "full") result.blocker = Blocker_Full;
        } else if (std::strcmp(name, "tileType") == 0) {
            const char* value = propertyElement->Attribute("value");
            result.tileType = value ? std::atoi(value) : 0;
        } else if (std::strcmp(name, "layer") == 0) {
            mapCheck(xImage->QueryFloatAttribute("value", &result.textureIndex) == XML_SUCCESS, m_sFileName,
                     "a tile of the tileset \"tiles\" has the property \"layer\", but the tileset's image gives no "
                     "number as its \"value\", the texture layer");
        }
    }
    return result;
}

void MapLoader::addTilePrototype(int n, const TerrainKey& key, const TileProperties& properties, const TileGrid& grid) {
    const float x = (grid.tileSize.x + grid.spacing) * float(n % grid.columns) + grid.margin;
    const float bottom = (grid.tileSize.y + grid.spacing) * float(n / grid.columns) + grid.margin + grid.tileSize.y;
    auto image = std::make_shared<AtlasInfo>(x, bottom - grid.atlasSize.y, properties.textureIndex, grid.tileSize.x,
                                             grid.tileSize.y);
    auto images = std::make_shared<TileImages>(4, image);
    Tile* prototype = new Tile();
    prototype->setImages(images);
    prototype->setTerrainKey(key);
    prototype->setBlocker(properties.blocker);
    prototype->setTileType(properties.tileType);
    auto& slot = m_mTilePrototypes[n];
    delete slot;
    slot = prototype;
    m_mTilesetTransi[key].push_back(image);
}

void MapLoader::readAlphaTileset(XMLElement* xTilesetElement) {
    float2 fTileSize, fAtlasSize;
    float fSpacing = 0.f, fMargin = 0.f;
    readTileSizes(m_sFileName, "alpha", xTilesetElement, fTileSize, fSpacing, fMargin, fAtlasSize);
    xTilesetElement->QueryIntAttribute("firstgid", &m_iAlphaFirstGid);
    const double across = tilesAlong(fAtlasSize.x, fTileSize.x + fSpacing);
    const int count =
        checkedTileCount(m_sFileName, "alpha", across, tilesAlong(fAtlasSize.y, fTileSize.y + fMargin), fTileSize);
    // With any tile, both sides are whole numbers no larger than the count.
    const int columns = count > 0 ? int(across) : 1;
    for (int n = 0; n < count; ++n) {
        const float x = (fTileSize.x + fSpacing) * float(n % columns) + fMargin;
        const float bottom = (fTileSize.y + fSpacing) * float(n / columns) + fMargin + fTileSize.y;
        m_mAlphaImages[n] = std::make_shared<AtlasInfo>(x, bottom - fAtlasSize.y, 1.f, fTileSize.x, fTileSize.y);
    }
}

void MapLoader::readObjectTileset(XMLElement* xTilesetElement) {
    xTilesetElement->QueryIntAttribute("firstgid", &m_iObjectsFirstGid);
    for (XMLElement* xTileElement = xTilesetElement->FirstChildElement("tile"); xTileElement;
         xTileElement = xTileElement->NextSiblingElement("tile")) {
        int index = 0;
        mapCheck(xTileElement->QueryIntAttribute("id", &index) == XML_SUCCESS, m_sFileName,
                 "a tile of the tileset \"objects\" gives no whole number as its \"id\"");
        // Every object tile must name its object type: a missing name would silently repeat
        // the previous tile's object, and a name without a type could never be placed.
        XMLElement* property = findProperty(xTileElement, "id");
        const char* value = property ? property->Attribute("value") : nullptr;
        const std::string name = value ? value : "";
        const size_t cut = name.rfind('_');
        const std::string type = cut == std::string::npos ? name : name.substr(0, cut);
        mapCheck(!type.empty(), m_sFileName,
                 "tile " + std::to_string(index) + " of the tileset \"objects\" has the object name \"" + name +
                     "\" without an object type");
        m_mObjectNames.emplace(index, name);
    }
}

void MapLoader::buildRotationImages() {
    for (auto& [n, prototype] : m_mTilePrototypes) {
        TerrainKey result = prototype->getTerrainKey();
        for (int i = 1; i < 4; ++i) {
            result = rotatedTerrainKey(result);
            auto found = m_mTilesetTransi.find(result);
            mapCheck(found != m_mTilesetTransi.end(), m_sFileName,
                     "tile " + std::to_string(n) + " of the tileset \"tiles\" (terrain " +
                         keyText(prototype->getTerrainKey()) + ") has no image for the turned terrain " +
                         keyText(result));
            const auto& images = found->second;
            prototype->setImage(i, images[size_t(std::rand()) % images.size()]);
        }
    }
}

void MapLoader::checkLayerFormat(XMLElement* layer, XMLElement* data) const {
    const char* encoding = data ? data->Attribute("encoding") : nullptr;
    const char* compression = data ? data->Attribute("compression") : nullptr;
    mapCheck(!encoding && !compression, m_sFileName, [&] {
        const char* name = layer->Attribute("name");
        return std::string("the layer \"") + (name ? name : "") + "\" is stored as \"" + (encoding ? encoding : "") +
               (compression ? std::string(" ") + compression : std::string()) +
               "\", which is not read: the layers must be in the XML layer format (in Tiled: Map Properties, "
               "Tile Layer Format \"XML\")";
    });
}

XMLElement* MapLoader::firstCell(XMLElement* layer) const {
    const char* name = layer->Attribute("name");
    int2 layerSize = m_iSize;
    layer->QueryIntAttribute("width", &layerSize.x);
    layer->QueryIntAttribute("height", &layerSize.y);
    mapCheck(layerSize == m_iSize, m_sFileName, [&] {
        return std::string("the layer \"") + name + "\" is " + std::to_string(layerSize.x) + "x" +
               std::to_string(layerSize.y) + " where the map is " + std::to_string(m_iSize.x) + "x" +
               std::to_string(m_iSize.y);
    });
    XMLElement* data = layer->FirstChildElement("data");
    checkLayerFormat(layer, data);
    XMLElement* cell = data ? data->FirstChildElement("tile") : nullptr;
    mapCheck(cell != nullptr, m_sFileName,
             std::string("the layer \"") + name + "\" holds no cell (no \"tile\" element in its \"data\")");
    return cell;
}

XMLElement* MapLoader::nextCell(XMLElement* cell, size_t index) const {
    XMLElement* next = cell->NextSiblingElement("tile");
    mapCheck(next != nullptr || index + 1 >= m_iCells, m_sFileName, "a layer holds one \"tile\" element per cell");
    return next;
}

template <class Visit>
void MapLoader::forEachCell(XMLElement* layer, const char* layerName, Visit visit) {
    XMLElement* xCell = firstCell(layer);
    // A map read again from the document kept takes the cells kept with it: its elements give
    // the same numbers again, and the walk that kept them met no fault.
    auto& kept = lastParsedMap().cells;
    if (const auto found = kept.find(layer); found != kept.end() && found->second.size() == m_iCells) {
        for (size_t i = 0; i < m_iCells; ++i) visit(i, found->second[i]);
        return;
    }
    std::vector<int> gids;
    {
        // Kept past any scene.
        const SceneArena::Outside outlivesTheScene;
        gids.resize(m_iCells);
    }
    for (size_t i = 0; i < m_iCells; ++i) {
        int ID = 0;
        mapCheck(readGid(xCell, ID) == XML_SUCCESS, m_sFileName, [&] {
            return "the cell (" + cellText(i, m_iSize.x) + ") of the layer \"" + layerName +
                   "\" gives no whole number as its \"gid\"";
        });
        gids[i] = ID;
        visit(i, ID);
        xCell = nextCell(xCell, i);
    }
    if (layer->GetDocument() == lastParsedMap().document.get()) {
        const SceneArena::Outside outlivesTheScene;
        kept[layer] = std::move(gids);
    }
}

void MapLoader::readGroundLayer(XMLElement* layer, std::vector<Tile*>& tiles, Tile* block) {
    forEachCell(layer, "tiles", [&](size_t i, int ID) {
        ID -= 1;
        const int2 position(int(i % size_t(m_iSize.x)), int(i / size_t(m_iSize.x)));
        SOFT_CHECK(ID >= 0, "ALL TILE NEED AN ID");
        // Every cell needs a ground tile: an empty cell or another tileset's tile cannot be
        // drawn nor walked on.
        auto prototype = m_mTilePrototypes.find(ID);
        mapCheck(ID >= 0 && prototype != m_mTilePrototypes.end(), m_sFileName, [&] {
            const std::string cell = "the cell (" + std::to_string(position.x) + ", " + std::to_string(position.y) +
                                     ") of the layer \"tiles\" ";
            return ID < 0
                       ? cell + "has no ground"
                       : cell + "has the gid " + std::to_string(ID + 1) + ", which is no tile of the tileset \"tiles\"";
        });
        // A second ground layer replaces the first one's tile.
        if (tiles[i]) std::exchange(tiles[i], nullptr)->~Tile();
        Tile* tile = prototype->second->cloneAt(block + i);
        tiles[i] = tile;
        tile->setPosition(position);
        std::array<float2, 4> positions;
        for (int r = 0; r < 4; ++r) {
            const int2 v = rotateToView(position, r);
            positions[size_t(r)] = float2(float((v.x - v.y) * 64), float(-(v.x + v.y) * 32));
        }
        tile->setScreenPositions(positions);
    });
}

void MapLoader::readOverlayLayer(XMLElement* layer, std::vector<Tile*>& tiles) {
    forEachCell(layer, "alpha", [&](size_t i, int ID) {
        if (ID != 0) {
            auto image = m_mAlphaImages.find(ID - m_iAlphaFirstGid);
            if (image != m_mAlphaImages.end() && tiles[i]) tiles[i]->setOverlay(image->second);
        }
    });
}

void MapLoader::readObjectLayer(XMLElement* layer) {
    forEachCell(layer, "objects", [&](size_t i, int ID) {
        if (ID != 0) {
            auto name = m_mObjectNames.find(ID - m_iObjectsFirstGid);
            if (name != m_mObjectNames.end())
                m_mMapObjects.emplace(int2(int(i % size_t(m_iSize.x)), int(i / size_t(m_iSize.x))), name->second);
        }
    });
}
