/*
 * Passes the simulation's calls on to the running game's GUI, sound, music, saves, mouse and
 * buttons, and answers its questions about them. No state is kept here; each call looks its target
 * up afresh through a global pointer or the Game. Some GUI calls go through g_guiManager and
 * others through gameGui(), which asks the Game for its GUI manager. When the looked-up manager is
 * null, a GUI command is dropped and a query returns a neutral value such as false, 0 or an empty
 * optional. Music is the exception: playMusicIfTimerElapsed() tests nothing, so hasMusic() has to
 * be asked first.
 */
#include "app/GameFrontEnd.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "app/MouseManager.h"
#include "app/MusicManager.h"
#include "app/Settings.h"
#include "app/SoundManager.h"
#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "gui/MessageManager.h"
#include "gui/MinimapTexture.h"
#include "gui/TopbarManager.h"
#include "gui/TutorialWindowManager.h"

namespace {
// The GUI the mission's script talks to: the running game's.
GUIManager* gameGui() {
    Game* game = getGame();
    // A null result makes the "if (GUIManager* gui = gameGui())" callers below skip their call, so
    // they need no separate test for the Game.
    return game ? game->getGUIManager() : nullptr;
}
} // namespace

void GameFrontEnd::setWindowText(const std::string& window, const std::string& child, const std::string& text) {
    if (g_guiManager) g_guiManager->setWindowText(window, child, text);
}

void GameFrontEnd::setWindowTooltip(const std::string& window, const std::string& child, const std::string& text) {
    if (g_guiManager) g_guiManager->setWindowTooltip(window, child, text);
}

void GameFrontEnd::setWindowImage(const std::string& window, const std::string& child, const std::string& image) {
    if (g_guiManager) g_guiManager->setWindowImage(window, child, image);
}

void GameFrontEnd::setWindowTextColour(const std::string& window, const std::string& child, const std::string& colour) {
    if (g_guiManager) g_guiManager->setWindowTextColour(window, child, colour);
}

void GameFrontEnd::setWindowVisible(const std::string& window, const std::string& child, bool visible) {
    if (g_guiManager) g_guiManager->setWindowVisible(window, child, visible);
}

void GameFrontEnd::playDateAnimation() {
    // The conditional folds two possible nulls, no GUI and no top bar, into the single pointer
    // that the if tests.
    if (TopbarManager* topbar = g_guiManager ? g_guiManager->getTopbarManager() : nullptr) topbar->playDateAnimation();
}

void GameFrontEnd::setRebellion(bool on) {
    if (g_guiManager) g_guiManager->setRebellion(on);
}

void GameFrontEnd::setDirection(int rotation) {
    if (g_guiManager) g_guiManager->setDirection(rotation);
}

void GameFrontEnd::refreshBuildingWindows() {
    if (g_guiManager) g_guiManager->refreshBuildingWindows();
}

void GameFrontEnd::showMiniMap(const std::vector<std::uint32_t>& texels, int2 size) {
    // Without a GUI or a minimap texture the texels are dropped; nothing here keeps them for a
    // later call.
    if (MinimapTexture* picture = g_guiManager ? g_guiManager->getMinimapTexture() : nullptr)
        picture->show(texels, size);
}

void GameFrontEnd::releaseMiniMap() {
    if (MinimapTexture* picture = g_guiManager ? g_guiManager->getMinimapTexture() : nullptr) picture->release();
}

void GameFrontEnd::setButtonActive(bool active, const std::string& button) {
    if (g_guiManager && g_guiManager->getBotbarManager())
        g_guiManager->getBotbarManager()->setButtonActive(active, button);
}

void GameFrontEnd::openEventWindow(int mission, const std::string& key, const std::string& window) {
    if (g_guiManager) g_guiManager->openEventWindow(mission, key, window);
}

void GameFrontEnd::showMoneyRequest(int amount, const std::string& key) {
    if (GUIManager* gui = gameGui()) gui->showMoneyRequest(amount, key);
}

void GameFrontEnd::showResourceRequest(int resource, const std::string& key) {
    if (GUIManager* gui = gameGui()) gui->showResourceRequest(resource, key);
}

void GameFrontEnd::startTutorial(int first, int second) {
    if (GUIManager* gui = gameGui()) gui->getTutorialWindow()->start(first, second);
}

void GameFrontEnd::addMessage(const std::string& key, int2 tile) {
    // The message manager belongs to the top bar, so the call reaches it through two getters once
    // the GUI is known to exist.
    if (GUIManager* gui = gameGui()) gui->getTopbarManager()->getMessageManager()->addMessage(key, tile);
}

void GameFrontEnd::setObjectives(const std::string& text) {
    if (GUIManager* gui = gameGui()) gui->getTopbarManager()->setObjectives(text);
}

void GameFrontEnd::setTributeInfos(int index, const std::vector<int>& resources, const std::vector<float>& quantities) {
    if (GUIManager* gui = gameGui()) gui->setTributeInfos(index, resources, quantities);
}

void GameFrontEnd::playSound(const std::string& name) { SoundManager::play(name); }

// True once both the Game and its music manager exist, the two pointers playMusicIfTimerElapsed()
// follows without a test.
bool GameFrontEnd::hasMusic() const { return g_game && g_game->getMusicManager(); }

// Precondition: hasMusic() is true.
void GameFrontEnd::playMusicIfTimerElapsed(const std::string& track) {
    g_game->getMusicManager()->playIfTimerElapsed(track);
}

void GameFrontEnd::autosave(const std::string& kind) {
    if (!g_game) return;
    // The name is built once so that the save and its thumbnail share it: the kind "quicksave" in
    // mission 2 gives "quicksave-2" for both.
    const std::string name = g_game->missionSaveName(kind);
    // The result is not used here, since save() itself shows the player the reason when it fails.
    g_game->save(name);
    // The zero size is a harmless fallback without settings: the thumbnail is grabbed at the
    // drawable's real size.
    const int2 resolution = g_game->getSettings() ? g_game->getSettings()->getResolution() : int2(0, 0);
    g_game->saveThumbnail(name, resolution.x, resolution.y);
}

std::optional<int2> GameFrontEnd::getResolution() const {
    if (g_game && g_game->getSettings()) return g_game->getSettings()->getResolution();
    // Empty means there are no settings to ask, which a caller can tell apart from a real size.
    return std::nullopt;
}

std::optional<int2> GameFrontEnd::getTileUnderCursor() const {
    // The mouse manager's answer is passed on as it is; the empty result below stands for having
    // no mouse manager.
    if (g_mouseManager) return g_mouseManager->getTileUnderCursor();
    return std::nullopt;
}

bool GameFrontEnd::isCursorOverWindow() const { return g_guiManager && g_guiManager->isPointerOverWindow(); }

int GameFrontEnd::getBuildingRotation() const {
    // && binds tighter than ?:, so both pointers are tested before the rotation is read, and 0 is
    // the answer when either is null.
    return g_game && g_game->getButtonStateManager() ? g_game->getButtonStateManager()->getRotation() : 0;
}

Scene* GameFrontEnd::getScene() const {
    Game* game = getGame();
    return game ? game->getScene() : nullptr;
}
