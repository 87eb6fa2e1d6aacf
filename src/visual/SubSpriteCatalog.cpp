/*
 * Groups sub-sprite pictures into named sets with one slot per direction and fills empty slots
 * with mirrored or copied pictures. build first sorts the sprites by the words of their names,
 * then completes each set according to how many directions were supplied. Sets mix pictures
 * borrowed from the atlas map with clones held in m_vOwned, and only those clones are deleted
 * here.
 */
#include "visual/SubSpriteCatalog.h"

#include "visual/AtlasInfo.h"
#include "visual/VisualDataFile.h"
#include "util/Checks.h"

#include <cctype>
#include <cstdlib>

SubSpriteCatalog::~SubSpriteCatalog() {
    for (AtlasInfo* image : m_vOwned) delete image;
}

AtlasInfo* SubSpriteCatalog::mirrored(const AtlasInfo* image) {
    m_vOwned.push_back(image->mirroredClone());
    return m_vOwned.back();
}

AtlasInfo* SubSpriteCatalog::copied(const AtlasInfo* image) {
    m_vOwned.push_back(image->clone());
    return m_vOwned.back();
}

void SubSpriteCatalog::build(const AtlasMap& sprites) {
    for (const auto& [name, image] : sprites) {
        const size_t first = name.find('_');
        if (first == std::string::npos) continue;
        const size_t second = name.find('_', first + 1);
        if (second == std::string::npos) continue;
        // "Subsprite_Building_Chimney_North" gives category "Building", rest "Chimney_North" and
        // set "Chimney".
        const std::string category = name.substr(first + 1, second - first - 1);
        const std::string rest = name.substr(second + 1);
        const size_t last = rest.rfind('_');
        if (last == std::string::npos) continue;
        const int direction = directionFromString(rest.substr(last + 1));
        const bool valid = direction >= 0 && direction <= 3;
        SOFT_CHECK(valid, ("sub-sprite " + name + " does not end in North, East, South or West; skipped").c_str());
        if (!valid) continue;
        std::string setName;
        if (category == "Ressource" || category == "RessourceCarrier" || category == "Building" ||
            category == "Other") {
            setName = rest.substr(0, last);
        } else if (category == "Farm") {
            // Farm names also lose the word before the direction: "Wheat_2_North" becomes "Wheat".
            // Variants thus share a set, and for the same direction the last in name order stays.
            const size_t before = last == 0 ? std::string::npos : rest.rfind('_', last - 1);
            setName = before == std::string::npos ? rest : rest.substr(0, before);
        } else {
            continue;
        }
        auto& set = m_mSets[setName];
        // A new set gets four null slots; an existing one keeps its pictures.
        set.resize(4, nullptr);
        set[size_t(direction)] = image;
    }

    for (auto& [name, set] : m_mSets) {
        std::vector<int> present;
        for (int d = 0; d < 4; ++d)
            if (set[size_t(d)]) present.push_back(d);
        const auto S = [&](int d) { return set[size_t(d)]; };
        std::vector<AtlasInfo*> rebuilt;
        // The lone picture goes to slots 0 and 2 and its mirror image to 1 and 3, whichever
        // direction it was named for.
        if (present.size() == 1) {
            AtlasInfo* s = S(present[0]);
            rebuilt = {s, mirrored(s), copied(s), mirrored(s)};
        } else if (present.size() == 2) {
            const int a = present[0], b = present[1];
            // With opposite pictures, each empty slot mirrors one of them: North and South give
            // West from North and East from South.
            if (a == 0 && b == 2) rebuilt = {S(0), mirrored(S(2)), S(2), mirrored(S(0))};
            else if (a == 1 && b == 3) rebuilt = {mirrored(S(3)), S(1), mirrored(S(1)), S(3)};
            else {
                AtlasInfo* even = S(a % 2 == 0 ? a : b);
                AtlasInfo* odd = S(a % 2 == 0 ? b : a);
                rebuilt = {even, odd, mirrored(even), mirrored(odd)};
            }
        } else if (present.size() == 3) {
            // Three pictures are completed only for this cliff case. Any other set of three ends
            // up empty, so users must check the size before indexing.
            const bool cliff = name.find("Cliff-") != std::string::npos && name.find("_MapBorder") != std::string::npos;
            if (cliff && present == std::vector<int>{0, 2, 3}) {
                int number = 0;
                // Index 6 is just past "Cliff-" in names that begin with it: "Cliff-12_MapBorder"
                // gives 12. Number 1 mirrors West into East, other numbers mirror South.
                for (size_t i = 6; i < name.size() && std::isdigit(static_cast<unsigned char>(name[i])); ++i)
                    number = number * 10 + (name[i] - '0');
                rebuilt = number == 1 ? std::vector<AtlasInfo*>{S(0), mirrored(S(3)), S(2), S(3)}
                                      : std::vector<AtlasInfo*>{S(0), mirrored(S(2)), S(2), S(3)};
            }
        } else if (present.size() == 4) {
            rebuilt = set;
        }
        set = rebuilt;
    }
}

const std::vector<AtlasInfo*>* SubSpriteCatalog::find(const std::string& name) const {
    const auto found = m_mSets.find(name);
    return found == m_mSets.end() ? nullptr : &found->second;
}

// The caller owns the returned vector but not the pictures in it, which must not be deleted.
// Matching is by substring, so "Cliff-1" also finds "Cliff-12".
std::vector<AtlasInfo*>* pickRandomSubSpriteSet(const SubSpriteCatalog* catalog, const std::string& text) {
    if (!catalog) return nullptr;
    std::vector<const std::vector<AtlasInfo*>*> matches;
    for (const auto& [name, set] : catalog->getSets())
        if (name.find(text) != std::string::npos) matches.push_back(&set);
    if (matches.empty()) return nullptr;
    return new std::vector<AtlasInfo*>(*matches[size_t(std::rand()) % matches.size()]);
}
