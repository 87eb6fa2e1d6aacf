// Every shipped layout, in English and in French, at 1280x720 and 1024x768: its texts fit
// their windows, its windows lie on the screen, and every window a player opens in play -
// filled from a running city - closes again by a button or Escape. With $GEARHAVEN_SHOT_DIR
// set, every window opened is shot as <window>-<language>-<resolution>.png.
#include "GuiTestSupport.h"
#include "MapPixels.h"
#include "ContrastCheck.h"
#include "LayoutCheck.h"
#include "support/FreeLand.h"

#include "app/ButtonStateManager.h"
#include "app/SaveGame.h"
#include "app/Settings.h"
#include "gui/TopbarManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatTab.h"
#include "gui/windows/BuildingWindow.h"
#include "gui/windows/CommerceBuildingWindow.h"
#include "gui/windows/RequestWindowManager.h"
#include "gui/windows/RoadWindowManager.h"
#include "gui/windows/TradeWindowManager.h"
#include "gui/BotbarManager.h"
#include "gui/RebellionWindowManager.h"
#include "gui/TutorialWindowManager.h"
#include "gui/WinWindowManager.h"
#include "gui/menus/ConfirmWindowManager.h"
#include "gui/menus/CreditWindowManager.h"
#include "gui/menus/MissionInformationsWindow.h"
#include "gui/menus/MissionSelectionWindowManager.h"
#include "gui/menus/OptionMenuManager.h"
#include "gui/menus/SaveInGameWindowManager.h"
#include "scene/InhabitantManager.h"
#include "object/Gauge.h"
#include "object/House.h"
#include "scene/MoneyManager.h"
#include "scene/TimeManager.h"
#include "scene/TopBarPaths.h"
#include "scene/UnsavedProgress.h"
#include "object/Object.h"
#include "object/ObjectConstants.h"
#include "object/WorkingPlace.h"
#include "script/TextLookup.h"
#include "scene/Map.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "world/units/Follower.h"
#include "world/units/Randomer.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>
#include <lua.hpp>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <regex>
#include <set>
#include <vector>

// The game's script (the CEGUI and script headers do not mix: both name an exception class).
extern lua_State* g_luaState;

namespace {
// Faults known in layouts that are mended elsewhere: reported, not failed. A row matches a
// fault when the layout is equal, the fault's window path is the row's path (or starts with it
// when the row's path ends in "/"; a list's items and cells are its own path followed by the
// item), the language and resolution are equal or "*" and the fault's problem starts with the
// row's kind ("contrast", "clipped", "covered", "unseen"; "" for any).
struct KnownFault {
    const char* layout;
    const char* path;
    const char* language;
    const char* resolution;
    const char* kind;
};
const std::vector<KnownFault> kKnownFaults = {};

struct Screen {
    const char* language;
    int width, height;
};
void PrintTo(const Screen& s, std::ostream* out) { *out << s.language << " " << s.width << "x" << s.height; }

std::string resolutionName(const Screen& s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

bool isKnown(const LayoutFault& f, const Screen& s) {
    for (const KnownFault& k : kKnownFaults) {
        const std::string path = k.path;
        const bool under = !path.empty() && path.back() == '/';
        if (!*k.layout || f.layout != k.layout) continue;
        if (under ? f.path.rfind(path, 0) != 0 : f.path != path && f.path.rfind(path + " ", 0) != 0) continue;
        if (std::string(k.language) != "*" && k.language != std::string(s.language)) continue;
        if (std::string(k.resolution) != "*" && k.resolution != resolutionName(s)) continue;
        if (f.problem.rfind(k.kind, 0) != 0) continue;
        return true;
    }
    return false;
}

// The reasons an options window gives when the settings could not be saved.
const char* const kSettingsNotSaved[] = {"SettingsNotSavedFull", "SettingsNotSavedReadOnly", "SettingsNotSavedOther"};

// Names of the buttons that take a player back out of a window.
const char* const kCloseButtons[] = {"Button_Close",      "Button_Return",     "Button_ReturnToMainMenu",
                                     "Button_LoadCancel", "Button_SaveCancel", "Button_Cancel"};

const CEGUI::Window* findVisibleNamed(const CEGUI::Window* w, const std::string& name) {
    if (!w->isEffectiveVisible()) return nullptr;
    if (fromGui(w->getName()) == name && !w->isDisabled()) return w;
    for (size_t i = 0; i < w->getChildCount(); ++i)
        if (const CEGUI::Window* found = findVisibleNamed(w->getChildAtIdx(i), name)) return found;
    return nullptr;
}

const CEGUI::Window* findVisiblePrefixed(const CEGUI::Window* w, const std::string& prefix) {
    if (!w->isEffectiveVisible()) return nullptr;
    if (fromGui(w->getName()).rfind(prefix, 0) == 0 && !w->isDisabled()) return w;
    for (size_t i = 0; i < w->getChildCount(); ++i)
        if (const CEGUI::Window* found = findVisiblePrefixed(w->getChildAtIdx(i), prefix)) return found;
    return nullptr;
}

class LayoutCheck : public testing::TestWithParam<Screen> {
protected:
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        // The window size and the language are the player's settings.
        std::filesystem::create_directories(GameHarness::home() + "/Resources");
        std::string settings = readTextFile(std::string(GEARHAVEN_RUN_DIR) + "/Resources/settings.xml");
        replaceValue(
            settings, "<resolution x=\"1280\" y=\"720\"/>",
            "<resolution x=\"" + std::to_string(screen().width) + "\" y=\"" + std::to_string(screen().height) + "\"/>");
        replaceValue(settings, "<language value=\"English\"/>",
                     std::string("<language value=\"") + screen().language + "\"/>" +
                         // Not a first launch, which would take the language from the desktop.
                         "<firstLaunch Value=\"true\"/>");
        writeTextFile(GameHarness::home() + "/Resources/settings.xml", settings);
        harness->init();
        gui = harness->game().getGUIManager();
        ASSERT_EQ(harness->game().getSettings()->getResolution(), int2(screen().width, screen().height));
        ASSERT_EQ(harness->game().getSettings()->getLanguage(), screen().language);
        const CEGUI::Sizef display = CEGUI::System::getSingleton().getRenderer()->getDisplaySize();
        ASSERT_EQ(int(display.d_width), screen().width);
        ASSERT_EQ(int(display.d_height), screen().height);
        checker = std::make_unique<LayoutChecker>(float(screen().width), float(screen().height));
        files = layoutFilesByRoot(std::string(GEARHAVEN_RUN_DIR) + "/datafiles/layouts");
        harness->frames(2);
    }

    void TearDown() override {
        if (checker) report();
        harness.reset();
    }

    static void replaceValue(std::string& text, const std::string& from, const std::string& to) {
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        text.replace(at, from.size(), to);
    }

    const Screen& screen() const { return GetParam(); }
    std::string suffix() const { return std::string("-") + screen().language + "-" + resolutionName(screen()); }

    CEGUI::Window* guiRoot() const { return CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow(); }
    std::string layoutOf(const CEGUI::Window* root) const {
        auto it = files.find(fromGui(root->getName()));
        return it == files.end() ? "<no layout: " + fromGui(root->getName()) + ">" : it->second;
    }

    // Checks every window on screen now, and what they draw.
    void checkShown() {
        CEGUI::Window* top = guiRoot();
        std::vector<std::pair<CEGUI::Window*, std::string>> roots;
        for (size_t i = 0; i < top->getChildCount(); ++i) {
            checker->check(top->getChildAtIdx(i), layoutOf(top->getChildAtIdx(i)));
            roots.push_back({top->getChildAtIdx(i), layoutOf(top->getChildAtIdx(i))});
        }
        checkDrawn(roots);
    }
    void checkDrawn(const std::vector<std::pair<CEGUI::Window*, std::string>>& roots, bool covering = true) {
        checker->checkDrawn(
            roots,
            [this] {
                harness->game().render();
                return readDrawnFrame(screen().width, screen().height);
            },
            covering);
    }

    // What a player does: the pointer goes there, the button goes down and up through SDL.
    void clickAt(float2 at, std::uint8_t button = SDL_BUTTON_LEFT) { clickAtPixel(*harness, at, button); }
    void clickOn(const CEGUI::Window* w) {
        const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
        clickAt(float2((r.left() + r.right()) / 2.f, (r.top() + r.bottom()) / 2.f));
    }
    // Clicks a visible button of a window; false when it has none of that name.
    bool clickButton(const std::string& window, const std::string& name) {
        const CEGUI::Window* button = findVisibleNamed(gui->getWindow(window)->getRoot(), name);
        EXPECT_NE(button, nullptr) << window << " has no visible " << name;
        if (!button) return false;
        clickOn(button);
        return true;
    }
    void settle() {
        // Fades run on the GUI's own clock; a few long pulses finish them.
        for (int i = 0; i < 3; ++i) CEGUI::System::getSingleton().injectTimePulse(1.f);
        harness->frames(2);
    }

    // The window is shown, filled: check it and everything around it, and shoot it.
    void inspect(const CEGUI::Window* root, const std::string& shotName) {
        settle();
        ASSERT_TRUE(root->isEffectiveVisible()) << fromGui(root->getName()) << " did not open";
        checkShown();
        harness->frame();
        harness->shot(shotName + suffix());
    }

    // Closes the window the way a player does: a button that takes them back, else Escape.
    void close(const CEGUI::Window* root, const std::function<bool()>& closed) {
        for (const char* name : kCloseButtons)
            if (const CEGUI::Window* button = findVisibleNamed(root, name)) {
                clickOn(button);
                settle();
                if (closed()) return;
            }
        harness->pressKey(SDL_SCANCODE_ESCAPE);
        settle();
        if (!closed()) checker->add(layoutOf(root), root, "cannot be closed by a button or Escape");
    }
    void close(const CEGUI::Window* root) {
        close(root, [root] { return !root->isEffectiveVisible(); });
    }

    // A fault's text on one line of the report, its line breaks shown.
    static std::string oneLine(const std::string& text) {
        std::string line;
        for (char c : text) line += c == '\n' ? std::string("\\n") : std::string(1, c);
        return line;
    }

    void report() {
        int unknown = 0;
        for (const LayoutFault& f : checker->faults()) {
            const bool known = isKnown(f, screen());
            std::cout << (known ? "[known] " : "[FAULT] ") << f.layout << " | " << f.path << " | \"" << oneLine(f.text)
                      << "\" | " << screen().language << " | " << resolutionName(screen()) << " | " << f.problem
                      << "\n";
            if (!known) ++unknown;
        }
        EXPECT_EQ(unknown, 0) << "layout faults, listed above";
    }

    std::unique_ptr<GameHarness> harness;
    GUIManager* gui = nullptr;
    std::unique_ptr<LayoutChecker> checker;
    std::map<std::string, std::string> files;
};

// A running mission with a city to click on.
class LayoutCheckInCity : public LayoutCheck {
protected:
    void SetUp() override {
        LayoutCheck::SetUp();
        if (HasFatalFailure()) return;
        harness->game().launchMission(1, true);
        ASSERT_NE(scene(), nullptr);
        buildCity();
        harness->frames(3);
        // The first mouse event of a scene is the GUI's (away from the edges, where the view
        // would scroll).
        clickAt(float2(400.f, 400.f), SDL_BUTTON_RIGHT);
    }

