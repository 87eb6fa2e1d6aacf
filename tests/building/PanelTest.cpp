/*
 * Compares the text of the building windows with what players should read, entry by entry. Each
 * test places a building by the road, sets its staff, stock, progress or date directly, and takes
 * the list of strings from fillInfoPanel, whose length and order depend on the kind of building.
 * Long pages are rebuilt from shared pieces of markup and compared whole, while smaller checks
 * search for one line. A page shows the state at the moment of the call, so it has to be fetched
 * again after every change.
 */
#include "WorkplaceTown.h"

#include "building/Farm.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "building/ResProdBuilding.h"
#include "building/Storage.h"
#include "building/UnitProdBuilding.h"
#include "scene/MoneyManager.h"
#include "script/TextLookup.h"
#include "support/ScopedGlobal.h"

namespace {
constexpr int kPotato = 0, kWheat = 1, kIron = 7, kSilk = 15, kOutfits = 16, kFlour = 20;

// These pieces are matched character for character, down to the uneven spaces around some equals
// signs, so a change of the window's markup has to be repeated here.
const std::string kHeading =
    "[vert-alignment='centre'][font='QRNVelmeRegular-14'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
const std::string kBody =
    "[vert-alignment='centre'][font='QRNVelmeRegular-12'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
const std::string kSeparator =
    "[colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:5'][image = 'GuiButton/BuildingWindow_Separation']";
const std::string kQuote = "[colour = 'FFB2A290'][padding='l:0 t:0 r:0 b:0'][font='QRNVelmeItalic-12']";
const std::string kClose =
    "[vert-alignment='centre'][font='QRNVelmeItalic-10'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']"
    "Right click to close";
// The three openings of a state line: full staff, work that is short of hands or out of season,
// and no work for want of hands.
const std::string kOk = "[colour='FFA9BA6A'][font='QRNVelmeRegular-14'][padding='l:0 t:0 r:0 b:0']";
const std::string kPartial = "[colour='FFE89A64'][font='QRNVelmeRegular-14'][padding='l:0 t:0 r:0 b:0']";
const std::string kBad = "[colour='FFEE7F72'][font='QRNVelmeRegular-14'][padding='l:0 t:0 r:0 b:0']";

// Builds the part that staffed pages share, from the employee count to the quote. Description and
// quote are looked up in the language now loaded, so it must be the one the page was made in. The
// separator is a parameter because the granary's page puts a line break after each one.
std::string staffBlock(const std::string& type, int workers, int nbWorkers, const std::string& state,
                       const std::string& separator = kSeparator) {
    return kHeading + "Employees [font='QRNVelmeRegular-14']" + std::to_string(workers) + "/" +
           std::to_string(nbWorkers) + "\n" + separator + state + "\n" + separator + kBody +
           getText("description", type) + "\n" + separator + kQuote + getText("quote", type) + "\n" + separator;
}

struct PanelTown : WorkplaceTown {
    PanelTown() { road({1, 6}, {26, 6}); }
};
} // namespace

