/*
 * Checks the rules by which an inventory system accepts, gives, moves and stores goods. A system
 * pairs three inventories slot by slot: the stock, the goods on their way in and the goods
 * promised out; an optional filter sets an order per resource type. Room is judged on stock plus
 * incoming, giving on stock less reserved, and the filter then narrows both. The later tests move
 * goods between systems, then take a system through XML, cloning and Lua tables, where slot
 * counts, slot types and the filter have to survive.
 */
#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "script/LuaRef.h"
#include "script/ScriptReaders.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <memory>

using namespace tinyxml2;

namespace {
// Replaces the global list of resource names for the length of one test. Resource types are
// indices into that list, so the tests can use small numbers without loading any game data.
class InventorySystemTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The list is global to the process: without the copy put back in TearDown, later tests
        // would run with these twenty dummy names.
        m_vSaved = g_resourceNames;
        // Twenty names make 0 to 19 the valid types; the filter test below relies on 20 being the
        // first index out of range.
        g_resourceNames.assign(20, "Res");
    }
    void TearDown() override { g_resourceNames = m_vSaved; }

    // A store of four free slots of 100 with a filter.
    static std::unique_ptr<InventorySystem> store() { return std::make_unique<InventorySystem>(100.f, 4, true); }

    std::vector<std::string> m_vSaved;
};

constexpr int kType = 6;
} // namespace

TEST_F(InventorySystemTest, CapacityFollowsTheFilterModes) {
    // The order's mode and quantity, and the room expected for the type in an empty store of 4 x
    // 100 = 400.
    struct Case {
        int mode;
        float qty, capacity;
    };
    // Accept and Request cap the room at their quantity, Refuse and Empty leave none. Keep limits
    // what may leave, not what may enter, so 300 still gives the full 400. An Accept of 900 is cut
    // to the 400 the slots can hold.
    const Case cases[] = {
        {FilterMode::Accept, 300, 300},  {FilterMode::Refuse, 300, 0}, {FilterMode::Empty, 300, 0},
        {FilterMode::Request, 250, 250}, {FilterMode::Keep, 300, 400}, {FilterMode::Accept, 900, 400},
    };
    for (const Case& c : cases) {
        // A new store per case, so that no order carries over into the next one.
        auto system = store();
        system->setFilterElement(kType, c.qty, c.mode);
        EXPECT_FLOAT_EQ(system->getCapacity(kType), c.capacity) << "mode " << c.mode;
    }
}

TEST_F(InventorySystemTest, ReceivingCountsStockAndIncoming) {
    auto system = store();
    system->setFilterElement(kType, 300, FilterMode::Accept);
    system->getStock().add(250, kType);
    system->getIncoming().add(40, kType);
    // 250 in stock and 40 on the way make 290: 20 more would pass the order of 300, while 10 more
    // reach it exactly, which is allowed.
    EXPECT_FALSE(system->canReceive(20, kType));
    EXPECT_TRUE(system->canReceive(10, kType));

    system->setFilterElement(kType, 300, FilterMode::Refuse);
    EXPECT_FALSE(system->canReceive(1, kType));
}

TEST_F(InventorySystemTest, FreeStockSlotClaimedInIncomingIsNoRoom) {
    InventorySystem system(100.f, 2, false);
    system.getIncoming().getSlot(0)->m_iType = 9; // another type's goods are on their way
    system.getIncoming().getSlot(0)->m_fQty = 50;
    // Stock slot 0 is empty, but its incoming partner is typed 9, so only slot 1 counts for
    // another type: 100. Type 9 itself may use both slots: 200.
    EXPECT_FLOAT_EQ(system.getCapacity(kType), 100.f);
    EXPECT_FLOAT_EQ(system.getCapacity(9), 200.f);
}