    Scene* scene() { return harness->game().getScene(); }

    // A city of some hundred buildings around the middle of the map, where the view starts and
    // where the tests place the buildings whose windows they open: every window is read over
    // houses, workplaces and streets, not over bare land. Blocks of 6 by 6 tiles in a
    // checkerboard, the other blocks left free for the tests' own buildings.
    void buildCity() {
        Map& map = *scene()->getMap();
        ObjectManager& objects = *scene()->getObjectManager();
        // Land for a building: the trees and bushes of the lot are cut down.
        auto landFree = [&map, &objects](int2 at, int size) {
            for (int y = at.y - size + 1; y <= at.y + size - 1; ++y)
                for (int x = at.x - size + 1; x <= at.x + size - 1; ++x) {
                    Tile* tile = map.getTile(x, y);
                    if (!tile) return false;
                    Object* there = tile->getObject();
                    if (there &&
                        (there->getTypeName() == "Building_Tree1x1" || there->getTypeName() == "Building_Bush1x1")) {
                        objects.deleteObject(there, false, false, 0);
                        there = tile->getObject();
                    }
                    if (there || tile->getBlocker() != Blocker_Free || !tile->getUnits().empty()) return false;
                }
            return true;
        };
        auto build = [&](const char* type, int2 at, int size) {
            if (!landFree(at, size)) return;
            objects.createObject(-1, type, at, int2(size, size))->onAddedToMap(false);
            ++cityBuildings;
        };
        const int2 centre(map.getSize().x / 2, map.getSize().y / 2);
        constexpr int kBlock = 6, kBlocks = 7;
        for (int by = 0; by < kBlocks; ++by)
            for (int bx = 0; bx < kBlocks; ++bx) {
                if ((bx + by) % 2 == 1) continue;
                const int2 corner(centre.x + (bx - kBlocks / 2) * kBlock, centre.y + (by - kBlocks / 2) * kBlock);
                // A street along the block's top edge, buildings behind it.
                for (int x = 0; x < kBlock; ++x) build("Building_Road", int2(corner.x + x, corner.y), 1);
                switch ((bx + by * kBlocks) % 3) {
                case 0:
                    for (int2 lot : {int2(1, 2), int2(4, 2), int2(1, 5), int2(4, 5)})
                        build("Building_HousePoor", int2(corner.x + lot.x, corner.y + lot.y), 2);
                    break;
                case 1:
                    build("Building_Bakery", int2(corner.x + 1, corner.y + 2), 2);
                    build("Building_HousePoor", int2(corner.x + 4, corner.y + 2), 2);
                    build("Building_Well", int2(corner.x + 1, corner.y + 5), 1);
                    build("Building_HousePoor", int2(corner.x + 4, corner.y + 5), 2);
                    break;
                default:
                    build("Building_FarmWheat", int2(corner.x + 2, corner.y + 3), 3);
                    build("Building_Well", int2(corner.x + 4, corner.y + 5), 1);
                    break;
                }
            }
        ASSERT_GT(cityBuildings, 100) << "the fixture city found too little free land";
    }
    int cityBuildings = 0;

