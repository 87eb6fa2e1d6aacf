#pragma once
#include "events/EventBus.h"
#include "util/int2.h"

#include <memory>
#include <vector>

class Camera;
class Event_SendBackResolution;
class ShaderManager;

// The tile grid as lines through "grid program", drawn between the transitions and the
// objects while the player has the grid switched on. The lines follow the tile edges of the
// view: W + 1 column lines, then H + 1 row lines, two vertices each, at the top corners of
// the tiles.
class GridRenderer {
public:
    GridRenderer();
    ~GridRenderer();
    GridRenderer(const GridRenderer&) = delete;
    GridRenderer& operator=(const GridRenderer&) = delete;

    void onSendBackResolution(const Event_SendBackResolution& event);

    void setShaderManager(const ShaderManager* shaderManager) { m_pShaderManager = shaderManager; }
    void setCamera(const Camera* camera) { m_pCamera = camera; }
    // The map size in tiles (Map::getSize).
    void setMapSize(int2 size) { m_iMapSize = size; }

    void init();
    void draw();

    // The line vertices (x, y pairs, world pixels) and indices of the view rotation they were
    // built for.
    const std::vector<float>& getVertices() const { return m_vVertices; }
    const std::vector<unsigned>& getIndices() const { return m_vIndices; }
    int2 getScreenSize() const { return {m_iWidth, m_iHeight}; }

    // Fills the vertex and index lists for the view rotation.
    void buildLines(int rotation);

private:
    void upload();
    void release();

    const ShaderManager* m_pShaderManager = nullptr;
    const Camera* m_pCamera = nullptr;
    int2 m_iMapSize{0, 0};
    std::vector<float> m_vVertices;
    std::vector<unsigned> m_vIndices;
    int2 m_iBuiltViewSize{-1, -1};
    unsigned m_iProgram = 0;
    unsigned m_iVertexArray = 0;
    unsigned m_iVertexBuffer = 0;
    unsigned m_iIndexBuffer = 0;
    bool m_bShortIndices = true;
    int m_iCameraPos = -1;
    int m_iCameraZoom = -1;
    int m_iWidth = 1920;
    int m_iHeight = 1080;
    EventSubscriptions m_subscriptions;
};