TEST_F(InventorySystemTest, GivingRespectsRequestAndKeepOrders) {
    auto system = store();
    system->getStock().add(250, kType);
    system->setFilterElement(kType, 200, FilterMode::Request);
    // A Request holds goods back from other storage buildings, even with 250 in stock against an
    // order of 200; the bakery, which is none, is still served.
    EXPECT_FALSE(system->canGive(kType, "Building_Warehouse", 100));
    EXPECT_FALSE(system->canGive(kType, "Building_Granary", 100));
    EXPECT_TRUE(system->canGive(kType, "Building_Bakery", 100));

    system->setFilterElement(kType, 200, FilterMode::Keep);
    // Keep looks at what would remain, whoever asks: 250 - 100 = 150 is below 200, while 250 - 50
    // = 200 just meets the order.
    EXPECT_FALSE(system->canGive(kType, "Building_Bakery", 100));
    EXPECT_TRUE(system->canGive(kType, "Building_Warehouse", 50));

    system->getReserved().add(40, kType);
    EXPECT_FALSE(system->canGive(kType, "None", 50)); // 250 - 40 - 50 < 200
    EXPECT_FLOAT_EQ(system->getAvailable(kType), 210.f);
}

TEST_F(InventorySystemTest, WantsMoreUntilStockAndIncomingReachTheOrder) {
    auto system = store();
    system->setFilterElement(kType, 200, FilterMode::Request);
    system->getStock().add(120, kType);
    system->getIncoming().add(60, kType);
    // 120 + 60 = 180 is short of 200; the next 20 on the way close the gap, though nothing more
    // has arrived.
    EXPECT_TRUE(system->wantsMore(kType));
    system->getIncoming().add(20, kType);
    EXPECT_FALSE(system->wantsMore(kType));
    system->setFilterElement(kType, 900, FilterMode::Accept);
    // Accept only permits deliveries: with 200 counted against a far larger order, the store still
    // asks for nothing.
    EXPECT_FALSE(system->wantsMore(kType));
}

TEST_F(InventorySystemTest, SetFilterElementIgnoresMissingFilterAndBadIndex) {
    InventorySystem plain(100.f, 1, false);
    plain.setFilterElement(0, 10, FilterMode::Refuse);
    EXPECT_FALSE(plain.getFilter());
    auto system = store();
    system->setFilterElement(20, 10, FilterMode::Refuse);
    system->setFilterElement(-1, 10, FilterMode::Refuse);
    system->setFilterElement(3, 9999, FilterMode::Keep);
    // The quantity of 9999 is stored as the store's whole size, 4 x 100.
    EXPECT_FLOAT_EQ(system->getFilter()->m_vElements[3].m_fQty, 400.f);
}

TEST_F(InventorySystemTest, TakeStockNeverGivesMoreThanTheSourceHeld) {
    InventorySystem source(100.f, 1, false), carrier(100.f, 1, false);
    source.getStock().add(30, kType);
    EXPECT_FLOAT_EQ(carrier.takeStockFrom(source, 100, kType), 30.f);
    EXPECT_FLOAT_EQ(carrier.getStock().getQuantity(kType), 30.f);
    EXPECT_FLOAT_EQ(source.getStock().getQuantity(kType), 0.f);

    // No room: the goods stay where they were.
    InventorySystem full(10.f, 1, false);
    full.getStock().add(10, 2);
    // The single slot is filled by type 2, so nothing moves and the carrier keeps its 30.
    EXPECT_FLOAT_EQ(full.takeStockFrom(carrier, 30, kType), 0.f);
    EXPECT_FLOAT_EQ(carrier.getStock().getQuantity(kType), 30.f);
}

TEST_F(InventorySystemTest, HouseFillsAtMostHalfASlotPerVisit) {
    auto types = std::make_shared<std::vector<int>>(std::vector<int>{kType});
    auto sizes = std::make_shared<std::vector<float>>(std::vector<float>{40});
    InventorySystem house(false, true, types, sizes);
    house.getStock().add(5, kType);
    InventorySystem market(100.f, 2, false), visitor(100.f, 2, false);
    market.getStock().add(100, kType);
    visitor.getStock().add(100, kType);
    // The house has room for 35, but a visit brings at most half the slot of 40, so 20: 5 + 20 =
    // 25. The same 20 leaves both the market and the visitor, whose stock mirrors the market's.
    EXPECT_TRUE(house.fillFromVisitor("Building_HousePoor", visitor, market));
    EXPECT_FLOAT_EQ(house.getStock().getQuantity(kType), 25.f);
    EXPECT_FLOAT_EQ(market.getStock().getQuantity(kType), 80.f);
    EXPECT_FLOAT_EQ(visitor.getStock().getQuantity(kType), 80.f);

    // A getter unloading at home fills what is missing.
    InventorySystem getter(100.f, 1, false);
    getter.getStock().add(100, kType);
    // No half-slot limit here: the missing 15 are taken at once, leaving the getter 100 - 15 = 85.
    EXPECT_TRUE(house.fillFrom("", getter));
    EXPECT_FLOAT_EQ(house.getStock().getQuantity(kType), 40.f);
    EXPECT_FLOAT_EQ(getter.getStock().getQuantity(kType), 85.f);
}

