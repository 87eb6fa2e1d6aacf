/*
 * Takes a typed code from an edit box, looks it up in a fixed table and applies the matching
 * effect to the current scene. A press of the OK button drives it: the box is read, the text goes
 * to applyCode, and the window closes whether or not a code matched. Closing also empties the box
 * and lifts the kCheatPause hold on game time.
 */
#include "gui/CheatWindow.h"

#include "app/Game.h"
#include "app/MusicManager.h"
#include "gui/GUIManager.h"
#include "platform/SteamManager.h"
#include "scene/HistoricManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/TextLookup.h"
#include "util/Date.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <cstdlib>
#include <functional>
#include <utility>

namespace {
// Resource indices of the script's list that the stock codes fill.
constexpr int kFlour = 20, kLens = 21, kFish = 14, kStone = 6, kBread = 13;
} // namespace

CheatWindow::CheatWindow(GUIManager* gui) : WindowManager(gui) {}

void CheatWindow::init(const std::string& layout) {
    WindowManager::init(layout);
    m_pRoot->hide();
}

void CheatWindow::subscribeButtons() { subscribePress(ChildPaths::Ok, &CheatWindow::onButtonClicked); }

void CheatWindow::setTexts() { setChildText(getText("Menu", "OK"), ChildPaths::OkText); }

void CheatWindow::activate() {
    // Gives the edit box the input focus, so that typing reaches it.
    if (CEGUI::Window* box = findChild(ChildPaths::Edit)) box->activate();
}

// Tests the bar's area rather than the root's; a hidden window is never hit, and the false
// argument keeps a disabled bar from counting.
bool CheatWindow::isHit(const CEGUI::Vector2f& point) const {
    const CEGUI::Window* bar = findChild(ChildPaths::Bar);
    return isVisible() && bar && bar->isHit(point, false);
}

bool CheatWindow::onButtonClicked(const CEGUI::EventArgs& e) {
    const auto& args = static_cast<const CEGUI::WindowEventArgs&>(e);
    // False leaves the press of any other window unhandled.
    if (args.window->getName() != "Button_Ok") return false;
    CEGUI::Window* box = findChild(ChildPaths::Edit);
    applyCode(box ? fromGui(box->getText()) : std::string());
    close();
    return true;
}

void CheatWindow::close() {
    if (CEGUI::Window* box = findChild(ChildPaths::Edit)) box->setText("");
    m_pRoot->hide();
    m_pGUI->resumeGameTime(GUIManager::kCheatPause);
}

// True means that a code matched, even if its effect found nothing to do; without a game or scene
// it is false. The match is exact, including case: "pelican" does not find "Pelican".
bool CheatWindow::applyCode(const std::string& text) {
    Scene* scene = g_game ? g_game->getScene() : nullptr;
    if (!scene) return false;
    ObjectManager& objects = *scene->getObjectManager();
    const auto playMusic = [](const char* name) {
        if (g_game->getMusicManager()) g_game->getMusicManager()->play(name);
    };
    // Built anew on each call, because the effects capture this call's locals by reference and
    // must not outlive it.
    const std::pair<const char*, std::function<void()>> codes[] = {
        {"QuillMarowen", [&] { objects.collapseNearMaintenance(); }},
        {"SaltmarshLindqvyre",
         [] {
             if (g_steamManager) g_steamManager->unlockOnce(ACH_CHEATCODE);
         }},
        {"Pelican",
         [] {
             if (g_steamManager) g_steamManager->unlockOnce(ACH_PELICAN);
         }},
        {"AvecTroisCerisesEtUnGateaux", [&] { objects.fillResourceStorages(kLens); }},
        {"FogFogLanternes",
         [&] {
             LuaManager* lua = m_pGUI->getLuaManager();
             if (!lua) return;
             const int mission = lua->getMissionIndex();
             const LuaRef type = lua->getMissionInfos(mission, "type");
             // The string test comes first so that toString runs only on a string; a mission whose
             // type is not a string counts as no sandbox.
             if (!type.isString() || type.toString() != "sandbox") m_pGUI->openEventWindow(mission, "", "WinWindow");
         }},
        {"WeCoinGoldBar", [&] { scene->getMoneyManager()->receive(100000, Historic_OtherIncome); }},
        {"Cale-Ryd",
         [&] {
             InhabitantManager& city = *scene->getInhabitantManager();
             // A toggle: entering the code a second time restores the earlier state.
             city.setHappinessActivated(!city.isHappinessActivated());
         }},
        {"FlemishChoir", [&] { playMusic(std::rand() % 2 == 0 ? "musette" : "balmacabre"); }},
        {"Hurlak", [&] { objects.forceGhost(99999, "Building_HousePoor"); }},
        {"SnowOrSleets", [&] { objects.fillResourceStorages(kFlour); }},
        {"LongAgoInAnHour", [&] { scene->getTimeManager()->setDate(Date(30, 7, 2015)); }},
        {"SeeYouSoon", [&] { objects.fillResourceStorages(kFish); }},
        {"Brandolvexis", [&] { objects.completeWonders(); }},
        {"FarewellToGascony", [&] { objects.fillResourceStorages(std::rand() % 2 == 0 ? kStone : kBread); }},
    };
    for (const auto& [code, effect] : codes) {
        if (text != code) continue;
        effect();
        // Repeats count too, as does an effect that returned early.
        if (g_steamManager) g_steamManager->countStatistic("STAT_CHEATCODE");
        return true;
    }
    return false;
}
