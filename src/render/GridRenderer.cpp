/*
 * Turns the map's size into line end points, keeps them in GL buffers and draws them with one
 * GL_LINES call under the camera. init asks for the screen size, looks up the program, builds the
 * lines and uploads them; draw repeats the last two steps when the extent of the view has changed.
 * The shader manager must be set before init, since a first init without a program creates no
 * vertex array and draw then returns at once.
 */
#include "render/GridRenderer.h"

#include "events/EventBus.h"
#include "events/Event_AskForResolution.h"
#include "events/Event_SendBackResolution.h"
#include "render/GLError.h"
#include "render/ShaderManager.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"

#include <GL/glew.h>

#include <cstdint>

namespace {
const char* const kSource = "Graphic/GridRenderer/GridRenderer";

// The map's extent in view tiles: a quarter turn swaps width and height.
int2 viewSize(int2 mapSize, int rotation) { return rotation % 2 == 0 ? mapSize : int2(mapSize.y, mapSize.x); }
} // namespace

GridRenderer::GridRenderer() {
    m_subscriptions.add(g_eventBus.subscribe<Event_SendBackResolution>(this, &GridRenderer::onSendBackResolution));
}

GridRenderer::~GridRenderer() { release(); }

void GridRenderer::onSendBackResolution(const Event_SendBackResolution& resolution) {
    m_iWidth = resolution.m_iWidth;
    m_iHeight = resolution.m_iHeight;
}

void GridRenderer::release() {
    // A zero vertex array means nothing was created, so upload can call this the first time and
    // the destructor can call it at any stage.
    if (m_iVertexArray == 0) return;
    const GLuint buffers[2] = {m_iVertexBuffer, m_iIndexBuffer};
    glDeleteBuffers(2, buffers);
    glDeleteVertexArrays(1, &m_iVertexArray);
    m_iVertexArray = m_iVertexBuffer = m_iIndexBuffer = 0;
}

// Fills only the lists in memory and makes no GL call; upload must follow before the new lines can
// be drawn.
void GridRenderer::buildLines(int rotation) {
    // Built in view tiles rather than by turning map tiles: the top corner of view tile
    // (a, b) is its view point plus (64, 64), so the lines sit on the map's edges in every
    // rotation and on maps whose width and height differ.
    const int2 size = viewSize(m_iMapSize, rotation);
    const int W = size.x, H = size.y;
    // corner(0, 0) gives (64, 64), corner(1, 0) gives (128, 32) and corner(0, 1) gives (0, 32): y
    // falls by 32 with a step in either direction.
    auto corner = [this](int a, int b) {
        m_vVertices.push_back(float((a - b) * 64 + 64));
        m_vVertices.push_back(float(-(a + b) * 32 + 64));
    };
    m_vVertices.clear();
    m_vIndices.clear();
    if (W <= 0 || H <= 0) {
        // The size is remembered for an empty map too, or draw would rebuild it every frame.
        m_iBuiltViewSize = size;
        return;
    }
    // A 3 by 2 view has 4 + 3 = 7 lines, so 2 * 5 + 4 = 14 vertices and 28 floats.
    m_vVertices.reserve(size_t(2 * (W + H) + 4) * 2);
    for (int i = 0; i <= W; ++i) {
        corner(i, 0);
        corner(i, H);
    }
    for (int j = 0; j <= H; ++j) {
        corner(0, j);
        corner(W, j);
    }
    const unsigned count = unsigned(m_vVertices.size() / 2);
    m_vIndices.reserve(count);
    // No vertex is shared between lines, so the indices simply count up and each pair makes one
    // line.
    for (unsigned i = 0; i < count; ++i) m_vIndices.push_back(i);
    m_iBuiltViewSize = size;
}

