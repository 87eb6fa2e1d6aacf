/*
 * Checks how an inventory spreads quantities over its sized, typed slots, and how resource filters
 * are built, cloned and loaded. Most inventory tests lay out slots by hand, make one or more
 * calls, then compare the whole slot list or the sums per type; type -1 marks a free slot. Sharing
 * tests let one inventory refer to another's slots, which must be detached again before their
 * owner goes. Tests of the held-kinds mask, of filters and of saving run with a fixed global list
 * of resource names, since valid types and the number of filter elements depend on its length.
 */
#include "inventory/Filter.h"
#include "inventory/Inventory.h"
#include "inventory/Slot.h"
#include "script/ScriptReaders.h"

#include "util/SaveFields.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <cstdint>
#include <memory>
#include <tuple>
#include <vector>

using namespace tinyxml2;

namespace {
using SlotValues = std::tuple<int, float, float>; // type, size, qty

// Flattens the slots in order, so one comparison covers position, type, size and quantity; the
// floats are compared exactly.
std::vector<SlotValues> slotsOf(const Inventory& inventory) {
    std::vector<SlotValues> values;
    for (const Slot* s : inventory.getSlots()) values.emplace_back(s->m_iType, s->m_fSize, s->m_fQty);
    return values;
}

// The tuples read type, size, quantity, while addSlot takes the quantity before the size. Swapping
// them here would silently turn {3, 100, 80} into a slot of size 80 holding 100.
void fill(Inventory& inventory, const std::vector<SlotValues>& slots) {
    for (const auto& [type, size, qty] : slots) inventory.addSlot(type, qty, size);
}

// Swaps the global resource names for twenty entries, so types 0 to 19 exist whatever ran before,
// and puts the old list back afterwards so that other tests are not affected.
class ResourceNames : public ::testing::Test {
protected:
    void SetUp() override {
        m_vSaved = g_resourceNames;
        g_resourceNames.assign(20, "Res");
    }
    void TearDown() override { g_resourceNames = m_vSaved; }
    std::vector<std::string> m_vSaved;
};
} // namespace

TEST(Inventory, AddTopsUpTypedSlotsThenClaimsFreeOnes) {
    Inventory inventory;
    fill(inventory, {{3, 100, 80}, {-1, 100, 0}, {-1, 100, 0}});
    // The 150 go 20 into the slot already typed 3, 100 into the first free slot and 30 into the
    // second; 0 means nothing was left over.
    EXPECT_EQ(inventory.add(150, 3), 0.f);
    EXPECT_EQ(slotsOf(inventory), (std::vector<SlotValues>{{3, 100, 100}, {3, 100, 100}, {3, 100, 30}}));
}

TEST(Inventory, AddThatDoesNotFitReturnsTheRest) {
    Inventory inventory;
    fill(inventory, {{3, 100, 90}, {5, 100, 0}});
    // Only 10 of the 40 fit. The empty slot of type 5 keeps its type and is not claimed for type
    // 3, so 30 come back.
    EXPECT_FLOAT_EQ(inventory.add(40, 3), 30.f);
    EXPECT_FLOAT_EQ(inventory.getQuantity(3), 100.f);
    EXPECT_FLOAT_EQ(inventory.add(25, 7), 25.f); // no slot of the type, no free slot
    EXPECT_EQ(inventory.getQuantity(7), 0.f);
}

TEST(Inventory, AddToFreeSlotClaimsOneSlotPerCall) {
    Inventory inventory(100.f, 2);
    // Unlike add, this stops after one slot: 100 of the 150 go in and 50 are returned, although a
    // second slot is still free.
    EXPECT_FLOAT_EQ(inventory.addToFreeSlot(150, 2), 50.f);
    EXPECT_EQ(slotsOf(inventory), (std::vector<SlotValues>{{2, 100, 100}, {-1, 100, 0}}));
}

