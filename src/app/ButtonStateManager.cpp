#include "app/ButtonStateManager.h"

#include "app/Game.h"
#include "app/SaveGame.h"
#include "app/SaveInfos.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "events/EventBus.h"
#include "events/Event_ButtonClick.h"
#include "events/Event_ClickToGameplay.h"
#include "events/Event_DeleteBuildingCategory.h"
#include "events/Event_KeyPush.h"
#include "events/Event_Quit.h"
#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/menus/ConfirmWindowManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"
#include "world/ConstructionTool.h"

#include <cstdlib>
#include <iostream>

namespace {
const int2 kNoTile{-1, -1};
const char* const kCursor = "GuiButton/cursor";
const char* const kDeleteCursor = "GuiButton/curseur_destruction";
const char* const kQuickSave = "quicksave";

std::string prefixOf(const std::string& name) { return name.substr(0, name.find('_')); }

void setCursor(const char* image) {
    if (g_guiManager) g_guiManager->setCursor(image);
}
} // namespace

ButtonStateManager::ButtonStateManager()
    : m_iMode(BuildMode_Idle), m_bLeftHeld(false), m_bRightHeld(false), m_pPreview(nullptr), m_bGrid(false),
      m_bWindowOpen(true), m_bNonTradeWindowOpen(true), m_bMenuOpen(false), m_pConstructionTool(nullptr),
      m_pLuaManager(nullptr), m_iRotation(0) {
    m_subscriptions.add(g_eventBus.subscribe<Event_ButtonClick>(this, &ButtonStateManager::onButtonClick));
    m_subscriptions.add(g_eventBus.subscribe<Event_KeyPush>(this, &ButtonStateManager::onKeyPush));
    m_subscriptions.add(g_eventBus.subscribe<Event_ClickToGameplay>(this, &ButtonStateManager::onClickToGameplay));
    m_subscriptions.add(
        g_eventBus.subscribe<Event_DeleteBuildingCategory>(this, &ButtonStateManager::onDeleteBuildingCategory));
}

void ButtonStateManager::onSceneDeleted() {
    // The preview and the tool were the scene's; nothing may reach them any more.
    m_pScene = nullptr;
    m_pConstructionTool = nullptr;
    m_pPreview = nullptr;
    m_iMode = BuildMode_Idle;
    m_bGrid = false;
    m_bLeftHeld = false;
    m_bRightHeld = false;
    m_sBuildingType.clear();
}

std::string ButtonStateManager::constructionKind(const std::string& typeName) const {
    if (!m_pLuaManager) return "none";
    const LuaRef kind = m_pLuaManager->getObjConstants(typeName, "construction");
    return kind.isString() ? kind.toString() : std::string("none");
}

// The player's own speed and pause: a window open meanwhile does not undo them on closing.
static void leaveTimeToPlayer() {
    if (g_guiManager) g_guiManager->leaveTimeToPlayer();
}

void ButtonStateManager::speedUp() {
    if (!m_pScene) return;
    m_pScene->getTimeManager()->speedUp();
    leaveTimeToPlayer();
}

void ButtonStateManager::speedDown() {
    if (!m_pScene) return;
    m_pScene->getTimeManager()->speedDown();
    leaveTimeToPlayer();
}

void ButtonStateManager::togglePause() {
    if (!m_pScene) return;
    TimeManager* calendar = m_pScene->getTimeManager();
    if (calendar->isPaused()) calendar->resume();
    else calendar->pause();
    leaveTimeToPlayer();
}

void ButtonStateManager::quickSave() {
    if (!m_pScene || !g_game) return;
    const std::string name = g_game->missionSaveName(kQuickSave);
    const auto save = [name] {
        if (!g_game->save(name)) return; // the reason is shown already
        const int2 size = g_game->getSettings()->getResolution();
        g_game->saveThumbnail(name, size.x, size.y);
        if (g_guiManager && g_guiManager->isStarted())
            g_guiManager->getTopbarManager()->getMessageManager()->addMessage(getText("Menu", "GameSaved"),
                                                                              int2(-1, -1));
    };
    // A quick save made by a newer version of the game is a city this one cannot read, but
    // the player's all the same: it is replaced only when the player says so.
    if (SaveGame::headerKind("Save", name + ".xml") != SaveGame::HeaderKind::Newer) return save();
    if (g_guiManager && g_guiManager->isStarted())
        g_guiManager->getConfirmWindow()->ask(getText("Menu", "QuickSaveNewerReplace"), save);
    else std::cerr << "The quick save " << name << " was made by a newer version of the game: it is kept." << std::endl;
}

