#pragma once
#include <memory>
#include <vector>

class Tile;

// The blocker codes and tile types of a footprint before an object was placed on it, so that
// removing the object gives the map's terrain back (sand stays sand, a bank stays a bank).
class FootprintTerrain {
public:
    // Records the tiles once: an object that re-enters the map after a building over it was
    // removed keeps the terrain it first stood on.
    void record(const std::shared_ptr<std::vector<Tile*>>& tiles);
    // Writes the recorded codes back (tiles matched by position in the list).
    void restore(const std::shared_ptr<std::vector<Tile*>>& tiles) const;
    bool isRecorded() const { return !m_vRecords.empty(); }

private:
    struct Record {
        int blocker;
        int tileType;
    };
    std::vector<Record> m_vRecords;
};
