/*
 * Drives the camera through the event bus, as the game does, and checks its position, zoom,
 * picking of tiles, limits and save form. An Answers object has to exist before the camera loads,
 * because it replies to the questions about settings and map size. loadCamera then announces the
 * scene's camera file and has it read; after that command() sends key commands and update()
 * applies scrolling and the limits. The tests share the global bus, map size and view rotation,
 * and the end of each Answers turns the rotation back to 0.
 */
#include "visual/Camera.h"

#include "RenderTestSupport.h"
#include "events/EventBus.h"
#include "events/Event_AskForCameraSettings.h"
#include "events/Event_AskForMapSize.h"
#include "events/Event_InputToCamera.h"
#include "events/Event_SceneLoading.h"
#include "events/Event_SendBackCameraSettings.h"
#include "events/Event_SendBackMapSize.h"
#include "util/Coordinates.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

namespace {
// Answers the camera's questions as the settings and the map do.
class Answers {
public:
    Answers(int2 map, int2 screen, float speed = 0.5f, float zoomStep = 100.f)
        : m_map(map), m_screen(screen), m_speed(speed), m_zoomStep(zoomStep) {
        // The size is given out twice, as the global and in the reply to the camera's question.
        // The two must agree, or conversions that read the global would work on a different map
        // from the camera.
        g_mapSize = map;
        m_subscriptions.add(g_eventBus.subscribe<Event_AskForCameraSettings>(this, &Answers::onSettings));
        m_subscriptions.add(g_eventBus.subscribe<Event_AskForMapSize>(this, &Answers::onMapSize));
    }
    // Tests leave the global rotation at values such as 3 or even 5; without this the next one
    // would start with a turned map.
    ~Answers() { g_viewRotation = 0; }
    void onSettings(const Event_AskForCameraSettings&) {
        g_eventBus.dispatch(
            std::make_shared<Event_SendBackCameraSettings>(m_speed, m_zoomStep, m_screen.x, m_screen.y));
    }
    void onMapSize(const Event_AskForMapSize&) {
        g_eventBus.dispatch(std::make_shared<Event_SendBackMapSize>(m_map.x, m_map.y));
    }

private:
    int2 m_map, m_screen;
    float m_speed, m_zoomStep;
    // Declared last and so destroyed first, before the values that the handlers read.
    EventSubscriptions m_subscriptions;
};

void loadCamera(Camera& camera, const char* file = "camera.xml") {
    mountRenderFixtures();
    // The camera learns its file from the fourth argument of this event, so the camera must
    // already exist here and loadSettings() has to come after it.
    g_eventBus.dispatch(std::make_shared<Event_SceneLoading>("", "", "", file, "", "", "", "", "", "", ""));
    camera.loadSettings();
}

void command(const char* text) { g_eventBus.dispatch(std::make_shared<Event_InputToCamera>(text)); }

// The device point of a world point through the camera's view transform.
float2 toDevice(const Camera& c, float2 p) {
    // With 1920 x 1080 and zoom 1500, x is scaled by 3000 / (1920 * 1500), which makes one world
    // unit exactly one pixel; y comes out the same. The camera position is divided by the zoom
    // alone, so it is not in world units.
    const float w = float(c.getScreenSize().x), h = float(c.getScreenSize().y), z = c.m_fCameraZoom;
    return float2((w + h) / (w * z) * p.x + c.m_fCameraPosition.x / z,
                  (w + h) / (h * z) * p.y + c.m_fCameraPosition.y / z);
}
} // namespace

TEST(Camera, LoadsItsFileAndCentresOnTheMap) {
    // Speed and zoom step differ from the defaults of Answers, which shows that they arrive
    // through the reply event.
    Answers answers({41, 41}, {1920, 1080}, 0.25f, 50.f);
    Camera camera;
    loadCamera(camera);
    EXPECT_EQ(camera.m_fCameraZoom, 1500.f);
    // The names run against the numbers: a smaller zoom value is a closer view, so the "max" of
    // 700 is the lower limit and the "min" of 4000 the upper one.
    EXPECT_EQ(camera.getZoomMax(), 700.f);
    EXPECT_EQ(camera.getZoomMin(), 4000.f);
    EXPECT_EQ(camera.getLimitPosition(), float2(100, 50));
    EXPECT_EQ(camera.getMovementPerVerticalTile(), 10.f);
    EXPECT_EQ(camera.getSpeed(), 0.25f);
    EXPECT_EQ(camera.getZoomStep(), 50.f);
    EXPECT_EQ(camera.getMapSize(), int2(41, 41));
    // The map's answer replaces the start position: tile (20, 20) is in the centre.
    EXPECT_EQ(camera.m_fCameraPosition, camera.centredOn({20, 20}));
    EXPECT_FLOAT_EQ(camera.m_fCameraPosition.x, 0.f);
    // Tile (20, 20) has the world point (0, -1280). The position cancels it after scaling by (1920
    // + 1080) / 1080, which gives about 3555.6 whatever the zoom is.
    EXPECT_FLOAT_EQ(camera.m_fCameraPosition.y, 3000.f / 1080.f * 1280.f);
}