TEST_F(InventorySystemTest, VisitorCopyCannotCreateGoods) {
    auto types = std::make_shared<std::vector<int>>(std::vector<int>{kType});
    auto sizes = std::make_shared<std::vector<float>>(std::vector<float>{100});
    InventorySystem house(false, true, types, sizes);
    InventorySystem market(100.f, 1, false), visitor(100.f, 1, false);
    market.getStock().add(5, kType); // the building sold most of what its walker still shows
    visitor.getStock().add(100, kType);
    // Half the slot would allow 50 and the visitor shows 100, but the market's real stock of 5
    // sets the limit.
    house.fillFromVisitor("Building_Bakery", visitor, market);
    EXPECT_FLOAT_EQ(house.getStock().getQuantity(kType), 5.f);
    EXPECT_FLOAT_EQ(market.getStock().getQuantity(kType), 0.f);
}

TEST_F(InventorySystemTest, SaveLoadKeepsStockFilterAndGlobal) {
    auto system = store();
    system->setGlobal(true);
    system->getStock().add(150, kType);
    system->getIncoming().add(30, 2);
    system->setFilterElement(kType, 200, FilterMode::Keep);

    XMLDocument document;
    XMLElement* object = document.NewElement("object");
    document.InsertEndChild(object);
    system->save(document, object);

    // Built without slots or filter arguments: what is checked below comes from the saved element.
    InventorySystem loaded;
    loaded.load(document, object);
    EXPECT_TRUE(loaded.isGlobal());
    EXPECT_FLOAT_EQ(loaded.getStock().getQuantity(kType), 150.f);
    ASSERT_TRUE(loaded.getFilter());
    EXPECT_EQ(loaded.getFilter()->m_vElements[kType].m_iType, FilterMode::Keep);
    EXPECT_FLOAT_EQ(loaded.getFilter()->m_vElements[kType].m_fQty, 200.f);
    // Incoming and reserved start empty but keep slot i paired with the stock.
    EXPECT_EQ(loaded.getIncoming().getSlotCount(), 4u);
    EXPECT_EQ(loaded.getReserved().getSlotCount(), 4u);
    EXPECT_FLOAT_EQ(loaded.getIncoming().getQuantity(2), 0.f);
}

