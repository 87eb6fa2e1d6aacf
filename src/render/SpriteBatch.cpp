/*
 * Draws many sprites as instances of one quad. create records the quad, its indices and the layout
 * of the instance records in a vertex array for one program; a frame then calls bind, upload and
 * drawInstances in that order. computeViewTransform stands apart and turns the camera and the
 * screen size into a scale and an offset.
 */
#include "render/SpriteBatch.h"

#include "render/GLError.h"
#include "visual/Camera.h"

#include <GL/glew.h>

SpriteBatch::SpriteBatch(const Indices& indices) : m_vIndices(indices) {}

SpriteBatch::~SpriteBatch() { release(); }

void SpriteBatch::release() {
    if (!isCreated()) return;
    const GLuint buffers[3] = {m_iQuadBuffer, m_iIndexBuffer, m_iInstanceBuffer};
    glDeleteBuffers(3, buffers);
    glDeleteVertexArrays(1, &m_iVertexArray);
    m_iVertexArray = m_iQuadBuffer = m_iIndexBuffer = m_iInstanceBuffer = 0;
}

void SpriteBatch::create(unsigned program, bool shaderWords, const char* source) {
    release(); // a second init rebuilds rather than leaks
    glGenVertexArrays(1, &m_iVertexArray);
    glBindVertexArray(m_iVertexArray);

    glGenBuffers(1, &m_iQuadBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_iQuadBuffer);
    glBufferData(GL_ARRAY_BUFFER, sizeof m_vQuad, m_vQuad.data(), GL_STATIC_DRAW);
    const GLint vertex = glGetAttribLocation(program, "vertex");
    if (vertex >= 0) {
        glVertexAttribPointer(GLuint(vertex), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(GLuint(vertex));
    }
    checkGLError(source, __LINE__);

    glGenBuffers(1, &m_iIndexBuffer);
    // Bound while the vertex array is bound, so the array remembers it and bind need not name it
    // again.
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_iIndexBuffer);
    glBufferData(GL_ELEMENT_ARRAY_BUFFER, sizeof m_vIndices, m_vIndices.data(), GL_STATIC_DRAW);
    checkGLError(source, __LINE__);

    glGenBuffers(1, &m_iInstanceBuffer);
    // Each attribute pointer captures the array buffer bound when it is set, so this must come
    // before the loop.
    glBindBuffer(GL_ARRAY_BUFFER, m_iInstanceBuffer);
    struct Attribute {
        const char* name;
        GLint count;
        std::size_t offset;
    };
    const Attribute attributes[] = {{"position", 2, SpriteAttribute::Position},
                                    {"cell", 3, SpriteAttribute::Cell},
                                    {"size", 2, SpriteAttribute::Size},
                                    {"fShaderValue", 1, SpriteAttribute::ShaderValue},
                                    {"fState", 1, SpriteAttribute::State}};
    for (const Attribute& a : attributes) {
        // The shader words stand last in the table, so the loop can end here; an attribute added
        // after them would be left out as well.
        if (!shaderWords && a.offset >= SpriteAttribute::ShaderValue) break;
        const GLint location = glGetAttribLocation(program, a.name);
        if (location < 0) continue; // optimised away by the shader
        glVertexAttribPointer(GLuint(location), a.count, GL_FLOAT, GL_FALSE, GLsizei(SpriteAttribute::Stride),
                              reinterpret_cast<const void*>(a.offset));
        glEnableVertexAttribArray(GLuint(location));
        // Advances once per instance, while the quad's own vertex attribute still advances per
        // vertex.
        glVertexAttribDivisor(GLuint(location), 1);
    }
    checkGLError(source, __LINE__);
}

void SpriteBatch::bind() const {
    glBindVertexArray(m_iVertexArray);
    glBindBuffer(GL_ARRAY_BUFFER, m_iInstanceBuffer);
}

void SpriteBatch::upload(const std::vector<SpriteInstance>& records, unsigned usage) const {
    if (records.empty()) return;
    // Replaces the buffer's whole storage, so the number of records may differ from call to call.
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(records.size() * sizeof(SpriteInstance)), records.data(), usage);
}

void SpriteBatch::drawInstances(std::size_t count) const {
    if (count == 0) return;
    // Six indices make the quad's two triangles; the null pointer is offset 0 in the recorded
    // index buffer.
    glDrawElementsInstanced(GL_TRIANGLES, 6, GL_UNSIGNED_INT, nullptr, GLsizei(count));
}

ViewTransform computeViewTransform(const Camera& camera, int screenWidth, int screenHeight) {
    const float w = float(screenWidth), h = float(screenHeight), zoom = camera.m_fCameraZoom;
    ViewTransform t;
    // At 1920 by 1080 and zoom 1 this gives 1 / 0.64 = 1.5625 and 1 / 0.36 = 2.78, which keeps
    // proportions since both times their side make 3000. Zoom 2 halves both. Zoom and both sides
    // must not be zero.
    t.multiply = float2(1.f / (w * zoom / (w + h)), 1.f / (h * zoom / (w + h)));
    t.add = float2(camera.m_fCameraPosition.x / zoom, camera.m_fCameraPosition.y / zoom);
    return t;
}
