/*
 * Holds the installed tile grid and turns it into sprites for the current view. A scene-loading
 * event leads to a map file being read aside and then installed, which replaces the tiles,
 * publishes the size in g_mapSize and links neighbours. Drawing pulls from the other end:
 * collectVisibleTiles fetches the layer of the current rotation, which is built on first use and
 * kept until clearTiles drops it. The layers hold raw pointers into the sprite stores, so both are
 * discarded together.
 */
#include "scene/Map.h"

#include "events/EventBus.h"
#include "events/Event_AskForMapSize.h"
#include "events/Event_MapLoading.h"
#include "events/Event_SceneLoading.h"
#include "events/Event_SendBackMapSize.h"
#include "util/Coordinates.h"
#include "visual/AtlasInfo.h"
#include "visual/Camera.h"
#include "visual/Sprite.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

Map::Map(Camera* camera) : m_vTiles(std::make_shared<std::vector<Tile*>>()), m_pCamera(camera) {
    m_subscriptions.add(g_eventBus.subscribe<Event_SceneLoading>(this, &Map::onSceneLoading));
    m_subscriptions.add(g_eventBus.subscribe<Event_AskForMapSize>(this, &Map::onAskForMapSize));
}

Map::~Map() { clearTiles(); }

void Map::clearTiles() {
    // A fresh list rather than a clear(): another holder of the old shared list keeps it, and its
    // tiles, intact.
    m_vTiles = std::make_shared<std::vector<Tile*>>();
    for (auto& layer : m_vSpriteLayers) layer.clear();
    // Swapping with an empty vector gives the memory back, which clear() would not do.
    for (auto& store : m_vSpriteStore) std::vector<Sprite>().swap(store);
    m_aLayerBuilt.fill(false);
}

std::unique_ptr<MapFile> Map::read(const std::string& fileName) {
    // The reader writes the map size as it goes; the running map keeps its own until the new
    // one is installed.
    const int2 runningSize = g_mapSize;
    auto file = std::make_unique<MapFile>();
    file->name = fileName;
    file->loader = std::make_unique<MapLoader>();
    try {
        file->tiles = file->loader->load(fileName, file->size, file->entryTile);
    } catch (...) {
        g_mapSize = runningSize;
        throw;
    }
    g_mapSize = runningSize;
    return file;
}

void Map::onSceneLoading(const Event_SceneLoading& event) {
    // Moved out first, so a file read ahead serves one event at most, even when the name check
    // throws.
    std::unique_ptr<MapFile> file = std::move(m_pReadFile);
    if (file && file->name != event.m_sMapFile)
        throw std::logic_error("the map \"" + file->name + "\" was read for a scene of the map \"" + event.m_sMapFile +
                               "\"");
    // A failing read throws before install begins, so the running map stays in place.
    install(file ? std::move(file) : read(event.m_sMapFile));
}

// Before the first install the answer is 0 x 0.
void Map::onAskForMapSize(const Event_AskForMapSize&) {
    g_eventBus.dispatch(std::make_shared<Event_SendBackMapSize>(m_iSize.x, m_iSize.y));
}

void Map::install(std::unique_ptr<MapFile> file) {
    clearTiles();
    m_pLoader = std::move(file->loader);
    m_vTiles = std::move(file->tiles);
    m_iSize = file->size;
    m_iEntryTile = file->entryTile;
    // Set before the event below goes out, so its handlers already see the new size.
    g_mapSize = m_iSize;
    const float tileWidth = (*m_vTiles)[0]->getImage(0)->m_fW;
    // The width in tiles times the image width, stretched by the square root of 2: 100 columns of
    // 128 give about 18102.
    g_eventBus.dispatch(std::make_shared<Event_MapLoading>(float(m_iSize.x) * tileWidth * std::sqrt(2.f)));
    linkNeighbours();
    m_sMapName = file->name;
}

Tile* Map::getTile(int x, int y) const {
    if (x < 0 || y < 0 || x >= g_mapSize.x || y >= g_mapSize.y) return nullptr;
    const size_t index = size_t(x) + size_t(y) * size_t(g_mapSize.x);
    // Bounds come from g_mapSize, not from the list, so the index is checked against the list as
    // well.
    if (index >= m_vTiles->size()) return nullptr;
    return (*m_vTiles)[index];
}

// The rotation must be 0 to 3, as it indexes the arrays directly. The returned layer is emptied by
// the next clearTiles.
const std::vector<Sprite*>& Map::getSpriteLayer(int rotation) const {
    if (!m_aLayerBuilt[size_t(rotation)]) buildSprites(rotation);
    return m_vSpriteLayers[size_t(rotation)];
}

