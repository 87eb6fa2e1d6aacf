/*
 * A pair of whole numbers with component-wise arithmetic, an ordering and a clamp, and the
 * functions that keep it in an XML element.
 */
#pragma once

namespace tinyxml2 {
class XMLElement;
}

struct int2 {
    int x = 0;
    int y = 0;

    int2() = default;
    int2(int ix, int iy) : x(ix), y(iy) {}

    int2 operator+(const int2& o) const { return {x + o.x, y + o.y}; }
    int2 operator-(const int2& o) const { return {x - o.x, y - o.y}; }
    int2& operator+=(const int2& o) {
        x += o.x;
        y += o.y;
        return *this;
    }
    int2& operator-=(const int2& o) {
        x -= o.x;
        y -= o.y;
        return *this;
    }
    int2 operator*(int k) const { return {x * k, y * k}; }
    bool operator==(const int2& o) const { return x == o.x && y == o.y; }
    bool operator!=(const int2& o) const { return !(*this == o); }
    // Strict weak order so tiles can key ordered containers.
    bool operator<(const int2& o) const { return x != o.x ? x < o.x : y < o.y; }

    // Integer division drops the fraction towards zero, so (-3, 5) gives (-1, 2).
    int2 half() const { return {x / 2, y / 2}; }
    // Each component is limited on its own, both bounds included; where hi is below lo the result
    // is lo.
    int2 clamp(int2 lo, int2 hi) const;
};

// The "no position" value.
inline const int2 NO_POSITION{-1, -1};

bool writeInt2Attributes(int2 value, tinyxml2::XMLElement* element);
bool readInt2Attributes(int2& value, tinyxml2::XMLElement* element);
