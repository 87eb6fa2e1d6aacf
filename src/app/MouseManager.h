#pragma once
#include "events/EventBus.h"
#include "util/float2.h"
#include "util/int2.h"

#include <SDL.h>

#include <array>
#include <memory>

class Camera;
class Event_SendCamera;
class Event_SendWindow;
class Event_SetInitalizeMouseManager;

// What the mouse needs of the camera: its position and zoom.
struct CameraView {
    float2 position;
    float zoom = 1.f;
};
// Reads a camera's view: the camera's own position and zoom unless a test installs a
// stand-in (a null reader restores the camera's).
using CameraViewReader = CameraView (*)(const Camera*);

// The mouse: feeds the GUI the cursor and the wheel, keeps the world point and the tile under
// the cursor, posts clicks, zoom commands and the edge scrolling of the camera.
class MouseManager {
public:
    MouseManager();
    MouseManager(const MouseManager&) = delete;
    MouseManager& operator=(const MouseManager&) = delete;

    void onSendWindow(const Event_SendWindow& event);
    void onSendCamera(const Event_SendCamera& event);
    void onSetInitialize(const Event_SetInitalizeMouseManager& event);

    // Every frame before the event pump.
    void update(bool sceneActive);
    // A motion event, or any window event (which runs the edge test on the stored cursor).
    void onMotion(const SDL_Event& event);
    void onButtonDown(const SDL_Event& event);
    void onButtonUp(const SDL_Event& event);
    void onMouseWheel(const SDL_Event& event);

    int2 getTileUnderCursor() const { return m_vTile; }
    float2 getWorldPosition() const { return m_vWorldPosition; }
    float2 getCursor() const { return m_vCursor; }
    bool isEnabled() const { return m_bEnabled; }
    bool isInside() const { return m_bInside; }
    // Leaving the window near an edge puts the stored cursor on that edge's strip, so the view
    // scrolls on until the pointer comes back: a real pointer crosses the one-pixel strip
    // between two motion events more often than it lands on it.
    void setInside(bool inside);
    static constexpr float kEdgeReach = 24.f;
    Camera* getCamera() const { return m_pCamera; }

    static void setCameraViewReader(CameraViewReader reader);
    // The world point under a window pixel, through the inverse of the camera's view.
    static float2 projectToWorld(float2 pixel, int width, int height, const CameraView& view);

private:
    using Zone = std::array<float2, 4>;
    static bool contains(const Zone& zone, float2 p);
    // Device coordinates (-1..1, y up) of a window pixel.
    float2 toDevice(float2 pixel) const;
    // The world point under a pixel; false while there is no camera to look through.
    bool worldAt(float2 pixel, float2& world) const;
    void recomputeWorld();
    void postClick(const SDL_Event& event, const char* action);

    Zone m_vTopZone{};
    Zone m_vBottomZone{};
    Zone m_vLeftZone{};
    Zone m_vRightZone{};
    bool m_bEnabled = false;
    bool m_bVerticalScrolling = false;
    bool m_bHorizontalScrolling = false;
    int m_iWidth = 0;
    int m_iHeight = 0;
    float2 m_vWorldPosition{0.f, 0.f};
    int2 m_vTile{0, 0};
    float2 m_vCursor{0.f, 0.f};
    float2 m_vLastInside{0.f, 0.f};
    Camera* m_pCamera = nullptr;
    bool m_bLeftDown = false;
    bool m_bRightDown = false;
    bool m_bInside = true;
    EventSubscriptions m_subscriptions;
};

extern MouseManager* g_mouseManager;