void Map::buildSprites(int r) const {
    auto& layer = m_vSpriteLayers[size_t(r)];
    std::vector<Sprite>& store = m_vSpriteStore[size_t(r)];
    layer.clear();
    store.clear();
    size_t overlays = 0;
    // Counted beforehand because the store must not grow past its reserve: a reallocation would
    // leave the layer's pointers dangling.
    for (const Tile* tile : *m_vTiles) overlays += tile->getOverlay() ? 1 : 0;
    layer.reserve(m_vTiles->size() * 2);
    // Reserved whole: the layer points into it.
    store.reserve(m_vTiles->size() + overlays);
    for (const Tile* tile : *m_vTiles) {
        const AtlasInfo& image = *tile->getImage(r);
        Sprite* sprite = &store.emplace_back();
        sprite->m_vPosition = tile->getScreenPosition(r);
        image.getCell(sprite->m_vCell);
        sprite->m_vSize = float2(image.m_fW, image.m_fH);
        layer.push_back(sprite);
    }
    for (const Tile* tile : *m_vTiles) {
        const auto& overlay = tile->getOverlay();
        if (!overlay) {
            // The null holds the place, so the overlay of tile i stays at tile count + i.
            layer.push_back(nullptr);
            continue;
        }
        Sprite* sprite = &store.emplace_back();
        sprite->m_vPosition = tile->getScreenPosition(r);
        overlay->getCell(sprite->m_vCell);
        sprite->m_vSize = float2(overlay->m_fW, overlay->m_fH);
        layer.push_back(sprite);
    }
    // Set last, so a build cut short by an exception starts over on the next request.
    m_aLayerBuilt[size_t(r)] = true;
}

void Map::linkNeighbours() { linkTileNeighbours(*m_vTiles, m_iSize); }

std::shared_ptr<std::vector<Sprite>> Map::collectVisibleTiles() const {
    auto result = std::make_shared<std::vector<Sprite>>();
    // The result is empty but not null here; the rotation is checked because it picks the layer
    // below.
    if (!m_pCamera || m_vTiles->empty() || g_viewRotation < 0 || g_viewRotation > 3) return result;
    const auto corners = m_pCamera->getVisibleTileCorners();
    if (corners->size() != 4) return result;
    const int2 c0 = (*corners)[0], c1 = (*corners)[1], c2 = (*corners)[2], c3 = (*corners)[3];
    const auto& layer = getSpriteLayer(g_viewRotation);
    const int W = m_iSize.x, H = m_iSize.y;
    const size_t groundCount = size_t(W) * size_t(H);

    // The diamond under the view, column by column: the rows [low, high) widen until they
    // reach the top and bottom corners, then narrow again.
    auto scan = [&](auto&& visit) {
        // With c0 = (5, 10), c1.y = 13 and c3.y = 7, columns 3 to 9 cover [9,10), [8,11), [7,12),
        // [8,13), [9,14), [10,13) and [11,12).
        int low = c0.y - 1, high = c0.y;
        bool lowTurned = false, highTurned = false;
        for (int x = c0.x - 2; x <= c2.x; ++x) {
            if (x >= 0 && x < W)
                for (int y = std::max(low, 0); y < std::min(high, H); ++y) visit(size_t(x + y * W));
            if (lowTurned) ++low;
            else if (--low <= c3.y) lowTurned = true;
            if (highTurned) --high;
            else if (++high >= c1.y + 1) highTurned = true;
        }
    };

    std::vector<const Sprite*> ground;
    const long rows = long(c1.y) + 1 - c0.y, columns = long(c2.x) + 1 - (c0.x - 2);
    // Only a capacity hint, capped at the map's tile count since corners may lie outside the map.
    if (rows > 0 && columns > 0) ground.reserve(size_t(std::min(rows * columns, long(groundCount))));
    scan([&](size_t index) { ground.push_back(layer[index]); });
    // Larger y is farther back and is drawn first; tiles of equal y keep their scan order.
    std::stable_sort(ground.begin(), ground.end(),
                     [](const Sprite* a, const Sprite* b) { return a->m_vPosition.y > b->m_vPosition.y; });

    result->reserve(ground.size() * 2);
    for (const Sprite* sprite : ground) result->push_back(*sprite);
    // Overlays follow once the whole ground is in, so no ground sprite comes after one.
    scan([&](size_t index) {
        if (const Sprite* overlay = layer[groundCount + index]) result->push_back(*overlay);
    });
    return result;
}
