#pragma once
#include "building/UnitProdBuilding.h"

#include <string>
#include <vector>

template <class T>
class SaveFields;

class GlobalMarket;

// A unit-producing building whose walker hands a copy of the market's stock to the houses on
// its way. It fills its stock with getters: food from a granary, other goods and utensils
// from a warehouse, each getter kind at most once at a time.
class Market : public UnitProdBuilding {
public:
    Market(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Market>& saveFields();
    void dailyUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onRemoved(int argument) override;
    BuildingWindowInfo fillInfoPanel() override;
    bool canProduce() override;

    Object* findStorage(const std::string& storageType, const std::string& getterType);
    bool storageOffersNeeded(Object* storage, const std::string& getterType);
    // A getter of that type is back (or gone): the market may send one again.
    void setGetterAvailable(const std::string& getterType);

    GlobalMarket* getMarketDescriptor() const;
    bool isGetterFoodDispo() const { return m_bGetterFoodDispo; }
    bool isGetterOtherDispo() const { return m_bGetterOtherDispo; }
    bool isGetterUtensilDispo() const { return m_bGetterUtensilDispo; }
    const std::vector<bool>& getNeedRes() const { return m_vNeedRes; }

private:
    // Recomputes the short resources from the stock.
    void computeNeeds();
    // At least one short resource of which the whole city holds minQtyToGet.
    bool tripWorthIt() const;

    bool m_bGetterFoodDispo = true;
    bool m_bGetterOtherDispo = true;
    bool m_bGetterUtensilDispo = true;
    std::vector<bool> m_vNeedRes;
};
