#pragma once
#include <cstddef>
#include <vector>

class Sprite;

// The per-instance vertex record every sprite program reads: 11 tightly packed floats,
// stride 44. `Sprite` itself is polymorphic and carries an 8-byte vtable pointer on 64-bit
// targets, so it can never be copied into a GL buffer as it stands; renderers pack each
// sprite's fields into this plain record instead. The first word is padding that no shader
// reads (it keeps the attribute offsets 4, 12, 24, 36 and 40 of the instance format).
struct SpriteInstance {
    float pad = 0.f;
    float position[2] = {0.f, 0.f};
    float cell[3] = {0.f, 0.f, 0.f};
    float size[2] = {0.f, 0.f};
    float depth = 0.f;
    float fShaderValue = 0.f;
    float fState = 0.f;
};

static_assert(sizeof(SpriteInstance) == 44, "instance stride must be 44 bytes");
static_assert(offsetof(SpriteInstance, position) == 4);
static_assert(offsetof(SpriteInstance, cell) == 12);
static_assert(offsetof(SpriteInstance, size) == 24);
static_assert(offsetof(SpriteInstance, depth) == 32);
static_assert(offsetof(SpriteInstance, fShaderValue) == 36);
static_assert(offsetof(SpriteInstance, fState) == 40);

// Byte offsets of the instance attributes, for glVertexAttribPointer.
namespace SpriteAttribute {
constexpr std::size_t Stride = sizeof(SpriteInstance);
constexpr std::size_t Position = offsetof(SpriteInstance, position);
constexpr std::size_t Cell = offsetof(SpriteInstance, cell);
constexpr std::size_t Size = offsetof(SpriteInstance, size);
constexpr std::size_t ShaderValue = offsetof(SpriteInstance, fShaderValue);
constexpr std::size_t State = offsetof(SpriteInstance, fState);
} // namespace SpriteAttribute

SpriteInstance toInstance(const Sprite& sprite);

// Replaces the content of out with one record per sprite, in order, keeping its capacity.
void packSpriteInstances(const std::vector<Sprite>& sprites, std::vector<SpriteInstance>& out);
void packSpriteInstances(const std::vector<Sprite*>& sprites, std::vector<SpriteInstance>& out);
void packSpriteInstances(const std::vector<const Sprite*>& sprites, std::vector<SpriteInstance>& out);
