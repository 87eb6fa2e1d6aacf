#include "GuiTestSupport.h"

#include "app/FpsManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"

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
