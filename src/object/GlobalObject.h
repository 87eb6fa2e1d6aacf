#pragma once
#include "util/int2.h"

// The values every object of one type shares, read once from the script. One descriptor
// per type: the loader owns it, the prototype and all its clones point to it.
class GlobalObject {
public:
    virtual ~GlobalObject() = default;

    int2 size{1, 1};
    bool affectedByFilter = true;
};
