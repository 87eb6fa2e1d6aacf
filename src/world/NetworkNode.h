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
    // Told from the piece's type when the node is made: 'R' a road kind, 'P' a pipeline, 'N' any
    // other; it is also the letter a neighbour of its grid shows towards it.
    char family = 'N';
    // The word of the piece's sprite names, numbered by the grids; -1 for a bridge piece, whose
    // image is its own.
    int spriteWord = -1;
    // The piece, not owned.
    Object* object = nullptr;
};