    int2 freeSquare(int size) { return freeSquareNearTheMiddle(*scene()->getMap(), size); }
    Object* place(const std::string& type, int size) {
        Object* object = scene()->getObjectManager()->createObject(-1, type, freeSquare(size), int2(size, size));
        object->onAddedToMap(false);
        return object;
    }
    // The view centred on the object, so that it lies clear of the bars.
    void lookAt(const Object* object) {
        Camera& camera = *scene()->getCamera();
        camera.m_fCameraPosition = camera.centredOn(object->getPosition());
    }
    // The window pixel at the middle of an object's front tile.
    float2 pixelOf(const Object* object) { return pixelOfObject(*scene()->getCamera(), *object); }

    // Opens the building's window by clicking it on the map, checks and shoots it, and closes it.
    void openBuilding(const std::string& type, int size, BuildingWindowKind kind, const std::string& shotName) {
        SCOPED_TRACE(type);
        openObject(place(type, size), kind, shotName);
    }
    void openObject(Object* building, BuildingWindowKind kind, const std::string& shotName) {
        lookAt(building);
        harness->frames(2);
        clickAt(pixelOf(building));
        ASSERT_EQ(gui->getBuildingWindowKind(), kind);
        BuildingWindow* window = gui->getBuildingWindow(kind);
        inspect(window->getRoot(), shotName);
        // A building window reads cleanly over the map: nothing of the top bar lies over it.
        const CEGUI::Rectf panel = window->findChild(window->hitArea())->getUnclippedOuterRect().get();
        const CEGUI::Window* objectives = gui->getTopbarManager()->findChild("Text_Objectives");
        if (objectives && objectives->isEffectiveVisible()) {
            const CEGUI::Rectf over = panel.getIntersection(objectives->getUnclippedOuterRect().get());
            if (over.getWidth() > 0.f && over.getHeight() > 0.f)
                checker->add(layoutOf(window->getRoot()), window->findChild(window->hitArea()),
                             "the objectives panel of the top bar overlaps it");
        }
        close(window->getRoot(),
              [&] { return !window->isVisible() && gui->getBuildingWindowKind() == NoBuildingWindow; });
    }
};
} // namespace

// Every layout on its own, as its window comes up before anything fills it: the static texts
// of every window fit and every window lies on the screen (the windows not built yet are
// checked only so).
TEST_P(LayoutCheck, EveryLayoutsStaticTextsFitOnScreen) {
    std::set<std::string> seen;
    CEGUI::Window* top = guiRoot();
    std::vector<CEGUI::Window*> roots;
    for (size_t i = 0; i < top->getChildCount(); ++i) roots.push_back(top->getChildAtIdx(i));
    for (CEGUI::Window* root : roots) {
        const std::string layout = layoutOf(root);
        seen.insert(layout);
        std::vector<bool> shown;
        for (CEGUI::Window* r : roots) shown.push_back(r->isVisible());
        for (CEGUI::Window* r : roots) r->setVisible(r == root);
        harness->frame();
        checker->check(root, layout);
        // As loaded, a window's pages and stacked panels all show at once and lie over one
        // another: what covers what is checked on the windows opened below.
        checkDrawn({{root, layout}}, false);
        for (size_t i = 0; i < roots.size(); ++i) roots[i]->setVisible(shown[i]);
    }
    for (const auto& [rootName, file] : files) EXPECT_TRUE(seen.count(file)) << file << " is not loaded";
}

namespace {
// The types the player can build: the shipped building types the script gives a price.
std::vector<std::string> buildableTypes() {
    std::ifstream in(std::string(GEARHAVEN_RUN_DIR) + "/luaFiles/objects/buildings.xml");
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    const std::regex id(R"re(ID="(Building_[A-Za-z0-9_]+)")re");
    std::vector<std::string> types;
    for (auto it = std::sregex_iterator(text.begin(), text.end(), id); it != std::sregex_iterator(); ++it) {
        lua_getglobal(g_luaState, "GetObjConstants");
        lua_pushstring(g_luaState, (*it)[1].str().c_str());
        lua_pushstring(g_luaState, "cost");
        if (lua_pcall(g_luaState, 2, 1, 0) == 0 && lua_isnumber(g_luaState, -1)) types.push_back((*it)[1]);
        lua_pop(g_luaState, 1);
    }
    return types;
}
} // namespace

// The name of every building the player can build, in the banner of every building window:
// it fits on the banner.
TEST_P(LayoutCheck, EveryBuildingNameFitsEveryBanner) {
    const std::vector<std::string> types = buildableTypes();
    ASSERT_GT(types.size(), 30u);
    for (int kind = 0; kind < NoBuildingWindow; ++kind) {
        BuildingWindow* window = gui->getBuildingWindow(BuildingWindowKind(kind));
        ASSERT_NE(window, nullptr) << kind;
        const std::string layout = layoutOf(window->getRoot());
        CEGUI::Window* banner = window->findChild(window->hitArea() + "/" + BuildingWindow::AreaPaths::Name);
        ASSERT_NE(banner, nullptr) << layout;
        window->getRoot()->show();
        for (const std::string& type : types) {
            const std::string name = getText("BotBar", type);
            ASSERT_FALSE(name.empty()) << type;
            window->showName(name);
            checker->check(banner, layout);
        }
        window->getRoot()->hide();
    }
}

