#include "PlayerTestSupport.h"

#include "app/FpsManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "object/Building.h"

namespace {
std::string textOf(const CEGUI::Window* w) { return w ? fromGui(w->getText()) : std::string(); }
float rowOf(const CEGUI::Window* w) { return w->getPosition().d_y.d_scale / MessageManager::kRowHeight; }
} // namespace

class PopUps : public GuiGame {
protected:
    void SetUp() override {
        GuiGame::SetUp();
        enterMission();
        messages = gui->getTopbarManager()->getMessageManager();
    }
    std::shared_ptr<MessageManager> messages;
};

TEST_F(PopUps, ThreeShownTheFourthWaitsAndTakesTheFirstFreeRow) {
    for (const char* text : {"first", "second", "third", "fourth"}) messages->addMessage(text, int2(-1, -1));
    ASSERT_EQ(messages->getShownCount(), 3u);
    EXPECT_EQ(messages->getQueuedCount(), 1u);
    // Newest first; the first notice sits on top.
    EXPECT_NEAR(rowOf(messages->getShownWindow(2)), 0.f, 1e-4);
    EXPECT_NEAR(rowOf(messages->getShownWindow(0)), 2.f, 1e-4);
    EXPECT_EQ(fromGui(messages->getShownWindow(2)->getName()), "Decoration_0");
    EXPECT_NE(textOf(messages->getShownWindow(2)).find("first"), std::string::npos);

    messages->update(0.5f);
    EXPECT_EQ(messages->getShownState(0), 2);
    messages->update(8.0f);
    EXPECT_EQ(messages->getShownState(2), 3);
    messages->update(0.5f);
    EXPECT_EQ(messages->getShownState(0), 0);
    EXPECT_EQ(messages->getShownCount(), 3u);
    messages->update(0.016f);
    ASSERT_EQ(messages->getShownCount(), 1u);
    EXPECT_EQ(messages->getQueuedCount(), 0u);
    EXPECT_NE(textOf(messages->getShownWindow(0)).find("fourth"), std::string::npos);
    EXPECT_NEAR(rowOf(messages->getShownWindow(0)), 0.f, 1e-4);
    EXPECT_EQ(fromGui(messages->getShownWindow(0)->getName()), "Decoration_3");

    messages->clear();
    EXPECT_EQ(messages->getShownCount(), 0u);
    messages->addMessage("again", int2(-1, -1));
    EXPECT_EQ(fromGui(messages->getShownWindow(0)->getName()), "Decoration_0");
}

// Waiting notices keep their order: a new one never overtakes them, even with a free row.
TEST_F(PopUps, QueuedNoticesKeepTheirOrder) {
    for (const char* text : {"a", "b", "c", "d", "e"}) messages->addMessage(text, int2(-1, -1));
    for (float step : {0.5f, 8.0f, 0.5f, 0.016f}) messages->update(step); // the three leave; "d" comes, "e" waits
    ASSERT_EQ(messages->getShownCount(), 1u);
    EXPECT_NE(textOf(messages->getShownWindow(0)).find("d"), std::string::npos);
    messages->addMessage("f", int2(-1, -1));
    EXPECT_EQ(messages->getShownCount(), 1u);
    EXPECT_EQ(messages->getQueuedCount(), 2u);
    messages->update(0.6f);
    messages->update(0.6f);
    ASSERT_EQ(messages->getShownCount(), 3u);
    EXPECT_NE(textOf(messages->getShownWindow(1)).find("e"), std::string::npos);
    EXPECT_NE(textOf(messages->getShownWindow(0)).find("f"), std::string::npos);
}

