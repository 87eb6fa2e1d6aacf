#include "scene/MiniMapManager.h"

#include "object/Object.h"
#include "scene/FrontEnd.h"
#include "scene/Map.h"
#include "scene/Tile.h"
#include "util/Checks.h"
#include "util/Coordinates.h"
#include "util/FileHelpers.h"
#include "visual/Camera.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cstdlib>

using namespace tinyxml2;

namespace {
constexpr std::uint32_t kOpaqueBlack = 0xFF000000u;

int attribute(const XMLElement* e, const char* name) {
    int value = 0;
    e->QueryIntAttribute(name, &value);
    return std::clamp(value, 0, 255);
}

MiniMapManager::Colour readColour(const XMLElement* e) {
    return {attribute(e, "r"), attribute(e, "g"), attribute(e, "b")};
}

int indexOf(const XMLElement* id) { return std::max(0, id->IntAttribute("index", 0)); }
} // namespace

MiniMapManager::MiniMapManager(Map* map) : m_pMap(map) {}

MiniMapManager::~MiniMapManager() {
    if (g_frontEnd && m_iUploads > 0) g_frontEnd->releaseMiniMap();
}

std::uint32_t MiniMapManager::word(const Colour& c) {
    return kOpaqueBlack | std::uint32_t(c.b) << 16 | std::uint32_t(c.g) << 8 | std::uint32_t(c.r);
}

// The outline's colour is written blue first: the file's b value shows as red.
std::uint32_t MiniMapManager::getCameraColour() const { return word(Colour{m_camera.b, m_camera.g, m_camera.r}); }

void MiniMapManager::loadColours(const std::string& colourFile) {
    XMLDocument file;
    parsePhysfsXml(file, colourFile);
    const DataFileScope scope(colourFile);
    const XMLElement* root = file.FirstChildElement("minimap");
    FATAL_CHECK(root != nullptr, "file.FirstChildElement(\"minimap\") != nullptr");

    m_vColorObj.clear();
    m_vColorMap.clear();
    if (const XMLElement* camera = root->FirstChildElement("camera")) m_camera = readColour(camera);
    const XMLElement* xIDObjWrapper = root->FirstChildElement("Obj");
    SOFT_CHECK(xIDObjWrapper != nullptr, "Missing in minimap.xml, Obj category....");
    // The colours take their places in document order; `index` only checks that order.
    for (const XMLElement* id = xIDObjWrapper ? xIDObjWrapper->FirstChildElement("id") : nullptr; id;
         id = id->NextSiblingElement("id")) {
        const std::size_t index = std::size_t(indexOf(id));
        SOFT_CHECK(m_vColorObj.size() == index, "Index in minimap.xml are not in order...");
        m_vColorObj.push_back(readColour(id));
    }
    const XMLElement* xIDMapWrapper = root->FirstChildElement("Map");
    SOFT_CHECK(xIDMapWrapper != nullptr, "Missing in minimap.xml, Map category....");
    for (const XMLElement* id = xIDMapWrapper ? xIDMapWrapper->FirstChildElement("id") : nullptr; id;
         id = id->NextSiblingElement("id")) {
        const std::size_t index = std::size_t(indexOf(id));
        SOFT_CHECK(m_vColorMap.size() == index, "Index in minimap.xml are not in order...");
        m_vColorMap.push_back(readColour(id));
    }
    if (const XMLElement* background = root->FirstChildElement("BackgroundColor"))
        m_background = readColour(background);
    if (const XMLElement* entry = root->FirstChildElement("Entry")) m_entry = readColour(entry);
    FATAL_CHECK(m_vColorObj.size() > 0, "m_vColorObj.size() > 0");
    FATAL_CHECK(m_vColorMap.size() > 0, "m_vColorMap.size() > 0");
}

void MiniMapManager::init(const std::string& colourFile) {
    loadColours(colourFile);
    const int2 mapSize = m_pMap->getSize();
    const int side = 2 * std::max(mapSize.x, mapSize.y);
    m_iImageSize = int2(side, side);
    m_vImage.assign(std::size_t(side) * std::size_t(side), getBackgroundColour());
    m_vTexture.assign(std::size_t(m_iTextureSize.x) * std::size_t(m_iTextureSize.y), 0u);
    m_iImageOffset = int2(std::max(0, (m_iTextureSize.x - side) / 2), std::max(0, (m_iTextureSize.y - side) / 2));
    m_iWindowOrigin = int2(0, 0);
    m_iRotation = g_viewRotation;
    // Painted once the scene's objects are in place: the mission's, or a save's.
}

