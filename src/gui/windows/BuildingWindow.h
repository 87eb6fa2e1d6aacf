#pragma once
#include "gui/WindowManager.h"
#include "util/float2.h"

#include <string>
#include <vector>

class Object;

// A window opened by clicking a building on the map: it shows one object's information list,
// fades in and out, and refreshes once a day.
class BuildingWindow : public WindowManager {
public:
    explicit BuildingWindow(GUIManager* gui) : WindowManager(gui) {}
    ~BuildingWindow() override;

    // Loads the layout, makes the two fade animations and hides the root.
    void init(const std::string& layout) override;

    // Prepares the window for the clicked object, before fillFromInfo.
    virtual void openForObject(float2 point, Object* object);
    // Fills the window from the object's information list; false when there is nothing to
    // show (the window then stays closed).
    virtual bool fillFromInfo(const std::vector<std::string>& info);
    // Daily refresh of the shown object while visible and not fading.
    virtual void update() {}

    void startFadeIn();
    void startFadeOut();
    bool isFadingOut() const { return m_bFadingOut; }
    void clearFadingOut() { m_bFadingOut = false; }
    bool isFadeInRunning() const;
    bool isFadeOutRunning() const;

    const std::vector<std::string>& getInfo() const { return m_vInfo; }
    int getObjectIndex() const { return m_iObjectIndex; }

protected:
    std::vector<std::string> m_vInfo;
    int m_iObjectIndex = -1;
    std::string m_sTypeName;
    CEGUI::AnimationInstance* m_pFadeIn = nullptr;
    CEGUI::AnimationInstance* m_pFadeOut = nullptr;
    bool m_bFadingOut = false;
};
