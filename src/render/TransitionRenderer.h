#pragma once
#include "render/SpriteRenderer.h"

class TransitionManager;

// Draws the ground overlays around buildings that the transition manager keeps, from the
// transition texture through "transitions program", right after the terrain.
class TransitionRenderer : public SpriteRenderer {
public:
    TransitionRenderer();

    void setTransitionManager(const TransitionManager* transitions) { m_pTransitionManager = transitions; }

    void init();
    void draw();

private:
    const TransitionManager* m_pTransitionManager = nullptr;
};
