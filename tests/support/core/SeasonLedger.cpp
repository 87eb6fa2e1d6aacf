/*
 * Checks a city's season accounts by computing the tax due independently and comparing it with
 * what the money manager booked. The ledger hooks the scene's day steps: "taxes" opens an entry
 * with the debt and treasury before collection, then "pay" and "season" complete that same entry.
 * The final check therefore needs the steps in that order.
 */
#include "support/core/SeasonLedger.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/Gauge.h"
#include "object/GlobalHouse.h"
#include "object/House.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "world/ObjectManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

float stockOf(Object* object, int type) {
    return object && object->getInventorySystem() ? object->getInventorySystem()->getStock().getQuantity(type) : 0.f;
}

float owedByHouses(ObjectManager& objects, const MoneyManager& money, int* payers) {
    const float factor = money.moneyMTaxVariance.at(size_t(money.taxIndex));
    float owed = 0.f;
    for (const char* type : {"Building_HousePoor", "Building_HouseRich"})
        for (const auto& [index, object] : objects.objectsOfType(type)) {
            auto* house = dynamic_cast<House*>(object);
            // The count is added to, not reset, so the caller must start it at zero.
            if (!house || house->getPlacementState() != PlacementState::Placed) continue;
            const Gauge* collected = house->getGauge(Need_Money);
            // A house without room is skipped before the division by its room below.
            if (!collected || collected->actual <= 0.f || house->getInhabitantMax() <= 0) continue;
            const std::vector<float>& tax = house->getHouseDescriptor()->taxLevel;
            // With 4 inhabitants of 8, a level tax of 10 and a factor of 1.5, the house owes 7.5.
            owed += float(house->getInhabitants()) / float(house->getInhabitantMax()) *
                    tax.at(size_t(house->getLevel())) * factor;
            ++*payers;
        }
    return owed;
}

SeasonLedger::SeasonLedger(Scene& scene) : m_scene(scene) {
    ObjectManager& objects = *scene.getObjectManager();
    MoneyManager& money = *scene.getMoneyManager();
    scene.setDayStepObserver([this, &objects, &money](const std::string& step) {
        if (step == "taxes") {
            m_seasons.emplace_back();
            m_seasons.back().owed = owedByHouses(objects, money, &m_seasons.back().payers);
            // A ledger attached midway through a season has no entry yet, so "pay" and "season"
            // are ignored until the next "taxes".
            m_seasons.back().moneyBefore = money.money;
        } else if (step == "pay" && !m_seasons.empty()) {
            m_seasons.back().taxes = money.seasonTaxes;
            m_seasons.back().moneyAfterTaxes = money.money;
        } else if (step == "season" && !m_seasons.empty()) {
            m_seasons.back().pay = money.seasonPay;
            m_seasons.back().moneyAfterPay = money.money;
        }
    });
}

// The observer captures this ledger, so it must be cleared before the ledger dies.
SeasonLedger::~SeasonLedger() { m_scene.setDayStepObserver({}); }

// Call it once the last season has passed its "season" step; otherwise that entry's moneyAfterPay
// is still 0 and the pay check compares against it.
void SeasonLedger::expectTaxedAndPaid() const {
    // Eight seasons begin in two years.
    ASSERT_GE(m_seasons.size(), 7u);
    int taxedSeasons = 0, paidSeasons = 0;
    for (size_t i = 0; i < m_seasons.size(); ++i) {
        const SeasonBooks& season = m_seasons[i];
        SCOPED_TRACE("season " + std::to_string(i));
        // The tolerance is a thousandth of the debt, but at least 0.001.
        EXPECT_NEAR(season.taxes, season.owed, 1e-3f * std::max(1.f, season.owed));
        // The treasury holds whole numbers: taxes of 7.5 must raise it by 7.
        EXPECT_EQ(season.moneyAfterTaxes - season.moneyBefore, int(std::floor(season.taxes)));
        EXPECT_EQ(season.moneyAfterTaxes - season.moneyAfterPay, int(std::floor(season.pay)));
        if (season.payers > 0 && season.taxes > 0.f) ++taxedSeasons;
        if (season.pay > 0.f) ++paidSeasons;
    }
    // The collector reached the houses: most seasons bring taxes in.
    EXPECT_GE(taxedSeasons, int(m_seasons.size()) / 2);
    EXPECT_GT(paidSeasons, 0);
}