void ButtonStateManager::quickLoad() {
    if (!m_pScene || !g_game || !g_guiManager) return;
    // The running mission's own quick save: another mission's is loaded from the load list.
    const std::string file = g_game->missionSaveName(kQuickSave);
    const std::optional<SaveInfos> save = SaveGame::readHeader("Save", file + ".xml");
    if (!save) {
        // A quick save that is there but cannot be read is not said to be missing.
        const SaveGame::HeaderKind kind = SaveGame::headerKind("Save", file + ".xml");
        const char* key = kind == SaveGame::HeaderKind::Newer     ? "LoadTooNew"
                          : kind == SaveGame::HeaderKind::Missing ? "NoQuickSave"
                                                                  : "LoadFailed";
        if (g_guiManager->isStarted())
            g_guiManager->getTopbarManager()->getMessageManager()->addMessage(getText("Menu", key), int2(-1, -1));
        return;
    }
    auto load = [file] {
        // The key, button or answer is still being handled: the scene changes after the
        // frame's input, so that the rest of that input meets only the city it was meant for.
        g_guiManager->requestAfterInput([file] {
            if (g_game->getScene()) g_game->load(file, true);
        });
    };
    // A file of that name holding another mission (copied in by hand) is asked about, since it
    // leaves this city; the question names whose it is.
    LuaManager* lua = g_game->getLuaManager();
    const LuaRef index = lua ? lua->getMissionInfos(-1, "index") : LuaRef();
    const LuaRef name = lua ? lua->getMissionInfos(-1, "name") : LuaRef();
    const bool sameMission = index.isNumber() && index.toInt("index") == save->index && name.isString() &&
                             name.toString("name") == save->name;
    const std::vector<std::string> params = {saveMissionTitle(*save), saveGameDateText(*save)};
    if (sameMission && !g_guiManager->wouldLoseProgress()) return load();
    const std::string question =
        getTextWithParams({"Menu", sameMission ? "UnsavedLoad" : "QuickSaveOfOther"}, {"mission", "date"}, params);
    g_guiManager->getConfirmWindow()->ask(question, load);
}

void ButtonStateManager::refuseQuick(bool save) {
    if (m_pScene && g_guiManager && g_guiManager->isStarted())
        g_guiManager->getTopbarManager()->getMessageManager()->addMessage(
            getText("Menu", save ? "QuickSaveWindowOpen" : "QuickLoadWindowOpen"), int2(-1, -1));
}

void ButtonStateManager::onButtonClick(const Event_ButtonClick& event) {
    const std::string name = event.m_sName;
    const std::string prefix = prefixOf(name);
    if (prefix == "Building") {
        if (m_pConstructionTool) selectBuilding(name);
        return;
    }
    if (prefix != "Button") return;

    onDeleteButton(name);
    if (name == "Button_Close") {
        g_eventBus.dispatch(std::make_shared<Event_Quit>());
        return;
    }
    // Every other button acts on the running scene.
    if (!m_pScene) return;
    if (name == "Button_Speed_Up") {
        speedUp();
        SoundManager::play("TimeAcc");
        m_bLeftHeld = false;
    } else if (name == "Button_Speed_Down") {
        speedDown();
        SoundManager::play("TimeDec");
        m_bLeftHeld = false;
    } else if (name == "Button_Pause") {
        togglePause();
        m_bLeftHeld = false;
    } else if (name == "Button_Rotate_Left") {
        m_pScene->rotateView(1);
        SoundManager::play("CamRotLeft");
        m_bLeftHeld = false;
    } else if (name == "Button_Rotate_Right") {
        m_pScene->rotateView(-1);
        SoundManager::play("CamRotRight");
        m_bLeftHeld = false;
    } else if (name == "Button_Save") {
        quickSave();
    } else if (name == "Button_Load") {
        quickLoad();
    }
}

void ButtonStateManager::onKeyPush(const Event_KeyPush& event) {
    const std::string action = event.m_sAction;
    const std::string prefix = prefixOf(action);
    if (prefix == "Building") {
        // A key chooses only what the bottom bar offers: not a type the mission leaves out.
        const BotbarManager* bar = g_guiManager ? g_guiManager->getBotbarManager() : nullptr;
        if (!m_bWindowOpen && m_pConstructionTool && bar && bar->offersBuilding(action)) selectBuilding(action);
        return;
    }
    if (prefix != "Button") return;

    onDeleteButton(action);
    if (action == "Button_Close") {
        g_eventBus.dispatch(std::make_shared<Event_Quit>());
    } else if (action == "Button_Speed_Up") {
        if (!m_bNonTradeWindowOpen) speedUp();
    } else if (action == "Button_Speed_Down") {
        if (!m_bNonTradeWindowOpen) speedDown();
    } else if (action == "Button_Pause") {
        if (!m_bNonTradeWindowOpen) togglePause();
    } else if (action == "Button_Menu") {
        // The way back of the top-most window, or the in-game menu.
        if (g_guiManager) g_guiManager->goBack();
    } else if (action == "Button_ROTATEBUILDING") {
        if (m_iMode == BuildMode_Placing) m_iRotation = std::abs(m_iRotation + 1) % 4;
    } else if (action == "Button_Save" || action == "Button_Load") {
        // A window open over the city (a tutorial page, a building window, a question) has the
        // player's attention: the save or load waits for it to close, and the player is told so.
        const bool save = action == "Button_Save";
        if (m_bWindowOpen) refuseQuick(save);
        else if (save) quickSave();
        else quickLoad();
    } else if (action == "Button_Cheat") {
        if (!m_bWindowOpen && m_pScene && g_guiManager) g_guiManager->openCheatWindow();
    }
}