TEST(Panels, TheTownHallPageGivesStaffWagesAndLabour) {
    PanelTown town;
    WorkingPlace* hall = WorkplaceTown::staff(town.place("Building_Townhall", {5, 5}));
    MoneyManager money(nullptr);
    money.moneyMPay = 10;
    money.moneyMPayVariance = {0.8f, 1.2f};
    money.payIndex = 0;
    // Restores the previous global at the end of the test; declared after money, it does so before
    // money is destroyed.
    const ScopedGlobal<MoneyManager*> treasury(g_moneyManager, &money);
    // With no unemployment the last line counts missing workers instead: 12 asked for less 5
    // employed gives 7.
    g_workplaceServices.percentUnemployment = [] { return 0.f; };
    g_workplaceServices.labourDemand = [](const std::string& pool) { return pool == "Workers" ? 12 : 0; };
    g_workplaceServices.employedWorkers = [] { return 5; };
    // The list is copied, so the calls further down cannot change what is checked here.
    const auto info = *hall->fillInfoPanel();
    ASSERT_EQ(info.size(), 9u);
    EXPECT_EQ(info[0], "Building_Townhall");
    EXPECT_EQ(info[1], "Townhall");
    EXPECT_EQ(info[3], "Townhall");
    EXPECT_EQ(info[4], "Town hall");
    EXPECT_EQ(info[5], std::to_string(hall->getIndex()));
    // The wage is the base pay times the factor of the current level: 10 x 0.8 = 8.0, the lower of
    // two levels and hence low wages.
    const std::string expected = staffBlock("Building_Townhall", 8, 8, kOk + "Fully staffed") +
                                 "[colour='FFC8B89C'][vert-alignment='bottom']Wages per worker and season\n" +
                                 "[colour='FFFFFFFF'][vert-alignment='top'][window = 'Button_Minus']  [colour = "
                                 "'FFD49A3C'][vert-alignment='bottom']"
                                 "8.0 [colour='FFFFFFFF'][image = 'GuiButton/moneyBuilding']  "
                                 "[colour='FFFFFFFF'][vert-alignment='top'][window = "
                                 "'Button_Plus']\n" +
                                 "[colour='FFEE7F72']Low wages" + kSeparator + "\n" +
                                 "[colour='FFC8B89C']7 workers missing";
    EXPECT_EQ(info[6], expected);
    EXPECT_EQ(info[7], kClose);
    EXPECT_EQ(info[8], "true");
    // The share is cut, not rounded: 12.7 reads as 12 %.
    g_workplaceServices.percentUnemployment = [] { return 12.7f; };
    const std::string withUnemployment = (*hall->fillInfoPanel())[6];
    // The last line is found by searching backwards for its colour tag, which also occurs earlier
    // in the page.
    EXPECT_EQ(withUnemployment.substr(withUnemployment.rfind("[colour='FFC8B89C']")),
              "[colour='FFC8B89C']Unemployment : 12 %");
    // More people employed than jobs counted (a stale count) is no shortage below zero.
    g_workplaceServices.percentUnemployment = [] { return 0.f; };
    // 12 jobs less 14 employed would be -2, and the line must stop at 0.
    g_workplaceServices.employedWorkers = [] { return 14; };
    const std::string noShortage = (*hall->fillInfoPanel())[6];
    EXPECT_EQ(noShortage.substr(noShortage.rfind("[colour='FFC8B89C']")), "[colour='FFC8B89C']0 workers missing");
    // The counted word agrees with the number of missing workers, in French too.
    const struct {
        const char* language;
        int employed;
        const char* line;
    } shortages[] = {{"English", 11, "1 worker missing"},
                     {"English", 10, "2 workers missing"},
                     {"French", 11, "1 ouvrier manquant"},
                     {"French", 10, "2 ouvriers manquants"}};
    for (const auto& c : shortages) {
        town.lua().initGame(c.language);
        g_workplaceServices.employedWorkers = [&c] { return c.employed; };
        const std::string page = (*hall->fillInfoPanel())[6];
        EXPECT_EQ(page.substr(page.rfind("[colour='FFC8B89C']")), std::string("[colour='FFC8B89C']") + c.line)
            << c.language;
    }
    // The loop ends in French, so the language is set back before anything else is read.
    town.lua().initGame("English");
    // Any other plain workplace answers the two-entry list.
    EXPECT_EQ(town.place("Building_ArtistWorkshop", {12, 5})->fillInfoPanel()->size(), 2u);
}

