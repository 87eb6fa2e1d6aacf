/*
 * Saves and loads a walker's route through one table of fields, so the written and the read form
 * stay the same. Saving runs from save through write to the table; loading fills the members first
 * and then holds each tile against the map size.
 */
#include "object/Path.h"

#include "util/Checks.h"
#include "util/Coordinates.h"
#include "util/SaveFields.h"

using namespace tinyxml2;

namespace {
// Built on the first call, so it is ready whenever Path::saveFields needs it for its own table.
const SaveFields<int2>& coordFields() {
    static const SaveFields<int2> fields("coord", "A tile of a path.", [](SaveFields<int2>& f) {
        f.number("x", &int2::x, 0, SaveFields<int2>::kAny).number("y", &int2::y, 0, SaveFields<int2>::kAny);
    });
    return fields;
}
} // namespace

const SaveFields<Path>& Path::saveFields() {
    static const SaveFields<Path> fields("path", "The way a walker follows.", [](SaveFields<Path>& f) {
        f.number("blocker", &Path::m_iBlocker)
            .flag("diagonal", &Path::m_bDiagonal)
            .number("target", &Path::m_iTarget, -1, SaveFields<Path>::kAny, "an object index")
            .list("coords", "coord", &Path::m_vCoords, coordFields());
    });
    return fields;
}

bool Path::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    savefields::SaveOut out(element);
    write(out);
    return true;
}

void Path::write(savefields::SaveOut& element) {
    savefields::SaveOut out = element.child("path");
    saveFields().save(*this, out);
}

bool Path::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    const int2 mapSize = getMapSize();
    // Without a map size there is nothing to compare with, and the check is skipped. On a map 100
    // tiles wide, x = 99 passes and x = 100 is refused.
    if (mapSize.x > 0 && mapSize.y > 0)
        for (const int2& coord : m_vCoords)
            if (coord.x >= mapSize.x || coord.y >= mapSize.y)
                savefields::refuse(element, "steps on (" + std::to_string(coord.x) + ", " + std::to_string(coord.y) +
                                                "), outside the map");
    return true;
}