void ButtonStateManager::onDeleteButton(std::string name) {
    if (name != "Button_Delete" || m_bLeftHeld || !m_pConstructionTool) return;
    if (m_iMode == BuildMode_Placing) {
        m_pConstructionTool->cancel(m_pPreview);
        m_pPreview = nullptr;
    }
    m_bGrid = true;
    m_iMode = BuildMode_Deleting;
    setCursor(kDeleteCursor);
}

void ButtonStateManager::newPreview() { m_pPreview = m_pConstructionTool->createGhost(-1, m_sBuildingType, kNoTile); }

void ButtonStateManager::selectBuilding(std::string typeName) {
    setCursor(kCursor);
    if (m_bLeftHeld || !m_pConstructionTool) return; // a drag is in progress
    if (!m_pConstructionTool->canBuildMore(typeName)) return;
    if (m_iMode == BuildMode_Placing) {
        if (typeName != m_sBuildingType) {
            m_pConstructionTool->cancel(m_pPreview);
            m_sBuildingType = typeName;
            newPreview();
        }
    } else {
        m_sBuildingType = typeName;
        newPreview();
        m_iMode = BuildMode_Placing;
    }
    m_bGrid = true;
}

void ButtonStateManager::onClickToGameplay(const Event_ClickToGameplay& event) {
    const std::string& action = event.m_sAction;
    if (action == "Down_Left") onLeftButtonDown();
    else if (action == "Down_Right") onRightButtonDown();
    else if (action == "Up_Left") onLeftButtonUp();
    else if (action == "Up_Right") onRightButtonUp();
}

void ButtonStateManager::onLeftButtonDown() {
    if (m_pConstructionTool) {
        if (m_iMode == BuildMode_Placing) {
            const std::string kind = constructionKind(m_sBuildingType);
            if (isDragKind(kind)) {
                m_bLeftHeld = true;
                m_pConstructionTool->cancel(m_pPreview);
                m_pPreview = nullptr;
                m_bGrid = true;
                m_pConstructionTool->beginDrag(parseConstructionKind(kind), m_sBuildingType);
            }
        } else if (m_iMode == BuildMode_Deleting) {
            m_pConstructionTool->beginBridgeDrag();
        }
    }
    m_bLeftHeld = true;
}

void ButtonStateManager::onLeftButtonUp() {
    if (m_pConstructionTool) {
        if (m_iMode == BuildMode_Placing) {
            const std::string kind = constructionKind(m_sBuildingType);
            if (m_bLeftHeld && isDragKind(kind)) {
                if (kind == "rect") m_pConstructionTool->commitRectDrag(m_sBuildingType);
                else if (kind == "path") m_pConstructionTool->commitPathDrag(m_sBuildingType);
                newPreview();
            } else if (m_bLeftHeld && m_pPreview && m_pConstructionTool->place(m_pPreview, false)) {
                // Only a press on the map places: one on a window, released over the map, does not.
                if (m_pConstructionTool->canBuildMore(m_sBuildingType)) {
                    newPreview();
                } else {
                    // The type's limit is reached: leave placing and disable its button.
                    m_iMode = BuildMode_Idle;
                    m_pPreview = nullptr;
                    m_bGrid = false;
                    if (g_guiManager) {
                        g_guiManager->setBuildToolChosen(false);
                        if (BotbarManager* bar = g_guiManager->getBotbarManager())
                            bar->setButtonActive(false, m_sBuildingType);
                    }
                }
            }
        } else if (m_iMode == BuildMode_Deleting) {
            m_pConstructionTool->commitDestruction();
        }
    }
    m_bLeftHeld = false;
}

void ButtonStateManager::abandonLeftPress() {
    if (m_pConstructionTool && m_bLeftHeld) {
        if (m_iMode == BuildMode_Placing && isDragKind(constructionKind(m_sBuildingType))) {
            // The drag's ghosts go and a single one follows the mouse again.
            m_pConstructionTool->cancel(nullptr);
            newPreview();
        } else if (m_iMode == BuildMode_Deleting) {
            m_pConstructionTool->cancelDestruction();
        }
    }
    m_bLeftHeld = false;
}

void ButtonStateManager::leaveMode() {
    if (!m_pConstructionTool) return;
    if (m_iMode == BuildMode_Placing) {
        m_pConstructionTool->cancel(m_pPreview);
        m_iMode = BuildMode_Idle;
        m_pPreview = nullptr;
        m_bGrid = false;
    } else if (m_iMode == BuildMode_Deleting) {
        setCursor(kCursor);
        m_pConstructionTool->cancelDestruction();
        m_iMode = BuildMode_Idle;
        m_bGrid = false;
    }
}

void ButtonStateManager::onRightButtonDown() {
    leaveMode();
    m_bRightHeld = true;
}

void ButtonStateManager::onRightButtonUp() { m_bRightHeld = false; }

void ButtonStateManager::onDeleteBuildingCategory(const Event_DeleteBuildingCategory&) { leaveMode(); }
