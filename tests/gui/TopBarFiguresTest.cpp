// The top bar's figures as a player reads them while the tutorial's town grows: the icons
// beside the population and the automata, the happiness face and its tooltip, each drawn where
// the layout puts it, clear of the other figures and legible on the bar.
#include "PlayerTestSupport.h"

#include "scene/InhabitantManager.h"
#include "scene/TimeManager.h"

#include <cmath>

namespace {
const std::string kTop = "Decoration_TopBar/";

// The relative luminance of an RGB pixel and the contrast of two of them (the accessibility
// guidelines' formulas).
float luminance(std::uint32_t rgb) {
    auto channel = [](std::uint32_t c) {
        const float v = float(c & 0xFF) / 255.f;
        return v <= 0.03928f ? v / 12.92f : std::pow((v + 0.055f) / 1.055f, 2.4f);
    };
    return 0.2126f * channel(rgb >> 16) + 0.7152f * channel(rgb >> 8) + 0.0722f * channel(rgb);
}
float contrast(std::uint32_t a, std::uint32_t b) {
    const float la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05f) / (std::min(la, lb) + 0.05f);
}

class TopBarFigures : public PlayerGame {
protected:
    CEGUI::Rectf rect(const std::string& child) {
        return window("TopBar", kTop + child)->getUnclippedOuterRect().get();
    }
    std::string image(const std::string& child) {
        return std::string(window("TopBar", kTop + child)->getProperty("Image").c_str());
    }
    std::string tooltip(const std::string& child) { return fromGui(window("TopBar", kTop + child)->getTooltipText()); }
    std::uint32_t pixel(const CEGUI::Rectf& r, float dx, float dy) {
        return harness->readPixel(int(r.left() + dx), int(r.top() + dy));
    }
    InhabitantManager& people() { return *scene()->getInhabitantManager(); }
};
} // namespace

