/*
 * Turns SDL pointer events into GUI input, click events and camera commands, the last two sent
 * over the event bus. The window size and the camera arrive as bus events; until both are here no
 * pixel has a world point, and the stored point and tile keep their last value. Each frame
 * update() comes first, then the pumped events: onMotion() moves the stored cursor, tests it
 * against the edge strips and refreshes the world point, whose tile postClick() later sends with a
 * click.
 */
#include "app/MouseManager.h"

#include "events/EventBus.h"
#include "events/Event_InputToCamera.h"
#include "events/Event_MouseClick.h"
#include "events/Event_SendCamera.h"
#include "events/Event_SendWindow.h"
#include "events/Event_SetInitalizeMouseManager.h"
#include "gui/GUIManager.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"

MouseManager* g_mouseManager = nullptr;

namespace {
// Needs a non-null camera; worldAt() tests the pointer before it calls the reader.
CameraView readCamera(const Camera* camera) { return {camera->m_fCameraPosition, camera->m_fCameraZoom}; }

// One reader for the whole program, not one per manager. It is never null, since the setter swaps
// a null for readCamera.
CameraViewReader g_cameraViewReader = &readCamera;

void postCameraCommand(const char* command) { g_eventBus.dispatch(std::make_shared<Event_InputToCamera>(command)); }
} // namespace

void MouseManager::setCameraViewReader(CameraViewReader reader) { g_cameraViewReader = reader ? reader : &readCamera; }

MouseManager::MouseManager() {
    m_subscriptions.add(g_eventBus.subscribe<Event_SendWindow>(this, &MouseManager::onSendWindow));
    m_subscriptions.add(g_eventBus.subscribe<Event_SendCamera>(this, &MouseManager::onSendCamera));
    m_subscriptions.add(g_eventBus.subscribe<Event_SetInitalizeMouseManager>(this, &MouseManager::onSetInitialize));
}

void MouseManager::onSendWindow(const Event_SendWindow& window) {
    m_iWidth = window.m_iWidth;
    m_iHeight = window.m_iHeight;
    const float w = float(m_iWidth), h = float(m_iHeight);
    // One-pixel strips along the edges: x from corner 0 to corner 1, y from corner 0 to 2.
    m_vTopZone = {float2(0, 0), float2(w, 0), float2(0, 1), float2(w, 1)};
    m_vBottomZone = {float2(0, h - 1), float2(w, h - 1), float2(0, h), float2(w, h)};
    m_vLeftZone = {float2(0, 0), float2(1, 0), float2(0, h), float2(1, h)};
    m_vRightZone = {float2(w - 1, 0), float2(w, 0), float2(w - 1, h), float2(w, h)};
    // Until the next motion the cursor counts as centred, away from the strips, so a new window
    // size starts no scrolling.
    m_vCursor = float2(w / 2, h / 2);
}

// A null camera is accepted and turns the world lookup off. The query captures nothing and reads
// g_guiManager at each call, so it also works before the GUI exists and after it is replaced.
void MouseManager::onSendCamera(const Event_SendCamera& event) {
    m_pCamera = event.m_pCamera;
    // The camera holds still behind modal windows; the GUI is the one that knows them.
    if (m_pCamera) m_pCamera->setModalWindowQuery([] { return g_guiManager && g_guiManager->isModalWindowOpen(); });
}

// Switching off lasts only until the next update() with an active scene and the pointer inside,
// which switches it on again.
void MouseManager::onSetInitialize(const Event_SetInitalizeMouseManager& event) { m_bEnabled = event.m_bEnable; }

void MouseManager::setInside(bool inside) {
    // Only the step from inside to outside moves the cursor. The two axes are handled apart, so
    // leaving near a corner scrolls both ways. In an 800-pixel-wide window x = 780 is at or past
    // 776 and becomes 799, the one column of the right strip.
    if (m_bInside && !inside && m_iWidth > 0 && m_iHeight > 0) {
        const float w = float(m_iWidth), h = float(m_iHeight);
        float2& c = m_vCursor;
        if (c.x < kEdgeReach) c.x = 0.f;
        else if (c.x >= w - kEdgeReach) c.x = w - 1.f;
        if (c.y < kEdgeReach) c.y = 0.f;
        else if (c.y >= h - kEdgeReach) c.y = h - 1.f;
        m_vLastInside = c;
    }
    m_bInside = inside;
}

// Half-open on both axes: the low edge belongs to the zone, the high edge does not. In a window
// 600 pixels high the bottom strip takes y from 599 up to, but not including, 600. Corner 3 is
// never read.
bool MouseManager::contains(const Zone& zone, float2 p) {
    return p.x >= zone[0].x && p.x < zone[1].x && p.y >= zone[0].y && p.y < zone[2].y;
}

// Width and height must be positive. The pixel becomes a -1..1 point with y up, is scaled by the
// zoom, and only then is the camera position taken off. In a 600 x 400 window with zoom 2 and
// position (0.5, 0), pixel (450, 100) gives (0.5, 0.5), then (600 * 0.5 / 1000, 400 * 1 / 1000) =
// (0.3, 0.4).
float2 MouseManager::projectToWorld(float2 pixel, int width, int height, const CameraView& view) {
    const float w = float(width), h = float(height);
    const float2 ndc(2.f * pixel.x / w - 1.f, -(2.f * pixel.y / h - 1.f));
    return float2(w * (ndc.x * view.zoom - view.position.x) / (w + h),
                  h * (ndc.y * view.zoom - view.position.y) / (w + h));
}