// A loaded object's transit inventories are its type's copies, reshaped in place: whatever
// they held comes out empty, slot i typed and sized as the stock's slot i.
TEST_F(InventorySystemTest, LoadingOverACopyEmptiesItsTransitSlotsInTheStocksShape) {
    const auto types = std::make_shared<std::vector<int>>(std::vector<int>{2, 5, 7});
    const auto sizes = std::make_shared<std::vector<float>>(std::vector<float>{100.f, 50.f, 25.f});
    for (const bool fixed : {true, false}) {
        SCOPED_TRACE(fixed ? "typed slots" : "free slots");
        const auto type = fixed ? std::make_unique<InventorySystem>(false, true, types, sizes)
                                : std::make_unique<InventorySystem>(40.f, 3, false);
        type->getStock().add(20, 5);
        XMLDocument document;
        XMLElement* object = document.NewElement("object");
        document.InsertEndChild(object);
        type->save(document, object);

        std::unique_ptr<InventorySystem> copy(type->clone());
        copy->getIncoming().add(30, 5);
        copy->getReserved().add(10, 5);
        // A size that matches neither shape, so the check below shows that sizes are reset along
        // with the contents.
        copy->getReserved().getSlot(2)->m_fSize = 999.f;
        copy->load(document, object);
        for (Inventory* transit : {&copy->getIncoming(), &copy->getReserved()}) {
            // Stops here on a wrong count, since the loop below indexes three slots.
            ASSERT_EQ(transit->getSlotCount(), 3u);
            EXPECT_EQ(transit->isFixedSlot(), fixed);
            for (size_t i = 0; i < 3; ++i) {
                // A typed slot keeps its type when emptied; a free slot goes back to -1, no type.
                EXPECT_EQ(transit->getSlot(i)->m_iType, fixed ? (*types)[i] : -1) << i;
                EXPECT_FLOAT_EQ(transit->getSlot(i)->m_fQty, 0.f) << i;
                EXPECT_FLOAT_EQ(transit->getSlot(i)->m_fSize, copy->getStock().getSlot(i)->m_fSize) << i;
            }
        }
        // The clone already held these 20: loading replaces the stock and does not add to it,
        // which would give 40.
        EXPECT_FLOAT_EQ(copy->getStock().getQuantity(5), 20.f);
    }
}

TEST_F(InventorySystemTest, CloneCopiesEverySlotAndOwnsItsFilter) {
    auto system = store();
    system->getStock().add(120, kType);
    std::unique_ptr<InventorySystem> copy(system->clone());
    EXPECT_FLOAT_EQ(copy->getStock().getQuantity(kType), 120.f);
    EXPECT_EQ(copy->getIncoming().getSlotCount(), 4u);
    copy->setFilterElement(kType, 10, FilterMode::Refuse);
    // The original still has the Accept its filter started with, so the two systems do not share
    // one filter.
    EXPECT_EQ(system->getFilter()->m_vElements[kType].m_iType, FilterMode::Accept);
}

TEST_F(InventorySystemTest, ReadsTheTwoScriptForms) {
    lua_State* L = luaL_newstate();
    // Runs a chunk and takes its returned value off the Lua stack.
    auto eval = [L](const char* code) {
        luaL_dostring(L, code);
        return LuaRef::pop(L);
    };
    {
        // Counted form: number of slots, size of a slot, filter or not. The filter's maximum is 3
        // x 100 = 300.
        std::unique_ptr<InventorySystem> counted(inventorySystemFromLua(eval("return {3, 100, true}")));
        ASSERT_TRUE(counted);
        EXPECT_EQ(counted->getStock().getSlotCount(), 3u);
        EXPECT_EQ(counted->getReserved().getSlotCount(), 3u);
        ASSERT_TRUE(counted->getFilter());
        EXPECT_FLOAT_EQ(counted->getFilter()->m_fMaxSize, 300.f);

        // Typed form: a list of types and a list of sizes, matched by position, so slot 1 holds
        // type 4 up to 80.
        std::unique_ptr<InventorySystem> typed(inventorySystemFromLua(eval("return {{0, 4}, {50, 80}, false}")));
        ASSERT_TRUE(typed);
        EXPECT_FALSE(typed->getFilter());
        EXPECT_TRUE(typed->getStock().isFixedSlot());
        EXPECT_EQ(typed->getStock().getSlot(1)->m_iType, 4);
        EXPECT_FLOAT_EQ(typed->getStock().getSlot(1)->m_fSize, 80.f);

        EXPECT_EQ(inventorySystemFromLua(eval("return nil")), nullptr);
        testing::internal::CaptureStderr();
        EXPECT_EQ(inventorySystemFromLua(eval("return {'a', 'b', true}")), nullptr);
        std::unique_ptr<InventorySystem> partial(inventorySystemFromLua(eval("return {2, 10}")));
        const std::string err = testing::internal::GetCapturedStderr();
        EXPECT_NE(err.find("INVENTORY is invalid"), std::string::npos);
        ASSERT_TRUE(partial); // reported, then read without a filter
        EXPECT_FALSE(partial->getFilter());
    }
    // Closed after the inner block, once the systems read from this state are destroyed.
    lua_close(L);
}