// From the main menu: the options, the saved games and the mission choice and briefing.
TEST_P(LayoutCheck, MainMenuWindowsFitAndClose) {
    WindowManager* menu = gui->getWindow("MainMenu");
    ASSERT_TRUE(menu->isVisible());
    inspect(menu->getRoot(), "main-menu");

    ASSERT_TRUE(clickButton("MainMenu", "Button_Option"));
    inspect(gui->getWindow("OptionMenu")->getRoot(), "options");
    // The language list, open: each language by its own name, every letter in the list's font.
    auto* languages = dynamic_cast<CEGUI::Combobox*>(
        gui->getWindow("OptionMenu")->findChild("Image_Background/Other/ComboboxLanguage"));
    ASSERT_NE(languages, nullptr);
    languages->showDropList();
    std::vector<std::string> names;
    for (size_t i = 0; i < languages->getItemCount(); ++i) {
        names.push_back(fromGui(languages->getListboxItemFromIndex(i)->getText()));
        const CEGUI::Font* font = languages->getDropList()->getFont();
        ASSERT_NE(font, nullptr);
        // The name's code points, read from its UTF-8.
        const std::string& bytes = names.back();
        for (size_t c = 0; c < bytes.size();) {
            const unsigned char lead = static_cast<unsigned char>(bytes[c]);
            const int length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
            unsigned point = length == 1 ? lead : lead & (0x7F >> length);
            for (int k = 1; k < length; ++k) point = point << 6 | (static_cast<unsigned char>(bytes[c + k]) & 0x3F);
            c += size_t(length);
            EXPECT_TRUE(font->isCodepointAvailable(point))
                << bytes << ": U+" << std::hex << point << " in " << fromGui(font->getName());
        }
    }
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"Deutsch", "English", "Español", "Français", "Русский", "中文"}));
    // Every name at once: none is half cut at the list's top until scrolled.
    EXPECT_FALSE(languages->getDropList()->getVertScrollbar()->isEffectiveVisible()) << "the language list scrolls";
    inspect(gui->getWindow("OptionMenu")->getRoot(), "options-languages");
    languages->hideDropList();
    close(gui->getWindow("OptionMenu")->getRoot());

    ASSERT_TRUE(clickButton("MainMenu", "Button_Load"));
    inspect(gui->getWindow("LoadMenu")->getRoot(), "load-menu");
    close(gui->getWindow("LoadMenu")->getRoot());

    ASSERT_TRUE(clickButton("MainMenu", "Button_Play"));
    const CEGUI::Window* selection = gui->getWindow("MissionSelection")->getRoot();
    inspect(selection, "mission-selection");
    ASSERT_TRUE(clickButton("MissionSelection", "Button_campaign"));
    const CEGUI::Window* mission = findVisiblePrefixed(selection, "MissionSelectionWindow_");
    ASSERT_NE(mission, nullptr) << "no mission to choose";
    clickOn(mission);
    inspect(selection, "mission-selection-campaign");
    ASSERT_TRUE(clickButton("MissionSelection", "Button_Play"));
    const CEGUI::Window* briefing = gui->getWindow("MissionInformation")->getRoot();
    inspect(briefing, "mission-information");
    // The longest message a mission that cannot start shows there: the detail is cut to its
    // longest quote.
    std::string fault;
    while (fault.size() <= Game::kMaxQuotedMapFault) fault += "the cell (95, 95) of the layer \"tiles\" has no ground ";
    const std::string unreadable = getTextWithParams({"Menu", "MapUnreadable"}, {"map"}, {"campaign_1.tmx"}) + " (" +
                                   SaveGame::quotedCause(fault, Game::kMaxQuotedMapFault) + ")";
    auto* briefingWindow = static_cast<MissionInformationsWindow*>(gui->getWindow("MissionInformation"));
    briefingWindow->showMessage(unreadable);
    inspect(briefing, "mission-information-unreadable-map");
    briefingWindow->showMessage("");
    close(briefing);
    // The tutorial's longer list of objectives, in the list and in its briefing.
    gui->getMissionSelection()->showMessage(unreadable);
    inspect(selection, "mission-selection-unreadable-map");
    ASSERT_TRUE(clickButton("MissionSelection", "Button_tutorial"));
    mission = findVisiblePrefixed(selection, "MissionSelectionWindow_");
    ASSERT_NE(mission, nullptr) << "no tutorial to choose";
    clickOn(mission);
    inspect(selection, "mission-selection-tutorial");
    ASSERT_TRUE(clickButton("MissionSelection", "Button_Play"));
    inspect(briefing, "mission-information-tutorial");
    close(briefing);
    close(selection);
    EXPECT_TRUE(menu->isVisible());
}

// In a running city: the bars, the in-game menu and the windows it opens.
TEST_P(LayoutCheckInCity, InGameMenuWindowsFitAndClose) {
    settle();
    checkShown();
    harness->shot("city" + suffix());

    const CEGUI::Window* menu = gui->getWindow("MenuInGame")->getRoot();
    harness->pressKey(SDL_SCANCODE_ESCAPE);
    inspect(menu, "menu-in-game");
    for (const auto& [button, window, shotName] : {std::tuple{"Button_GameOption", "OptionInGame", "options-in-game"},
                                                   {"Button_Save", "SaveInGame", "save-in-game"},
                                                   {"Button_Load", "LoadInGame", "load-in-game"}}) {
        SCOPED_TRACE(window);
        if (!menu->isEffectiveVisible()) harness->pressKey(SDL_SCANCODE_ESCAPE);
        ASSERT_TRUE(clickButton("MenuInGame", button));
        const CEGUI::Window* root = gui->getWindow(window)->getRoot();
        inspect(root, shotName);
        if (std::string(window) == "OptionInGame")
            for (const char* key : kSettingsNotSaved) {
                static_cast<OptionsWindow*>(gui->getWindow(window))->showMessage(getText("Menu", key));
                inspect(root, std::string(shotName) + "-" + key);
            }
        close(root);
    }
    if (menu->isEffectiveVisible()) close(menu);
}

// The building windows, each opened by clicking its building on the map, and the script's
// panels; none shows a text the script lacks.
TEST_P(LayoutCheckInCity, BuildingWindowsFitAndClose) {
    openBuilding("Building_FarmWheat", 3, Production, "production-farm");
    // The longest names of their windows.
    openBuilding("Building_FarmPotatoe", 3, Production, "production-potato-farm");
    openBuilding("Building_Bakery", 2, Production, "production-bakery");
    openBuilding("Building_Bush1x1", 1, NatureDecoration, "nature-decoration");
    openBuilding("Building_HousePoor", 2, House, "house");
    openBuilding("Building_Townhall", 3, Townhall, "townhall");
    openBuilding("Building_Well", 1, UnitProd, "unit-production");
    openBuilding("Building_Granary", 3, Warehouse, "warehouse");
    openBuilding("Building_Store", 2, Store, "store");
    // A decoration's and a workshop's page, among the longest of their kinds.
    openBuilding("Building_Flower2x203", 2, NatureDecoration, "nature-decoration-parterre");
    openBuilding("Building_Tailor", 2, Production, "production-tailor");

    // A roadblock on a street, with a well's water carrier and his apprentice on it.
    Object* block = place("Building_RoadBlock", 1);
    ObjectManager& objects = *scene()->getObjectManager();
    const int2 at = block->getPosition();
    for (int dx : {-1, 1})
        objects.createObject(-1, "Building_Road", int2(at.x + dx, at.y), int2(1, 1))->onAddedToMap(false);
    auto* carrier = dynamic_cast<Randomer*>(objects.createObject(-1, "Unit_RandomerWell", at, int2(1, 1)));
    auto* apprentice = dynamic_cast<Follower*>(objects.createObject(-1, "Unit_Follower", at, int2(1, 1)));
    ASSERT_TRUE(carrier && apprentice);
    carrier->setHome(place("Building_Well", 1)->getIndex());
    apprentice->setLeader(carrier->getIndex());
    carrier->addToTileList();
    apprentice->addToTileList();
    lookAt(block);
    harness->frames(2);
    clickAt(pixelOf(block));
    ASSERT_EQ(gui->getBuildingWindowKind(), Road);
    BuildingWindow* road = gui->getBuildingWindow(Road);
    EXPECT_EQ(static_cast<RoadWindowManager*>(road)->getUnits().size(), 2u);
    inspect(road->getRoot(), "road");
    close(road->getRoot(), [&] { return !road->isVisible() && gui->getBuildingWindowKind() == NoBuildingWindow; });

    // The event, emperor and request panels of the second mission, all at once.
    ASSERT_EQ(luaL_dostring(g_luaState,
                            "C_SetTextWindowFromString('EventWindow', 2, 'harvestFestival')\n"
                            "C_NewEmperor(40, 2, 'newEmperor', {300, 1000, 2500, 6000}, 'Ottokar')\n"
                            "C_SetTextWindowFromString('RequestWindowFailed', 2, 'roadTax_120_1500')\n"
                            "C_RequestMoney(1500, 120, 2, 1, 0, 'roadTax')\n"
                            "C_SetTextWindowFromString('EventWindow', 1, 'loan')"),
              0)
        << lua_tostring(g_luaState, -1);
    const WindowManager* panels = gui->getRequestWindow();
    inspect(panels->getRoot(), "script-panels");
    // The player answers the panel on top; each answer closes its own panel and the next one
    // waits on screen (the three events in turn).
    for (const char* answer : {"Button_Request_Wait", "Button_Request_0", "Button_Ok", "Button_Ok", "Button_Ok"}) {
        const CEGUI::Window* button = findVisibleNamed(panels->getRoot(), answer);
        ASSERT_NE(button, nullptr) << answer;
        clickOn(button);
        settle();
        if (panels->getRoot()->isEffectiveVisible()) checkShown();
    }
    EXPECT_FALSE(panels->getRoot()->isEffectiveVisible());

    // The script's record of the texts it was asked for and lacks.
    lua_getglobal(g_luaState, "MissingTexts");
    ASSERT_TRUE(lua_istable(g_luaState, -1));
    for (int i = 1; i <= int(lua_objlen(g_luaState, -1)); ++i) {
        lua_rawgeti(g_luaState, -1, i);
        ADD_FAILURE() << "no text for " << lua_tostring(g_luaState, -1);
        lua_pop(g_luaState, 1);
    }
    lua_pop(g_luaState, 1);
}

