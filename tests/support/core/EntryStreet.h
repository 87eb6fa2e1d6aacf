#pragma once
#include "util/int2.h"

#include <string>
#include <vector>

class Object;
class ObjectManager;

// A straight road laid from the map's entry through the construction tool, on from the road
// the map already has there, with buildings placed beside it where the road reaches them: the
// town the rules tests of a running mission start from.
class EntryStreet {
public:
    explicit EntryStreet(ObjectManager& objects) : m_objects(objects) {}

    // Lays up to `length` road tiles from the entry, the map's own among them; the street's tiles.
    size_t lay(size_t length);
    // The type on the first spot beside the street, from its start, that it fits and that the
    // road reaches; nullptr when there is none. byPlayer: placed as the player places it (paid
    // for, a house's room counted) rather than as the map's own objects are.
    Object* build(const std::string& type, bool byPlayer = false);
    const std::vector<int2>& tiles() const { return m_vStreet; }

private:
    bool isFree(int2 tile) const;
    bool isRoad(int2 tile) const;

    ObjectManager& m_objects;
    std::vector<int2> m_vStreet;
    int2 m_iSide{0, 1};
};
