// The words of the interface as a player reads them, in English and in French: every button
// without a label of its own says in its tooltip what it does, and a disabled control says what
// opens it.
#include "support/GameHarness.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/TopbarManager.h"
#include "gui/WindowManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {
// The window kinds a player presses.
bool isButtonLike(const CEGUI::Window* w) {
    const std::string type = fromGui(w->getType());
    for (const char* kind : {"/Button", "/FlatButton", "/ImageButton", "/Switch"})
        if (type.size() >= std::string(kind).size() &&
            type.compare(type.size() - std::string(kind).size(), std::string::npos, kind) == 0)
            return true;
    return false;
}

std::string pathOf(const CEGUI::Window* w) { return fromGui(w->getNamePath()); }

// Buttons below w whose face shows no text and whose tooltip is empty.
void collectSilentButtons(const CEGUI::Window* w, std::vector<std::string>& out) {
    // CEGUI's own parts of a widget (a scrollbar's arrows) are not the game's buttons.
    if (w->isAutoWindow()) return;
    if (isButtonLike(w) && fromGui(w->getText()).empty() && fromGui(w->getTooltipText()).empty())
        out.push_back(pathOf(w));
    for (size_t i = 0; i < w->getChildCount(); ++i) collectSilentButtons(w->getChildAtIdx(i), out);
}

class Tooltips : public testing::TestWithParam<const char*> {
protected:
    void SetUp() override {
        writePlayerLanguage(GetParam());
        harness.init();
        harness.frame();
        gui = harness.game().getGUIManager();
    }
    GameHarness harness;
    GUIManager* gui = nullptr;
};

TEST_P(Tooltips, EveryButtonWithoutALabelHasATooltip) {
    harness.game().launchMission(2, true);
    harness.frames(3);
    std::vector<std::string> silent;
    collectSilentButtons(CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow(), silent);
    std::string list;
    for (const std::string& s : silent) list += s + "\n";
    EXPECT_TRUE(silent.empty()) << silent.size() << " buttons say nothing:\n" << list;
}

// Each figure and speed button of the top bar has its own tooltip, as the player reads it under
// the pointer, inside the screen: the treasury names its balance, a speed button the speed in
// force and its keys.
TEST_P(Tooltips, TheTopBarFiguresAndSpeedButtonsEachSayTheirOwn) {
    harness.game().launchMission(2, true);
    harness.frames(3);
    const CEGUI::Window* bar = gui->getTopbarManager()->getRoot();
    const CEGUI::Tooltip* tip = CEGUI::System::getSingleton().getDefaultGUIContext().getDefaultTooltipObject();
    ASSERT_NE(tip, nullptr);
    auto hover = [&](const std::string& path) {
        const CEGUI::Rectf r = bar->getChild(path)->getUnclippedOuterRect().get();
        harness.pushMouseMotion(0, 300); // off the bar, so the tooltip goes and comes again
        harness.frames(5);
        harness.pushMouseMotion(int(r.left() + 6.f), int((r.top() + r.bottom()) / 2.f));
        harness.frames(60);
        EXPECT_TRUE(tip->isEffectiveVisible()) << path;
        const CEGUI::Rectf t = tip->getUnclippedOuterRect().get();
        const CEGUI::Sizef screen = bar->getPixelSize();
        EXPECT_TRUE(t.left() >= 0.f && t.top() >= 0.f && t.right() <= screen.d_width && t.bottom() <= screen.d_height)
            << path << " runs off the screen";
        // The words as drawn: the markup's tags go, an escaped bracket is a bracket.
        const std::string words =
            std::regex_replace(fromGui(tip->getText()), std::regex("\\[[a-z-]+ *=[^\\]]*\\]"), "");
        return std::regex_replace(words, std::regex("\\\\([\\[\\\\])"), "$1");
    };
    const std::string money = std::to_string(harness.game().getScene()->getMoneyManager()->money);
    const std::map<std::string, std::vector<std::string>> expected = {
        {"Decoration_TopBar/Text_Money", {money}},
        {"Decoration_TopBar/Text_Population", {getText("TopBar", "Workers")}},
        {"Decoration_TopBar/Text_Automaton", {getText("TopBar", "Automaton")}},
        {"Decoration_TopBar/Button_Pause", {getText("Tooltip", "Pause"), "Space", "x1"}},
        {"Decoration_TopBar/Button_Speed_Down", {getText("Tooltip", "SpeedDown"), "Keypad -", "[", "x1"}},
        {"Decoration_TopBar/Button_Speed_Up", {getText("Tooltip", "SpeedUp"), "Keypad +", "]", "x1"}},
    };
    std::set<std::string> texts;
    for (const auto& [path, words] : expected) {
        const std::string text = hover(path);
        for (const std::string& word : words) EXPECT_NE(text.find(word), std::string::npos) << path << ": " << text;
        texts.insert(text);
    }
    EXPECT_EQ(texts.size(), expected.size()) << "two of them share a tooltip";
    // Faster: the tooltip follows the speed.
    harness.pressKey(SDL_SCANCODE_KP_PLUS);
    EXPECT_NE(hover("Decoration_TopBar/Button_Speed_Up").find("x2"), std::string::npos);
}

INSTANTIATE_TEST_SUITE_P(Languages, Tooltips, testing::Values("English", "French"),
                         [](const auto& info) { return std::string(info.param); });
} // namespace
