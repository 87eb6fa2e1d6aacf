// Saves are shared between players: a save's text never becomes the interface's markup, never
// holds the load for long, and a refusal that quotes it is read whole where the player is.
#include "PlayerTestSupport.h"

#include "app/SaveGame.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "gui/menus/LoadWindow.h"
#include "gui/menus/MenuInGameManager.h"
#include "gui/menus/SaveListWindow.h"
#include "script/TextLookup.h"

#include <CEGUI/RenderedStringTextComponent.h>

#include <functional>
#include <regex>
#include <string>

namespace {
const std::string kMenuList = "Image_Background/";

// The saved mission state's objectives text in the script's own escapes (\ddd for a byte),
// as the file would hold it inside its "code" attribute.
std::string scriptString(const std::string& text) {
    std::string out;
    for (unsigned char c : text) {
        if (c == '\\' || c == '"' || c == '&' || c == '<' || c == '\'' || c < 0x20 || c >= 0x80) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\%03d", c);
            out += escaped;
        } else {
            out += char(c);
        }
    }
    return out;
}

class HostileSaveText : public PlayerGame, public testing::WithParamInterface<const char*> {
protected:
    void SetUp() override {
        harness = std::make_unique<GameHarness>();
        writePlayerLanguage(GetParam());
        harness->init();
        gui = harness->game().getGUIManager();
        harness->frame();
    }
    static std::string savePath(const std::string& name) { return GameHarness::home() + "/Save/" + name + ".xml"; }
    static std::string street() {
        return readTextFile(std::string(GEARHAVEN_FIXTURES_DIR) + "/saves/tutorial-street.xml");
    }
    // The street's save with one text replaced by another.
    static void plant(const std::string& name, const std::string& from, const std::string& to) {
        std::string text = street();
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << from;
        writeTextFile(savePath(name), text.replace(at, from.size(), to));
    }
    static void plantObjectives(const std::string& name, const std::string& objectives) {
        const std::string saved = "[&quot;objectivesText&quot;]=&quot;";
        std::string text = street();
        const size_t from = text.find(saved) + saved.size(), to = text.find("&quot;,", from);
        writeTextFile(savePath(name), text.replace(from, to - from, scriptString(objectives)));
    }

    // What the player reads in a window: the text CEGUI draws, its markup taken as markup.
    static std::string readText(const CEGUI::Window* w) { return DrawnText(w->getRenderedString()).text(); }
    struct DrawnText : CEGUI::RenderedString {
        explicit DrawnText(const CEGUI::RenderedString& drawn) : CEGUI::RenderedString(drawn) {}
        std::string text() const {
            std::string shown;
            for (size_t line = 0; line < d_lines.size(); ++line) {
                if (line > 0) shown += "\n";
                const auto [first, count] = d_lines[line];
                for (size_t i = first; i < first + count; ++i)
                    if (const auto* piece = dynamic_cast<const CEGUI::RenderedStringTextComponent*>(d_components[i]))
                        shown += fromGui(piece->getText());
            }
            return shown;
        }
    };

    // Picks the save of that name in a load list (a double click on its entry) and says Yes.
    void loadFrom(const std::string& list, const std::string& prefix, const std::string& name) {
        auto* load = static_cast<LoadWindow*>(gui->getWindow(list));
        int entry = -1;
        for (size_t i = 0; i < load->getSaves().size(); ++i)
            if (load->getSaves()[i].base == name) entry = int(i);
        ASSERT_GE(entry, 0) << name << " is not listed";
        doubleClick(
            centre(window(list, prefix + "TutorialWindow/Container_Save/Save_Window_" + std::to_string(entry))));
        draw();
        // The load asks only when a running city has unsaved progress.
        if (load->isChildVisible(prefix + LoadWindow::LoadPaths::LoadPanel))
            clickAndDraw(list, prefix + LoadWindow::LoadPaths::LoadYes);
        harness->frames(2);
    }
    void loadFromMainMenu(const std::string& name) {
        clickAndDraw("MainMenu", "Image_Background/Menuombral/Button_Load");
        loadFrom("LoadMenu", kMenuList, name);
    }
    void loadFromGameMenu(const std::string& name) {
        clickAndDraw("TopBar", "Button_Option");
        clickAndDraw("MenuInGame", MenuInGameManager::ChildPaths::Load);
        loadFrom("LoadInGame", "", name);
    }
    void startStreet() {
        writeTextFile(savePath("street"), street());
        loadFromMainMenu("street");
        ASSERT_NE(scene(), nullptr) << harness->game().getSaveMessage();
        draw();
    }
    // The newest notice of the top bar once it has faded in.
    std::string newestNotice() {
        harness->frames(40);
        const CEGUI::Window* notice = gui->getTopbarManager()->getMessageManager()->getShownWindow(0);
        return notice ? readText(notice) : "<no notice>";
    }
    // Frames drawn whole: what a frame could not draw is logged as a GUI error.
    void expectDrawnWhole() {
        testing::internal::CaptureStderr();
        harness->frames(GameHarness::kFramesPerDrawing);
        const std::string drawing = testing::internal::GetCapturedStderr();
        EXPECT_EQ(drawing.find("GUI error"), std::string::npos) << drawing;
    }
    std::string objectives() { return readText(window("TopBar", "Text_Objectives")); }
    CEGUI::Window* listMessage() { return window("LoadMenu", kMenuList + SaveListWindow::ChildPaths::Message); }
};
} // namespace

