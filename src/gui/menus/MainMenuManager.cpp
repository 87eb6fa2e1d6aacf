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
const std::pair<const char*, const char*> kButtons[] = {
    {"Image_Background/Menuombral/Button_Play", "Play"},     {"Image_Background/Menuombral/Button_Load", "Load"},
    {"Image_Background/Menuombral/Button_Option", "Options"}, {"Image_Background/Menuombral/Button_Quit", "Quit"},
    {"Image_Background/Menuombral/Button_Credit", "Credit"},
};

struct Roll {
    const char* name;
    float duration;
    const char* half;
    const char* full;
    const char* target;
};
const Roll kRolls[] = {
    {"LeftRoll", 30.f, "x:0 y:0 z:180", "x:0 y:0 z:360", "Image_Background/Image_LeftRoll"},
    {"LeftRoll2", 16.f, "x:0 y:0 z:-180", "x:0 y:0 z:-360", "Image_Background/Image_LeftRoll2"},
    {"RightRoll", 24.f, "x:0 y:0 z:-180", "x:0 y:0 z:-360", "Image_Background/Image_RightRoll"},
};
} // namespace

MainMenuManager::MainMenuManager(GUIManager* gui) : WindowManager(gui) {}

std::vector<std::string> MainMenuManager::requiredChildren() const {
    std::vector<std::string> paths;
    for (const auto& [path, key] : kButtons) paths.push_back(path);
    for (const Roll& roll : kRolls) paths.push_back(roll.target);
    return paths;
}

void MainMenuManager::init(const std::string& layout) {
    WindowManager::init(layout);
    CEGUI::AnimationManager& animations = CEGUI::AnimationManager::getSingleton();
    for (const Roll& roll : kRolls) {
        // A new GUI system starts with an empty animation manager.
        if (animations.isAnimationPresent(roll.name)) animations.destroyAnimation(roll.name);
        CEGUI::Animation* animation = animations.createAnimation(roll.name);
        animation->setDuration(roll.duration);
        animation->setReplayMode(CEGUI::Animation::RM_Loop);
        CEGUI::Affector* affector = animation->createAffector("Rotation", "QuaternionSlerp");
        affector->setApplicationMethod(CEGUI::Affector::AM_Absolute);
        affector->createKeyFrame(0.f, "x:0 y:0 z:0");
        affector->createKeyFrame(roll.duration / 2.f, roll.half);
        affector->createKeyFrame(roll.duration, roll.full);
    }
    for (const Roll& roll : kRolls) {
        CEGUI::Window* target = findChild(roll.target);
        if (!target) continue;
        CEGUI::AnimationInstance* instance = animations.instantiateAnimation(roll.name);
        instance->setTargetWindow(target);
        instance->start();
    }
    setVisible(false);
}

void MainMenuManager::subscribeButtons() {
    for (const char* path : {"Image_Background/Menuombral/Button_Option", "Image_Background/Menuombral/Button_Play",
                             "Image_Background/Menuombral/Button_Load", "Image_Background/Menuombral/Button_Credit",
                             "Image_Background/Menuombral/Button_Quit"})
        subscribePress(path, &MainMenuManager::onButtonClicked);
}

void MainMenuManager::setTexts() {
    for (const auto& [path, key] : kButtons) setChildText(getText("Menu", key), path);
    // The credits window has no pages yet: its button stays disabled and says so.
    // A disabled window takes no hover, so the window under it carries the tooltip.
    setChildEnabled(false, "Image_Background/Menuombral/Button_Credit");
    setChildTooltip(getText("Menu", "CreditsNotYet"), "Image_Background/Menuombral/Hint_Credit");
}

bool MainMenuManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    const std::string key = name.substr(name.find('_') + 1);
    if (key == "Play") {
        m_pGUI->showOnly("MissionSelection");
        if (g_game)
            static_cast<MissionSelectionWindowManager*>(m_pGUI->getWindow("MissionSelection"))
                ->setDifficulty(g_game->getDifficulty());
    } else if (key == "Load") {
        m_pGUI->showOnly("LoadMenu");
        static_cast<LoadMenuWindowManager*>(m_pGUI->getWindow("LoadMenu"))->refreshSaveList();
    } else if (key == "Option") {
        m_pGUI->showOnly("OptionMenu");
    } else if (key == "Quit") {
        g_eventBus.dispatch(std::make_shared<Event_Quit>());
    } else if (key == "Credit") {
        m_pGUI->showOnly("CreditWindow");
    }
    return true;
}
