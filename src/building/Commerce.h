#pragma once
#include "object/WorkingPlace.h"
#include "scene/CaravanLogic.h"

#include <functional>
#include <vector>

template <class T>
class SaveFields;

class GlobalCommerce;

// The trading post: while it works the foreign cities plan their trade. At each season start
// it orders from the city's stores the goods of the export plans the cities gave it, then
// sends one export caravan after another from its gate, spread over the season; import
// caravans land at it and unload into its stock.
class Commerce : public WorkingPlace {
public:
    Commerce(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    static const SaveFields<Commerce>& saveFields();
    void dailyUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onRemoved(int argument) override;
    BuildingWindowInfo fillInfoPanel() override;
    // The production cycle runs but makes nothing.
    bool canProduce() override { return true; }
    bool onProductionDone() override { return true; }

    // A plan of an export caravan, queued behind the others.
    void addPlan(const CaravanLogic& plan) { m_vPlans.push_back(plan); }
    const std::vector<CaravanLogic>& getPlans() const { return m_vPlans; }
    // Drops the plans the test picks, keeping the others in their order; how many went.
    int dropPlans(const std::function<bool(const CaravanLogic&)>& drop);
    int getDayCounter() const { return m_iDayCounter; }
    int getDaysBetween() const { return m_iDaysBetween; }
    GlobalCommerce* getCommerceDescriptor() const;

private:
    // The season start: the stores are asked for the goods of every plan, and the departures
    // are spread over the sending days.
    void startSeason();
    bool isDepartureDay() const;
    // The first plan leaves with what the stock holds of its goods; without any it is dropped,
    // and the player is told.
    void sendCaravan();
    // The notice of a plan whose goods the stock did not hold.
    void tellNoGoods(const CaravanLogic& plan) const;

    int m_iDayCounter = 0;
    int m_iDaysBetween = 1;
    std::vector<CaravanLogic> m_vPlans;
};
