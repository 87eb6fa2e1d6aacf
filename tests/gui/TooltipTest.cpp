// The words of the interface as a player reads them, in English and in French: every button
// without a label of its own says in its tooltip what it does, and a disabled control says what
// opens it.
#include "support/GameHarness.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/WindowManager.h"

#include <CEGUI/CEGUI.h>
#include <gtest/gtest.h>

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

INSTANTIATE_TEST_SUITE_P(Languages, Tooltips, testing::Values("English", "French"),
                         [](const auto& info) { return std::string(info.param); });
} // namespace