int MiniMapManager::pixelOfTile(int2 tile) const {
    const int2 v = rotateToView(tile, g_viewRotation);
    const int width = m_iImageSize.x;
    const int x = width / 2 + v.x - v.y - 1, y = v.x + v.y;
    if (x < 0 || y < 0 || x >= width || y >= m_iImageSize.y) return -1;
    return width * y + x;
}

std::uint32_t MiniMapManager::getTileColour(const Tile* tile) const {
    if (const Object* object = tile->getObject()) {
        const int type = object->getMiniMapType();
        if (type >= 0 && std::size_t(type) < m_vColorObj.size()) return word(m_vColorObj[std::size_t(type)]);
    }
    // Unsigned: a negative terrain type has no colour.
    if (unsigned(tile->getTileType()) < m_vColorMap.size()) return word(m_vColorMap[std::size_t(tile->getTileType())]);
    return kOpaqueBlack;
}

std::uint32_t MiniMapManager::averageNeighbours(int pixel) const {
    const int width = m_iImageSize.x, count = int(m_vImage.size());
    int sums[3] = {0, 0, 0};
    int n = 0;
    std::uint32_t words[4];
    for (int neighbour : {pixel - 1, pixel + 1, pixel - width, pixel + width})
        if (neighbour >= 0 && neighbour < count) words[n++] = m_vImage[std::size_t(neighbour)];
    if (n == 0) return m_vImage[std::size_t(pixel)];
    // Inside the image, where nearly every pixel lies, each share is its byte / 4: the three
    // bytes of a word are cut at once, and four quarters of a byte never carry into the next.
    if (n == 4) {
        std::uint32_t sum = 0;
        for (const std::uint32_t w : words) sum += (w >> 2) & 0x3F3F3Fu;
        return kOpaqueBlack | sum;
    }
    // Each neighbour gives its byte's 1/n share cut to a whole number, byte / n: for bytes and n
    // up to 4 that is exactly (byte x the reciprocal of n rounded up) >> 16, without a division.
    const std::uint32_t reciprocal = (65536u + std::uint32_t(n) - 1u) / std::uint32_t(n);
    for (int i = 0; i < n; ++i)
        for (int c = 0; c < 3; ++c) sums[c] += int((((words[i] >> (8 * c)) & 0xFFu) * reciprocal) >> 16);
    return kOpaqueBlack | std::uint32_t(sums[2]) << 16 | std::uint32_t(sums[1]) << 8 | std::uint32_t(sums[0]);
}

int2 MiniMapManager::pointFromIndex(int index) const { return int2(index % m_iImageSize.x, index / m_iImageSize.x); }

void MiniMapManager::updateTiles(const std::vector<Tile*>& tiles) {
    if (m_vImage.empty()) return;
    // A loaded game may face another way than the image was painted: every tile moves.
    if (g_viewRotation != m_iRotation) {
        repaintAll(g_viewRotation);
        return;
    }
    for (const Tile* tile : tiles)
        if (const int pixel = pixelOfTile(tile->getPosition()); pixel >= 0)
            m_vImage[std::size_t(pixel)] = getTileColour(tile);
    const int width = m_iImageSize.x, count = int(m_vImage.size());
    for (const Tile* tile : tiles) {
        const int pixel = pixelOfTile(tile->getPosition());
        if (pixel < 0) continue;
        for (int between : {pixel - 1, pixel + 1, pixel - width, pixel + width})
            if (between >= 0 && between < count) m_vImage[std::size_t(between)] = averageNeighbours(between);
    }
    m_bDirty = true;
}

void MiniMapManager::repaintAll(int rotation) {
    const int saved = g_viewRotation;
    g_viewRotation = rotation;
    m_iRotation = rotation;
    std::fill(m_vImage.begin(), m_vImage.end(), getBackgroundColour());
    updateTiles(m_pMap->getTiles());
    g_viewRotation = saved;
}

void MiniMapManager::rotate(int direction) {
    if (m_vImage.empty()) return;
    // Every tile is painted where the new view puts it. Turning the pixels instead would move
    // the diamond by one pixel at each turn (its tiles fill columns and rows 0 to S - 2 only),
    // lose the pixels between tiles on its last column and row, and does not fit a map that
    // is not square; a repaint costs one pass over the tiles, once per turn.
    repaintAll(direction > 0 ? (g_viewRotation + 1) % 4 : (g_viewRotation + 3) % 4);
    m_bDirty = true;
}

