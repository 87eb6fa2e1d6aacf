#pragma once
#include <tinyxml2.h>

// Everything written to a save. A composite creates its own child element under the given
// element on save and finds it on load; a value class uses the given element itself. The
// values are declared once per class in a field list (util/SaveFields.h); a load throws
// SaveError on a value that is missing, unreadable or out of range.
class ISerializable {
public:
    virtual ~ISerializable() = default;
    virtual bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) = 0;
    virtual bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) = 0;
};
