/*
 * Moves and zooms the view over the map and converts between camera positions and map tiles. A
 * scene loading event supplies the file name, then loadSettings() reads that file, asks over the
 * event bus for the speeds, screen size and map size, and builds the polygon that bounds the
 * position. Input events only set a direction or step the zoom; update() applies the direction and
 * then clamps. The global view rotation enters each tile conversion, so the polygon is rebuilt
 * when it changes.
 */
#include "visual/Camera.h"

#include "scene/FrameTime.h"
#include "events/EventBus.h"
#include "events/Event_AskForCameraSettings.h"
#include "events/Event_AskForMapSize.h"
#include "events/Event_InputToCamera.h"
#include "events/Event_SceneLoading.h"
#include "events/Event_SendBackCameraSettings.h"
#include "events/Event_SendBackMapSize.h"
#include "util/Checks.h"
#include "util/Coordinates.h"
#include "util/FileHelpers.h"
#include "util/XmlNumbers.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <cmath>

using namespace tinyxml2;

namespace {
// World pixel point of a map tile in a view rotation.
float2 viewPoint(int2 tile, int rotation) {
    // A step along the view's x axis goes 64 right and 32 down, one along y 64 left and 32 down:
    // view tile (3, 1) gives (128, -128).
    const int2 v = rotateToView(tile, rotation);
    return float2(float((v.x - v.y) * 64), float(-(v.x + v.y) * 32));
}
} // namespace

// The answers that loadSettings() asks for arrive through these subscriptions, so they have to
// exist before it is called.
Camera::Camera() {
    m_subscriptions.add(g_eventBus.subscribe<Event_SceneLoading>(this, &Camera::onSceneLoading));
    m_subscriptions.add(g_eventBus.subscribe<Event_InputToCamera>(this, &Camera::onInputToCamera));
    m_subscriptions.add(g_eventBus.subscribe<Event_SendBackCameraSettings>(this, &Camera::onSendBackCameraSettings));
    m_subscriptions.add(g_eventBus.subscribe<Event_SendBackMapSize>(this, &Camera::onSendBackMapSize));
}

// Only the name is kept here; the file is read when loadSettings() runs.
void Camera::onSceneLoading(const Event_SceneLoading& event) { m_sCameraFile = event.m_sCameraFile; }

// The screen size stored here scales each camera position, so it has to be known before a position
// or the clamp polygon is computed.
void Camera::onSendBackCameraSettings(const Event_SendBackCameraSettings& settings) {
    m_fSpeed = settings.m_fCameraPositionSensitivity;
    m_fZoomStep = settings.m_fCameraZoomSensitivity;
    m_iScreenSize = int2(settings.m_iWidth, settings.m_iHeight);
}

// Centres the view on the middle tile, replacing whatever position was held, including the start
// position read from the camera file.
void Camera::onSendBackMapSize(const Event_SendBackMapSize& size) {
    m_iMapSize = int2(size.m_iWidth, size.m_iHeight);
    m_fCameraPosition = centredOn(int2(m_iMapSize.x / 2, m_iMapSize.y / 2));
}

float2 Camera::centredOn(int2 tile) const {
    const float w = float(m_iScreenSize.x), h = float(m_iScreenSize.y);
    // The position is the world point negated and scaled by the screen: at 1920 x 1080 the factors
    // are 3000 / 1920 = 1.5625 and 3000 / 1080 = 2.778, so world point (128, -128) gives about
    // (-200, 355.6).
    const float2 p = viewPoint(tile, g_viewRotation);
    return float2(-(w + h) / w * p.x, -(w + h) / h * p.y);
}

