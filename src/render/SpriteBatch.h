#pragma once
#include "render/SpriteInstance.h"
#include "util/float2.h"

#include <array>
#include <cstddef>
#include <vector>

class Camera;

// The buffer pattern the sprite renderers share: a unit quad (0, 1), (1, 1), (1, 0), (0, 0),
// six indices, and one instance buffer of SpriteInstance records whose position, cell and
// size (and, for objects, the two shader words) advance once per instance. One vertex array
// object records it all, so a draw is one bind, one upload and one instanced call.
class SpriteBatch {
public:
    using Indices = std::array<unsigned, 6>;
    static constexpr Indices kObjectIndices{0, 1, 2, 2, 3, 0};
    static constexpr Indices kMapIndices{3, 1, 2, 3, 0, 1};

    explicit SpriteBatch(const Indices& indices = kObjectIndices);
    // Frees the GL names; the scene is deleted while the context is current.
    ~SpriteBatch();
    SpriteBatch(const SpriteBatch&) = delete;
    SpriteBatch& operator=(const SpriteBatch&) = delete;

    // Builds the vertex array for the program (current): the quad on `vertex`, the indices,
    // and the instance attributes it finds by name. The instance buffer stays bound.
    void create(unsigned program, bool shaderWords, const char* source);
    bool isCreated() const { return m_iVertexArray != 0; }

    // Binds the vertex array and the instance buffer and re-specifies the buffer with the
    // records (nothing is uploaded for an empty list).
    void bind() const;
    void upload(const std::vector<SpriteInstance>& records, unsigned usage) const;
    void drawInstances(std::size_t count) const;

    const std::array<float, 8>& getQuad() const { return m_vQuad; }
    const Indices& getIndices() const { return m_vIndices; }
    unsigned getInstanceBuffer() const { return m_iInstanceBuffer; }

private:
    void release();

    std::array<float, 8> m_vQuad{0.f, 1.f, 1.f, 1.f, 1.f, 0.f, 0.f, 0.f};
    Indices m_vIndices;
    unsigned m_iVertexArray = 0;
    unsigned m_iQuadBuffer = 0;
    unsigned m_iIndexBuffer = 0;
    unsigned m_iInstanceBuffer = 0;
};

// The uniforms of the isometric view transform: a world point p lands at p * multiply + add
// in normalised device coordinates.
struct ViewTransform {
    float2 multiply;
    float2 add;
};
ViewTransform computeViewTransform(const Camera& camera, int screenWidth, int screenHeight);
