#pragma once
#include <cstdint>
#include <vector>

// One RGB picture of the film, rows from the top, three bytes a pixel.
struct Frame {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgb;
    Frame(int w, int h) : width(w), height(h), rgb(std::size_t(w) * std::size_t(h) * 3, 0) {}
    void set(int x, int y, float r, float g, float b);
    void blend(int x, int y, float r, float g, float b, float alpha);
};

// The introduction: dusk over the city's skyline, three brass gears turning in, and the name
// of the city written in gear-teeth letters, fading out at the end. t runs from 0 to 1.
Frame introFrame(int width, int height, float t);
// Four flat quarters, red, green, blue and white from the top left, for the player's tests.
Frame colourQuarters(int width, int height);
