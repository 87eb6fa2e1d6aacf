#pragma once
#include "events/EventBus.h"

#include <memory>
#include <string>

class ConstructionTool;
class Event_ButtonClick;
class Event_ClickToGameplay;
class Event_DeleteBuildingCategory;
class Event_KeyPush;
class LuaManager;
class Object;
class Scene;

enum BuildMode { BuildMode_Idle = 0, BuildMode_Placing = 1, BuildMode_Deleting = 2 };

// Turns GUI buttons, bound keys and clicks on the map into game actions: speed, pause, view
// rotation, quick save and load, the in-game menu, the cheat window, quitting, and the build
// and delete modes that drive the running scene's construction tool.
class ButtonStateManager {
public:
    ButtonStateManager();
    ButtonStateManager(const ButtonStateManager&) = delete;
    ButtonStateManager& operator=(const ButtonStateManager&) = delete;

    void onButtonClick(const Event_ButtonClick& event);
    void onKeyPush(const Event_KeyPush& event);
    void onClickToGameplay(const Event_ClickToGameplay& event);
    void onDeleteBuildingCategory(const Event_DeleteBuildingCategory& event);

    void selectBuilding(std::string typeName);
    void onDeleteButton(std::string name);
    void onLeftButtonDown();
    void onLeftButtonUp();
    // The left button came up over a window: a drag or a destruction under way ends with
    // nothing built or destroyed, and the tool stays chosen.
    void abandonLeftPress();
    void onRightButtonDown();
    void onRightButtonUp();

    void setLuaManager(LuaManager* lua) { m_pLuaManager = lua; }
    // The running scene and its construction tool; both null while no scene runs.
    void setScene(Scene* scene) { m_pScene = scene; }
    void setConstructionTool(ConstructionTool* tool) { m_pConstructionTool = tool; }
    // The scene and everything of it this manager held are gone.
    void onSceneDeleted();

    int getMode() const { return m_iMode; }
    int getRotation() const { return m_iRotation; }
    bool isGridShown() const { return m_bGrid; }
    bool isLeftHeld() const { return m_bLeftHeld; }
    bool isRightHeld() const { return m_bRightHeld; }
    Object* getPreview() const { return m_pPreview; }
    const std::string& getBuildingType() const { return m_sBuildingType; }

    // Written by the GUI as it shows and hides windows: one state, so that no way of closing
    // a window can leave the speed keys blocked behind it. Only the trade window and the
    // tutorial leave the speed and pause keys working while they show; the keyboard reads the
    // state to decide which keys the windows refuse (KeyboardManager::isRefused).
    bool isWindowOpen() const { return m_bWindowOpen; }
    bool isNonTradeWindowOpen() const { return m_bNonTradeWindowOpen; }
    void setWindowOpen(bool open, bool speedKeysWork = false) {
        m_bWindowOpen = open;
        m_bNonTradeWindowOpen = open && !speedKeysWork;
    }
    bool isMenuOpen() const { return m_bMenuOpen; }
    void setMenuOpen(bool open) { m_bMenuOpen = open; }

private:
    // The type's "construction" value: "none", "rect", "path" or "bridge".
    std::string constructionKind(const std::string& typeName) const;
    // A press starts a drag for "rect" and "path". A bridge start is placed by a click like
    // one building: its chain follows it as it moves, and the press must not drop it.
    static bool isDragKind(const std::string& kind) { return kind == "rect" || kind == "path"; }
    void leaveMode();
    void newPreview();
    // The speed and pause actions shared by the buttons and the keys.
    void speedUp();
    void speedDown();
    void togglePause();
    void quickSave();
    void quickLoad();

    int m_iMode;
    bool m_bLeftHeld;
    bool m_bRightHeld;
    Object* m_pPreview;
    bool m_bGrid;
    bool m_bWindowOpen;
    bool m_bNonTradeWindowOpen;
    bool m_bMenuOpen;
    ConstructionTool* m_pConstructionTool;
    LuaManager* m_pLuaManager;
    std::string m_sBuildingType;
    int m_iRotation;
    Scene* m_pScene = nullptr;
    EventSubscriptions m_subscriptions;
};
