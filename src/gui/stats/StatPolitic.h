#pragma once
#include "gui/stats/StatTab.h"
#include "util/ISerializable.h"

#include <string>
#include <vector>

// Statistics tab: the emperor, requests and tributes. Its content is not built yet (its
// navigation button stays disabled); it keeps the tribute lists the GUI hands it.
class StatPolitic : public StatTab, public ISerializable {
public:
    using StatTab::StatTab;
    void refresh() override;
    bool isBuilt() const override { return false; }

    void updatePayButton() {}
    void showResourceRequest(int, const std::string&) {}
    void showMoneyRequest(const std::string&) {}
    void showNoRequest() {}
    void refreshTributes() {}
    void setTribute(int index, const std::vector<int>& resources, const std::vector<float>& quantities);
    std::vector<int>& getTributeResources() { return m_vTributeResources; }
    std::vector<float>& getTributeQuantities() { return m_vTributeQuantities; }

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;

private:
    int m_iTributeIndex = 0;
    std::vector<int> m_vTributeResources;
    std::vector<float> m_vTributeQuantities;
};