INSTANTIATE_TEST_SUITE_P(Languages, HostileSaveText, testing::Values("English", "French"));

// What the saved objectives hold never reaches the top bar: the loaded city shows the objectives
// of its mission in the game's own words and markup, whatever the file says.
TEST_P(HostileSaveText, SavedObjectivesWithMarkupOrAtLengthShowTheGamesOwn) {
    const std::string hostile[] = {"[font='Nope']x", "[window='Nope']x", "[image='Nope']x", "\\[font='Nope']x",
                                   std::string(16000, 'w')};
    const std::string progress = getTextWithParams({"objectives", "progress"}, {"done", "total"}, {"8", "9"});
    for (const std::string& objectives : hostile) {
        SCOPED_TRACE(objectives.substr(0, 20));
        plantObjectives("hostile", objectives);
        if (scene()) loadFromGameMenu("hostile");
        else loadFromMainMenu("hostile");
        ASSERT_NE(scene(), nullptr) << harness->game().getSaveMessage();
        expectDrawnWhole();
        const std::string shown = this->objectives();
        EXPECT_NE(shown.find(progress), std::string::npos) << shown;
        EXPECT_EQ(shown.find("Nope"), std::string::npos) << shown;
        EXPECT_EQ(shown.find("www"), std::string::npos);
        // The title's own markup is markup, not words.
        EXPECT_EQ(shown.find("[colour"), std::string::npos) << shown;
    }
}

// A mission state far beyond any mission's, or a text in it beyond any the game writes, is
// refused at once, and the player, still in their city, reads why.
TEST_P(HostileSaveText, AHugeMissionStateIsRefusedAtOnceAndTold) {
    startStreet();
    ASSERT_FALSE(HasFatalFailure());
    const std::string progress = getTextWithParams({"objectives", "progress"}, {"done", "total"}, {"8", "9"});
    const std::string requests = "[&quot;requests&quot;]={}";
    // At once: a state beyond any mission's is refused before the script reads it, and the
    // script stops reading at the first text past its own bound (its reason names the
    // character), never going through the megabytes.
    const struct {
        const char* name;
        std::function<void()> plant;
        bool unread;
    } huge[] = {
        {"20 MB of objectives without a space", [] { plantObjectives("huge", std::string(20 << 20, 'w')); }, true},
        {"20 MB in a request's step",
         [&] {
             plant("huge", requests, "[&quot;requests&quot;]={[1]=&quot;" + std::string(20 << 20, 'w') + "&quot;,}");
         },
         true},
        {"objectives over the script's bound", [] { plantObjectives("huge", std::string(100000, 'w')); }, false},
    };
    for (const auto& state : huge) {
        SCOPED_TRACE(state.name);
        state.plant();
        testing::internal::CaptureStdout();
        testing::internal::CaptureStderr();
        loadFromGameMenu("huge");
        const std::string said = testing::internal::GetCapturedStderr();
        const std::string printed = testing::internal::GetCapturedStdout();
        const std::regex stops("mission state is unreadable \\(.* at ([0-9]+)\\)");
        std::smatch stop;
        if (state.unread) {
            EXPECT_NE(said.find("a mission's can take"), std::string::npos) << said;
            EXPECT_FALSE(std::regex_search(printed, stop, stops)) << printed;
        } else {
            ASSERT_TRUE(std::regex_search(printed, stop, stops)) << printed;
            EXPECT_LT(std::stol(stop[1]), 65536) << printed;
        }
        ASSERT_NE(scene(), nullptr);
        EXPECT_EQ(newestNotice(), getText("Menu", "LoadMissionState"));
        EXPECT_NE(objectives().find(progress), std::string::npos) << objectives();
    }
}