TEST(Inventory, RemoveTakesFromTheBack) {
    struct Case {
        bool fixedSlot;
        std::vector<SlotValues> slots;
        float amount, notFound;
        std::vector<SlotValues> after;
    };
    // Removing 130 empties the last slot of its 50 and takes 80 from the first, leaving 20. An
    // emptied slot becomes free (-1) unless slots are fixed, when it keeps its type. Asking for
    // more than is held returns the shortfall: 70 from 50 gives 20. In the last case the slot of
    // type 4 at the back is passed over.
    const Case cases[] = {
        {false, {{3, 100, 100}, {3, 100, 50}}, 130, 0, {{3, 100, 20}, {-1, 100, 0}}},
        {true, {{3, 100, 100}, {3, 100, 50}}, 130, 0, {{3, 100, 20}, {3, 100, 0}}},
        {false, {{3, 100, 50}}, 70, 20, {{-1, 100, 0}}},
        {false, {{3, 100, 40}, {3, 100, 30}}, 30, 0, {{3, 100, 40}, {-1, 100, 0}}},
        {false, {{3, 100, 40}, {4, 100, 30}}, 10, 0, {{3, 100, 30}, {4, 100, 30}}},
    };
    for (const Case& c : cases) {
        Inventory inventory;
        inventory.setFixedSlot(c.fixedSlot);
        fill(inventory, c.slots);
        EXPECT_FLOAT_EQ(inventory.remove(c.amount, 3), c.notFound);
        EXPECT_EQ(slotsOf(inventory), c.after) << "removing " << c.amount;
    }
}

TEST(Inventory, QueriesSumOverTheSlots) {
    Inventory inventory;
    fill(inventory, {{3, 100, 60}, {-1, 50, 0}, {4, 80, 10}, {3, 100, 5}});
    EXPECT_FLOAT_EQ(inventory.getQuantity(3), 65.f);
    // A free slot counts towards the capacity of a type, a slot of another type does not: 100 + 50
    // + 100 = 250. Free space is that less the 65 held.
    EXPECT_FLOAT_EQ(inventory.getCapacity(3), 250.f);
    EXPECT_FLOAT_EQ(inventory.getFreeSpace(3), 185.f);
    EXPECT_TRUE(inventory.hasFreeSlot());
}

TEST(Inventory, TypedConstructorBuildsTheCommonLengthOfItsLists) {
    auto types = std::make_shared<std::vector<int>>(std::vector<int>{0, 4, 6});
    auto sizes = std::make_shared<std::vector<float>>(std::vector<float>{50, 80});
    // Capturing has to begin before the constructor runs, because the message about the differing
    // list lengths is written during construction. Of three types and two sizes, only the first
    // two pairs become slots.
    testing::internal::CaptureStderr();
    Inventory inventory(true, types, sizes);
    EXPECT_NE(testing::internal::GetCapturedStderr().find("Object inventory are not the same"), std::string::npos);
    EXPECT_EQ(slotsOf(inventory), (std::vector<SlotValues>{{0, 50, 0}, {4, 80, 0}}));
    EXPECT_TRUE(inventory.isFixedSlot());
}

TEST(Inventory, UnloadAndRefillMoveOnlyWhatFits) {
    Inventory carrier, store;
    fill(carrier, {{3, 100, 70}, {5, 100, 40}});
    fill(store, {{3, 100, 50}});
    // The result is what stayed behind, not what moved: the store has room for 50 of the 70 of
    // type 3 and no slot for type 5, so 20 + 40 = 60.
    EXPECT_FLOAT_EQ(store.unloadFrom(carrier), 60.f);
    EXPECT_FLOAT_EQ(store.getQuantity(3), 100.f);
    // What finds no room stays with the source: nothing vanishes.
    EXPECT_FLOAT_EQ(carrier.getQuantity(3), 20.f);
    EXPECT_FLOAT_EQ(carrier.getQuantity(5), 40.f);

    Inventory caravan;
    fill(caravan, {{3, 100, 10}, {5, 30, 0}});
    Inventory city;
    fill(city, {{3, 100, 60}, {5, 100, 50}});
    // Type 3 has room for 90 and takes all 60 of the city's; type 5 has room for 30 and leaves 20
    // of the 50.
    EXPECT_TRUE(caravan.refillFrom(city)); // the city keeps 20 of type 5
    EXPECT_EQ(slotsOf(caravan), (std::vector<SlotValues>{{3, 100, 70}, {5, 30, 30}}));
    EXPECT_FLOAT_EQ(city.getQuantity(3), 0.f);
    EXPECT_FLOAT_EQ(city.getQuantity(5), 20.f);
    city.remove(20, 5);
    // With the city emptied the call reports false, even though the caravan still has room for 30
    // of type 3.
    EXPECT_FALSE(caravan.refillFrom(city));
}

