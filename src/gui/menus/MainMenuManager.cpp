/*
 * Drives the title screen from two tables: one describes the looping rotations of the decorations,
 * the other ties a button's path to its text key and its handler. After the base init, init builds
 * the animations and starts one instance on each decoration it finds. A press goes to
 * onButtonClicked, which finds the row by the last part of the path and runs its handler. The
 * handlers open another window through GUIManager or, to quit, dispatch an event.
 */
#include "gui/menus/MainMenuManager.h"

#include "app/Game.h"
#include "events/EventBus.h"
#include "events/Event_Quit.h"
#include "gui/GUIManager.h"
#include "gui/menus/LoadMenuWindowManager.h"
#include "gui/menus/MissionSelectionWindowManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

namespace {
using ChildPaths = MainMenuManager::ChildPaths;

// One endless turn. 0 and 360 degrees are the same orientation, so two keys alone would give the
// interpolation no turn to follow; the half key sets it. LeftRoll reaches 180 degrees at 15 s and
// 360 at 30 s, which is 12 degrees a second; a negative angle turns the other way.
struct Roll {
    const char* name;
    float duration;
    const char* half;
    const char* full;
    const char* target;
};
const Roll kRolls[] = {
    {"LeftRoll", 30.f, "x:0 y:0 z:180", "x:0 y:0 z:360", ChildPaths::LeftRoll},
    {"LeftRoll2", 16.f, "x:0 y:0 z:-180", "x:0 y:0 z:-360", ChildPaths::LeftRoll2},
    {"RightRoll", 24.f, "x:0 y:0 z:-180", "x:0 y:0 z:-360", ChildPaths::RightRoll},
};
} // namespace

// One row gives a button its subscription, its text and its action. Rows are found by the last
// part of the path, so those names must differ.
const MainMenuManager::Button MainMenuManager::kButtons[] = {
    {ChildPaths::Play, "Play", &MainMenuManager::play},         {ChildPaths::Load, "Load", &MainMenuManager::load},
    {ChildPaths::Option, "Options", &MainMenuManager::options}, {ChildPaths::Quit, "Quit", &MainMenuManager::quit},
    {ChildPaths::Credit, "Credit", &MainMenuManager::credits},
};

MainMenuManager::MainMenuManager(GUIManager* gui) : WindowManager(gui) {}

void MainMenuManager::init(const std::string& layout) {
    WindowManager::init(layout);
    CEGUI::AnimationManager& animations = CEGUI::AnimationManager::getSingleton();
    for (const Roll& roll : kRolls) {
        // A new GUI system starts with an empty animation manager.
        if (animations.isAnimationPresent(roll.name)) animations.destroyAnimation(roll.name);
        CEGUI::Animation* animation = animations.createAnimation(roll.name);
        animation->setDuration(roll.duration);
        // The last key is the same orientation as the first, so the loop restarts without a jump.
        animation->setReplayMode(CEGUI::Animation::RM_Loop);
        CEGUI::Affector* affector = animation->createAffector("Rotation", "QuaternionSlerp");
        affector->setApplicationMethod(CEGUI::Affector::AM_Absolute);
        affector->createKeyFrame(0.f, "x:0 y:0 z:0");
        affector->createKeyFrame(roll.duration / 2.f, roll.half);
        affector->createKeyFrame(roll.duration, roll.full);
    }
    for (const Roll& roll : kRolls) {
        CEGUI::Window* target = findChild(roll.target);
        // A decoration that isn't found just stays still; the others still turn.
        if (!target) continue;
        CEGUI::AnimationInstance* instance = animations.instantiateAnimation(roll.name);
        instance->setTargetWindow(target);
        instance->start();
    }
    setVisible(false);
}

void MainMenuManager::subscribeButtons() {
    for (const Button& button : kButtons) subscribePress(button.path, &MainMenuManager::onButtonClicked);
}

void MainMenuManager::setTexts() {
    for (const Button& button : kButtons) setChildText(getText("Menu", button.text), button.path);
}

bool MainMenuManager::onButtonClicked(const CEGUI::EventArgs& args) {
    // A name with no row runs nothing, yet the press still counts as handled.
    if (const Button* button = findByLeaf(kButtons, eventWindowName(args))) (this->*button->handler)();
    return true;
}

void MainMenuManager::play() {
    m_pGUI->getMissionSelection()->open();
    // The selection takes over the game's current difficulty; without a game it keeps its own.
    if (g_game) m_pGUI->getMissionSelection()->setDifficulty(g_game->getDifficulty());
}

void MainMenuManager::load() {
    m_pGUI->showOnly("LoadMenu");
    // The cast is unchecked: the window registered as LoadMenu must be a LoadMenuWindowManager.
    static_cast<LoadMenuWindowManager*>(m_pGUI->getWindow("LoadMenu"))->refreshSaveList();
}

void MainMenuManager::options() { m_pGUI->showOnly("OptionMenu"); }

void MainMenuManager::quit() { g_eventBus.dispatch(std::make_shared<Event_Quit>()); }

void MainMenuManager::credits() { m_pGUI->showOnly("CreditWindow"); }