// A refused save's message quotes the refused value: the top bar's notice shows it as written,
// its start only when it is long, and the city the player was in goes on.
TEST_P(HostileSaveText, ARefusalQuotingMarkupIsReadAsWrittenInTheCity) {
    startStreet();
    ASSERT_FALSE(HasFatalFailure());
    const long long money = shownNumber("TopBar", "Decoration_TopBar/Text_Money");
    const std::string refused = getText("Menu", "LoadFailed");
    const std::string values[] = {"[font='Nope']x", "[window='Nope']x", "\\[image='Nope']x", "[colour='FF00FF00']x"};
    for (const std::string& value : values) {
        SCOPED_TRACE(value);
        plant("quoted", "money=\"7964\"", "money=\"" + value + "\"");
        loadFromGameMenu("quoted");
        ASSERT_NE(scene(), nullptr);
        const std::string notice = newestNotice();
        EXPECT_EQ(notice.rfind(refused, 0), 0u) << notice;
        EXPECT_NE(notice.find("\"" + value + "\""), std::string::npos) << notice;
        EXPECT_EQ(shownNumber("TopBar", "Decoration_TopBar/Text_Money"), money);
        expectDrawnWhole();
    }
    plant("quoted", "money=\"7964\"", "money=\"" + std::string(100000, 'w') + "\"");
    loadFromGameMenu("quoted");
    const std::string notice = newestNotice();
    EXPECT_EQ(notice.rfind(refused, 0), 0u) << notice;
    EXPECT_LE(notice.size(), refused.size() + SaveGame::kMaxQuotedCause + 8) << notice.size();
    // Whole: its lines within the notice, the notice on the screen.
    const CEGUI::Window* shown = gui->getTopbarManager()->getMessageManager()->getShownWindow(0);
    const CEGUI::Rectf box = shown->getUnclippedOuterRect().get();
    const int2 screen = harness->game().getSettings()->getResolution();
    EXPECT_LE(std::strtof(shown->getProperty("HorzExtent").c_str(), nullptr), box.getWidth());
    EXPECT_LE(std::strtof(shown->getProperty("VertExtent").c_str(), nullptr), box.getHeight());
    EXPECT_GE(box.left(), 0.f);
    EXPECT_LE(box.right(), float(screen.x));
}

// From the main menu there is no city to go back to: the list says why, the quoted value as
// written, on as many lines as it takes inside the window.
TEST_P(HostileSaveText, FromTheMainMenuTheRefusalIsReadWholeInTheList) {
    const std::string value = "[window='Nope']" + std::string(120, 'w');
    plant("quoted", "money=\"7964\"", "money=\"" + value + "\"");
    loadFromMainMenu("quoted");
    EXPECT_EQ(scene(), nullptr);
    ASSERT_TRUE(gui->getWindow("LoadMenu")->isVisible());
    CEGUI::Window* message = listMessage();
    ASSERT_TRUE(message->isEffectiveVisible());
    expectDrawnWhole();
    const std::string shown = readText(message);
    EXPECT_EQ(shown.rfind(getText("Menu", "LoadFailed"), 0), 0u) << shown;
    EXPECT_NE(shown.find("[window='Nope']www"), std::string::npos) << shown;
    // Whole: the wrapped lines within the label, the label within the window.
    const CEGUI::Rectf label = message->getUnclippedOuterRect().get();
    const CEGUI::Rectf frame = window("LoadMenu", kMenuList + "TutorialWindow")->getUnclippedOuterRect().get();
    EXPECT_LE(std::strtof(message->getProperty("VertExtent").c_str(), nullptr), label.getHeight());
    EXPECT_LE(std::strtof(message->getProperty("HorzExtent").c_str(), nullptr), label.getWidth());
    EXPECT_GE(label.top(), frame.top());
    EXPECT_LE(label.bottom(), frame.bottom());
    EXPECT_GT(label.getHeight(), 2 * message->getFont()->getLineSpacing()) << "the message is not wrapped";
}