TEST(Inventory, CityWideStockSeesLiveSlotsWithoutOwningThem) {
    Inventory global;
    {
        Inventory store(100.f, 2);
        // Appending shares the slots instead of copying them, so the 130 added to the store
        // afterwards show up in the global sum.
        global.append(store);
        store.add(130, 3);
        EXPECT_FLOAT_EQ(global.getQuantity(3), 130.f);
        global.remove(30, 3); // a transfer through the city-wide stock changes the store
        EXPECT_FLOAT_EQ(store.getQuantity(3), 100.f);
        // The shared slots must be taken out before the store leaves its scope, or the global
        // inventory would be left pointing at freed slots.
        global.removeSlotsOf(store);
        EXPECT_EQ(global.getSlotCount(), 0u);
    } // the store frees its own slots; the city-wide stock must not free them again
    Inventory other(10.f, 1);
    global.append(other);
    EXPECT_TRUE(global.isBorrowed(other.getSlot(0)));
    // Locals are destroyed in reverse order, so other goes before global and has to be detached
    // first.
    global.removeSlotsOf(other);
}

// An inventory's slots come from its own block (made with it or copied into it empty) or are
// added one by one; either way they are its own, apart from the original's.
TEST(Inventory, CopiesOwnTheirSlotsHoweverTheyWereMade) {
    Inventory original(50.f, 2);
    original.add(70, 3);
    Inventory copy;
    original.copyTo(copy);
    copy.addSlot(4, 5.f, 10.f);
    // The slot count grows from 2 to 3 to 5, and type 3 is now held twice over: 70 + 70 = 140.
    original.copyTo(copy); // into a non-empty inventory: appended one by one
    ASSERT_EQ(copy.getSlotCount(), 5u);
    EXPECT_FLOAT_EQ(copy.getQuantity(3), 140.f);
    EXPECT_FLOAT_EQ(copy.getQuantity(4), 5.f);
    EXPECT_FLOAT_EQ(copy.remove(100, 3), 0.f);
    EXPECT_FLOAT_EQ(original.getQuantity(3), 70.f);
    // The clone is taken with 40 of type 3 left. Emptying the copy afterwards must not change it,
    // which shows that the two share no slots.
    std::unique_ptr<Inventory> clone(copy.clone());
    copy.remove(40, 3);
    EXPECT_FLOAT_EQ(clone->getQuantity(3), 40.f);
    EXPECT_EQ(clone->getSlotCount(), 5u);
}