void GridRenderer::init() {
    // Asked for first because the resolution uniform below is set from the stored size here and
    // not again in draw.
    g_eventBus.dispatch(std::make_shared<Event_AskForResolution>());
    const ShaderProgram* program = m_pShaderManager ? m_pShaderManager->getProgram("grid program") : nullptr;
    if (!program) return;
    m_iProgram = program->m_iProgram;
    glUseProgram(m_iProgram);
    glLineWidth(1.0f);
    buildLines(g_viewRotation);
    upload();
    glUniform2f(glGetUniformLocation(m_iProgram, "resolution"), float(m_iWidth), float(m_iHeight));
    m_iCameraPos = glGetUniformLocation(m_iProgram, "cameraPos");
    m_iCameraZoom = glGetUniformLocation(m_iProgram, "cameraZoom");
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindVertexArray(0);
    glUseProgram(0);
    checkGLError(kSource, __LINE__);
}

// Needs m_iProgram for the attribute location, and leaves the new vertex array and its buffers
// bound.
void GridRenderer::upload() {
    release();
    glGenVertexArrays(1, &m_iVertexArray);
    glBindVertexArray(m_iVertexArray);
    glGenBuffers(1, &m_iVertexBuffer);
    glBindBuffer(GL_ARRAY_BUFFER, m_iVertexBuffer);
    glBufferData(GL_ARRAY_BUFFER, GLsizeiptr(m_vVertices.size() * sizeof(float)), m_vVertices.data(), GL_STATIC_DRAW);
    const GLint coord2d = glGetAttribLocation(m_iProgram, "coord2d");
    // The location is -1 when the linked program has no such active attribute.
    if (coord2d >= 0) {
        glVertexAttribPointer(GLuint(coord2d), 2, GL_FLOAT, GL_FALSE, 0, nullptr);
        glEnableVertexAttribArray(GLuint(coord2d));
    }
    glGenBuffers(1, &m_iIndexBuffer);
    glBindBuffer(GL_ELEMENT_ARRAY_BUFFER, m_iIndexBuffer);
    // 16-bit indices reach maps with W + H up to 32 766; larger ones take 32-bit indices.
    m_bShortIndices = m_vIndices.size() <= 65536;
    // The highest index is the count minus one, so 65536 indices end at 65535, the largest 16-bit
    // value.
    if (m_bShortIndices) {
        std::vector<std::uint16_t> shortIndices(m_vIndices.begin(), m_vIndices.end());
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(shortIndices.size() * sizeof(std::uint16_t)),
                     shortIndices.data(), GL_STATIC_DRAW);
    } else {
        glBufferData(GL_ELEMENT_ARRAY_BUFFER, GLsizeiptr(m_vIndices.size() * sizeof(unsigned)), m_vIndices.data(),
                     GL_STATIC_DRAW);
    }
    checkGLError(kSource, __LINE__);
}

void GridRenderer::draw() {
    if (m_iVertexArray == 0 || !m_pCamera) return;
    glUseProgram(m_iProgram);
    // A quarter turn of a map whose sides differ moves its edges: follow them.
    if (viewSize(m_iMapSize, g_viewRotation) != m_iBuiltViewSize) {
        // The extent is compared, not the rotation: a half turn or a square map keeps the lines it
        // has.
        buildLines(g_viewRotation);
        upload();
    }
    glUniform2f(m_iCameraPos, m_pCamera->m_fCameraPosition.x, m_pCamera->m_fCameraPosition.y);
    glUniform1f(m_iCameraZoom, m_pCamera->m_fCameraZoom);
    glBindVertexArray(m_iVertexArray);
    if (!m_vIndices.empty())
        glDrawElements(GL_LINES, GLsizei(m_vIndices.size()), m_bShortIndices ? GL_UNSIGNED_SHORT : GL_UNSIGNED_INT,
                       nullptr);
    glUseProgram(0);
    glBindVertexArray(0);
    glBindBuffer(GL_ARRAY_BUFFER, 0);
    glBindTexture(GL_TEXTURE_2D, 0);
    checkGLError(kSource, __LINE__);
}
