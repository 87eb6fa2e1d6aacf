#pragma once

// The display services the options windows use, kept on the SDL side.
class DisplayMode {
public:
    // The size of display 0's current mode; false (and a line in SDL's log) when SDL cannot
    // tell it.
    static bool current(int& width, int& height);
    // Vertical sync of the current GL context, at once.
    static void setVSync(bool on);
};
