#pragma once
#include <utility>
#include <vector>

// The display services the options windows use, kept on the SDL side.
class DisplayMode {
public:
    // The size of display 0's current mode; false (and a line in SDL's log) when SDL cannot
    // tell it.
    static bool current(int& width, int& height);
    // The distinct sizes of display 0's modes, largest first; at least the current mode's
    // when SDL can tell it.
    static std::vector<std::pair<int, int>> sizes();
    // Vertical sync of the current GL context, at once.
    static void setVSync(bool on);
};
