#include "events/EventBus.h"
#include "events/Event_AskForMapSize.h"
#include "events/Event_ButtonClick.h"
#include "events/Event_KeyPush.h"
#include "events/Event_MapLoading.h"
#include "events/Event_SendBackMapSize.h"
#include "events/Event_Quit.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <optional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace {
std::vector<std::string> g_calls;

struct Recorder {
    std::string name;
    void onClick(const Event_ButtonClick& e) { g_calls.push_back(name + ":" + e.m_sName); }
    void onOther(const Event_ButtonClick&) { g_calls.push_back(name + ":other"); }
    void onMap(const Event_MapLoading& e) { g_calls.push_back(name + ":map " + std::to_string(int(e.m_fExtent))); }
    void onRaw(std::shared_ptr<IEvent>) { g_calls.push_back(name + ":raw"); }
    void onRawOther(std::shared_ptr<IEvent>) { g_calls.push_back(name + ":raw other"); }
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
    EventSubscription click = bus.subscribe<Event_ButtonClick>(&r, &Recorder::onClick);
    EventSubscription map = bus.subscribe<Event_MapLoading>(&r, &Recorder::onMap);
    bus.post<Event_ButtonClick>("Pause");
    ASSERT_EQ(g_calls.size(), 1u); // delivered before the post returned, to its own type only
    EXPECT_EQ(g_calls[0], "r:Pause");
    bus.dispatch(std::make_shared<Event_MapLoading>(64.f));
    EXPECT_EQ(g_calls.back(), "r:map 64");
}

TEST_F(EventBusTest, ListenersAreCalledInAddressOrderWhateverTheSubscriptionOrder) {
    // Typed and untyped listeners share one order.
    Recorder pair[2] = {{"low"}, {"high"}};
    EventSubscription high = bus.subscribe<Event_ButtonClick>(&pair[1], &Recorder::onClick);
    bus.subscribe(Event_ButtonClick::TYPE, &pair[0], &Recorder::onRaw);
    bus.post<Event_ButtonClick>("x");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"low:raw", "high:x"}));
    bus.unsubscribe(Event_ButtonClick::TYPE, &pair[0], &Recorder::onRaw);
}

TEST_F(EventBusTest, APairIsHeldOnceAndTheTypeDisappearsWithItsLastListener) {
    Recorder r{"r"};
    bus.subscribe(Event_ButtonClick::TYPE, &r, &Recorder::onRaw);
    bus.subscribe(Event_ButtonClick::TYPE, &r, &Recorder::onRaw);
    bus.subscribe(Event_ButtonClick::TYPE, &r, &Recorder::onRawOther);
    EXPECT_EQ(bus.listenerCount(Event_ButtonClick::TYPE), 2u);
    EXPECT_TRUE(bus.unsubscribe(Event_ButtonClick::TYPE, &r, &Recorder::onRaw));
    EXPECT_FALSE(bus.unsubscribe(Event_ButtonClick::TYPE, &r, &Recorder::onRaw));
    EXPECT_TRUE(bus.unsubscribe(Event_ButtonClick::TYPE, &r, &Recorder::onRawOther));
    EXPECT_FALSE(bus.hasListeners(Event_ButtonClick::TYPE));
}

TEST_F(EventBusTest, ATypedPairIsHeldOnceByItsFirstHandle) {
    Recorder r{"r"};
    std::optional<EventSubscription> first = bus.subscribe<Event_ButtonClick>(&r, &Recorder::onClick);
    std::optional<EventSubscription> again = bus.subscribe<Event_ButtonClick>(&r, &Recorder::onClick);
    EventSubscription other = bus.subscribe<Event_ButtonClick>(&r, &Recorder::onOther);
    EXPECT_EQ(bus.listenerCount(Event_ButtonClick::TYPE), 2u);
    EXPECT_TRUE(first->active());
    EXPECT_FALSE(again->active());

    again.reset(); // the duplicate owns nothing
    bus.post<Event_ButtonClick>("x");
    std::sort(g_calls.begin(), g_calls.end()); // one object's handlers go by their code's bytes
    EXPECT_EQ(g_calls, (std::vector<std::string>{"r:other", "r:x"}));
    first.reset();
    EXPECT_EQ(bus.listenerCount(Event_ButtonClick::TYPE), 1u);
    other.reset();
    EXPECT_FALSE(bus.hasListeners(Event_ButtonClick::TYPE));
}

