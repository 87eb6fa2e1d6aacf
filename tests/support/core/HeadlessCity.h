#pragma once
#include "events/EventBus.h"
#include "scene/FrameTime.h"
#include "scene/HeadlessFrontEnd.h"
#include "scene/HeadlessSceneDrawing.h"
#include "support/core/ScopedProcessState.h"
#include "visual/TextureNumbers.h"

#include <functional>
#include <memory>
#include <string>
#include <vector>

class Event_AskForCameraSettings;
class LuaManager;
class Scene;
struct lua_State;

namespace tinyxml2 {
class XMLDocument;
}

// A running mission without window, GL, GUI or sound: the laid-out game's archives, script,
// object types and maps, with what the Game builds for a mission (script host and its API,
// the scene with no drawing members) and a headless front end that writes down what the
// player would have seen and heard. The random seed is given and every frame lasts the same
// time, so a run is repeatable. One at a time per process.
class HeadlessCity {
public:
    // A new game of the script's mission at that index. A folder given as mapFolder is searched
    // before the archives, so a map file there stands in for the mission's own. The seed starts
    // the random numbers: one seed plays the same game every time.
    explicit HeadlessCity(int missionIndex, unsigned frameMilliseconds = 16, const std::string& mapFolder = {},
                          unsigned seed = 1);
    ~HeadlessCity();
    HeadlessCity(const HeadlessCity&) = delete;
    HeadlessCity& operator=(const HeadlessCity&) = delete;

    Scene& scene() { return *m_pScene; }
    LuaManager& lua() { return *m_pLua; }
    HeadlessFrontEnd& frontEnd() { return m_frontEnd; }

    void setFrameTime(unsigned milliseconds) { m_frameTime.setFrameTime(milliseconds); }
    // One frame of the scene, as the game's loop runs it.
    void frame();
    // Frames until that many game days have begun, at most frameLimit; the days run.
    int days(int count, int frameLimit);

    // The scene's save, as the save file holds it under its root.
    void save(tinyxml2::XMLDocument& document);
    // Replaces the scene with a new game of the same mission into which the save is loaded,
    // as the game loads a save: without the map's own objects when the save holds objects.
    // withMapObjects places them first all the same, for the save to delete. stepDone, when
    // given, hears "deleted" once the former scene is gone and "started" once the new one stands.
    void reload(tinyxml2::XMLDocument& document, bool withMapObjects = false,
                const std::function<void(const char*)>& stepDone = {});

private:
    // The shipped settings answer the camera, as the game's settings do.
    void onAskForCameraSettings(const Event_AskForCameraSettings& event);
    Scene* startScene(bool newGame, bool mapObjects = true);

    std::string m_sHome;
    // What the city changes in the process, given back when it is destroyed.
    ScopedEnvironmentVariable m_homeVariable;
    ScopedWorkingFolder m_workingFolder;
    std::vector<std::string> m_previousResourceNames;
    const FrameTime* m_pPreviousFrameTime;
    FrontEnd* m_pPreviousFrontEnd;
    const TextureNumbers* m_pPreviousTextureNumbers;
    std::string m_sMapName;
    int m_iMissionIndex;
    FixedFrameTime m_frameTime;
    HeadlessFrontEnd m_frontEnd;
    HeadlessSceneDrawing m_drawing;
    TextureNumbers m_textureNumbers;
    lua_State* m_pState = nullptr;
    LuaManager* m_pLua = nullptr;
    Scene* m_pScene = nullptr;
    EventSubscription m_cameraSettings;
};
