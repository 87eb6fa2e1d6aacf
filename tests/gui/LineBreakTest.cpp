// CEGUI wraps only at spaces, so the texts handed to it carry an invisible break between two
// Chinese characters wherever Chinese may break a line, and lose it again when read back.
#include "gui/WindowManager.h"

#include <gtest/gtest.h>

namespace {
// The text as CEGUI gets it, each break it may wrap at shown as '|'.
std::string withBreaksShown(const std::string& text) {
    std::string shown = toGui(text).c_str();
    for (char& c : shown)
        if (c == '\t') c = '|';
    return shown;
}
} // namespace

TEST(LineBreaks, ChineseBreaksBetweenCharactersButNeverBeforeClosingOrAfterOpeningPunctuation) {
    struct Case {
        const char* text;
        const char* withBreaks;
    };
    const Case cases[] = {
        {"面包房", "面|包|房"},
        {"端上餐桌。", "端|上|餐|桌。"},
        {"“一年到头，天天早。”", "“一|年|到|头，|天|天|早。”"},
        {"建造 2 座铁矿场 (0/2)", "建|造 2 座|铁|矿|场 (0/2)"},
        {"[colour='FFC8B89C']雇员 0/4", "[colour='FFC8B89C']雇|员 0/4"},
        {"Arbeiterhaus für 4 Münzen", "Arbeiterhaus für 4 Münzen"},
        {"Дом рабочих", "Дом рабочих"},
        {"a\tb", "a|b"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(withBreaksShown(c.text), c.withBreaks) << c.text;
        EXPECT_EQ(fromGui(toGui(c.text)), c.text) << "read back: " << c.text;
    }
}
