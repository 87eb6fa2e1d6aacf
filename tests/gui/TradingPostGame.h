#pragma once
// The sandbox with a staffed trading post at the end of a street by the map's entry, and
// Coalhaven, two days away and never attacked, the city it trades with.
#include "PlayerTestSupport.h"

#include "building/Commerce.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "scene/City.h"
#include "scene/InhabitantManager.h"
#include "scene/World.h"
#include "support/core/EntryStreet.h"

#include <memory>
#include <string>
#include <vector>

class TradingPostGame : public PlayerGame {
protected:
    static constexpr int kWood = 5, kIron = 7, kCoal = 17;
    static constexpr int kCoalhaven = 1, kLumenport = 2;

    // The sandbox, for a player who reads that language, with these buildings on the street
    // after the trading post.
    void startIn(const std::string& language, const std::vector<std::string>& alsoBuilt = {}) {
        harness = std::make_unique<GameHarness>();
        writePlayerLanguage(language);
        harness->init();
        gui = harness->game().getGUIManager();
        ASSERT_NE(harness->launchMission(4), nullptr);
        harness->frames(3);
        // The first mouse event of a scene is the GUI's.
        mouse(float2(400.f, 400.f), "Down_Right");
        mouse(float2(400.f, 400.f), "Up_Right");
        street = std::make_unique<EntryStreet>(objects());
        ASSERT_GE(street->lay(40), 12u);
        post = dynamic_cast<class Commerce*>(street->build("Building_Commerce"));
        ASSERT_NE(post, nullptr);
        for (const std::string& type : alsoBuilt) {
            alongside.push_back(street->build(type));
            ASSERT_NE(alongside.back(), nullptr) << type;
        }
        // No architect looks after the street; people to staff it, without waiting for migrants.
        objects().setMaintenance(false);
        scene()->getInhabitantManager()->addInhabitants(400, "Building_HousePoor");
        scene()->getInhabitantManager()->setHappinessActivated(false);
        City& coalhaven = *world().getCity(kCoalhaven);
        coalhaven.setRiskAttack(0.f);
        coalhaven.setDistance(2);
        playDays(2);
        ASSERT_TRUE(post->isActive()) << "the trading post has its staff";
    }

    World& world() { return *scene()->getWorld(); }
    TradeOrder& order(int resource) { return *world().getCity(kCoalhaven)->findOrder(resource); }
    Inventory& postStock() { return post->getInventorySystem()->getStock(); }

    std::unique_ptr<EntryStreet> street;
    // The building window kinds name one of theirs Commerce.
    class Commerce* post = nullptr;
    // The buildings asked for after it, in that order.
    std::vector<Object*> alongside;
};