// A house's day trusts a clear bit to mean that none of the kind is left: the bits may say
// more than is held, never less.
TEST_F(ResourceNames, MayHoldNamesEveryKindItHoldsAndForgetsAnEmptiedOne) {
    // The one is widened to 64 bits before the shift, to match the mask; the expression is valid
    // for types 0 to 63 only.
    const auto bit = [](int type) { return std::uint64_t(1) << type; };
    // A house's stock: a slot kept for each kind.
    Inventory house(true, std::make_shared<std::vector<int>>(std::vector<int>{3, 5}),
                    std::make_shared<std::vector<float>>(std::vector<float>{100.f, 100.f}));
    // Slots that have a type but hold nothing set no bit: the mask follows quantities, not slot
    // types.
    EXPECT_EQ(house.mayHold(), 0u);
    house.add(20, 5);
    EXPECT_EQ(house.mayHold(), bit(5));
    house.remove(20, 5);
    EXPECT_EQ(house.mayHold(), 0u);

    // Three slots are just enough: type 3 fills one and half of another, and type 5 claims the
    // third.
    Inventory inventory(100.f, 3);
    inventory.add(150, 3); // a free slot claimed, then another
    inventory.addToFreeSlot(10, 5);
    EXPECT_EQ(inventory.mayHold(), bit(3) | bit(5));
    inventory.remove(60, 3); // some left
    EXPECT_EQ(inventory.mayHold(), bit(3) | bit(5));
    inventory.remove(10, 5); // the last of a kind goes
    EXPECT_EQ(inventory.mayHold(), bit(3));
    // Type 70 has no bit in a 64-bit mask, so the mask gives up naming kinds. Once that slot is
    // emptied, it must become exact again.
    inventory.addSlot(70, 1.f, 10.f); // a kind past the bits: anything
    EXPECT_EQ(inventory.mayHold(), Inventory::kMayHoldAnything);
    inventory.remove(1, 70);
    EXPECT_EQ(inventory.mayHold(), bit(3));

    // Copies, loads and direct writes counted again.
    Inventory copy;
    inventory.copyTo(copy);
    EXPECT_EQ(copy.mayHold(), bit(3));
    // Writing to a slot's fields bypasses the inventory's bookkeeping, so recountHeld has to
    // follow before the mask can be relied on.
    copy.getSlot(2)->m_iType = 6;
    copy.getSlot(2)->m_fQty = 4.f;
    copy.recountHeld();
    EXPECT_EQ(copy.mayHold(), bit(3) | bit(6));
    XMLDocument document;
    XMLElement* root = document.NewElement("root");
    document.InsertEndChild(root);
    copy.save(document, root);
    Inventory loaded;
    loaded.load(document, root);
    EXPECT_EQ(loaded.mayHold(), bit(3) | bit(6));

    // Slots shared with the city-wide stock change behind their owner's back.
    Inventory store(100.f, 1), global;
    global.append(store);
    // After the append either inventory can change the slots without the other noticing, so both
    // must answer that they may hold anything.
    EXPECT_EQ(store.mayHold(), Inventory::kMayHoldAnything);
    EXPECT_EQ(global.mayHold(), Inventory::kMayHoldAnything);
    global.removeSlotsOf(store);
}

TEST_F(ResourceNames, FilterHasOneElementPerResourceAndClonesCut) {
    Filter filter(500.f);
    ASSERT_EQ(filter.m_vElements.size(), 20u);
    EXPECT_EQ(filter.m_vElements[7].m_iType, 0);
    EXPECT_FLOAT_EQ(filter.m_vElements[7].m_fQty, 500.f);
    // The 800 written here exceeds the filter's maximum of 500. The clone keeps the mode but cuts
    // the quantity to 500.
    filter.m_vElements[2] = FilterEl(FilterMode::Request, 800.f);
    auto copy = filter.clone();
    EXPECT_EQ(copy->m_vElements[2].m_iType, FilterMode::Request);
    EXPECT_FLOAT_EQ(copy->m_vElements[2].m_fQty, 500.f);
}

TEST_F(ResourceNames, InventorySaveRoundTrips) {
    Inventory inventory;
    inventory.setFixedSlot(true);
    // Covers a partly filled, a free and a full slot. The quantity 12.5 has an exact binary form,
    // so it can be compared exactly after passing through text.
    fill(inventory, {{3, 100, 12.5f}, {-1, 50, 0}, {7, 80, 80}});
    XMLDocument document;
    XMLElement* root = document.NewElement("root");
    document.InsertEndChild(root);
    inventory.save(document, root);

    Inventory loaded(10.f, 1); // a slot that the save overwrites, two appended
    loaded.load(document, root);
    EXPECT_EQ(slotsOf(loaded), slotsOf(inventory));
    EXPECT_TRUE(loaded.isFixedSlot());
}