void MiniMapManager::update(Camera* camera) {
    if (m_vImage.empty() || !camera) return;
    const int2 view = rotateToView(camera->viewPointToTile(0.f, 0.f), g_viewRotation);
    const int2 centre(m_iImageSize.x / 2 + view.x - view.y - 1, view.x + view.y);
    const float w = float(camera->getScreenSize().x), h = float(camera->getScreenSize().y);
    const float zoom = camera->m_fCameraZoom;
    const int2 extent(int(2.f * zoom * w / (w + h) / 128.f), int(2.f * zoom * h / (w + h) / 64.f));
    // Nothing the picture shows has changed: the texture already holds it.
    if (!m_bDirty && centre == m_iLastCentre && extent == m_iLastExtent) return;
    m_bDirty = false;
    m_iLastCentre = centre;
    m_iLastExtent = extent;

    for (int axis = 0; axis < 2; ++axis) {
        const int image = axis ? m_iImageSize.y : m_iImageSize.x;
        const int texture = axis ? m_iTextureSize.y : m_iTextureSize.x;
        const int c = axis ? centre.y : centre.x;
        int& origin = axis ? m_iWindowOrigin.y : m_iWindowOrigin.x;
        origin = image > texture ? std::clamp(c - texture / 2, 0, image - texture) : 0;
    }
    copyImage();
    drawOutline(centre, extent.x, extent.y);
    drawEntryMark();
    ++m_iUploads;
    if (g_frontEnd) g_frontEnd->showMiniMap(m_vTexture, m_iTextureSize);
}

void MiniMapManager::copyImage() {
    // Per axis: a larger image shows the window at the origin, a smaller one sits at the
    // offset on the background.
    int2 from, to, length;
    for (int axis = 0; axis < 2; ++axis) {
        const int image = axis ? m_iImageSize.y : m_iImageSize.x;
        const int texture = axis ? m_iTextureSize.y : m_iTextureSize.x;
        const bool larger = image > texture;
        (axis ? from.y : from.x) = larger ? (axis ? m_iWindowOrigin.y : m_iWindowOrigin.x) : 0;
        (axis ? to.y : to.x) = larger ? 0 : (axis ? m_iImageOffset.y : m_iImageOffset.x);
        (axis ? length.y : length.x) = larger ? texture : image;
    }
    if (length.x < m_iTextureSize.x || length.y < m_iTextureSize.y)
        std::fill(m_vTexture.begin(), m_vTexture.end(), getBackgroundColour());
    for (int row = 0; row < length.y; ++row) {
        const auto source = m_vImage.begin() + std::ptrdiff_t((from.y + row) * m_iImageSize.x + from.x);
        std::copy(source, source + length.x,
                  m_vTexture.begin() + std::ptrdiff_t((to.y + row) * m_iTextureSize.x + to.x));
    }
}

void MiniMapManager::drawOutline(int2 centre, int l, int m) {
    const std::uint32_t colour = getCameraColour();
    const int left = m_iImageOffset.x + centre.x - l - m_iWindowOrigin.x;
    const int top = m_iImageOffset.y + centre.y - m - m_iWindowOrigin.y;
    auto plot = [&](int x, int y) {
        if (x >= 0 && y >= 0 && x < m_iTextureSize.x && y < m_iTextureSize.y)
            m_vTexture[std::size_t(y * m_iTextureSize.x + x)] = colour;
    };
    for (int u = 0; u < 2 * l; ++u) {
        plot(left + u, top);
        plot(left + u, top + 2 * m - 1);
    }
    for (int v = 0; v < 2 * m; ++v) {
        plot(left, top + v);
        plot(left + 2 * l - 1, top + v);
    }
}

int2 MiniMapManager::entryMarkCentre() const {
    const int pixel = pixelOfTile(m_pMap->getSpawnTile());
    const int2 image = pixel >= 0 ? pointFromIndex(pixel) : int2(m_iImageSize.x / 2, 0);
    const int2 at = image + m_iImageOffset - m_iWindowOrigin;
    const int r = kEntryMarkRadius + 1;
    return int2(std::clamp(at.x, r, m_iTextureSize.x - 1 - r), std::clamp(at.y, r, m_iTextureSize.y - 1 - r));
}

void MiniMapManager::drawEntryMark() {
    const int2 c = entryMarkCentre();
    const std::uint32_t fill = getEntryColour(), ring = getBackgroundColour();
    const int r = kEntryMarkRadius;
    for (int dy = -r - 1; dy <= r + 1; ++dy)
        for (int dx = -r - 1; dx <= r + 1; ++dx) {
            const int d = std::abs(dx) + std::abs(dy);
            if (d > r + 1) continue;
            const int x = c.x + dx, y = c.y + dy;
            if (x < 0 || y < 0 || x >= m_iTextureSize.x || y >= m_iTextureSize.y) continue;
            m_vTexture[std::size_t(y * m_iTextureSize.x + x)] = d <= r ? fill : ring;
        }
}