void Camera::loadSettings() {
    const DataFileScope dataFileScope0(m_sCameraFile);
    char* myBuf = readPhysfsFile(m_sCameraFile);
    XMLDocument Camerafile;
    const bool parsed = Camerafile.Parse(myBuf) == XML_SUCCESS;
    // tinyxml2 parses its own copy of the text, so the buffer can go before the result is checked.
    delete[] myBuf;
    FATAL_CHECK(parsed, "Camerafile.Parse(myBuf) == XML_SUCCESS");
    XMLElement* xCameraElement = Camerafile.FirstChildElement("camera");
    FATAL_CHECK(xCameraElement != nullptr, "xCameraElement != nullptr");

    XMLElement* xStartPosition = xCameraElement->FirstChildElement("startPosition");
    FATAL_CHECK(xStartPosition != nullptr, "xStartPosition != nullptr");
    // Attribute names are case-sensitive: the camera file uses capital X and Y, while a saved
    // camera uses small letters.
    FATAL_CHECK(xStartPosition->QueryFloatAttribute("X", &m_fCameraPosition.x) == XML_SUCCESS,
                "xStartPosition->QueryFloatAttribute(\"X\", &m_fCameraPosition.x) == XML_SUCCESS");
    FATAL_CHECK(xStartPosition->QueryFloatAttribute("Y", &m_fCameraPosition.y) == XML_SUCCESS,
                "xStartPosition->QueryFloatAttribute(\"Y\", &m_fCameraPosition.y) == XML_SUCCESS");

    XMLElement* xStartZoom = xCameraElement->FirstChildElement("startZoom");
    FATAL_CHECK(xStartZoom != nullptr, "xStartZoom != nullptr");
    FATAL_CHECK(xStartZoom->QueryFloatAttribute("value", &m_fCameraZoom) == XML_SUCCESS,
                "xStartZoom->QueryFloatAttribute(\"value\", &m_fCameraZoom) == XML_SUCCESS");

    XMLElement* xSideElement = xCameraElement->FirstChildElement("sideBlocking");
    FATAL_CHECK(xSideElement != nullptr, "xSideElement != nullptr");
    FATAL_CHECK(xSideElement->QueryFloatAttribute("X", &m_fLimitCameraPosition.x) == XML_SUCCESS,
                "xSideElement->QueryFloatAttribute(\"X\", &m_fLimitCameraPosition.x) == XML_SUCCESS");
    FATAL_CHECK(xSideElement->QueryFloatAttribute("Y", &m_fLimitCameraPosition.y) == XML_SUCCESS,
                "xSideElement->QueryFloatAttribute(\"Y\", &m_fLimitCameraPosition.y) == XML_SUCCESS");

    XMLElement* xZoomElement = xCameraElement->FirstChildElement("zoom");
    FATAL_CHECK(xZoomElement != nullptr, "xZoomElement != nullptr");
    // The zoom is a divisor, so "max" is the closest view and the smaller number, and "min" the
    // widest view and the larger one.
    FATAL_CHECK(xZoomElement->QueryFloatAttribute("max", &m_fCameraZoomMax) == XML_SUCCESS,
                "xZoomElement->QueryFloatAttribute(\"max\", &m_fCameraZoomMax) == XML_SUCCESS");
    FATAL_CHECK(xZoomElement->QueryFloatAttribute("min", &m_fCameraZoomMin) == XML_SUCCESS,
                "xZoomElement->QueryFloatAttribute(\"min\", &m_fCameraZoomMin) == XML_SUCCESS");

    XMLElement* xCameraMovementPerVerticalTile = xCameraElement->FirstChildElement("cameraMovementPerVerticalTile");
    FATAL_CHECK(xCameraMovementPerVerticalTile != nullptr, "xCameraMovementPerVerticalTile != nullptr");
    FATAL_CHECK(
        xCameraMovementPerVerticalTile->QueryFloatAttribute("value", &m_fCameraMovementPerVerticalTile) == XML_SUCCESS,
        "xCameraMovementPerVerticalTile->QueryFloatAttribute (\"value\", "
        "&m_fCameraMovementPerVerticalTile) == XML_SUCCESS");

    // The zoom divides every view coordinate: a zero or negative one would break the view.
    FATAL_CHECK(m_fCameraZoomMax > 0.f && m_fCameraZoomMin >= m_fCameraZoomMax,
                "0 < m_fCameraZoomMax <= m_fCameraZoomMin");
    FATAL_CHECK(m_fCameraZoom > 0.f, "m_fCameraZoom > 0");

    // The settings come first because the map size handler centres the view with the screen size
    // they bring; buildLimitCorners() then needs both sizes.
    g_eventBus.dispatch(std::make_shared<Event_AskForCameraSettings>());
    g_eventBus.dispatch(std::make_shared<Event_AskForMapSize>());
    buildLimitCorners();
}

// The clamp polygon in the camera's own convention (x and y negated), so that it follows the
// map on any map shape and in every view rotation; the corner order is reversed against the
// tile order so that the inside stays on the left of each edge.
void Camera::buildLimitCorners() {
    const float w = float(m_iScreenSize.x), h = float(m_iScreenSize.y);
    const int W = m_iMapSize.x, H = m_iMapSize.y;
    const int2 tiles[4] = {{0, 0}, {0, H}, {W, H}, {W, 0}};
    for (int i = 0; i < 4; ++i) {
        const float2 p = viewPoint(tiles[i], g_viewRotation);
        // The same conversion as in centredOn(), followed by one fixed shift for all four corners,
        // which moves the polygon without changing its shape.
        m_vLimitCorners[size_t(i)] = float2(-(w + h) / w * p.x - 160.f, -(w + h) / h * p.y - 96.f);
    }
    // Lets update() notice a turned view; while this is still -1 there is no polygon and nothing
    // is clamped.
    m_iLimitRotation = g_viewRotation;
}