// Over frames: a notice lives 9 s of frame time and is a GUI hit while shown.
TEST_F(PopUps, FadeInHoldAndFadeOutOverFrames) {
    mouse(float2(640.f, 330.f), "Up_Right");
    harness->setFrameTime(100);
    // Until the frame-time ring holds only 100 ms frames.
    harness->frames(harness->game().getFpsManager()->getRange() + 2);
    messages->addMessage("A notice from the city", int2(4, 5));
    harness->frame();
    CEGUI::Window* popUp = messages->getShownWindow(0);
    ASSERT_NE(popUp, nullptr);
    const float2 at = centre(popUp);
    EXPECT_TRUE(messages->isHit(CEGUI::Vector2f(at.x, at.y)));
    EventRecorder events;
    click(at);
    EXPECT_EQ(events.tileQuestions, 0);

    int frames = 1;
    while (messages->getShownCount() > 0 && frames < 200) {
        harness->frame();
        ++frames;
    }
    EXPECT_GE(frames, 90);
    EXPECT_LE(frames, 92);

    // A pop-up with a tile answers its click; one without does not.
    messages->addMessage("with a tile", int2(4, 5));
    messages->addMessage("without", int2(-1, -1));
    CEGUI::WindowEventArgs withTile(messages->getShownWindow(1)), without(messages->getShownWindow(0));
    EXPECT_TRUE(messages->onMessageClicked(withTile));
    EXPECT_FALSE(messages->onMessageClicked(without));
}

// A notice the same as one waiting joins it and says how often it came; the distinct ones beyond
// the waiting room are not lost without a word: one last notice counts them.
TEST_F(PopUps, RepeatedNoticesJoinAndTheOnesBeyondTheWaitingRoomAreCounted) {
    for (const char* text : {"one", "two", "three"}) messages->addMessage(text, int2(-1, -1));
    for (int i = 0; i < 4; ++i) messages->addMessage("Not enough money.", int2(-1, -1));
    // The same text at another tile is another notice.
    messages->addMessage("Not enough money.", int2(7, 8));
    EXPECT_EQ(messages->getQueuedCount(), 2u);
    for (int i = 2; int(messages->getQueuedCount()) < int(MessageManager::kMaxQueued); ++i)
        messages->addMessage("notice " + std::to_string(i), int2(-1, -1));
    messages->addMessage("beyond 1", int2(-1, -1));
    messages->addMessage("beyond 2", int2(3, 3));
    messages->addMessage("notice 5", int2(-1, -1)); // still waiting: it joins its twin
    EXPECT_EQ(messages->getQueuedCount(), MessageManager::kMaxQueued);
    EXPECT_EQ(messages->getUntoldCount(), 2);

    // Everything that shows, in the order it shows.
    std::vector<std::string> shown;
    std::string newest = fromGui(messages->getShownWindow(0)->getName());
    for (int step = 0; step < 2000 && (messages->getShownCount() > 0 || messages->getQueuedCount() > 0); ++step) {
        messages->update(0.3f);
        const std::string name = messages->getShownCount() ? fromGui(messages->getShownWindow(0)->getName()) : "";
        if (!name.empty() && name != newest) {
            newest = name;
            shown.push_back(textOf(messages->getShownWindow(0)));
        }
    }
    ASSERT_EQ(shown.size(), MessageManager::kMaxQueued + 1);
    auto has = [](const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; };
    EXPECT_TRUE(has(shown[0], "Not enough money. (4 times)")) << shown[0];
    EXPECT_FALSE(has(shown[1], "times")) << shown[1];
    EXPECT_TRUE(has(shown[5], "notice 5 (2 times)")) << shown[5];
    EXPECT_TRUE(has(shown.back(), "2 more notices came while the screen was full.")) << shown.back();
    EXPECT_EQ(messages->getUntoldCount(), 0);
    for (const std::string& text : shown) EXPECT_FALSE(has(text, "beyond")) << text;
}

// A building that falls to ruins says so in a notice that, clicked, brings the view to the ruin.
class CollapseNotice : public PlayerGame {};

TEST_F(CollapseNotice, ClickingItCentresTheViewOnTheRuin) {
    const int2 middle = startSandbox({2, 2});
    ASSERT_NE(middle, int2(-1, -1));
    // Away from the view: the click has somewhere to go.
    const int2 at = findOpenArea({2, 2}, middle + int2(18, -18));
    ASSERT_NE(at, int2(-1, -1));
    auto* house = dynamic_cast<Building*>(objects().createObject(-1, "Building_HousePoor", at, {2, 2}));
    ASSERT_NE(house, nullptr);
    house->onAddedToMap(false);
    ASSERT_FALSE(inView(at));
    std::shared_ptr<MessageManager> messages = gui->getTopbarManager()->getMessageManager();
    messages->clear();
    objects().addToCollapseList(house);
    harness->frames(2);
    const Object* ruin = objects().getTile(at.x, at.y)->getObject();
    ASSERT_NE(ruin, nullptr);
    EXPECT_EQ(ruin->getTypeName(), "Building_Remains");
    ASSERT_EQ(messages->getShownCount(), 1u);
    CEGUI::Window* notice = messages->getShownWindow(0);
    // The notice names what fell.
    EXPECT_NE(textOf(notice).find("Collapsed into ruins: Worker's house"), std::string::npos) << textOf(notice);
    harness->frames(40); // faded in
    click(centre(notice));
    harness->frames(2);
    // The ruin's tile now lies at the middle of the screen, within a tile's height.
    const int2 screen = harness->game().getSettings()->getResolution();
    const int2 ruinPixel = pixelOf(at);
    EXPECT_LE(std::abs(ruinPixel.x - screen.x / 2), 64) << ruinPixel.x;
    EXPECT_LE(std::abs(ruinPixel.y - screen.y / 2), 32) << ruinPixel.y;
}