TEST_F(TopBarFigures, TheIconsAndTheHappinessFaceFollowTheCityAndReadClearly) {
    startTutorial();
    ASSERT_FALSE(HasFatalFailure());
    const int2 area = findOpenArea({6, 4}, tileAtScreenCentre());
    ASSERT_NE(area, int2(-1, -1));
    playDays(1);

    // Every figure and icon of the bar has its own place: none covers another.
    const std::vector<std::string> figures = {
        "Text_Money",           "Decoration_Population", "Text_Population", "Decoration_Automaton",
        "Text_Automaton",       "Decoration_Season",     "Text_Date",       "Text_Direction",
        "Decoration_Happiness", "Button_Speed_Down"};
    for (size_t i = 0; i < figures.size(); ++i) {
        ASSERT_NE(window("TopBar", kTop + figures[i]), nullptr) << figures[i];
        EXPECT_TRUE(window("TopBar", kTop + figures[i])->isEffectiveVisible()) << figures[i];
        for (size_t j = 0; j < i; ++j)
            EXPECT_FALSE(rect(figures[i]).getIntersection(rect(figures[j])).getWidth() > 0.f)
                << figures[i] << " covers " << figures[j];
    }
    EXPECT_EQ(image("Decoration_Population"), "GuiButton2/TopBar_Population");
    EXPECT_EQ(image("Decoration_Automaton"), "GuiButton2/TopBar_Automaton");
    // Nobody lives here yet: the mood does not count, and the face is the happiest.
    EXPECT_EQ(image("Decoration_Happiness"), "GuiButton2/Happiness_4");
    EXPECT_NE(tooltip("Decoration_Happiness").find("Too few workers for their mood to count"), std::string::npos);

    // Drawn, the icons stand out from the bar behind them, and so do the figures' texts (their
    // colour against the bar beside the glyphs).
    const std::uint32_t bar = pixel(rect("Text_Population"), 2.f, 2.f);
    const std::uint32_t head = pixel(rect("Decoration_Population"), 15.f, 10.f);
    const std::uint32_t gear = pixel(rect("Decoration_Automaton"), 8.f, 24.f);
    const std::uint32_t face = pixel(rect("Decoration_Happiness"), 10.f, 17.f);
    for (std::uint32_t drawn : {head, gear, face})
        EXPECT_GE(contrast(drawn, bar), 4.5f) << std::hex << drawn << " on " << bar;
    for (const char* text : {"Text_Money", "Text_Population", "Text_Automaton", "Text_Date"}) {
        const CEGUI::Window* w = window("TopBar", kTop + text);
        const std::uint32_t colour = std::stoul(w->getProperty("TextColours").substr(5, 6).c_str(), nullptr, 16);
        for (float dx : {2.f, w->getPixelSize().d_width - 3.f})
            EXPECT_GE(contrast(colour, pixel(rect(text), dx, 2.f)), 4.5f) << text;
    }
    // Each season draws the date in its own colour, and each of them reads on the bar.
    TimeManager& calendar = *scene()->getTimeManager();
    const Date today = calendar.getDate();
    const CEGUI::Window* date = window("TopBar", kTop + "Text_Date");
    for (int month : {1, 4, 7, 10}) {
        calendar.setDate(Date(15, month, today.m_iYear));
        harness->frames(2);
        const std::string colour = date->getProperty("TextColours").c_str();
        for (float dx : {2.f, date->getPixelSize().d_width - 3.f})
            EXPECT_GE(contrast(std::uint32_t(std::stoul(colour.substr(5, 6), nullptr, 16)),
                               pixel(rect("Text_Date"), dx, 2.f)),
                      4.5f)
                << "month " << month << ": " << colour;
    }
    calendar.setDate(today);
    harness->frames(2);
    harness->shot("top-bar-empty-city");

    // A road and a house: settlers come, and the figure and its tooltip count them.
    chooseOnBar("", "Building_Road");
    dragTiles(area, area + int2(5, 0));
    leaveTool(area + int2(3, 3));
    chooseOnBar("CategoryHouse", "Building_HousePoor");
    clickTile(area + int2(2, 2));
    leaveTool(area + int2(4, 3));
    ASSERT_FALSE(HasFatalFailure());
    ASSERT_EQ(objects().countPlacedObjects("Building_HousePoor"), 1);
    for (int day = 0; day < 90 && people().getInhabitants("Building_HousePoor") == 0; ++day) playDays(1);
    const int settlers = people().getInhabitants("Building_HousePoor");
    ASSERT_GT(settlers, 0);
    EXPECT_EQ(shownNumber("TopBar", kTop + "Text_Population"), settlers);
    for (const char* figure : {"Decoration_Population", "Text_Population"})
        EXPECT_NE(tooltip(figure).find("In workers' houses : " + std::to_string(settlers)), std::string::npos)
            << tooltip(figure);
    // The automata have a tooltip of their own: none yet, none idle.
    for (const char* figure : {"Decoration_Automaton", "Text_Automaton"}) {
        EXPECT_NE(tooltip(figure).find("Automatons : 0"), std::string::npos) << tooltip(figure);
        EXPECT_EQ(tooltip(figure).find("In workers' houses"), std::string::npos) << tooltip(figure);
    }

    // Enough workers for their mood to count: the tooltip gives its terms and total, and the
    // face shows the step that total falls in.
    people().addInhabitants(200, "Building_HousePoor");
    playDays(1);
    // Without food its term gives nothing, and the line says what that means for the houses.
    EXPECT_NE(tooltip("Decoration_Happiness").find("Food: 0.0 (no food in the houses: none can stand above level 0)\n"),
              std::string::npos)
        << tooltip("Decoration_Happiness");
    EXPECT_NE(tooltip("Decoration_Happiness").find("Happiness: "), std::string::npos);
    ASSERT_GE(people().getHappinessIcon(), 0);
    EXPECT_LT(people().getHappinessIcon(), 4) << "a city without food or drink is not the happiest";
    EXPECT_EQ(image("Decoration_Happiness"), "GuiButton2/Happiness_" + std::to_string(people().getHappinessIcon()));

    // The happiness figure is read in the face's tooltip: its words stand out from the panel.
    const CEGUI::Rectf faceRect = rect("Decoration_Happiness");
    harness->pushMouseMotion(int(faceRect.left() + 15.f), int(faceRect.top() + 15.f));
    harness->frames(60);
    const CEGUI::Tooltip* tip = CEGUI::System::getSingleton().getDefaultGUIContext().getDefaultTooltipObject();
    ASSERT_TRUE(tip && tip->isEffectiveVisible());
    std::smatch colour;
    const std::string words = fromGui(tip->getText());
    ASSERT_TRUE(std::regex_search(words, colour, std::regex("colour='FF([0-9A-F]{6})'"))) << words;
    const CEGUI::Rectf t = tip->getUnclippedOuterRect().get();
    const std::uint32_t panel = harness->readPixel(int((t.left() + t.right()) / 2.f), int(t.top() + 6.f));
    EXPECT_GE(contrast(std::uint32_t(std::stoul(colour[1].str(), nullptr, 16)), panel), 4.5f)
        << colour[1].str() << " on " << std::hex << panel;
    harness->shot("top-bar-lived-in");
}
