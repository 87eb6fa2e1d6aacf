// A save that fails once the running city is already being replaced, or whose mission progress
// the script cannot read, is refused: the player picks it in the game menu's load list, stays
// in the city they played, reads why in the list, and the city is as it was, its mission
// progress with it.
#include "CityDocument.h"
#include "PlayerTestSupport.h"

#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/menus/LoadInGameWindowManager.h"
#include "gui/menus/LoadWindow.h"
#include "gui/menus/MenuInGameManager.h"
#include "platform/SteamManager.h"
#include "script/TextLookup.h"

#include <tinyxml2.h>

#include <functional>
#include <new>
#include <optional>
#include <stdexcept>
#include <system_error>

namespace {
const std::string kTop = "Decoration_TopBar/";

// The store's statistics, whose load throws once, as memory running out or a parse thread that
// cannot start would in the middle of a load; it stands in for the game's own while it lives.
class FailingStore : public SteamManager {
public:
    explicit FailingStore(std::function<void()> fail) : m_fail(std::move(fail)), m_pReal(g_steamManager) {
        g_steamManager = this;
    }
    ~FailingStore() override { g_steamManager = m_pReal; }
    FailingStore(const FailingStore&) = delete;
    FailingStore& operator=(const FailingStore&) = delete;

    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override {
        if (m_fail) std::exchange(m_fail, nullptr)();
        return SteamManager::load(document, parent);
    }

private:
    std::function<void()> m_fail;
    SteamManager* m_pReal;
};

class RefusedLoad : public PlayerGame {
protected:
    void SetUp() override {
        PlayerGame::SetUp();
        harness->frame();
    }
    std::string savePath(const std::string& name) { return GameHarness::home() + "/Save/" + name + ".xml"; }

    // A tutorial city with eight of its nine objectives met, its calendar stopped by the player
    // and saved as "target"; then the running city earns money the save does not have.
    void startCityAndSaveIt() {
        writeTextFile(savePath("street"),
                      readTextFile(std::string(GEARHAVEN_FIXTURES_DIR) + "/saves/tutorial-street.xml"));
        ASSERT_TRUE(harness->game().load("street", true)) << harness->game().getSaveMessage();
        draw();
        // A pause the player made stands through a load.
        if (!scene()->getTimeManager()->isPaused()) harness->pressKey(SDL_SCANCODE_SPACE);
        draw();
        ASSERT_TRUE(scene()->getTimeManager()->isPaused());
        ASSERT_NE(objectives().find("8 of 9 objectives done"), std::string::npos) << objectives();
        ASSERT_TRUE(harness->game().save("target")) << harness->game().getSaveMessage();
        savedMoney = shownMoney();
        scene()->getMoneyManager()->addMoney(1234);
        scene()->getMoneyManager()->showMoney();
        draw();
    }
    std::string cityDocument() { return ::cityDocument(*harness); }
    // Game menu, Load, the entry of that name (found by its text), a double click, Yes.
    void loadFromGameMenu(const std::string& name) {
        CEGUI::Window* entry = loadListEntry(name);
        ASSERT_NE(entry, nullptr) << name << " is not listed";
        const float2 at = centre(entry);
        auto* load = static_cast<LoadInGameWindowManager*>(gui->getWindow("LoadInGame"));
        testing::internal::CaptureStderr();
        doubleClick(at);
        draw();
        // The load asks only when the city has unsaved progress.
        if (load->isChildVisible(LoadWindow::LoadPaths::LoadPanel))
            clickAndDraw("LoadInGame", LoadWindow::LoadPaths::LoadYes);
        harness->frames(2);
        log = testing::internal::GetCapturedStderr();
    }
    std::string shownNotices() { return ::shownNotices(*harness); }
    long long shownMoney() { return shownNumber("TopBar", kTop + "Text_Money"); }
    std::string objectives() { return shownText("TopBar", "Text_Objectives"); }
    // Loads the save through the game menu (the store's load failing on the way, when asked)
    // and finds it refused: the city as it was, with its money and objectives as the top bar
    // shows them, and a notice that says why.
    void expectRefusedKeepingTheCity(const std::string& name, const std::string& notice,
                                     std::function<void()> fail = nullptr) {
        const long long money = shownMoney();
        const std::string shownObjectives = objectives();
        const std::string before = cityDocument();
        {
            std::optional<FailingStore> store;
            if (fail) store.emplace(std::move(fail));
            loadFromGameMenu(name);
        }
        ASSERT_NE(scene(), nullptr);
        expectSameCity(cityDocument(), before);
        EXPECT_EQ(shownMoney(), money);
        EXPECT_EQ(objectives(), shownObjectives);
        EXPECT_EQ(shownNotices(), notice + "\n");
    }
    std::string log;
    long long savedMoney = 0;
};
} // namespace

