#pragma once

// What the migration office and the houses ask of a migrant or emigrant walker: the house
// it walks to (-1 for none) and a new destination.
class MigrantWalker {
public:
    virtual ~MigrantWalker() = default;

    virtual int getHouseIndex() const = 0;
    virtual void setHouseIndex(int index) = 0;
    // Walks to the road entry of that house and takes it as its own; nothing when the house
    // is gone or has no road entry.
    virtual void headForHouse(int houseIndex) = 0;
};