// The warnings of a house, the longer of each pair in the language: a hungry house of the
// first level, which cannot rise, and a worn one above it, which falls; each line reads whole.
TEST_P(LayoutCheckInCity, AHousesWarningsFit) {
    ObjectManager& objects = *scene()->getObjectManager();
    const bool maintenance = objects.isMaintenance();
    objects.setMaintenance(true);
    const auto upkeepText = [](const char* key) { return getTextWithParams({"globals", key}, {"value"}, {"100"}); };
    const bool risk = upkeepText("upkeepRisk").size() > upkeepText("upkeepWorn").size();
    for (const int level : {0, 1}) {
        SCOPED_TRACE(level);
        auto* house = dynamic_cast<class House*>(place("Building_HousePoor", 2));
        ASSERT_NE(house, nullptr);
        if (level == 1) house->levelUp();
        house->setMigrant(1);
        house->fillWithInhabitants();
        ASSERT_EQ(house->getFoodVar(), 0);
        const std::string page = (*house->fillInfoPanel())[4];
        const char* food = level == 0 ? "noFoodStays" : "noFoodFalls";
        ASSERT_NE(page.find(getText("Building_HousePoor", food)), std::string::npos) << page;
        if (level == 1) {
            house->findGauge(Need_Maintenance)->actual = risk ? collapseFloor : collapseWarning;
            ASSERT_FALSE(house->upkeepLine().empty());
        }
        openObject(house, House, std::string("house-warnings-") + std::to_string(level));
    }
    objects.setMaintenance(maintenance);
}

// The automaton factory without steam nor a pipeline: its notes hold both warnings, the first
// line as whole as the last.
TEST_P(LayoutCheckInCity, AFactorysNotesShowEveryWarning) {
    openBuilding("Building_AutomatonFactory", 3, Production, "production-automaton-factory");
}

// Each bar of the bottom bar and each of its sub-bars, opened with the mouse: every button and
// title lies on the screen, clear of the other windows, and reads.
TEST_P(LayoutCheckInCity, EveryBarAndSubBarOfTheBottomBarFits) {
    CEGUI::Window* bar = gui->getWindow("BotBar")->getRoot();
    const std::pair<const char*, const char*> bars[] = {
        {"Category_CategoryAdministration", nullptr},
        {"Category_CategoryFood", "Category_CategoryFarm"},
        {"Category_CategoryHouse", nullptr},
        {"Category_CategoryStockage", nullptr},
        {"Category_CategoryIndustry", "Category_CategoryMine"},
        {"Category_CategoryService", nullptr},
        {"Category_CategorySteam", nullptr},
        {"Category_CategoryMonument", nullptr},
        {"Category_CategoryDecorations", "Category_CategoryFlower"},
        {"Category_CategoryDecorations", "Category_CategoryFountain"},
        {"Category_CategoryDecorations", "Category_CategoryPark"},
        {"Category_CategoryDecorations", "Category_CategoryVarious"},
        {"Category_CategoryDecorations", "Category_CategoryHalloween"},
    };
    for (const auto& [category, sub] : bars) {
        SCOPED_TRACE(category);
        clickOn(bar->getChildRecursive(category));
        settle();
        if (sub) {
            clickOn(bar->getChildRecursive(sub));
            settle();
        }
        inspect(bar, std::string("bottom-bar-") + (sub ? sub : category));
        // A right click on the map closes it again.
        clickAt(float2(screen().width / 2.f, 120.f), SDL_BUTTON_RIGHT);
        settle();
        EXPECT_EQ(gui->getCurrentCategory(), "None");
    }
}

// The trading post's order rows, on both tabs: each row's label ends left of its minus button,
// and its plus button shows whole inside the row's order column (a long label pushes both
// buttons along, out of the column).
TEST_P(LayoutCheckInCity, TradingPostOrderRowsHoldTheirLabelAndBothButtons) {
    // A city on an open road that sells coal and buys iron.
    ASSERT_EQ(luaL_dostring(g_luaState,
                            "local i = C_AddCity(true, 1, 40, 'Coalhaven', {}, {}, {}) C_SetCityRoadOpening(i, true)"
                            "C_SetCityRes(i, 17, 0, 400) C_SetCityRes(i, 7, 1, 300)"),
              0)
        << lua_tostring(g_luaState, -1);
    Object* post = place("Building_Commerce", 3);
    lookAt(post);
    harness->frames(2);
    clickAt(pixelOf(post));
    ASSERT_EQ(gui->getBuildingWindowKind(), Commerce);
    CommerceBuildingWindow& commerce = *gui->getCommerceWindow();
    const CEGUI::Window* list = commerce.findChild(CommerceBuildingWindow::ChildPaths::List);
    for (const char* tab : {CommerceBuildingWindow::ChildPaths::Import, CommerceBuildingWindow::ChildPaths::Export}) {
        SCOPED_TRACE(tab);
        clickOn(commerce.findChild(tab));
        settle();
        harness->shot(std::string("trading-post-") +
                      (tab == CommerceBuildingWindow::ChildPaths::Import ? "import" : "export") + suffix());
        int rows = 0;
        for (size_t i = 0; i < list->getChildCount(); ++i) {
            const CEGUI::Window* row = list->getChildAtIdx(i);
            if (fromGui(row->getName()).rfind("Resources_", 0) != 0 || !row->isVisible()) continue;
            ++rows;
            const CEGUI::Window* order = row->getChild("Text_BuyOrder");
            const std::string text = fromGui(order->getText());
            const std::string label = text.substr(text.find(']') + 1, text.find("  [window") - text.find(']') - 1);
            // The label is drawn from the left of the text area, 4 px in from the row's edge.
            const float labelEnd =
                order->getUnclippedOuterRect().get().left() + 4.f + order->getFont()->getTextExtent(toGui(label));
            const CEGUI::Rectf minus = order->getChild("Button_Minus")->getUnclippedOuterRect().get();
            const CEGUI::Rectf plus = order->getChild("Button_Plus")->getUnclippedOuterRect().get();
            EXPECT_LT(labelEnd, minus.left()) << label;
            EXPECT_LE(plus.right(), order->getUnclippedOuterRect().get().right()) << label;
        }
        EXPECT_GT(rows, 0);
    }
}

