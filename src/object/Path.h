#pragma once
#include "util/ISerializable.h"
#include "util/int2.h"

#include <vector>

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

// The route a walking unit follows: map tiles from the destination (first) to the next
// step (last), with the values it was planned with so that it can be planned again.
class Path : public ISerializable {
public:
    Path(std::vector<int2> coords, int blocker, bool diagonal, int target)
        : m_vCoords(std::move(coords)), m_iBlocker(blocker), m_bDiagonal(diagonal), m_iTarget(target) {}

    // The next tile to walk to; the path must hold a coordinate.
    int2 back() const { return m_vCoords.back(); }

    // Appends a "path" element to the given element.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // Reads the "path" element itself. The loaded route replaces the held one; a step
    // outside the map refuses the save.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Path>& saveFields();
    // What save writes, as a child "path" of the element out writes.
    void write(savefields::SaveOut& out);

    std::vector<int2> m_vCoords;
    int m_iBlocker;
    bool m_bDiagonal;
    int m_iTarget;
};
