#pragma once
#include <climits>
#include <string>

class Object;

// One registered road or pipeline piece of a network grid.
class NetworkNode {
public:
    static constexpr int kUnnumbered = INT_MAX;

    // The id of the connected network; unnumbered until the grid is next renumbered.
    int networkId = kUnnumbered;
    // One letter per side in screen orientation: N no link, R road, P pipe.
    std::string code;
    int x = 0;
    int y = 0;
    // The road's allure level, part of the sprite name.
    int level = 0;
    // The piece, not owned.
    Object* object = nullptr;
};