// The eight statistics tabs of a city with a working town hall, each reached through the
// navigation bar of the tab before it, as a player does; Return leaves the screen.
TEST_P(LayoutCheckInCity, StatisticsTabsFitAndClose) {
    auto* townhall = static_cast<WorkingPlace*>(place("Building_Townhall", 3));
    townhall->setPlacementState(PlacementState::Placed);
    townhall->setActive(true);
    scene()->getObjectManager()->updateAdviser();
    harness->frames(2);
    const CEGUI::Window* adviser =
        gui->getWindow("BotBar")->findChild("Container_BotBar/Decoration_Botbar/Button_Adviser");
    ASSERT_FALSE(adviser->isDisabled());
    clickOn(adviser);
    StatManager& stats = *gui->getStatManager();
    StatTab* current = stats.getTabs()[0];
    for (size_t i = 0; i < std::size(StatManager::kTabs); ++i) {
        SCOPED_TRACE(StatManager::kTabs[i].name);
        clickOn(current->findChild(std::string(StatTab::kPanel) + StatManager::kTabs[i].button));
        current = stats.getTabs()[i];
        inspect(current->getRoot(), std::string("stat-") + StatManager::kTabs[i].name);
    }
    close(current->getRoot());
    EXPECT_FALSE(stats.isAnyVisible());
}

// The top bar at its widest: the date of every month on its 30th in a four-digit year, the
// longest month name of the language among them, and the treasury (six figures, or a debt),
// the population and the automata at the most a city comes to, each whole, legible and clear
// of the bar's other windows.
TEST_P(LayoutCheckInCity, TopBarHoldsTheLongestDateAndTheWidestFigures) {
    WindowManager& bar = *gui->getWindow(TopBarPaths::Window);
    CEGUI::Window* date = bar.findChild(TopBarPaths::Date);
    ASSERT_NE(date, nullptr);
    const std::string layout = layoutOf(bar.getRoot());
    TimeManager& calendar = *scene()->getTimeManager();
    int widest = 1;
    float widestExtent = 0.f;
    for (int month = 1; month <= 12; ++month) {
        calendar.setDate(Date(30, month, 1888));
        harness->frame();
        ASSERT_EQ(fromGui(date->getText()), dateText(30, month, 1888));
        checker->check(date, layout);
        const float extent = date->getFont()->getTextExtent(date->getText());
        if (extent > widestExtent) widest = month, widestExtent = extent;
    }
    // A treasury of six figures, or a debt of five, which the wages can run up.
    MoneyManager& money = *scene()->getMoneyManager();
    for (int treasury : {999999, -99999}) {
        money.money = treasury;
        money.showMoney();
        harness->frame();
        EXPECT_EQ(fromGui(bar.findChild(TopBarPaths::Money)->getText()), std::to_string(treasury));
        checker->check(bar.findChild(TopBarPaths::Money), layout);
    }
    InhabitantManager& people = *scene()->getInhabitantManager();
    people.addInhabitants(
        999999 - people.getInhabitants("Building_HousePoor") - people.getInhabitants("Building_HouseRich"),
        "Building_HousePoor");
    people.updateTopBar(scene()->getObjectManager());
    // The automata are counted from the map: their figure is written as the count writes it.
    gui->setWindowText(TopBarPaths::Window, TopBarPaths::Automaton, std::to_string(9999));
    calendar.setDate(Date(30, widest, 1888));
    settle();
    EXPECT_EQ(fromGui(bar.findChild(TopBarPaths::Population)->getText()), "999999");
    checker->check(bar.getRoot(), layout);
    checkDrawn({{bar.getRoot(), layout}});
    harness->shot("top-bar-widest" + suffix());
}

// From the main menu: the options with their line asking for a restart, every page of the
// credits, and the tutorial started from the mission choice, its first page.
TEST_P(LayoutCheck, MenuOptionsCreditsAndTutorialFitAndClose) {
    const std::string options = std::string("Image_Background/") + OptionsWindow::ChildPaths::CompressAlpha;
    ASSERT_TRUE(clickButton("MainMenu", "Button_Option"));
    clickOn(gui->getWindow("OptionMenu")->findChild(options));
    ASSERT_TRUE(clickButton("OptionMenu", "Button_Apply"));
    const CEGUI::Window* restart =
        gui->getWindow("OptionMenu")->findChild(std::string("Image_Background/") + OptionsWindow::ChildPaths::Message);
    ASSERT_NE(restart, nullptr);
    settle();
    ASSERT_TRUE(restart->isEffectiveVisible()) << "no line asks for a restart";
    inspect(gui->getWindow("OptionMenu")->getRoot(), "options-restart");
    // Why the settings could not be saved, each reason on the same line.
    auto* optionMenu = static_cast<OptionsWindow*>(gui->getWindow("OptionMenu"));
    for (const char* key : kSettingsNotSaved) {
        optionMenu->showMessage(getText("Menu", key));
        inspect(optionMenu->getRoot(), std::string("options-") + key);
    }
    close(gui->getWindow("OptionMenu")->getRoot());

    ASSERT_TRUE(clickButton("MainMenu", "Button_Credit"));
    auto* credits = static_cast<CreditWindowManager*>(gui->getWindow("CreditWindow"));
    for (int page = 0; page < credits->getPageCount(); ++page) {
        SCOPED_TRACE(page);
        ASSERT_EQ(credits->getCurrentPage(), page);
        inspect(credits->getRoot(), "credits-" + std::to_string(page));
        clickOn(credits->findChild(CreditWindowManager::ChildPaths::Right));
    }
    close(credits->getRoot());

    harness->setTurnTutorialPages(false);
    ASSERT_TRUE(clickButton("MainMenu", "Button_Play"));
    // A new profile's mission screen opens on the tutorial.
    ASSERT_EQ(gui->getMissionSelection()->getCategory(), "tutorial");
    const CEGUI::Window* mission =
        findVisiblePrefixed(gui->getWindow("MissionSelection")->getRoot(), "MissionSelectionWindow_");
    ASSERT_NE(mission, nullptr) << "no tutorial to choose";
    clickOn(mission);
    ASSERT_TRUE(clickButton("MissionSelection", "Button_Play"));
    ASSERT_TRUE(clickButton("MissionInformation", "Button_Play"));
    TutorialWindowManager& tutorial = *gui->getTutorialWindow();
    for (int i = 0; i < 20 && !tutorial.isVisible(); ++i) harness->frame();
    ASSERT_NE(harness->game().getScene(), nullptr);
    inspect(tutorial.getRoot(), "tutorial-page");
    for (int i = 0; i < 10 && tutorial.isVisible(); ++i) {
        clickOn(tutorial.findChild(TutorialWindowManager::ChildPaths::Next));
        settle();
    }
    ASSERT_FALSE(tutorial.isVisible());
}