// The pay word follows the level's place in the data's list, however long the list.
TEST(Panels, ThePayWordGoesFromLowToHighOverThePayLevelsOfTheData) {
    PanelTown town;
    WorkingPlace* hall = WorkplaceTown::staff(town.place("Building_Townhall", {5, 5}));
    MoneyManager money(nullptr);
    const ScopedGlobal<MoneyManager*> treasury(g_moneyManager, &money);
    const std::string low = "[colour='FFEE7F72']Low wages", fair = "[colour='FFE89A64']Fair wages",
                      high = "[colour='FFA9BA6A']High wages";
    // The first level is low, the last high and all between fair, so four levels give fair twice.
    // A list of one has neither end and reads fair.
    const struct {
        size_t levels;
        std::vector<std::string> words; // by pay level
    } cases[] = {{2, {low, high}}, {3, {low, fair, high}}, {4, {low, fair, fair, high}}, {1, {fair}}};
    // Cuts out the text between the plus button and the separator after it. The second search has
    // to begin at start, because the page has separators further up too.
    const auto payLine = [&] {
        const std::string page = (*hall->fillInfoPanel())[6];
        const size_t start = page.find("'Button_Plus']\n") + std::string("'Button_Plus']\n").size();
        return page.substr(start, page.find(kSeparator, start) - start);
    };
    for (const auto& c : cases) {
        // All factors are 1, so the word can only come from the level's position and not from the
        // size of the pay.
        money.moneyMPayVariance.assign(c.levels, 1.f);
        for (size_t level = 0; level < c.levels; ++level) {
            money.payIndex = int(level);
            EXPECT_EQ(payLine(), c.words[level]) << level << " of " << c.levels;
        }
        // A level the list does not hold has no word.
        money.payIndex = int(c.levels);
        EXPECT_EQ(payLine(), "") << c.levels;
    }
}

TEST(Panels, TheRunningStateFollowsTheActiveShare) {
    PanelTown town;
    WorkingPlace* hall = WorkplaceTown::staff(town.place("Building_Townhall", {5, 5}));
    // Short of hands, the window says what stops with the work.
    const std::string kHallIdle = "no taxes come in and the statistics stay closed";
    // nbWorkers 8, minWorkerToBeActive 50 %.
    const std::pair<int, std::string> cases[] = {{8, kOk + "Fully staffed"},
                                                 {4, kPartial + "Working, short of hands"},
                                                 {3, kBad + "Too few hands to work: " + kHallIdle},
                                                 {0, kBad + "No workers: " + kHallIdle}};
    for (const auto& [workers, line] : cases) {
        hall->setWorkers(workers);
        EXPECT_EQ(hall->runningState(), line) << workers;
    }
}

TEST(Panels, TheProductionPageListsStockProgressAndMissingInputs) {
    PanelTown town;
    auto* mill = town.placeAs<ResProdBuilding>("Building_Windmill", {5, 5});
    WorkplaceTown::staff(mill, 2);
    mill->setProgress(45.f);
    mill->getInventorySystem()->getStock().add(120.f, kWheat);
    mill->getInventorySystem()->getStock().add(100.f, kFlour);
    const auto info = *mill->fillInfoPanel();
    // Stops the test before the entries up to the thirteenth are read.
    ASSERT_EQ(info.size(), 13u);
    EXPECT_EQ(info[1], "Production");
    EXPECT_EQ(info[2], "Mill");
    const std::string icon0 =
        "[colour='FFFFFFFF'][padding='l:2 t:0 r:2 b:0'][window = 'Image_ResNeed0'] [vert-alignment='centre']"
        "[font='QRNVelmeItalic-14'][colour='FFC8B89C'][padding='l:2 t:0 r:2 b:0']";
    const std::string product =
        "[colour='FFFFFFFF'][padding='l:2 t:0 r:2 b:0'][window = 'Image_ResProd0'][vert-alignment='centre']"
        "[font='QRNVelmeItalic-14'][colour='FFC8B89C'][padding='l:2 t:0 r:2 b:0']";
    // Each stock line reads the amount over that good's own room, 400 for the wheat and 200 for
    // the flour.
    const std::string expected = staffBlock("Building_Windmill", 2, 3, kPartial + "Working, short of hands") +
                                 "[colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:5'][window='Decoration_ProgressBar']" +
                                 kSeparator + kHeading + "Stock\n" + kBody + "Raw materials\n" + icon0 + "120/400\n" +
                                 "\n" + kBody + "Production\n" + product + "100/200  ";
    EXPECT_EQ(info[4], expected);
    // The mill needs 200 wheat a cycle and holds 120; its flour has no bakery nor warehouse to go to.
    const std::string warning =
        "[vert-alignment='centre'][font='QRNVelmeItalic-12'][colour='FFEE7F72'][padding='l:0 t:0 r:0 b:0']";
    // Both warnings share one entry, each closed by a separator, and the closing hint comes after
    // them.
    EXPECT_EQ(info[5], warning + "Wheat missing" + kSeparator + warning +
                           "Flour waits here, nowhere to go: build a Warehouse" + kSeparator + kClose);
    // The bar is given a share of one, not a percentage: 45 / 100, written with the six decimals
    // of std::to_string.
    EXPECT_EQ(info[6], "0.450000");
    EXPECT_EQ(info[7], "true");
    EXPECT_EQ(info[8], "true");
    // Three places are kept for input names, empty where the mill has no such input, and the
    // product always follows in the fourth.
    EXPECT_EQ(std::vector<std::string>(info.begin() + 9, info.end()),
              (std::vector<std::string>{"Wheat", "", "", "Flour"}));
}

