/*
 * Three whole numbers that save and load themselves through a common field table.
 */
#pragma once
#include "util/ISerializable.h"

// Declared only, since a reference is all that is returned here; code that uses the table must
// include its definition.
template <class T>
class SaveFields;

struct int3 : public ISerializable {
    int x = 0;
    int y = 0;
    int z = 0;

    int3() = default;
    int3(int ix, int iy, int iz) : x(ix), y(iy), z(iz) {}
    bool operator==(const int3& o) const { return x == o.x && y == o.y && z == o.z; }

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<int3>& saveFields();
};