// A direction stays set until a stop command for its axis arrives, and the axes are independent,
// so two commands together scroll diagonally. The signs look reversed because the position is the
// negated world point: RIGHT lowers x. With limits 0.5 (max) and 2 (min) and a step of 0.25, ZOOM
// takes 0.6 to 0.5, not 0.35.
void Camera::onInputToCamera(const Event_InputToCamera& event) {
    if (isModalWindowOpen()) {
        // Commands are dropped while the window is open, the stop commands too, so a direction
        // left set would go on scrolling after it closes.
        m_vDirection = float2(0.f, 0.f);
        return;
    }
    const std::string& command = event.m_sCommand;
    if (command == "UP") m_vDirection.y = -1.f;
    else if (command == "DOWN") m_vDirection.y = 1.f;
    else if (command == "RIGHT") m_vDirection.x = -1.f;
    else if (command == "LEFT") m_vDirection.x = 1.f;
    else if (command == "STOPLEFT" || command == "STOPRIGHT") m_vDirection.x = 0.f;
    else if (command == "STOPUP" || command == "STOPDOWN") m_vDirection.y = 0.f;
    else if (command == "ZOOM") m_fCameraZoom = std::max(m_fCameraZoomMax, m_fCameraZoom - m_fZoomStep);
    else if (command == "DEZOOM") m_fCameraZoom = std::min(m_fCameraZoomMin, m_fCameraZoom + m_fZoomStep);
}

// Without a frame clock the step is zero: the view does not move, but it is still clamped.
void Camera::update() { update(g_frameTime ? float(g_frameTime->getFrameTime()) : 0.f); }

void Camera::update(float dt) {
    if (isModalWindowOpen()) {
        m_vDirection = float2(0.f, 0.f);
        return;
    }
    // The speed is in position units per millisecond: 16 ms at speed 0.5 with direction -1 moves x
    // by -8.
    m_fCameraPosition.x += dt * m_vDirection.x * m_fSpeed;
    m_fCameraPosition.y += dt * m_vDirection.y * m_fSpeed;
    // The view was turned since the polygon was built: follow the map again.
    if (m_iLimitRotation >= 0 && m_iLimitRotation != g_viewRotation) buildLimitCorners();
    if (m_iLimitRotation >= 0) clampToMap();
}

// Works in two stages: first a push onto the line of each edge the position lies outside of, then,
// if that was not enough, a search for the nearest point on the outline.
void Camera::clampToMap() {
    float2& pos = m_fCameraPosition;
    // A negative cross product means the position is right of the edge, hence outside, and it is
    // projected onto the edge's endless line. For P (0, 0), D (10, 0) and position (4, -3) the
    // product is -30 and t is 0.4, giving (4, 0). Later edges see the moved position.
    for (size_t i = 0; i < 4; ++i) {
        const float2 P = m_vLimitCorners[i];
        const float2 D = m_vLimitCorners[(i + 1) % 4] - P;
        const float len2 = D.x * D.x + D.y * D.y;
        if (len2 <= 0.f) continue; // a degenerate edge (empty map) has no side
        if ((pos.y - P.y) * D.x - (pos.x - P.x) * D.y < 0.f) {
            const float t = ((pos.y - P.y) * D.y + (pos.x - P.x) * D.x) / len2;
            pos = P + D * t;
        }
    }
    // One pass along the edge lines brings a nearby position back; one far outside a corner
    // can still be out, so it takes the nearest point of the polygon's outline.
    bool inside = true;
    for (size_t i = 0; i < 4 && inside; ++i) {
        const float2 P = m_vLimitCorners[i];
        const float2 D = m_vLimitCorners[(i + 1) % 4] - P;
        // A point just projected onto an edge can miss it by rounding, so the tolerance grows with
        // the edge and the coordinates. An edge of no length gives 0 on both sides and passes.
        const float tolerance = 1e-3f * (std::fabs(D.x) + std::fabs(D.y)) * (1.f + std::fabs(pos.x) + std::fabs(pos.y));
        inside = (pos.y - P.y) * D.x - (pos.x - P.x) * D.y >= -tolerance;
    }
    if (inside) return;
    // Squared distances are not negative, so -1 marks that no edge has been measured yet.
    float best = -1.f;
    float2 nearest = pos;
    for (size_t i = 0; i < 4; ++i) {
        const float2 P = m_vLimitCorners[i];
        const float2 D = m_vLimitCorners[(i + 1) % 4] - P;
        const float len2 = D.x * D.x + D.y * D.y;
        // Here t is limited to the edge itself: for P (0, 0), D (10, 0) and position (14, -3) it
        // falls from 1.4 to 1, giving the end point (10, 0) at squared distance 25. An edge of no
        // length counts as its start point.
        const float t = len2 > 0.f ? std::clamp(((pos.x - P.x) * D.x + (pos.y - P.y) * D.y) / len2, 0.f, 1.f) : 0.f;
        const float2 q = P + D * t;
        const float d = (pos.x - q.x) * (pos.x - q.x) + (pos.y - q.y) * (pos.y - q.y);
        if (best < 0.f || d < best) {
            best = d;
            nearest = q;
        }
    }
    pos = nearest;
}

