#pragma once
#include "util/int2.h"

#include <cstdint>
#include <string>
#include <vector>

class Camera;
class Map;
class Tile;

// The minimap picture of the bottom bar. One pixel per tile in an image laid out as a
// diamond (the map seen from above, turned with the view), repainted tile by tile when the
// map changes; each frame the part around the camera is copied into a fixed-size picture
// with the view outlined, which the front end shows on the bar.
//
// Colour words hold red in the lowest byte, then green, blue and alpha (always 255).
//
// On a map that is not square the image is the square of the longer side, so that every
// tile in every view rotation has its pixel inside it.
class MiniMapManager {
public:
    struct Colour {
        int r = 0, g = 0, b = 0;
    };
    static constexpr int kTextureWidth = 230, kTextureHeight = 243;

    explicit MiniMapManager(Map* map);
    ~MiniMapManager();
    MiniMapManager(const MiniMapManager&) = delete;
    MiniMapManager& operator=(const MiniMapManager&) = delete;

    // Reads the colours, sizes the image and paints every tile.
    void init(const std::string& colourFile = "minimap.xml");
    void loadColours(const std::string& colourFile);
    // Repaints those tiles and the pixels between them; every tile when the view turned
    // since the image was painted (a loaded game facing another way).
    void updateTiles(const std::vector<Tile*>& tiles);
    // Rebuilds the picture around the camera and hands it to the front end, when anything
    // it shows has changed since the last frame.
    void update(Camera* camera);
    // A quarter turn with the view: direction > 0 one way, otherwise the other. Called before
    // the view rotation changes.
    void rotate(int direction);

    std::uint32_t getTileColour(const Tile* tile) const;
    std::uint32_t averageNeighbours(int pixel) const;
    int2 pointFromIndex(int index) const;

    int2 getWidgetPosition() const { return m_iWindowOrigin; }
    int2 getImageOffset() const { return m_iImageOffset; }
    // The image's side in pixels.
    int getImageSize() const { return m_iImageSize.x; }

    const std::vector<std::uint32_t>& getImage() const { return m_vImage; }
    const std::vector<std::uint32_t>& getTexture() const { return m_vTexture; }
    // The image pixel of a tile in the current view rotation, -1 when outside the image.
    int pixelOfTile(int2 tile) const;
    std::uint32_t getCameraColour() const;
    // The mark of the map's entry, where its road comes in.
    std::uint32_t getEntryColour() const { return word(m_entry); }
    // The picture's pixel at the middle of the entry's mark: the entry's own pixel, or the
    // nearest one inside the picture's border while the entry lies beyond the part shown.
    int2 entryMarkCentre() const;
    static constexpr int kEntryMarkRadius = 3;
    std::uint32_t getBackgroundColour() const { return word(m_background); }
    const std::vector<Colour>& getObjectColours() const { return m_vColorObj; }
    const std::vector<Colour>& getMapColours() const { return m_vColorMap; }
    // How many times the picture was rebuilt and handed over.
    int getUploadCount() const { return m_iUploads; }

    static std::uint32_t word(const Colour& c);

private:
    void paintTile(const Tile* tile, int rotation);
    void repaintAll(int rotation);
    // The texture buffer: the window of the image, or the image centred on the background.
    void copyImage();
    void drawOutline(int2 centre, int halfWidth, int halfHeight);
    // A diamond ringed in the background's colour, so that it shows on grass and water alike.
    void drawEntryMark();

    Map* m_pMap;
    int2 m_iImageSize{0, 0};
    int2 m_iTextureSize{kTextureWidth, kTextureHeight};
    int2 m_iImageOffset{0, 0};
    int2 m_iWindowOrigin{0, 0};
    std::vector<std::uint32_t> m_vTexture;
    std::vector<std::uint32_t> m_vImage;
    Colour m_camera{102, 255, 255};
    std::vector<Colour> m_vColorObj;
    std::vector<Colour> m_vColorMap;
    Colour m_background{0, 0, 0};
    Colour m_entry{255, 255, 255};
    // The view rotation the image is painted in.
    int m_iRotation = 0;

    // What the last picture showed: it is rebuilt only when one of these changes.
    bool m_bDirty = true;
    int2 m_iLastCentre{-1, -1};
    int2 m_iLastExtent{-1, -1};
    int m_iUploads = 0;
};