TEST_F(ResourceNames, LoadReadsSlotsAndRefusesValuesOutsideTheirRange) {
    XMLDocument document;
    document.Parse(
        "<root><inventory fixedSlot=\"0\"><slots><slot type=\"3\" qty=\"10\" size=\"30\"/>"
        "<slot type=\"-1\" qty=\"0\" size=\"100\"/></slots></inventory></root>");
    Inventory loaded;
    loaded.load(document, document.FirstChildElement("root"));
    // Slots beyond the inventory's own are appended.
    EXPECT_EQ(slotsOf(loaded), (std::vector<SlotValues>{{3, 30, 10}, {-1, 100, 0}}));

    // Each bad slot names what is wrong with it.
    const std::pair<const char*, const char*> refused[] = {
        {"<slot type=\"1\" qty=\"40\" size=\"30\"/>", "holds more than its size"},
        {"<slot type=\"57\" qty=\"10\" size=\"100\"/>", "type 57 is not a resource"},
        {"<slot type=\"-4\" qty=\"1\" size=\"10\"/>", "attribute \"type\" = \"-4\" lies outside \u2265 -1"},
        {"<slot type=\"-1\" qty=\"1\" size=\"10\"/>", "holds a quantity of no resource"},
        {"<slot type=\"2\" qty=\"nan\" size=\"10\"/>", "attribute \"qty\" = \"nan\" is not a number"},
        {"<slot type=\"2\" size=\"10\"/>", "has no attribute \"qty\""},
    };
    for (const auto& [slot, why] : refused) {
        XMLDocument bad;
        // Requires the XML itself to be well formed, so that a refusal below comes from reading
        // the slot and not from the parser.
        ASSERT_EQ(
            bad.Parse((std::string("<root><inventory fixedSlot=\"0\"><slots>") + slot + "</slots></inventory></root>")
                          .c_str()),
            XML_SUCCESS);
        Inventory inventory;
        // The exception is caught by hand because its message matters too: each case must fail for
        // its own reason, not merely fail.
        try {
            inventory.load(bad, bad.FirstChildElement("root"));
            ADD_FAILURE() << slot << " was taken";
        } catch (const SaveError& error) {
            EXPECT_NE(std::string(error.what()).find(std::string("<slot> ") + why), std::string::npos) << error.what();
        }
    }
}

TEST_F(ResourceNames, FilterLoadReadsElementsInOrderAndRefusesBadModes) {
    const size_t resources = g_resourceNames.size();
    // Builds a list from the given first part plus one plain element for each remaining resource.
    // With twenty resources, one element in front gives a complete list, an empty string gives 19
    // and two elements give 21.
    const auto filters = [&](const std::string& first) {
        std::string text = "<filters maxSize=\"300\">" + first;
        for (size_t i = 1; i < resources; ++i) text += "<filterEl type=\"0\" qty=\"5\"/>";
        return text + "</filters>";
    };
    XMLDocument document;
    document.Parse(filters("<filterEl type=\"3\" qty=\"120\"/>").c_str());
    Filter filter(500.f);
    filter.load(document, document.FirstChildElement("filters"));
    // The maximum in the document replaces the 500 given to the constructor.
    EXPECT_FLOAT_EQ(filter.m_fMaxSize, 300.f);
    EXPECT_EQ(filter.m_vElements[0].m_iType, FilterMode::Request);
    EXPECT_FLOAT_EQ(filter.m_vElements[0].m_fQty, 120.f);
    EXPECT_FLOAT_EQ(filter.m_vElements[1].m_fQty, 5.f);

    // A mode that is none, and a list that does not have one element per resource.
    for (const std::string& bad : {filters("<filterEl type=\"9\" qty=\"5\"/>"), filters(""),
                                   filters("<filterEl type=\"0\" qty=\"5\"/><filterEl type=\"0\" qty=\"5\"/>")}) {
        XMLDocument edited;
        edited.Parse(bad.c_str());
        Filter other(500.f);
        EXPECT_THROW(other.load(edited, edited.FirstChildElement("filters")), SaveError) << bad;
    }
}