int2 Camera::viewPointToTile(float x, float y) const {
    const float w = float(m_iScreenSize.x), h = float(m_iScreenSize.y);
    // Solves the view transform for the world point. At 1920 x 1080 with position (-200, 355.6),
    // the view centre (0, 0) gives 0.64 * 200 = 128 and 0.36 * -355.6 = -128, undoing centredOn().
    const float2 world(w / (w + h) * (x * m_fCameraZoom - m_fCameraPosition.x),
                       h / (w + h) * (y * m_fCameraZoom - m_fCameraPosition.y));
    return screenToTile(world);
}

std::shared_ptr<std::vector<int2>> Camera::getVisibleTileCorners() const {
    auto corners = std::make_shared<std::vector<int2>>();
    // An unknown rotation gives an empty list, so callers must not count on four corners.
    if (g_viewRotation < 0 || g_viewRotation > 3) return corners;
    // The view itself ends at -1 and 1, so these points lie outside the screen and their tiles can
    // lie off the map.
    const int2 topLeft = viewPointToTile(-1.4f, 1.4f);
    const int2 bottomLeft = viewPointToTile(-1.4f, -1.4f);
    const int2 bottomRight = viewPointToTile(1.4f, -1.4f);
    const int2 topRight = viewPointToTile(1.4f, 1.4f);
    // The corners keep the same order around the view; each rotation only changes which of them
    // comes first.
    switch (g_viewRotation) {
    case 0: *corners = {topLeft, bottomLeft, bottomRight, topRight}; break;
    case 1: *corners = {topRight, topLeft, bottomLeft, bottomRight}; break;
    case 2: *corners = {bottomRight, topRight, topLeft, bottomLeft}; break;
    case 3: *corners = {bottomLeft, bottomRight, topRight, topLeft}; break;
    default: break;
    }
    return corners;
}

const SaveFields<Camera>& Camera::saveFields() {
    using F = SaveFields<Camera>;
    static const F fields("camera", "The view over the map.", [](F& f) {
        // The coordinates sit inside a nested float2, which a plain member pointer of Camera
        // cannot reach, hence the accessors. For float, numeric_limits::min() is the smallest
        // positive normal value, not the most negative, so the zoom's bound lies just above zero.
        f.number("x", [](Camera& c) -> float& { return c.m_fCameraPosition.x; })
            .number("y", [](Camera& c) -> float& { return c.m_fCameraPosition.y; })
            .number("zoom", &Camera::m_fCameraZoom, std::numeric_limits<float>::min(), F::kAny,
                    "within the camera's zoom limits");
    });
    return fields;
}

// The document must be the one parent belongs to, since tinyxml2 does not insert nodes of another
// document.
bool Camera::save(XMLDocument& document, XMLElement* parent) {
    XMLElement* xCamera = document.NewElement("camera");
    saveFields().save(*this, xCamera);
    parent->InsertEndChild(xCamera);
    return true;
}

bool Camera::load(XMLDocument&, XMLElement* parent) {
    XMLElement* xCamera = parent ? parent->FirstChildElement("camera") : nullptr;
    // A save without a camera element is accepted and leaves the current view as it is.
    if (!xCamera) return true;
    saveFields().load(*this, xCamera);
    // The limits are zero until loadSettings() has read them, and the zoom is compared with them
    // only after that. The position is not checked here; update() clamps it once the polygon
    // exists.
    if (m_fCameraZoomMax > 0.f && (m_fCameraZoom < m_fCameraZoomMax || m_fCameraZoom > m_fCameraZoomMin))
        savefields::refuse(xCamera, "zoom " + formatFloat(m_fCameraZoom) + " lies outside the camera's limits");
    return true;
}
