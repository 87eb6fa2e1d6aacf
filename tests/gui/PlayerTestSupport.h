#pragma once
// A player at the keyboard and mouse of a running game: map tiles found on screen through the
// camera, bar buttons pressed with the mouse, days passed at the player's frame length, and the
// figures of the top bar read back as the player reads them.
#include "GuiTestSupport.h"
#include "support/GameDays.h"
#include "MapPixels.h"

#include "app/ButtonStateManager.h"
#include "app/MouseManager.h"
#include "app/Settings.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/menus/MenuInGameManager.h"
#include "object/Object.h"
#include "scene/Map.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/Tile.h"
#include "scene/TimeManager.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <string>
#include <vector>

// Every entry below a folder by its relative name: a file's content, a link's target.
inline std::map<std::string, std::string> folderSnapshot(const std::string& folder) {
    namespace fs = std::filesystem;
    std::map<std::string, std::string> entries;
    for (const fs::directory_entry& e : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(e.path(), folder).string();
        if (e.is_symlink()) entries[name] = "-> " + fs::read_symlink(e.path()).string();
        else if (e.is_regular_file()) entries[name] = readTextFile(e.path().string());
        else entries[name] = "<folder>";
    }
    return entries;
}
// The entries of two snapshots that differ, by name alone: a save is too long to be printed.
inline std::vector<std::string> changedEntries(const std::map<std::string, std::string>& before,
                                               const std::map<std::string, std::string>& after) {
    std::vector<std::string> names;
    for (const auto& [name, content] : before) {
        const auto found = after.find(name);
        if (found == after.end()) names.push_back(name + " (gone)");
        else if (found->second != content) names.push_back(name);
    }
    for (const auto& [name, content] : after)
        if (!before.count(name)) names.push_back(name + " (new)");
    return names;
}

class PlayerGame : public GuiGame {
protected:
    static inline const std::string kBar = "Container_BotBar/Decoration_Botbar/";

    Scene* scene() { return harness->game().getScene(); }
    ObjectManager& objects() { return *scene()->getObjectManager(); }
    void draw() { harness->frame(); }
    // From the top bar's options, a new save under that name typed key by key; the save window
    // stays open.
    void saveThroughWindow(const std::string& name) {
        clickAndDraw("TopBar", "Button_Option");
        clickAndDraw("MenuInGame", "Decoration_Menu/Button_Save");
        clickAndDraw("SaveInGame", "TutorialWindow/Button_SaveNewSave");
        harness->typeText(name);
        harness->pressKey(SDL_SCANCODE_RETURN);
        draw();
    }
    void clickAndDraw(const std::string& name, const std::string& path) {
        clickWindow(name, path);
        draw();
    }

    // The window pixel over the middle of a map tile, through the camera's view transform.
    int2 pixelOf(int2 t) { return pixelOfTile(*scene()->getCamera(), t); }
    // The arrow keys scroll the view until the tile sits near the screen's middle.
    void bringIntoView(int2 t) {
        const int2 screen = harness->game().getSettings()->getResolution();
        for (int step = 0; step < 200; ++step) {
            const int2 p = pixelOf(t);
            const int dx = p.x - screen.x / 2, dy = p.y - screen.y / 2;
            if (std::abs(dx) < 160 && std::abs(dy) < 80) return;
            const SDL_Scancode key = std::abs(dx) * 2 >= std::abs(dy) * 3
                                         ? (dx > 0 ? SDL_SCANCODE_RIGHT : SDL_SCANCODE_LEFT)
                                         : (dy > 0 ? SDL_SCANCODE_DOWN : SDL_SCANCODE_UP);
            harness->pushKey(key, true);
            harness->frames(3);
            harness->pushKey(key, false);
            harness->frame();
        }
        FAIL() << "the view never reached tile " << t.x << "," << t.y;
    }
    bool inView(int2 t) {
        const int2 p = pixelOf(t);
        const int2 screen = harness->game().getSettings()->getResolution();
        // Clear of both bars, of the minimap rising above the bottom one, and of the screen
        // edges, where the camera would start to scroll.
        if (const CEGUI::Window* minimap = window("BotBar", "Container_BotBar/Decoration_Minimap")) {
            const CEGUI::Rectf r = minimap->getUnclippedOuterRect().get();
            if (p.x > r.left() - 20 && p.y > r.top() - 20) return false;
        }
        return p.x > 40 && p.x < screen.x - 40 && p.y > 80 && p.y < screen.y - 130;
    }
    void moveTo(int2 t) {
        if (!inView(t)) bringIntoView(t);
        ASSERT_TRUE(inView(t)) << t.x << "," << t.y;
        const int2 p = pixelOf(t);
        harness->pushMouseMotion(p.x, p.y);
        harness->frames(2);
        ASSERT_EQ(g_mouseManager->getTileUnderCursor(), t);
    }
    void mouseButton(int2 t, bool down, std::uint8_t button = SDL_BUTTON_LEFT) {
        const int2 p = pixelOf(t);
        harness->pushMouseButton(p.x, p.y, button, down);
        harness->frames(2);
    }
    void clickTile(int2 t) {
        moveTo(t);
        mouseButton(t, true);
        mouseButton(t, false);
    }
    void dragTiles(int2 from, int2 to) {
        moveTo(from);
        mouseButton(from, true);
        moveTo(to);
        mouseButton(to, false);
    }
    // A right click on the map leaves the building tool.
    void leaveTool(int2 onTile) {
        moveTo(onTile);
        mouseButton(onTile, true, SDL_BUTTON_RIGHT);
        mouseButton(onTile, false, SDL_BUTTON_RIGHT);
    }
    // The bottom bar's button of a building, pressed with the mouse, after the categories
    // (and sub-categories) that hold it.
    void chooseOnBar(const std::vector<std::string>& categories, const std::string& type) {
        for (const std::string& category : categories) {
            CEGUI::Window* button = gui->getWindow("BotBar")->getRoot()->getChildRecursive("Category_" + category);
            ASSERT_NE(button, nullptr) << category;
            click(centre(button));
            draw();
        }
        CEGUI::Window* root = gui->getWindow("BotBar")->getRoot();
        CEGUI::Window* button = root->getChildRecursive(type);
        ASSERT_NE(button, nullptr) << type;
        ASSERT_TRUE(button->isEffectiveVisible()) << type;
        click(centre(button));
        draw();
        ASSERT_NE(harness->game().getButtonStateManager()->getPreview(), nullptr) << type;
    }
    void chooseOnBar(const std::string& category, const std::string& type) {
        chooseOnBar(category.empty() ? std::vector<std::string>{} : std::vector<std::string>{category}, type);
    }

