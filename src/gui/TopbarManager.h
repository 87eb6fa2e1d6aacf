#pragma once
#include "gui/WindowManager.h"
#include "util/ISerializable.h"

#include <memory>
#include <string>
#include <vector>

template <class T> class SaveFields;

class MessageManager;

// The bar along the top of a mission: rotation, pause and speed, the in-game menu, the
// emperor's request, the tribute, the objectives, the victory and defeat panels, and the
// pop-up messages under it.
class TopbarManager : public WindowManager, public ISerializable {
public:
    explicit TopbarManager(GUIManager* gui);
    ~TopbarManager() override;

    void init(const std::string& layout) override;
    void update();
    void reset();
    bool onButtonClicked(const CEGUI::EventArgs& args);
    void openInGameMenu();
    void showWinPanel();
    void setObjectives(const std::string& text);

    void setTributeResources(const std::vector<int>& resources) { m_vTributeResources = resources; }
    void setTributeQuantities(const std::vector<float>& quantities) { m_vTributeQuantities = quantities; }
    void setTributeIndex(int index) { m_iTributeIndex = index; }
    int getTributeIndex() const { return m_iTributeIndex; }
    const std::vector<int>& getTributeResources() const { return m_vTributeResources; }
    const std::vector<float>& getTributeQuantities() const { return m_vTributeQuantities; }
    void refreshTributeButton();
    void clearTribute();
    bool isTributeAffordable() const;

    std::shared_ptr<MessageManager> getMessageManager() const { return m_pMessageManager; }
    CEGUI::AnimationInstance* getNewYearAnimation() const { return m_pNewYearAnimation; }
    // Plays the date's new-year animation (spring begins during play).
    void playDateAnimation();

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<TopbarManager>& saveFields();
    std::vector<std::string> requiredChildren() const override;

private:
    void subscribeButtons() override;
    void setTexts() override;
    void fitObjectivesPanel();

    static constexpr float kObjectivesPadding = 16.f;
    static constexpr float kObjectivesMinHeight = 120.f;
    // Room left for the bottom bar under the panel.
    static constexpr float kObjectivesBottomMargin = 130.f;

    std::shared_ptr<MessageManager> m_pMessageManager;
    bool m_bObjectivesShown = false;
    int m_iTributeIndex = 0;
    std::vector<int> m_vTributeResources;
    std::vector<float> m_vTributeQuantities;
    CEGUI::AnimationInstance* m_pNewYearAnimation = nullptr;
};