TEST_F(RefusedLoad, ALoadThatFailsHalfwayBringsBackTheCityAndSaysSo) {
    const struct {
        const char* name;
        std::function<void()> fail;
    } failures[] = {
        {"memory", [] { throw std::bad_alloc(); }},
        {"a parse thread",
         [] { throw std::system_error(std::make_error_code(std::errc::resource_unavailable_try_again)); }},
        {"anything else", [] { throw std::out_of_range("vector::at"); }},
    };
    ASSERT_NE(g_steamManager, nullptr);
    for (const auto& failure : failures) {
        SCOPED_TRACE(failure.name);
        startCityAndSaveIt();
        ASSERT_FALSE(HasFatalFailure());
        expectRefusedKeepingTheCity("target", getText("Menu", "LoadInterrupted"), failure.fail);
        EXPECT_NE(log.find("The save"), std::string::npos) << log;
    }
}

// The script's state of a save: unreadable, of an unknown version, empty, or missing.
TEST_F(RefusedLoad, ASaveWhoseMissionProgressIsDamagedIsRefusedAndTheCityStays) {
    startCityAndSaveIt();
    ASSERT_FALSE(HasFatalFailure());
    const std::string good = readTextFile(savePath("target"));
    const size_t code = good.find("<lua code=\"");
    ASSERT_NE(code, std::string::npos);
    const size_t from = code + 11, to = good.find('"', from);
    const std::string state = good.substr(from, to - from);
    const size_t version = state.find("[&quot;version&quot;]=1,");
    ASSERT_NE(version, std::string::npos);
    const struct {
        const char* name;
        std::string lua;
    } damaged[] = {
        {"cut off", "<lua code=\"" + state.substr(0, state.size() / 2) + "\"/>"},
        {"unknown version",
         "<lua code=\"" + std::string(state).replace(version, 24, "[&quot;version&quot;]=9,") + "\"/>"},
        {"empty", "<lua code=\"\"/>"},
        {"no code", "<lua/>"},
        {"missing", ""},
    };
    for (const auto& d : damaged) {
        SCOPED_TRACE(d.name);
        const size_t end = good.find("/>", code) + 2;
        writeTextFile(savePath("damaged"), good.substr(0, code) + d.lua + good.substr(end));
        expectRefusedKeepingTheCity("damaged", getText("Menu", "LoadMissionState"));
    }
    // The save as written loads.
    loadFromGameMenu("target");
    EXPECT_FALSE(gui->getWindow("LoadInGame")->isVisible());
    EXPECT_EQ(shownNotices(), "");
    EXPECT_EQ(shownMoney(), savedMoney);
}

// From the main menu there is no city to go back to: the player stays at the load list, told why.
TEST_F(RefusedLoad, FromTheMainMenuTheListSaysWhyTheSaveIsRefused) {
    startCityAndSaveIt();
    ASSERT_FALSE(HasFatalFailure());
    const std::string good = readTextFile(savePath("target"));
    const size_t code = good.find("<lua ");
    ASSERT_NE(code, std::string::npos);
    writeTextFile(savePath("target"),
                  good.substr(0, code) + "<lua code=\"{\"/>" + good.substr(good.find("/>", code) + 2));
    gui->requestSceneDeletion();
    draw();
    gui->showOnly("MainMenu");
    clickAndDraw("MainMenu", "Image_Background/Menuombral/Button_Load");
    clickAndDraw("LoadMenu", std::string("Image_Background/") + LoadWindow::LoadPaths::Load);
    EXPECT_EQ(scene(), nullptr);
    EXPECT_TRUE(gui->getWindow("LoadMenu")->isVisible());
    const CEGUI::Window* message =
        window("LoadMenu", std::string("Image_Background/") + SaveListWindow::ChildPaths::Message);
    ASSERT_NE(message, nullptr);
    EXPECT_TRUE(message->isEffectiveVisible());
    EXPECT_EQ(fromGui(message->getText()), getText("Menu", "LoadMissionState"));
}
