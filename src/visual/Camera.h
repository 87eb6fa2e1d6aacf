#pragma once
#include "events/EventBus.h"
#include "util/ISerializable.h"
#include "util/float2.h"
#include "util/int2.h"

#include <array>
#include <functional>
#include <memory>
#include <string>
#include <vector>

template <class T>
class SaveFields;

class Event_InputToCamera;
class Event_SceneLoading;
class Event_SendBackCameraSettings;
class Event_SendBackMapSize;

// The scene's view: a position and a zoom that the world renderers turn into their view
// transform, the scroll and zoom commands of the input, a clamp that keeps the view over the
// map, and the conversions from screen points back to tiles.
//
// With screen size (w, h), zoom z and position c, a world point p lands at normalised device
// coordinates ((w + h)/(w z) p.x + c.x/z, (w + h)/(h z) p.y + c.y/z): the position is the
// negated, screen-scaled world point of the view centre, and the zoom is a divisor.
class Camera : public ISerializable {
public:
    Camera();

    void onSceneLoading(const Event_SceneLoading& event);
    void onInputToCamera(const Event_InputToCamera& event);
    void onSendBackCameraSettings(const Event_SendBackCameraSettings& event);
    void onSendBackMapSize(const Event_SendBackMapSize& event);

    // Reads the camera file, asks for the settings and the map size, builds the clamp.
    void loadSettings();
    // Per frame: moves by the previous frame's duration and clamps.
    void update();
    void update(float frameMilliseconds);

    // The map tile under a point in normalised device coordinates.
    int2 viewPointToTile(float x, float y) const;
    // The tiles under the view corners widened by 40 %, ordered by the view rotation.
    std::shared_ptr<std::vector<int2>> getVisibleTileCorners() const;
    // The camera position that puts a map tile in the centre of the view.
    float2 centredOn(int2 tile) const;

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Camera>& saveFields();

    // The GUI tells the camera whether a modal window holds the input; none by default.
    void setModalWindowQuery(std::function<bool()> query) { m_modalQuery = std::move(query); }

    float2 m_fCameraPosition;
    float m_fCameraZoom = 0.f;

    float2 getDirection() const { return m_vDirection; }
    float getSpeed() const { return m_fSpeed; }
    float getZoomStep() const { return m_fZoomStep; }
    float getZoomMax() const { return m_fCameraZoomMax; }
    float getZoomMin() const { return m_fCameraZoomMin; }
    float2 getLimitPosition() const { return m_fLimitCameraPosition; }
    float getMovementPerVerticalTile() const { return m_fCameraMovementPerVerticalTile; }
    int2 getMapSize() const { return m_iMapSize; }
    int2 getScreenSize() const { return m_iScreenSize; }
    const std::string& getCameraFile() const { return m_sCameraFile; }
    const std::array<float2, 4>& getLimitCorners() const { return m_vLimitCorners; }

private:
    bool isModalWindowOpen() const { return m_modalQuery && m_modalQuery(); }
    void buildLimitCorners();
    void clampToMap();

    float2 m_vDirection;
    float m_fSpeed = 0.f;
    float2 m_fLimitCameraPosition;
    float m_fZoomStep = 0.f;
    float m_fCameraZoomMax = 0.f;
    float m_fCameraZoomMin = 0.f;
    float m_fCameraMovementPerVerticalTile = 0.f;
    int2 m_iMapSize{0, 0};
    // Clamp polygon in camera-position units, counter-clockwise so that the inside lies on
    // the left of every edge; built for m_iLimitRotation.
    std::array<float2, 4> m_vLimitCorners{};
    int m_iLimitRotation = -1;
    std::string m_sCameraFile;
    int2 m_iScreenSize{1920, 1080};
    std::function<bool()> m_modalQuery;
    EventSubscriptions m_subscriptions;
};
