#include "events/EventBus.h"
#include "events/Event_ButtonClick.h"
#include "events/Event_KeyPush.h"
#include "events/Event_Quit.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace {
std::vector<std::string> g_calls;

struct Recorder {
    std::string name;
    void onEvent(std::shared_ptr<IEvent> e) {
        g_calls.push_back(name + ":" + std::static_pointer_cast<Event_ButtonClick>(e)->m_sName);
    }
    void onOther(std::shared_ptr<IEvent>) { g_calls.push_back(name + ":other"); }
};

class EventBusTest : public testing::Test {
protected:
    void SetUp() override { g_calls.clear(); }
    EventBus bus;
};
} // namespace

TEST_F(EventBusTest, UnsubscribedTypesAreDroppedAndCallsAreSynchronous) {
    bus.dispatch(std::make_shared<Event_Quit>());
    EXPECT_TRUE(g_calls.empty());

    Recorder r{"r"};
    bus.subscribe(Event_ButtonClick::TYPE, &r, &Recorder::onEvent);
    bus.dispatch(std::make_shared<Event_ButtonClick>("Pause"));
    ASSERT_EQ(g_calls.size(), 1u); // delivered before dispatch returned
    EXPECT_EQ(g_calls[0], "r:Pause");
    bus.unsubscribe(Event_ButtonClick::TYPE, &r, &Recorder::onEvent);
}

TEST_F(EventBusTest, ListenersAreCalledInAddressOrderWhateverTheSubscriptionOrder) {
    Recorder pair[2] = {{"low"}, {"high"}};
    bus.subscribe(Event_ButtonClick::TYPE, &pair[1], &Recorder::onEvent);
    bus.subscribe(Event_ButtonClick::TYPE, &pair[0], &Recorder::onEvent);
    bus.dispatch(std::make_shared<Event_ButtonClick>("x"));
    EXPECT_EQ(g_calls, (std::vector<std::string>{"low:x", "high:x"}));
}

TEST_F(EventBusTest, APairIsHeldOnceAndTheTypeDisappearsWithItsLastListener) {
    Recorder r{"r"};
    bus.subscribe(Event_ButtonClick::TYPE, &r, &Recorder::onEvent);
    bus.subscribe(Event_ButtonClick::TYPE, &r, &Recorder::onEvent);
    bus.subscribe(Event_ButtonClick::TYPE, &r, &Recorder::onOther);
    EXPECT_EQ(bus.listenerCount(Event_ButtonClick::TYPE), 2u);
    EXPECT_TRUE(bus.unsubscribe(Event_ButtonClick::TYPE, &r, &Recorder::onEvent));
    EXPECT_FALSE(bus.unsubscribe(Event_ButtonClick::TYPE, &r, &Recorder::onEvent));
    EXPECT_TRUE(bus.unsubscribe(Event_ButtonClick::TYPE, &r, &Recorder::onOther));
    EXPECT_FALSE(bus.hasListeners(Event_ButtonClick::TYPE));
}

namespace {
// Asks for a value and gets it before its own post returns.
struct Asker {
    EventBus* bus;
    std::string answer;
    void ask() { bus->dispatch(std::make_shared<Event_KeyPush>("question")); }
    void onAnswer(std::shared_ptr<IEvent> e) {
        answer = std::static_pointer_cast<Event_ButtonClick>(e)->m_sName;
    }
};
struct Answerer {
    EventBus* bus;
    void onQuestion(std::shared_ptr<IEvent>) {
        bus->dispatch(std::make_shared<Event_ButtonClick>("42"));
    }
};

// One kind of listener for both roles, so a pair can be ordered by address: the one
// given a victim unsubscribes and deletes it while the type is being delivered.
struct Mortal {
    EventBus* bus;
    std::string name;
    Mortal** victim = nullptr;
    void onEvent(std::shared_ptr<IEvent>) {
        g_calls.push_back(name);
        if (victim == nullptr || *victim == nullptr) return;
        bus->unsubscribe(Event_ButtonClick::TYPE, *victim, &Mortal::onEvent);
        delete *victim;
        *victim = nullptr;
    }
};
} // namespace

TEST_F(EventBusTest, AnAskForIsAnsweredAtOnce) {
    Asker asker{&bus, ""};
    Answerer answerer{&bus};
    bus.subscribe(Event_KeyPush::TYPE, &answerer, &Answerer::onQuestion);
    bus.subscribe(Event_ButtonClick::TYPE, &asker, &Asker::onAnswer);
    asker.ask();
    EXPECT_EQ(asker.answer, "42");
}

TEST_F(EventBusTest, AListenerRemovedDuringDeliveryIsSkippedSafely) {
    // Delivery goes by address, so the roles are handed out by address: the victim is
    // once already called when it dies and once still waiting for its turn.
    struct Case {
        bool victimFirst;
        std::vector<std::string> calls;
    };
    const Case cases[] = {{true, {"victim", "killer"}}, {false, {"killer"}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.victimFirst ? "victim before killer" : "victim after killer");
        g_calls.clear();
        Mortal* a = new Mortal{&bus, ""};
        Mortal* b = new Mortal{&bus, ""};
        if (std::less<Mortal*>()(b, a)) std::swap(a, b); // a now has the lower address
        Mortal* victim = c.victimFirst ? a : b;
        Mortal* killer = c.victimFirst ? b : a;
        victim->name = "victim";
        killer->name = "killer";
        killer->victim = &victim;
        bus.subscribe(Event_ButtonClick::TYPE, victim, &Mortal::onEvent);
        bus.subscribe(Event_ButtonClick::TYPE, killer, &Mortal::onEvent);
        bus.dispatch(std::make_shared<Event_ButtonClick>("x"));
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(victim, nullptr);
        EXPECT_EQ(bus.listenerCount(Event_ButtonClick::TYPE), 1u);
        bus.unsubscribe(Event_ButtonClick::TYPE, killer, &Mortal::onEvent);
        delete killer;
    }
}

TEST_F(EventBusTest, EventTypeIdsAreTheCataloguesNumbers) {
    EXPECT_EQ(Event_Quit().getType(), 0x8d7c1510u);
    EXPECT_EQ(Event_ButtonClick("a").getType(), 0xf408dfd6u);
    EXPECT_EQ(Event_KeyPush("a").getType(), 0xcd77e9f0u);
}