// Every collapse tells its own place, whether it falls alone or with others in one frame; the
// messages button, unlit and saying why until then, shows the faded notices again, and each
// still leads to its ruin.
TEST_F(CollapseNotice, EveryCollapseIsToldAndTheMessagesButtonShowsTheNoticesAgain) {
    const int2 middle = startSandbox({2, 2});
    ASSERT_NE(middle, int2(-1, -1));
    std::shared_ptr<MessageManager> messages = gui->getTopbarManager()->getMessageManager();
    messages->clear();
    harness->frame();
    CEGUI::Window* button = window("TopBar", TopbarManager::ChildPaths::Messages);
    ASSERT_NE(button, nullptr);
    EXPECT_TRUE(button->isDisabled());
    EXPECT_NE(fromGui(button->getTooltipText()).find("No messages yet"), std::string::npos)
        << fromGui(button->getTooltipText());

    std::vector<int2> places;
    for (const int2 offset : {int2(18, -18), int2(-18, 18), int2(6, 6)}) {
        const int2 at = findOpenArea({2, 2}, middle + offset);
        ASSERT_NE(at, int2(-1, -1));
        auto* house = dynamic_cast<Building*>(objects().createObject(-1, "Building_HousePoor", at, {2, 2}));
        ASSERT_NE(house, nullptr);
        house->onAddedToMap(false);
        places.push_back(at);
    }
    // One falls alone, then two together.
    const auto collapse = [&](int2 at) {
        objects().addToCollapseList(dynamic_cast<Building*>(objects().getTile(at.x, at.y)->getObject()));
    };
    collapse(places[0]);
    harness->frames(2);
    collapse(places[1]);
    collapse(places[2]);
    harness->frames(2);
    for (const int2 at : places)
        EXPECT_EQ(objects().getTile(at.x, at.y)->getObject()->getTypeName(), "Building_Remains");
    const std::string told = shownNotices(*harness);
    size_t count = 0;
    for (size_t at = told.find("Collapsed into ruins: Worker's house"); at != std::string::npos;
         at = told.find("Collapsed into ruins: Worker's house", at + 1))
        ++count;
    EXPECT_EQ(count, 3u) << told;
    EXPECT_FALSE(button->isDisabled());
    EXPECT_NE(fromGui(button->getTooltipText()).find("latest notices"), std::string::npos)
        << fromGui(button->getTooltipText());

    // Gone from the screen, they come back at the button.
    harness->setFrameTime(100);
    harness->frames(harness->game().getFpsManager()->getRange() + 120);
    ASSERT_EQ(messages->getShownCount(), 0u);
    click(centre(button));
    ASSERT_EQ(shownNotices(*harness), told);
    // Each notice, clicked, brings its own ruin to the middle of the screen.
    const int2 screen = harness->game().getSettings()->getResolution();
    std::vector<int2> reached;
    for (size_t i = 0; i < places.size(); ++i) {
        click(centre(messages->getShownWindow(i)));
        harness->frames(2);
        for (const int2 at : places) {
            const int2 pixel = pixelOf(at);
            if (std::abs(pixel.x - screen.x / 2) <= 64 && std::abs(pixel.y - screen.y / 2) <= 32) reached.push_back(at);
        }
    }
    EXPECT_EQ(reached.size(), places.size());
    for (const int2 at : places) EXPECT_NE(std::find(reached.begin(), reached.end(), at), reached.end());
}
