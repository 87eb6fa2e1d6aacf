/*
 * A pair of floats with component-wise arithmetic, and the functions that keep it in an XML
 * element.
 */
#pragma once

namespace tinyxml2 {
class XMLElement;
}

struct float2 {
    float x = 0.f;
    float y = 0.f;

    float2() = default;
    float2(float fx, float fy) : x(fx), y(fy) {}

    float2 operator+(const float2& o) const { return {x + o.x, y + o.y}; }
    float2 operator-(const float2& o) const { return {x - o.x, y - o.y}; }
    float2 operator*(float k) const { return {x * k, y * k}; }
    /* Exact comparison without a tolerance: two results of different arithmetic can differ in the
       last bit. */
    bool operator==(const float2& o) const { return x == o.x && y == o.y; }
};

bool writeFloat2Attributes(float2 value, tinyxml2::XMLElement* element);
bool readFloat2Attributes(float2& value, tinyxml2::XMLElement* element);