// The world map over the city, a city chosen on it and a good's name hovered; the trading post; the wonder and the inventor's workshop, each opened by clicking it.
TEST_P(LayoutCheckInCity, TradeAndWonderWindowsFitAndClose) {
    // A foreign city of the region that sells coal and buys iron: the map opens on it (the
    // player's own city trades with nobody).
    ASSERT_EQ(luaL_dostring(g_luaState,
                            "local i = C_AddCity(true, 0, 40, 'Coalhaven', {}, {}, {}) "
                            "C_SetCityRes(i, 17, 0, 400) C_SetCityRes(i, 7, 1, 300)"),
              0)
        << lua_tostring(g_luaState, -1);
    TradeWindowManager& map = *gui->getTradeWindow();
    clickOn(gui->getBotbarManager()->getTradeButton());
    settle();
    ASSERT_TRUE(map.isVisible());
    ASSERT_GE(map.getSelectedCity(), 0);
    inspect(map.getRoot(), "world-map");
    // The name of the first good it trades, hovered.
    const CEGUI::Window* good = nullptr;
    for (const char* path : {TradeWindowManager::ChildPaths::SellList, TradeWindowManager::ChildPaths::BuyList}) {
        const CEGUI::Window* list = map.findChild(path);
        for (size_t i = 0; i < list->getChildCount() && !good; ++i) {
            const CEGUI::Window* entry = list->getChildAtIdx(i);
            if (!entry->isAutoWindow() && entry->isVisible() && fromGui(entry->getName()).rfind("Prototype", 0) != 0)
                good = entry->getChild("Decoration_RessourceBackground/Image_RessourceImage");
        }
    }
    ASSERT_NE(good, nullptr) << "the city trades nothing ";
    const CEGUI::Rectf icon = good->getUnclippedOuterRect().get();
    harness->moveTo(int((icon.left() + icon.right()) / 2.f), int((icon.top() + icon.bottom()) / 2.f));
    CEGUI::Tooltip* tooltip = CEGUI::System::getSingleton().getDefaultGUIContext().getDefaultTooltipObject();
    ASSERT_NE(tooltip, nullptr);
    for (int i = 0; i < 600 && !tooltip->isEffectiveVisible(); ++i) harness->frame();
    ASSERT_TRUE(tooltip->isEffectiveVisible()) << "no name shows for the good";
    // Read once it has faded in.
    settle();
    ASSERT_TRUE(tooltip->isEffectiveVisible());
    checkShown();
    harness->shot("world-map-good" + suffix());
    close(map.getRoot());

    // The trading post with no road open, then with a city's orders listed.
    openBuilding("Building_Commerce", 3, Commerce, "trading-post-no-road");
    ASSERT_EQ(luaL_dostring(g_luaState,
                            "local i = C_AddCity(true, 1, 40, 'Coalhaven', {}, {}, {}) C_SetCityRoadOpening(i, true)"
                            "C_SetCityRes(i, 17, 0, 400) C_SetCityRes(i, 7, 1, 300)"),
              0)
        << lua_tostring(g_luaState, -1);
    openBuilding("Building_Commerce", 3, Commerce, "trading-post");
    openBuilding("Building_Observatory", 4, Monument, "monument");
    openBuilding("Building_InventorWorkshop", 3, InventorWorkshop, "inventor-workshop");
}

// Two games saved through the save window, a name typed each time, the second over the first's
// name, which asks before overwriting; the delete question; the saved games listed in the load
// window; leaving with unsaved progress asks first; the main menu's load lists them too.
TEST_P(LayoutCheckInCity, SavedGamesAndQuestionsFitAndClose) {
    const CEGUI::Window* menu = gui->getWindow("MenuInGame")->getRoot();
    const CEGUI::Window* save = gui->getWindow("SaveInGame")->getRoot();
    using SavePaths = SaveInGameWindowManager::SavePaths;
    for (const char* name : {"Ironworks by the river", "Gasworks"}) {
        if (!save->isEffectiveVisible()) {
            harness->pressKey(SDL_SCANCODE_ESCAPE);
            settle();
            ASSERT_TRUE(clickButton("MenuInGame", "Button_Save"));
        }
        ASSERT_TRUE(clickButton("SaveInGame", "Button_SaveNewSave"));
        harness->typeText(name);
        harness->pressKey(SDL_SCANCODE_RETURN);
        settle();
    }
    ASSERT_TRUE(save->isEffectiveVisible());
    inspect(save, "save-listed");
    // The same name again: the window asks before overwriting.
    ASSERT_TRUE(clickButton("SaveInGame", "Button_SaveNewSave"));
    harness->typeText("Gasworks");
    inspect(save, "save-new-name");
    harness->pressKey(SDL_SCANCODE_RETURN);
    settle();
    ASSERT_TRUE(gui->getWindow("SaveInGame")->findChild(SavePaths::OverwritePanel)->isEffectiveVisible());
    inspect(save, "save-overwrite");
    clickOn(gui->getWindow("SaveInGame")->findChild(SavePaths::OverwriteYes));
    settle();
    ASSERT_TRUE(clickButton("SaveInGame", "Button_SaveDelete"));
    ASSERT_TRUE(gui->getWindow("SaveInGame")->findChild(SavePaths::DeletePanel)->isEffectiveVisible());
    inspect(save, "save-delete");
    clickOn(gui->getWindow("SaveInGame")->findChild(SavePaths::DeleteNo));
    close(save, [&] { return !save->isEffectiveVisible(); });

    if (!menu->isEffectiveVisible()) harness->pressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(clickButton("MenuInGame", "Button_Load"));
    const CEGUI::Window* load = gui->getWindow("LoadInGame")->getRoot();
    inspect(load, "load-listed");
    close(load);

    // A road built from the bottom bar after the save: leaving asks first.
    if (menu->isEffectiveVisible()) close(menu);
    const int2 lot = freeSquare(1);
    Camera& camera = *scene()->getCamera();
    camera.m_fCameraPosition = camera.centredOn(lot);
    harness->frames(2);
    clickOn(gui->getWindow("BotBar")->findChild("Container_BotBar/Decoration_Botbar/Building_Road"));
    const int2 pixel = pixelOfTile(camera, lot);
    harness->pushMouseMotion(pixel.x, pixel.y);
    harness->frames(2);
    // A click lays it, a right click leaves the tool.
    for (std::uint8_t button : {SDL_BUTTON_LEFT, SDL_BUTTON_RIGHT})
        for (bool down : {true, false}) {
            harness->pushMouseButton(pixel.x, pixel.y, button, down);
            harness->frames(2);
        }
    settle();
    ASSERT_EQ(harness->game().getButtonStateManager()->getPreview(), nullptr) << "the road tool is still in hand";
    ASSERT_TRUE(scene()->hasUnsavedProgress());
    if (!menu->isEffectiveVisible()) harness->pressKey(SDL_SCANCODE_ESCAPE);
    ASSERT_TRUE(clickButton("MenuInGame", "Button_Quit"));
    const CEGUI::Window* question = gui->getConfirmWindow()->getRoot();
    inspect(question, "confirm-unsaved");
    clickOn(gui->getConfirmWindow()->findChild(ConfirmWindowManager::ChildPaths::Yes));
    settle();
    ASSERT_EQ(harness->game().getScene(), nullptr);
    // Left for the mission choice, and from there back to the main menu.
    close(gui->getWindow("MissionSelection")->getRoot());
    ASSERT_TRUE(gui->getWindow("MainMenu")->isVisible());
    ASSERT_TRUE(clickButton("MainMenu", "Button_Load"));
    inspect(gui->getWindow("LoadMenu")->getRoot(), "load-menu-listed");
    close(gui->getWindow("LoadMenu")->getRoot());
}