// A producer's inputs keep to their own slots: the tailor's silk deliveries leave the outfits
// their room through a whole cycle and after a carrier has taken them, and each good's line
// always reads its stock over its own room.
TEST(Panels, AProducersInputsLeaveRoomForItsProduct) {
    PanelTown town;
    // Both pieces begin at the window tag and leave out the colour and padding before it, as they
    // are searched for within the page and not compared with all of it.
    const std::string icon0 =
        "[window = 'Image_ResNeed0'] [vert-alignment='centre']"
        "[font='QRNVelmeItalic-14'][colour='FFC8B89C'][padding='l:2 t:0 r:2 b:0']";
    const std::string product =
        "[window = 'Image_ResProd0'][vert-alignment='centre']"
        "[font='QRNVelmeItalic-14'][colour='FFC8B89C'][padding='l:2 t:0 r:2 b:0']";
    auto* hardware = town.placeAs<ResProdBuilding>("Building_Hardware", {12, 5});
    const std::string empty = (*hardware->fillInfoPanel())[4];
    EXPECT_NE(empty.find(icon0 + "0/400\n"), std::string::npos) << empty;
    EXPECT_NE(empty.find(product + "0/200  "), std::string::npos) << empty;
    // An empty workshop must take a full 400 of its input, with the product's 200 not counted
    // against it.
    EXPECT_TRUE(hardware->getInventorySystem()->canReceive(400.f, kIron));

    auto* tailor = town.placeAs<ResProdBuilding>("Building_Tailor", {5, 5});
    WorkplaceTown::staff(tailor);
    Inventory& stock = tailor->getInventorySystem()->getStock();
    // add returns what found no room: 700 offered to a slot of 400 leaves 300.
    EXPECT_FLOAT_EQ(stock.add(700.f, kSilk), 300.f);
    const auto page = [&] { return (*tailor->fillInfoPanel())[4]; };
    // The icon before the figures and the break or spaces after them fix both ends, so 0/200
    // cannot be found inside 100/200.
    const auto reads = [&](const std::string& silk, const std::string& outfits) {
        const std::string text = page();
        EXPECT_NE(text.find(icon0 + silk + "\n"), std::string::npos) << text;
        EXPECT_NE(text.find(product + outfits + "  "), std::string::npos) << text;
    };
    reads("400/400", "0/200");
    // Just past 100, so that the cycle counts as complete. Finishing it turns 100 silk into 100
    // outfits: 400 falls to 300 and 0 rises to 100.
    tailor->setProgress(100.001f);
    ASSERT_TRUE(tailor->onProductionDone());
    reads("300/400", "100/200");
    // A return of zero means the whole 100 could be taken. The silk line must stay at 300/400, as
    // the freed room belongs to the outfits alone.
    EXPECT_FLOAT_EQ(stock.remove(100.f, kOutfits), 0.f);
    reads("300/400", "0/200");
}

