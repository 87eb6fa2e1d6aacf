#pragma once
#include "gui/WindowManager.h"
#include "util/ISerializable.h"

// The victory window with the scores. Its layout is loaded; the closing dialogue comes with its
// own work. It keeps the scores it is given.
class WinWindowManager : public WindowManager, public ISerializable {
public:
    explicit WinWindowManager(GUIManager* gui);
    void refresh(int) {}
    void setScores(float total, float time, float money, float building, float population, float multiplicator);
    float getTotalScore() const { return m_fTotal; }

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;

private:
    float m_fTotal = 0.f, m_fTime = 0.f, m_fMoney = 0.f, m_fBuilding = 0.f, m_fPopulation = 0.f;
    float m_fMultiplicator = 1.f;
};
