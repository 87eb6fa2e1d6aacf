/*
 * Keeps named sets of four small pictures, one for each view direction, and hands the visible ones
 * to the drawing list. The map owns the records and serves lookups by name, while a flat list of
 * the same pointers serves the walk over all of them, so both must change together. Images come
 * from catalog sets whose names are built from the type's word. Position, shader values and depth
 * are taken from the owning object each time the sprites are collected.
 */
#include "object/SubSpriteComponent.h"

#include "object/Object.h"
#include "util/Coordinates.h"
#include "visual/AtlasInfo.h"
#include "visual/SubSprite.h"
#include "visual/SubSpriteCatalog.h"

#include <memory>
#include <optional>
#include <utility>

namespace {
// Only the first underscore cuts: "Building_WheatFarm" gives "WheatFarm" and "A_B_C" gives "B_C".
// A name without one is its own word.
std::string typeWord(const std::string& typeName) {
    const size_t first = typeName.find('_');
    return first == std::string::npos ? typeName : typeName.substr(first + 1);
}

void applySet(std::array<SubSprite*, 4>& records, const std::vector<AtlasInfo*>& set) {
    if (set.size() < 4) return; // an incomplete set gives no image
    for (size_t i = 0; i < 4; ++i) {
        // A gap on either side leaves that direction's record with the image it had.
        if (!records[i] || !set[i]) continue;
        set[i]->getCell(records[i]->m_vCell);
        records[i]->m_vSize = float2(set[i]->m_fW, set[i]->m_fH);
    }
}
} // namespace

SubSpriteComponent::~SubSpriteComponent() {
    for (auto& entry : m_mSubSprites)
        for (SubSprite* subSprite : entry.second) delete subSprite;
}

// The caller owns the clones and has to pass them on or delete them. The source map is already
// sorted, so each copy goes in at the end without a search.
SubSpriteComponent::SubSprites SubSpriteComponent::copyFrom() const {
    SubSprites copies;
    for (const auto& [name, list] : m_mSubSprites) {
        std::array<SubSprite*, 4> copy{};
        for (size_t i = 0; i < 4; ++i) copy[i] = list[i] ? list[i]->clone() : nullptr;
        copies.emplace_hint(copies.end(), name, copy);
    }
    return copies;
}

void SubSpriteComponent::setSubSprites(SubSprites subSprites, const std::string& typeName) {
    // The old records are deleted first, so the new map must not hold any of them; a result of
    // copyFrom fits, as it is made of clones.
    for (auto& entry : m_mSubSprites)
        for (SubSprite* subSprite : entry.second) delete subSprite;
    m_mSubSprites = std::move(subSprites);
    // These are copies of the map's pointers and would point to deleted records if they were not
    // rebuilt here.
    m_vRecords.clear();
    for (const auto& entry : m_mSubSprites) m_vRecords.push_back(entry.second);
    if (!m_pCatalog) return;
    const std::string suffix = typeWord(typeName);
    for (auto& [name, records] : m_mSubSprites)
        if (const auto* set = m_pCatalog->find(name + "_" + suffix)) applySet(records, *set);
}

// The set's name depends on the type's word. For "Building_WheatFarm", prefix "Crop" and code "2"
// pick among the sets for "Crop_WheatFarm_2". For "Building_Granary", prefix "Stock" and code "1"
// give "Stock_Granary_Full". A road type ignores prefix and code and uses its word alone. An
// unknown code changes nothing.
void SubSpriteComponent::setImagesByName(bool visible, const std::string& name, const std::string& prefix,
                                         const std::string& code, const std::string& typeName) {
    const auto found = m_mSubSprites.find(name);
    if (found == m_mSubSprites.end() || !m_pCatalog) return;
    const std::string suffix = typeWord(typeName);
    // The random pick is a list of its own that has to be freed on return, while a set from find
    // stays the catalog's. Hence one owning pointer and one plain one.
    std::unique_ptr<std::vector<AtlasInfo*>> picked;
    const std::vector<AtlasInfo*>* set = nullptr;
    if (suffix.find("Farm") != std::string::npos) {
        if (code != "0" && code != "1" && code != "2" && code != "3") return;
        picked.reset(pickRandomSubSpriteSet(m_pCatalog, prefix + "_" + suffix + "_" + code));
        set = picked.get();
    } else if (suffix.find("Road") == std::string::npos) {
        std::string text;
        if (code == "1") text = "_Full";
        else if (code == "2") text = "_Half";
        else if (code != "NoQuantity") return;
        set = m_pCatalog->find(prefix + "_" + suffix + text);
    } else {
        set = m_pCatalog->find(suffix);
    }
    // Visibility changes only once a full set is found, so a failed lookup leaves the picture as
    // it was.
    if (!set || set->size() < 4) return;
    for (SubSprite* record : found->second)
        if (record) record->m_bVisible = visible;
    applySet(found->second, *set);
}

void SubSpriteComponent::setVisible(const std::string& name, bool visible) {
    const auto found = m_mSubSprites.find(name);
    if (found == m_mSubSprites.end()) return;
    for (SubSprite* record : found->second)
        if (record) record->m_bVisible = visible;
}

void SubSpriteComponent::updateDepths(Object* object) {
    const int rd = object->getRotatedDirection();
    if (rd < 0 || rd > 3) return;
    // Just the record for the current direction is brought up to date. The others get their depth
    // in appendSprites when the view turns to them.
    for (const auto& records : m_vRecords)
        if (SubSprite* s = records[size_t(rd)]) s->m_fDepth = s->m_fDepthOffset + object->getDepth();
}

std::shared_ptr<std::vector<Sprite*>> SubSpriteComponent::getSprites(Object* object) {
    auto sprites = std::make_shared<std::vector<Sprite*>>();
    appendSprites(object, *sprites);
    return sprites;
}

void SubSpriteComponent::appendSprites(Object* object, std::vector<Sprite*>& list) {
    const int rd = object->getRotatedDirection();
    if (rd < 0 || rd > 3) return;
    const float2 shader = object->getShaderPair();
    // Worked out for the first sub-sprite shown: most objects show none.
    std::optional<float2> origin;
    for (const auto& records : m_vRecords) {
        SubSprite* s = records[size_t(rd)];
        if (!s || !s->m_bVisible) continue;
        // A level or variance of -1 fits any object; another value must match the object's own.
        if (s->m_iLevel != -1 && s->m_iLevel != object->getLevel()) continue;
        if (s->m_iVariance != -1 && s->m_iVariance != object->getVariant()) continue;
        if (!origin) origin = rotateScreenPoint(object->getScreenPosition()) - footprintScreenOffset(object->getSize());
        s->m_vPosition = *origin + s->m_vRelativePosition;
        s->m_fShaderValue = shader.x;
        s->m_fState = shader.y;
        s->m_fDepth = s->m_fDepthOffset + object->getDepth();
        // The list borrows the record, which this component still owns.
        list.push_back(s);
    }
}