TEST(Camera, ScreenPointsMapBackToTheTileDrawnThereInEveryRotation) {
    // Neither the map nor the screen is square, so a mix-up of width and height in any rotation
    // gives a wrong tile.
    Answers answers({30, 20}, {1280, 1024});
    Camera camera;
    loadCamera(camera);
    camera.m_fCameraPosition = float2(-300.f, 2500.f);
    for (int rotation = 0; rotation < 4; ++rotation) {
        g_viewRotation = rotation;
        for (int2 tile : {int2(0, 0), int2(5, 7), int2(29, 19), int2(12, 3)}) {
            // The centre of the tile's diamond lies 64, 32 above its world point.
            const float2 device = toDevice(camera, tileToScreen(tile) + float2(64.f, 32.f));
            EXPECT_EQ(camera.viewPointToTile(device.x, device.y), tile) << "rotation " << rotation;
        }
    }
}

TEST(Camera, CommandsScrollAndZoomWithinTheLimits) {
    Answers answers({41, 41}, {1920, 1080}, 0.5f, 1000.f);
    Camera camera;
    loadCamera(camera);
    command("UP");
    EXPECT_EQ(camera.getDirection(), float2(0, -1));
    // A stop command clears its whole axis: STOPDOWN also ends a scroll that UP began.
    command("STOPDOWN");
    EXPECT_EQ(camera.getDirection(), float2(0, 0));
    command("LEFT");
    // The direction is that of the scene, not of the view: looking further left pushes the scene
    // to the right, so x is +1.
    EXPECT_EQ(camera.getDirection(), float2(1, 0));
    command("RIGHT");
    EXPECT_EQ(camera.getDirection(), float2(-1, 0));
    command("DOWN");
    command("STOPRIGHT");
    command("SIDEWAYS"); // unknown commands change nothing
    EXPECT_EQ(camera.getDirection(), float2(0, 1));

    command("ZOOM"); // 1500 - 1000 is below the closest view
    EXPECT_EQ(camera.m_fCameraZoom, 700.f);
    command("ZOOM");
    EXPECT_EQ(camera.m_fCameraZoom, 700.f);
    // From 700 the steps give 1700, 2700 and 3700, then the limit of 4000, where the fifth step
    // stays.
    for (int i = 0; i < 5; ++i) command("DEZOOM");
    EXPECT_EQ(camera.m_fCameraZoom, 4000.f);
}

TEST(Camera, MovesByFrameTimeAndStopsWhileAModalWindowIsOpen) {
    Answers answers({41, 41}, {1920, 1080}, 0.5f);
    Camera camera;
    loadCamera(camera);
    const float2 start = camera.m_fCameraPosition;
    command("LEFT");
    camera.update(16.f);
    // 16 ms at speed 0.5 make 8 units.
    EXPECT_FLOAT_EQ(camera.m_fCameraPosition.x, start.x + 8.f);
    EXPECT_FLOAT_EQ(camera.m_fCameraPosition.y, start.y);

    bool modal = true;
    camera.setModalWindowQuery([&] { return modal; });
    command("UP"); // ignored, and the running scroll stops
    EXPECT_EQ(camera.getDirection(), float2(0, 0));
    // This time the scroll starts while no window is open and the window opens without a further
    // command, so update() itself must notice it, clear the direction and leave the position.
    modal = false;
    command("UP");
    modal = true;
    const float2 before = camera.m_fCameraPosition;
    camera.update(16.f);
    EXPECT_EQ(camera.m_fCameraPosition, before);
    EXPECT_EQ(camera.getDirection(), float2(0, 0));
}

