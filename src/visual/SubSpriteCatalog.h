#pragma once
#include "visual/ObjectTextureDataManager.h"

#include <map>
#include <string>
#include <vector>

class AtlasInfo;

// The Subsprite atlas images grouped into named sets of four pictures, one per on-screen
// direction; directions the atlases lack are filled with plain or mirrored copies.
class SubSpriteCatalog {
public:
    SubSpriteCatalog() = default;
    ~SubSpriteCatalog();
    SubSpriteCatalog(const SubSpriteCatalog&) = delete;
    SubSpriteCatalog& operator=(const SubSpriteCatalog&) = delete;

    void build(const AtlasMap& sprites);

    // The set of exactly that name, or null.
    const std::vector<AtlasInfo*>* find(const std::string& name) const;
    const std::map<std::string, std::vector<AtlasInfo*>>& getSets() const { return m_mSets; }

private:
    AtlasInfo* mirrored(const AtlasInfo* image);
    AtlasInfo* copied(const AtlasInfo* image);

    std::map<std::string, std::vector<AtlasInfo*>> m_mSets;
    std::vector<AtlasInfo*> m_vOwned;
};

// One set, drawn with rand() among the sets whose name contains the text; the caller owns
// the returned list. Null when no set matches.
std::vector<AtlasInfo*>* pickRandomSubSpriteSet(const SubSpriteCatalog* catalog, const std::string& text);