// The questions before a load that would lose the city's progress, each naming the save's
// mission and its game date, the widest date of the language: F9's, and the load window's
// over the list. Each reads whole, its buttons below it.
TEST_P(LayoutCheckInCity, TheLoadQuestionsHoldTheMissionAndTheLongestDate) {
    TimeManager& calendar = *scene()->getTimeManager();
    const CEGUI::Font& font = CEGUI::FontManager::getSingleton().get("QRNVelmeRegular-16");
    int widest = 1;
    for (int month = 2; month <= 12; ++month)
        if (font.getTextExtent(toGui(dateText(30, month, 1888))) >
            font.getTextExtent(toGui(dateText(30, widest, 1888))))
            widest = month;
    calendar.setDate(Date(30, widest, 1888));
    harness->pressKey(SDL_SCANCODE_F5);
    settle();
    markUnsavedProgress();
    ASSERT_TRUE(scene()->hasUnsavedProgress());
    harness->pressKey(SDL_SCANCODE_F9);
    ConfirmWindowManager& question = *gui->getConfirmWindow();
    inspect(question.getRoot(), "confirm-quick-load");
    clickOn(question.findChild(ConfirmWindowManager::ChildPaths::No));
    settle();
    ASSERT_FALSE(question.isVisible());

    harness->pressKey(SDL_SCANCODE_ESCAPE);
    settle();
    ASSERT_TRUE(clickButton("MenuInGame", "Button_Load"));
    WindowManager& load = *gui->getWindow("LoadInGame");
    ASSERT_TRUE(clickButton("LoadInGame", "Button_Load"));
    ASSERT_TRUE(load.isChildVisible("TutorialWindow/Container_Load"));
    inspect(load.getRoot(), "load-question");
    ASSERT_TRUE(clickButton("LoadInGame", "Button_LoadNo"));
    close(load.getRoot());
}

// A hungry house of the first level, which cannot rise: its page, warning last, reads to its
// last line, whole above its footer or, in a language where it is longer than the window,
// brought into view by the wheel over the page.
TEST_P(LayoutCheckInCity, AHungryHousesPageReadsToItsLastLine) {
    auto* house = dynamic_cast<class House*>(place("Building_HousePoor", 2));
    ASSERT_NE(house, nullptr);
    house->setMigrant(1);
    house->fillWithInhabitants();
    lookAt(house);
    harness->frames(2);
    clickAt(pixelOf(house));
    ASSERT_EQ(gui->getBuildingWindowKind(), House);
    BuildingWindow& window = *gui->getBuildingWindow(House);
    inspect(window.getRoot(), "house-hungry");
    const CEGUI::Window* page = window.findChild(window.hitArea());
    ASSERT_NE(fromGui(page->getText()).find(getText("Building_HousePoor", "noFoodStays")), std::string::npos);
    const auto* bar =
        dynamic_cast<const CEGUI::Scrollbar*>(window.findChild(window.hitArea() + "/__auto_vscrollbar__"));
    if (bar && bar->isEffectiveVisible()) {
        const CEGUI::Rectf r = page->getUnclippedOuterRect().get();
        harness->turnWheel(int((r.left() + r.right()) / 2.f), int((r.top() + r.bottom()) / 2.f), -20);
        harness->frame();
        EXPECT_GE(bar->getScrollPosition() + bar->getPageSize(), bar->getDocumentSize() - 0.5f);
        harness->shot("house-hungry-scrolled" + suffix());
    }
    close(window.getRoot(), [&] { return !window.isVisible(); });
}

// A city in misery rises: the rebellion notice; then the mission's victory panel in the top
// bar, and, the mission left by it, the victory window with the scores.
TEST_P(LayoutCheckInCity, RebellionAndVictoryFitAndClose) {
    // The town hall the rebels march on, on a street; the city's houses stand finished.
    ObjectManager& objects = *scene()->getObjectManager();
    auto* townhall = static_cast<WorkingPlace*>(place("Building_Townhall", 3));
    townhall->setPlacementState(PlacementState::Placed);
    townhall->setActive(true);
    const int2 at = townhall->getPosition();
    for (int d = -3; d <= 1; ++d)
        for (int2 t : {int2(at.x + d, at.y + 1), int2(at.x + 1, at.y + d)}) {
            const Tile* tile = objects.getTile(t.x, t.y);
            if (tile && !tile->getObject() && tile->getBlocker() == Blocker_Free)
                objects.createObject(-1, "Building_Road", t, int2(1, 1))->onAddedToMap(false);
        }
    const auto houses = objects.listOfType("Building_HousePoor");
    for (Object* house : *houses) house->setPlacementState(PlacementState::Placed);
    scene()->getInhabitantManager()->addInhabitants(320, "Building_HousePoor");
    scene()->getInhabitantManager()->addHappinessModifier(1000.f, -500.f);
    for (int i = 0; i < 3; ++i) clickOn(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::SpeedUp));
    for (int frame = 0; frame < 400 && !gui->getRebellionWindow()->isVisible(); ++frame) harness->frame();
    ASSERT_TRUE(gui->getRebellionWindow()->isVisible()) << "the city never rose";
    // Still at top speed: the speed's sign below the top bar is read too.
    ASSERT_TRUE(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::SpeedInfo)->isEffectiveVisible());
    inspect(gui->getRebellionWindow()->getRoot(), "rebellion");

    ASSERT_EQ(luaL_dostring(g_luaState, "C_SetTextWindowFromString('WinWindow', 1, '')"), 0)
        << lua_tostring(g_luaState, -1);
    const CEGUI::Window* panel = gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::WinPanel);
    inspect(panel, "victory-panel");
    clickOn(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::QuitWin));
    settle();
    ASSERT_EQ(harness->game().getScene(), nullptr);
    inspect(gui->getWinWindow()->getRoot(), "victory-window");
    clickOn(gui->getWinWindow()->findChild(WinWindowManager::ChildPaths::Quit));
    settle();
    EXPECT_FALSE(gui->getWinWindow()->isVisible());
}

// The mission's defeat panel in the top bar, over the city.
TEST_P(LayoutCheckInCity, DefeatPanelFits) {
    ASSERT_EQ(luaL_dostring(g_luaState, "C_SetTextWindowFromString('DefeatWindow', 1, '')"), 0)
        << lua_tostring(g_luaState, -1);
    inspect(gui->getTopbarManager()->findChild(TopbarManager::ChildPaths::DefeatPanel), "defeat-panel");
}

namespace {
// The languages the layouts are checked in, each at both window sizes.
const char* const kLanguages[] = {"English", "French", "German", "Spanish", "Russian", "Chinese"};
std::vector<Screen> screens() {
    std::vector<Screen> all;
    for (const char* language : kLanguages)
        for (const int2 size : {int2(1280, 720), int2(1024, 768)}) all.push_back({language, size.x, size.y});
    return all;
}
std::string screenName(const testing::TestParamInfo<Screen>& info) {
    return std::string(info.param.language) + "_" + resolutionName(info.param);
}
} // namespace

INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheck, testing::ValuesIn(screens()), screenName);
INSTANTIATE_TEST_SUITE_P(Screens, LayoutCheckInCity, testing::ValuesIn(screens()), screenName);
