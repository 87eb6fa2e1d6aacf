#pragma once
#include "render/SpriteRenderer.h"

#include <memory>
#include <vector>

class Sprite;
class TimeManager;

// Draws every object sprite of the running scene (buildings, walkers, animation frames,
// sub-sprites, rectangular pieces, the placement ghost) in one instanced call through
// "basic program", in the order of the draw list the object manager culls and depth-sorts
// every frame. It neither culls nor sorts on its own.
class ObjectRenderer : public SpriteRenderer {
public:
    ObjectRenderer();

    // The object manager's draw list (it empties and refills the same vector every frame).
    void setSpriteList(std::shared_ptr<std::vector<Sprite*>> sprites) { m_pSprites = std::move(sprites); }
    // The calendar whose accumulated game time drives the shader's animations.
    void setTimeManager(const TimeManager* timeManager) { m_pTimeManager = timeManager; }

    void init();
    void draw();

private:
    std::shared_ptr<std::vector<Sprite*>> m_pSprites;
    const TimeManager* m_pTimeManager = nullptr;
    int m_iTimeIn = -1;
    bool m_bTooManyArraysReported = false;
};