// Each service's page names its own walker, at home and then out in the streets.
TEST(Panels, AServiceNamesItsOwnWalker) {
    PanelTown town;
    const std::pair<const char*, const char*> services[] = {{"Building_Taxman", "Tax collector"},
                                                            {"Building_Well", "Water carrier"},
                                                            {"Building_Maintenance", "Architect"}};
    int x = 3;
    for (const auto& [type, walker] : services) {
        SCOPED_TRACE(type);
        auto* service = town.placeAs<UnitProdBuilding>(type, {x, 5});
        // Steps along the road, placing the three services at columns 3, 8 and 13.
        x += 5;
        ASSERT_NE(service, nullptr);
        const auto page = [&] { return (*service->fillInfoPanel())[4]; };
        EXPECT_NE(page().find(std::string(walker) + ": at home."), std::string::npos) << page();
        // Called directly, this sends the walker out without waiting for days of work, and the
        // next page must already say so.
        ASSERT_TRUE(service->onProductionDone());
        EXPECT_NE(page().find(std::string(walker) + ": out in the streets."), std::string::npos) << page();
    }
}

TEST(Panels, TheFarmPageShowsItsSeason) {
    PanelTown town;
    auto* farm = town.placeAs<Farm>("Building_FarmPotatoe", {5, 5});
    // Taken before the date is changed: the check for missing workers below relies on the town's
    // starting date lying between sowing and harvest.
    const std::string page = (*farm->fillInfoPanel())[4];
    EXPECT_NE(page.find("[colour='FFC8B89C']Sowing: [colour='FFB2AA97']1 March[colour='FFC8B89C']\n"
                        "Harvest: [colour='FFB2AA97']1 August[colour='FFC8B89C']\n"),
              std::string::npos);
    EXPECT_EQ((*farm->fillInfoPanel())[9], "Potato");
    // In its season an unstaffed farm lacks workers; out of it, it offers no work and says so.
    EXPECT_NE(page.find(kBad + "No workers: nothing is sown or harvested\n"), std::string::npos);
    // 1 January is before the sowing of 1 March, so the same unstaffed farm must now give the
    // season as its reason and not the lack of workers.
    town.setDate(1, 1);
    EXPECT_NE((*farm->fillInfoPanel())[4].find(kPartial + "Out of season: no work until sowing\n"), std::string::npos);
}

TEST(Panels, TheWarehousePageHasOneRowPerResourceOfItsKind) {
    PanelTown town;
    auto* granary = town.placeAs<Storage>("Building_Granary", {5, 5});
    WorkplaceTown::staff(granary);
    granary->getInventorySystem()->getStock().add(120.f, kPotato);
    // The row for this good is its name, the stock held, then the last argument and the limit set
    // here, hence Potato_120_3_400.
    granary->getInventorySystem()->setFilterElement(kPotato, 400.f, 3);
    const auto info = *granary->fillInfoPanel();
    EXPECT_EQ(info[1], "Warehouse");
    EXPECT_EQ(info[2], "Granary");
    EXPECT_EQ(info[5], "Potato_120_3_400");
    EXPECT_EQ(info.back(), "true");
    // One row per granary resource: potatoes, wheat, barley, pumpkins, bread, fish.
    EXPECT_EQ(info.size(), 5u + 6u + 1u);
    // The granary holds 800 in 8 slots, 100 to a slot, so 120 potatoes take up 2 slots and leave
    // room for 680. The limit of 400 set on potatoes does not lower that figure. The separator
    // passed to staffBlock carries the extra line break of this page.
    const std::string page =
        "[colour='FFFFFFFF'][padding='l:0 t:0 r:0 b:5'][window = 'Decoration_DisableBuilding']\n" +
        staffBlock("Building_Granary", 6, 6, kOk + "Fully staffed", kSeparator + "\n") +
        "[colour='FFC8B89C'][font='QRNVelmeRegular-10'][padding='l:0 t:7 r:0 b:0']" +
        "[colour='FFC8B89C']Stock [colour='FFEE7F72']120[colour='FFC8B89C'] in 2/8 slots"
        "[colour='FFC8B89C'][font='QRNVelmeRegular-10'][padding='l:0 t:7 r:0 b:0'][colour='FFEE7F72']"
        ", room for 680" +
        "[colour='FFC8B89C'] \n\n" +
        "[colour='FFFFFFFF'][padding='l:0 t:-8 r:0 b:5'][image = 'GuiButton/BuildingWindow_Separation']\n" +
        "[colour='FFFFFFFF'][padding='l:0 t:-10 r:0 b:5'][window = 'RessourcesTableHeader']\n";
    EXPECT_EQ(info[4], page);
}
