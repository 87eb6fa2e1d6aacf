// The tax level's weight on the city's mood, with the shipped data, in a town of a shipped
// mission run by the simulation core alone: what the top bar's happiness face tells.
#include "object/House.h"
#include "scene/HeadlessFrontEnd.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/TopBarPaths.h"
#include "support/core/EntryStreet.h"
#include "support/core/HeadlessCity.h"
#include "world/ObjectManager.h"

#include <gtest/gtest.h>

#include <string>

namespace {
// The last tooltip the top bar's happiness face received.
std::string happinessTooltip(const HeadlessFrontEnd& frontEnd) {
    const std::string prefix =
        std::string("setWindowTooltip ") + TopBarPaths::Window + " " + TopBarPaths::Happiness + " ";
    const std::vector<std::string> calls = frontEnd.callsTo("setWindowTooltip");
    for (auto call = calls.rbegin(); call != calls.rend(); ++call)
        if (call->rfind(prefix, 0) == 0) return call->substr(prefix.size());
    return "";
}

// The figure after the tooltip line's word, as the player reads it.
float termOf(const std::string& tooltip, const std::string& word) {
    const size_t at = tooltip.find(word);
    return at == std::string::npos ? -1000.f : std::stof(tooltip.substr(at + word.size()));
}

TEST(TaxHappiness, LoweringTheTaxRaisesTheHappinessTheTopBarShows) {
    HeadlessCity city(1, 250);
    ObjectManager& objects = *city.scene().getObjectManager();
    EntryStreet street(objects);
    ASSERT_GE(street.lay(30), 12u);
    ASSERT_NE(street.build("Building_Townhall"), nullptr);
    // Enough people for their mood to count, and hands for the town hall.
    while (city.scene().getInhabitantManager()->getInhabitants("Building_HousePoor") < 60) {
        auto* house = dynamic_cast<class House*>(street.build("Building_HousePoor"));
        ASSERT_NE(house, nullptr);
        house->setMigrant(1);
        house->fillWithInhabitants();
    }
    MoneyManager& money = *city.scene().getMoneyManager();
    const int levels = int(money.moneyMTaxVariance.size());
    ASSERT_GE(levels, 2);
    // The last level is the highest tax: each of its factors is above the one before.
    for (int level = 1; level < levels; ++level)
        EXPECT_GT(money.moneyMTaxVariance[size_t(level)], money.moneyMTaxVariance[size_t(level - 1)]);

    float before = 0.f;
    for (int level = levels - 1; level >= 0; --level) {
        money.taxIndex = level;
        city.days(2, 100);
        const std::string tooltip = happinessTooltip(city.frontEnd());
        ASSERT_NE(tooltip.find("Happiness: "), std::string::npos) << tooltip;
        const float happiness = termOf(tooltip, "Happiness: ");
        const float tax = termOf(tooltip, "Taxes: ");
        // The highest tax weighs most, the lowest nothing.
        EXPECT_LE(tax, 0.f) << tooltip;
        if (level == 0) {
            EXPECT_FLOAT_EQ(tax, 0.f) << tooltip;
        }
        if (level < levels - 1) {
            EXPECT_GT(happiness, before) << "tax level " << level << "\n" << tooltip;
        }
        before = happiness;
    }
}
} // namespace