float2 MouseManager::toDevice(float2 pixel) const {
    // Before the window size is known this answers the centre rather than dividing by zero.
    if (m_iWidth <= 0 || m_iHeight <= 0) return float2(0.f, 0.f);
    return float2(2.f * pixel.x / float(m_iWidth) - 1.f, -(2.f * pixel.y / float(m_iHeight) - 1.f));
}

bool MouseManager::worldAt(float2 pixel, float2& world) const {
    // Without a camera (none yet, or its scene is gone) there is no world under the cursor.
    if (!m_pCamera || !g_cameraViewReader || m_iWidth <= 0 || m_iHeight <= 0) return false;
    // Written only on success: on false the caller's value stays, which recomputeWorld() and
    // postClick() rely on.
    world = projectToWorld(pixel, m_iWidth, m_iHeight, g_cameraViewReader(m_pCamera));
    return true;
}

void MouseManager::recomputeWorld() {
    if (worldAt(m_vCursor, m_vWorldPosition)) m_vTile = screenToTile(m_vWorldPosition);
}

void MouseManager::update(bool sceneActive) {
    if (g_guiManager) g_guiManager->injectMouseMove(m_vCursor.x, m_vCursor.y);
    if (sceneActive && m_bInside) {
        recomputeWorld();
        m_bEnabled = true;
    }
    // The flags do not say that a button is held. They only drop a second press of the same button
    // until the next frame or motion clears them.
    m_bLeftDown = false;
    m_bRightDown = false;
}

void MouseManager::onMotion(const SDL_Event& event) {
    // SDL_Event is a union, so the motion fields may be read only for a motion event; a window
    // event goes on with the stored cursor.
    if (m_bInside && event.type == SDL_MOUSEMOTION) {
        const float2 p(float(event.motion.x), float(event.motion.y));
        if (p.x > m_iWidth || p.y > m_iHeight) {
            m_vCursor = m_vLastInside;
        } else {
            m_vCursor = p;
            m_vLastInside = p;
        }
    }
    if (g_guiManager) g_guiManager->injectMouseMove(m_vCursor.x, m_vCursor.y);
    // While disabled, the cursor and the GUI still follow the pointer, but no camera command is
    // posted and the world point stays.
    if (!m_bEnabled) return;

    // Each start command is matched by exactly one stop: the flags record what is in force.
    const bool top = contains(m_vTopZone, m_vCursor);
    const bool bottom = contains(m_vBottomZone, m_vCursor);
    const bool left = contains(m_vLeftZone, m_vCursor);
    const bool right = contains(m_vRightZone, m_vCursor);
    if (top && !m_bVerticalScrolling) {
        postCameraCommand("UP");
        m_bVerticalScrolling = true;
    }
    if (bottom && !m_bVerticalScrolling) {
        postCameraCommand("DOWN");
        m_bVerticalScrolling = true;
    }
    if (left && !m_bHorizontalScrolling) {
        postCameraCommand("LEFT");
        m_bHorizontalScrolling = true;
    }
    if (right && !m_bHorizontalScrolling) {
        postCameraCommand("RIGHT");
        m_bHorizontalScrolling = true;
    }
    // One flag serves both ends of an axis, so STOPUP also follows a DOWN, and STOPRIGHT below
    // also follows a LEFT.
    if (!top && !bottom && m_bVerticalScrolling) {
        postCameraCommand("STOPUP");
        m_bVerticalScrolling = false;
    }
    if (!left && !right && m_bHorizontalScrolling) {
        postCameraCommand("STOPRIGHT");
        m_bHorizontalScrolling = false;
    }

    recomputeWorld();
    m_bLeftDown = false;
    m_bRightDown = false;
}

void MouseManager::postClick(const SDL_Event& event, const char* action) {
    const float2 pixel(float(event.button.x), float(event.button.y));
    float2 world(0.f, 0.f);
    // Stays (0, 0) when disabled or without a camera. The tile is taken from the stored world
    // point instead.
    if (m_bEnabled) worldAt(pixel, world);
    const int2 tile = screenToTile(m_vWorldPosition);
    g_eventBus.dispatch(std::make_shared<Event_MouseClick>(toDevice(pixel), tile, world, pixel, action));
}

void MouseManager::onButtonDown(const SDL_Event& event) {
    if (event.button.button == SDL_BUTTON_LEFT && !m_bLeftDown) {
        m_bLeftDown = true;
        postClick(event, "Down_Left");
    } else if (event.button.button == SDL_BUTTON_RIGHT && !m_bRightDown) {
        m_bRightDown = true;
        postClick(event, "Down_Right");
    }
}

// Releases are posted without looking at the flags, which a frame or a motion may have cleared
// since the press.
void MouseManager::onButtonUp(const SDL_Event& event) {
    if (event.button.button == SDL_BUTTON_LEFT) {
        m_bLeftDown = false;
        postClick(event, "Up_Left");
    } else if (event.button.button == SDL_BUTTON_RIGHT) {
        m_bRightDown = false;
        postClick(event, "Up_Right");
    }
}

void MouseManager::onMouseWheel(const SDL_Event& event) {
    // "Natural" scrolling reports the wheel turned the other way.
    const int y = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
    // A modal window stops the zoom only; the GUI gets the wheel either way. A purely horizontal
    // turn has y = 0 and posts no zoom.
    if (!g_guiManager || !g_guiManager->isModalWindowOpen()) {
        if (y < 0) postCameraCommand("DEZOOM");
        if (y > 0) postCameraCommand("ZOOM");
    }
    if (g_guiManager) g_guiManager->injectMouseWheel(float(y));
}