TEST(Camera, ClampKeepsTheViewOverTheMapOnAnyShapeAndRotation) {
    Answers answers({60, 20}, {1920, 1080});
    Camera camera;
    loadCamera(camera);
    const float2 inside = camera.m_fCameraPosition;
    // A frame time of 0 scrolls nothing, so update() applies the limits alone.
    camera.update(0.f);
    EXPECT_EQ(camera.m_fCameraPosition, inside); // the centre stays where it is
    for (int rotation = 0; rotation < 4; ++rotation) {
        g_viewRotation = rotation;
        for (float2 far : {float2(1e6f, 0), float2(-1e6f, 0), float2(0, 1e6f), float2(0, -1e6f)}) {
            camera.m_fCameraPosition = far;
            camera.update(0.f);
            const int2 centre = rotateToMap(rotateToView(camera.viewPointToTile(0, 0), 0), 0);
            // The middle of the view may lie up to two tiles outside the 60 x 20 map.
            EXPECT_GE(centre.x, -2) << rotation;
            EXPECT_LE(centre.x, 62) << rotation;
            EXPECT_GE(centre.y, -2) << rotation;
            EXPECT_LE(centre.y, 22) << rotation;
        }
    }
}

TEST(Camera, SaveFormRoundTripsAndLoadRefusesWhatItCannotUse) {
    Answers answers({41, 41}, {1920, 1080});
    Camera camera;
    loadCamera(camera);
    // These values are exact in binary, so they can be compared for equality after the trip
    // through text.
    camera.m_fCameraPosition = float2(12.5f, -0.125f);
    camera.m_fCameraZoom = 1234.5f;
    tinyxml2::XMLDocument doc;
    auto* scene = doc.NewElement("scene");
    doc.InsertEndChild(scene);
    camera.save(doc, scene);
    auto* saved = scene->FirstChildElement("camera");
    ASSERT_NE(saved, nullptr);
    EXPECT_STREQ(saved->Attribute("x"), "12.5");
    EXPECT_STREQ(saved->Attribute("y"), "-0.125");
    EXPECT_STREQ(saved->Attribute("zoom"), "1234.5");

    Camera other;
    loadCamera(other);
    other.load(doc, scene);
    EXPECT_EQ(other.m_fCameraPosition, float2(12.5f, -0.125f));
    EXPECT_EQ(other.m_fCameraZoom, 1234.5f);

    // A broken save never divides by a bad zoom, nor moves the view to nowhere.
    for (const auto& [attribute, value] : {std::pair{"zoom", "-5"}, std::pair{"zoom", "0"}, std::pair{"x", "inf"}}) {
        tinyxml2::XMLDocument bad;
        // Each case spoils one attribute in a fresh copy, so the sound save stays as it is for the
        // next case.
        bad.InsertEndChild(scene->DeepClone(&bad));
        bad.RootElement()->FirstChildElement("camera")->SetAttribute(attribute, value);
        EXPECT_THROW(other.load(bad, bad.RootElement()), SaveError) << attribute << " " << value;
    }
    saved->DeleteAttribute("zoom");
    EXPECT_THROW(other.load(doc, scene), SaveError);

    // A scene saved without a camera keeps the view.
    tinyxml2::XMLElement* empty = doc.NewElement("empty");
    other.load(doc, empty);
    // This also shows that the refused load with x "inf" did not touch the position.
    EXPECT_EQ(other.m_fCameraPosition.x, 12.5f);
}

TEST(Camera, VisibleCornersFollowTheRotationOrder) {
    Answers answers({41, 41}, {1920, 1080});
    Camera camera;
    loadCamera(camera);
    const auto corners = camera.getVisibleTileCorners();
    ASSERT_EQ(corners->size(), 4u);
    // The screen ends at -1 and 1, so corners at 1.4 reach past its edges. Entry 0 is the top left
    // and entry 2 the bottom right.
    EXPECT_EQ((*corners)[0], camera.viewPointToTile(-1.4f, 1.4f));
    EXPECT_EQ((*corners)[2], camera.viewPointToTile(1.4f, -1.4f));
    // Only 0 to 3 are rotations; any other value here still gives a list, but an empty one.
    g_viewRotation = 5;
    EXPECT_TRUE(camera.getVisibleTileCorners()->empty());
}

TEST(CameraDeathTest, BrokenCameraFilesStopOnTheirAssertion) {
    Answers answers({41, 41}, {1920, 1080});
    Camera camera;
    // The assertion ends a child process, so the same camera can be used again below. The text is
    // matched against the assertion's message, so renaming the variable in the camera's code
    // breaks this test.
    EXPECT_DEATH(loadCamera(camera, "camera_nozoom.xml"), "xZoomElement != nullptr");
    EXPECT_DEATH(loadCamera(camera, "camera_zerozoom.xml"), "m_fCameraZoom > 0");
}