    bool isOpen(int2 t) {
        const Tile* at = objects().getTile(t.x, t.y);
        return at && at->getBlocker() == Blocker_Free && !at->getObject() && objects().getZoneManager()->isInZone(t);
    }
    // Open ground of that size with a free ring around it, as near the given tile as can be.
    int2 findOpenArea(int2 size, int2 near) {
        const int2 map = scene()->getMap()->getSize();
        for (int r = 0; r < map.x; ++r)
            for (int y = near.y - r; y <= near.y + r; ++y)
                for (int x = near.x - r; x <= near.x + r; ++x) {
                    if (std::max(std::abs(x - near.x), std::abs(y - near.y)) != r) continue;
                    bool open = true;
                    for (int j = -1; j <= size.y && open; ++j)
                        for (int i = -1; i <= size.x && open; ++i) open = isOpen({x + i, y + j});
                    if (open) return {x, y};
                }
        return {-1, -1};
    }
    // The tutorial, reached through the menus, the briefing included.
    void startTutorial() {
        const std::string menu = "Image_Background/Menuombral/", selection = "Background_Image/Background_Trade/";
        clickAndDraw("MainMenu", menu + "Button_Play");
        clickAndDraw("MissionSelection", selection + "Button_tutorial");
        clickAndDraw("MissionSelection", selection + "Decoration_MissionSelection/MissionSelectionWindow_0");
        clickAndDraw("MissionSelection", selection + "Button_Play");
        ASSERT_TRUE(gui->getWindow("MissionInformation")->isVisible());
        clickAndDraw("MissionInformation", "Background_Image/Background_Mission/Button_Play");
        ASSERT_NE(scene(), nullptr);
        harness->frames(3);
    }
    // A new game of the sandbox with money to spare; open ground of that size near the middle
    // of the screen, or (-1, -1).
    int2 startSandbox(int2 openSize) {
        constexpr int kSandbox = 4;
        if (!harness->launchMission(kSandbox)) return {-1, -1};
        harness->frames(3);
        scene()->getMoneyManager()->money += 20000;
        return findOpenArea(openSize, tileAtScreenCentre());
    }
    // A building chosen on the bottom bar and placed with a click on the tile, the tool then
    // left with a right click on another; the building, or null when none of the type stands there.
    Object* placeFromBar(const std::vector<std::string>& categories, const std::string& type, int2 t, int2 leaveOn) {
        chooseOnBar(categories, type);
        clickTile(t);
        leaveTool(leaveOn);
        Object* o = objects().getTile(t.x, t.y)->getObject();
        return o && o->getTypeName() == type ? o : nullptr;
    }
    // The pixels of two pictures of one place that differ by more than a shade in a channel.
    static int differing(const std::vector<std::uint32_t>& a, const std::vector<std::uint32_t>& b) {
        int count = 0;
        for (size_t i = 0; i < a.size() && i < b.size(); ++i)
            for (int shift : {0, 8, 16})
                if (std::abs(int(a[i] >> shift & 0xFF) - int(b[i] >> shift & 0xFF)) > 24) {
                    ++count;
                    break;
                }
        return count;
    }
    int2 tileAtScreenCentre() {
        const int2 screen = harness->game().getSettings()->getResolution();
        harness->pushMouseMotion(screen.x / 2, screen.y / 2);
        harness->frames(2);
        return g_mouseManager->getTileUnderCursor();
    }

    // Game days at the player's frame length, at whatever speed the top bar is set to.
    bool playDays(int days) { return playDaysAtPlayerPace(*harness, days); }

    // The text of a window as a player reads it: CEGUI's markup taken out.
    std::string shownText(const std::string& name, const std::string& path) {
        CEGUI::Window* w = window(name, path);
        if (!w) return "<missing " + path + ">";
        return std::regex_replace(fromGui(w->getText()), std::regex("\\[[^\\]]*\\]"), "");
    }
    // The game menu's load list, opened from the top bar: the entry of the save of that name,
    // null when it is not listed.
    CEGUI::Window* loadListEntry(const std::string& name) {
        clickAndDraw("TopBar", "Button_Option");
        clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Load);
        const auto& saves = static_cast<LoadInGameWindowManager*>(gui->getWindow("LoadInGame"))->getSaves();
        for (size_t i = 0; i < saves.size(); ++i)
            if (saves[i].base == name)
                return window("LoadInGame", "TutorialWindow/Container_Save/Save_Window_" + std::to_string(i));
        return nullptr;
    }
    long long shownNumber(const std::string& name, const std::string& path) {
        const std::string text = shownText(name, path);
        std::string digits;
        for (char c : text)
            if (std::isdigit(static_cast<unsigned char>(c)) || (c == '-' && digits.empty())) digits += c;
        return digits.empty() || digits == "-" ? -1 : std::stoll(digits);
    }
};