TEST_F(EventBusTest, AHandleEndsItsSubscriptionWhenDestroyedOrAssignedOver) {
    Recorder a{"a"}, b{"b"};
    {
        EventSubscription scoped = bus.subscribe<Event_ButtonClick>(&a, &Recorder::onClick);
        EXPECT_EQ(bus.listenerCount(Event_ButtonClick::TYPE), 1u);
    }
    EXPECT_FALSE(bus.hasListeners(Event_ButtonClick::TYPE));

    EventSubscription held = bus.subscribe<Event_ButtonClick>(&a, &Recorder::onClick);
    EventSubscription moved(std::move(held));
    EXPECT_FALSE(held.active());
    EXPECT_TRUE(moved.active());
    held = bus.subscribe<Event_ButtonClick>(&b, &Recorder::onClick);
    held = std::move(moved); // b's subscription ends, a's passes over
    EXPECT_FALSE(moved.active());
    bus.post<Event_ButtonClick>("x");
    EXPECT_EQ(g_calls, (std::vector<std::string>{"a:x"}));
    held = EventSubscription();
    EXPECT_FALSE(bus.hasListeners(Event_ButtonClick::TYPE));
}

namespace {
// A listener subscribed to two types; its list ends both with it.
struct Member {
    EventBus* bus;
    std::string name;
    void onClick(const Event_ButtonClick& e) { g_calls.push_back(name + ":" + e.m_sName); }
    void onMap(const Event_MapLoading& e) { g_calls.push_back(name + ":" + std::to_string(int(e.m_fExtent))); }
    explicit Member(EventBus* b, std::string n) : bus(b), name(std::move(n)) {
        m_subscriptions.add(bus->subscribe<Event_ButtonClick>(this, &Member::onClick));
        m_subscriptions.add(bus->subscribe<Event_MapLoading>(this, &Member::onMap));
    }
    EventSubscriptions m_subscriptions;
};
// Subscriptions are keyed by and call their owner's address, so the list pins its owner.
static_assert(!std::is_copy_constructible_v<Member> && !std::is_move_constructible_v<Member>);
static_assert(!std::is_move_assignable_v<Member>);
} // namespace

TEST_F(EventBusTest, AListenersSubscriptionsEndWithIt) {
    auto m = std::make_unique<Member>(&bus, "m");
    bus.post<Event_MapLoading>(8.f);
    EXPECT_EQ(g_calls, (std::vector<std::string>{"m:8"}));
    m.reset();
    EXPECT_FALSE(bus.hasListeners(Event_ButtonClick::TYPE));
    EXPECT_FALSE(bus.hasListeners(Event_MapLoading::TYPE));
}

namespace {
// Asks for a value and gets it before its own post returns.
struct Asker {
    EventBus* bus;
    int answer = 0;
    void ask() { bus->post<Event_AskForMapSize>(); }
    void onAnswer(const Event_SendBackMapSize& e) { answer = e.m_iWidth; }
};
struct Answerer {
    EventBus* bus;
    void onQuestion(const Event_AskForMapSize&) { bus->post<Event_SendBackMapSize>(42, 42); }
};

// One kind of listener for both roles, so a pair can be ordered by address: the one
// given a victim deletes it, and with it its subscription, while the type is being delivered.
struct Mortal {
    Mortal(EventBus* b, std::string n) : name(std::move(n)) {
        m_subscriptions.add(b->subscribe<Event_ButtonClick>(this, &Mortal::onEvent));
    }
    std::string name;
    Mortal** victim = nullptr;
    void onEvent(const Event_ButtonClick&) {
        g_calls.push_back(name);
        if (victim == nullptr || *victim == nullptr) return;
        delete *victim;
        *victim = nullptr;
    }
    EventSubscriptions m_subscriptions;
};

// Subscribes a newcomer, or ends its own subscription, from inside its handler.
struct Joiner {
    std::string name;
    std::function<void()> onCall;
    std::optional<EventSubscription> handle;
    void onEvent(const Event_ButtonClick&) {
        g_calls.push_back(name);
        if (onCall) onCall();
    }
};
} // namespace

