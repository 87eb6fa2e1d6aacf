#pragma once
#include "gui/WindowManager.h"

#include <string>

class ObjectManager;
class StatManager;

// The pattern every statistics tab follows: one full-screen layout with the same navigation
// bar (one button per tab and Return), hidden until the statistics screen shows it, refreshed
// each time it is shown, and hit only on its Return button.
class StatTab : public WindowManager {
public:
    StatTab(GUIManager* gui, StatManager* manager) : WindowManager(gui), m_pManager(manager) {}

    // Loads the layout, subscribes the navigation bar and the tab's own buttons, builds the
    // tab's clones, hides the root and writes the labels.
    void init(const std::string& layout) override;
    bool isHit(const CEGUI::Vector2f& point) const override;
    std::vector<std::string> requiredChildren() const override;

    // Fills the tab from the running scene.
    virtual void refresh() = 0;
    void setObjectManager(ObjectManager* objects) { m_pObjectManager = objects; }

    // The panel below the root that holds the navigation bar and the tab's content.
    static constexpr const char* kPanel = "Background_Colored/Decoration_Background/";

protected:
    void subscribeButtons() override;
    void setTexts() override;
    // The tab's clones, made once at start.
    virtual void buildClones() {}
    // A press on one of the tab's own buttons; false when the name is none of them.
    virtual bool onOwnButton(const std::string&) { return false; }
    // The tab's own buttons, below kPanel, subscribed after the navigation bar.
    virtual std::vector<std::string> ownButtons() const { return {}; }
    // The tab's own children below kPanel, for the start-up check.
    virtual std::vector<std::string> ownChildren() const { return {}; }

    bool onButtonClicked(const CEGUI::EventArgs& args);

    StatManager* m_pManager;
    ObjectManager* m_pObjectManager = nullptr;
};
