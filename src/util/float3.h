/*
 * Three floats that start at zero and compare exactly, without a tolerance.
 */
#pragma once

struct float3 {
    float x = 0.f;
    float y = 0.f;
    float z = 0.f;

    float3() = default;
    float3(float fx, float fy, float fz) : x(fx), y(fy), z(fz) {}
    bool operator==(const float3& o) const { return x == o.x && y == o.y && z == o.z; }
};