TEST_F(EventBusTest, AnAskForIsAnsweredAtOnce) {
    Asker asker{&bus};
    Answerer answerer{&bus};
    EventSubscription question = bus.subscribe<Event_AskForMapSize>(&answerer, &Answerer::onQuestion);
    EventSubscription answer = bus.subscribe<Event_SendBackMapSize>(&asker, &Asker::onAnswer);
    asker.ask();
    EXPECT_EQ(asker.answer, 42);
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
        Mortal* a = new Mortal(&bus, "");
        Mortal* b = new Mortal(&bus, "");
        if (std::less<Mortal*>()(b, a)) std::swap(a, b); // a now has the lower address
        Mortal* victim = c.victimFirst ? a : b;
        Mortal* killer = c.victimFirst ? b : a;
        victim->name = "victim";
        killer->name = "killer";
        killer->victim = &victim;
        bus.post<Event_ButtonClick>("x");
        EXPECT_EQ(g_calls, c.calls);
        EXPECT_EQ(victim, nullptr);
        EXPECT_EQ(bus.listenerCount(Event_ButtonClick::TYPE), 1u);
        delete killer;
        EXPECT_FALSE(bus.hasListeners(Event_ButtonClick::TYPE));
    }
}

TEST_F(EventBusTest, SubscriptionsMadeOrEndedDuringDeliveryCountFromTheNextPost) {
    // A newcomer waits for the next post wherever its address falls; a listener that ends
    // its own subscription finishes its call and is not called again.
    for (bool newcomerFirst : {true, false}) {
        SCOPED_TRACE(newcomerFirst ? "newcomer before host" : "newcomer after host");
        g_calls.clear();
        Joiner pair[2];
        Joiner& host = pair[newcomerFirst ? 1 : 0];
        Joiner& newcomer = pair[newcomerFirst ? 0 : 1];
        host.name = "host";
        newcomer.name = "newcomer";
        host.onCall = [&] {
            newcomer.handle = bus.subscribe<Event_ButtonClick>(&newcomer, &Joiner::onEvent);
            host.handle.reset();
        };
        host.handle = bus.subscribe<Event_ButtonClick>(&host, &Joiner::onEvent);
        bus.post<Event_ButtonClick>("x");
        EXPECT_EQ(g_calls, (std::vector<std::string>{"host"}));
        bus.post<Event_ButtonClick>("x");
        EXPECT_EQ(g_calls, (std::vector<std::string>{"host", "newcomer"}));
        EXPECT_EQ(bus.listenerCount(Event_ButtonClick::TYPE), 1u);
    }
}

TEST_F(EventBusTest, AHandleEndsOnlyItsOwnRecord) {
    // The pair is ended by other means and subscribed anew, then the old handle is reset:
    // once between posts, once inside a delivery that still holds the old record.
    for (bool duringDelivery : {false, true}) {
        SCOPED_TRACE(duringDelivery ? "during a delivery" : "between posts");
        Recorder r{"r"};
        EventSubscription stale = bus.subscribe<Event_ButtonClick>(&r, &Recorder::onClick);
        EventSubscription fresh;
        Joiner renewer{"renewer",
                       [&] {
                           EXPECT_TRUE(bus.unsubscribe<Event_ButtonClick>(&r, &Recorder::onClick));
                           EXPECT_FALSE(stale.active());
                           fresh = bus.subscribe<Event_ButtonClick>(&r, &Recorder::onClick);
                           stale.reset();
                       },
                       {}};
        if (duringDelivery) {
            renewer.handle = bus.subscribe<Event_ButtonClick>(&renewer, &Joiner::onEvent);
            bus.post<Event_ButtonClick>("x");
            renewer.handle.reset();
        } else {
            renewer.onCall();
        }
        EXPECT_TRUE(fresh.active());
        EXPECT_EQ(bus.listenerCount(Event_ButtonClick::TYPE), 1u);
    }

    // A handle that outlives its bus has nothing left to end.
    Recorder r{"r"};
    auto local = std::make_unique<EventBus>();
    EventSubscription orphan = local->subscribe<Event_ButtonClick>(&r, &Recorder::onClick);
    local.reset();
    EXPECT_FALSE(orphan.active());
}

TEST_F(EventBusTest, EventTypeIdsAreTheCataloguesNumbers) {
    EXPECT_EQ(Event_Quit().getType(), 0x8d7c1510u);
    EXPECT_EQ(Event_ButtonClick("a").getType(), 0xf408dfd6u);
    EXPECT_EQ(Event_KeyPush("a").getType(), 0xcd77e9f0u);
}
