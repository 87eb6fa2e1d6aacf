#pragma once
#include "visual/AtlasInfo.h"
#include "util/int2.h"

#include <string>

struct TransitionNameFacts;

// One ground-overlay image with its placement: a prototype per atlas image, and a copy per
// tile that carries an overlay. The name stays the map-oriented one the overlay was chosen
// under; the image fields follow the view rotation.
class TransitionAtlasEntry : public AtlasInfo {
public:
    TransitionAtlasEntry() = default;
    TransitionAtlasEntry(const AtlasInfo& image, std::string name) : AtlasInfo(image), m_sName(std::move(name)) {}

    // A copy of an entry with facts reads its name from them instead of holding it again.
    TransitionAtlasEntry* clone() const override;
    // Becomes the copy clone would make of the other entry.
    void assignCopyOf(const TransitionAtlasEntry& other);

    const std::string& getName() const;
    // What the name tells the transition manager, worked out once per name and shared by copies.
    const TransitionNameFacts* getFacts() const { return m_pFacts; }
    void setFacts(const TransitionNameFacts* facts) { m_pFacts = facts; }
    int2 getTile() const { return m_iTile; }
    void setTile(int2 tile) { m_iTile = tile; }
    // Takes the image fields of another entry, keeping name and tile.
    void copyImage(const AtlasInfo& image) {
        m_fX = image.m_fX;
        m_fY = image.m_fY;
        m_fLayer = image.m_fLayer;
        m_fW = image.m_fW;
        m_fH = image.m_fH;
    }

private:
    std::string m_sName;
    int2 m_iTile{0, 0};
    const TransitionNameFacts* m_pFacts = nullptr;
};
