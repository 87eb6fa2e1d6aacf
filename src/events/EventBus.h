#pragma once
#include "events/IEvent.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <type_traits>
#include <utility>
#include <vector>

class EventSubscription;

// The process-wide publish/subscribe registry. Posting is synchronous on the caller's
// thread; listeners of one type are called in the order of their object address, then of
// their callback's bytes.
class EventBus {
    struct Record;

public:
    // A (listener object, member callback) pair; it orders and compares as one value.
    struct Listener {
        std::uintptr_t object = 0;
        std::array<unsigned char, 16> callback{};
        bool operator<(const Listener& o) const;
        bool operator==(const Listener& o) const { return object == o.object && callback == o.callback; }
    };

    template <class T>
    void subscribe(EventTypeId id, T* object, void (T::*callback)(std::shared_ptr<IEvent>)) {
        const Listener key = makeListener(object, callback);
        subscribeRecord(id, key, [object, callback](std::shared_ptr<IEvent> e) { (object->*callback)(std::move(e)); });
    }

    template <class T>
    bool unsubscribe(EventTypeId id, T* object, void (T::*callback)(std::shared_ptr<IEvent>)) {
        return unsubscribeRecord(id, makeListener(object, callback));
    }

    // Subscribes a handler of one event type, under the same key and order as above. The
    // subscription lasts as long as the returned handle; subscribing a pair that is already
    // there adds nothing and returns an empty handle.
    template <class E, class T>
    [[nodiscard]] EventSubscription subscribe(std::type_identity_t<T>* object, void (T::*callback)(const E&));

    // Ends a typed subscription made by someone else, for a test that silences a component.
    template <class E, class T>
    bool unsubscribe(std::type_identity_t<T>* object, void (T::*callback)(const E&)) {
        return unsubscribeRecord(E::TYPE, makeListener(object, callback));
    }

    void dispatch(std::shared_ptr<IEvent> event);

    template <class E, class... Args>
    void post(Args&&... args) {
        dispatch(std::make_shared<E>(std::forward<Args>(args)...));
    }

    bool hasListeners(EventTypeId id) const { return m_listeners.count(id) > 0; }
    size_t listenerCount(EventTypeId id) const;

private:
    friend class EventSubscription;

    struct Record {
        Listener key;
        std::function<void(std::shared_ptr<IEvent>)> call;
        bool removed = false;
    };

    template <class T, class Callback>
    static Listener makeListener(T* object, Callback callback) {
        static_assert(sizeof(callback) <= 16, "member callback larger than its key");
        Listener l;
        l.object = reinterpret_cast<std::uintptr_t>(object);
        std::memcpy(l.callback.data(), &callback, sizeof(callback));
        return l;
    }

    // Null when the pair was already subscribed.
    std::shared_ptr<Record> subscribeRecord(EventTypeId id, const Listener& key,
                                            std::function<void(std::shared_ptr<IEvent>)> call);
    bool unsubscribeRecord(EventTypeId id, const Listener& key);

    std::map<EventTypeId, std::map<Listener, std::shared_ptr<Record>>> m_listeners;
};

// Owns one typed subscription and ends it when destroyed or assigned over. It watches its
// own record only: once that record is gone (unsubscribed by other means, or the bus itself
// destroyed) the handle does nothing, even if the same pair has been subscribed again.
class EventSubscription {
public:
    EventSubscription() = default;
    EventSubscription(EventSubscription&& o) noexcept = default;
    EventSubscription& operator=(EventSubscription&& o) noexcept {
        if (this != &o) {
            reset();
            m_pBus = o.m_pBus;
            m_id = o.m_id;
            m_record = std::move(o.m_record);
        }
        return *this;
    }
    EventSubscription(const EventSubscription&) = delete;
    EventSubscription& operator=(const EventSubscription&) = delete;
    ~EventSubscription() { reset(); }

    // Whether the subscription is still on the bus.
    bool active() const;
    void reset();

private:
    friend class EventBus;
    EventSubscription(EventBus* bus, EventTypeId id, std::weak_ptr<EventBus::Record> record)
        : m_pBus(bus), m_id(id), m_record(std::move(record)) {}

    EventBus* m_pBus = nullptr;
    EventTypeId m_id = 0;
    std::weak_ptr<EventBus::Record> m_record;
};

// A listener's subscriptions, ended together with it. It can be neither copied nor moved:
// a subscription is keyed by, and calls, the address of the object that made it, so an
// object holding one must stay where it is. Declared as the listener's last member, it is
// destroyed first, before the members its handlers use (but after the destructor's body).
class EventSubscriptions {
public:
    EventSubscriptions() = default;
    EventSubscriptions(const EventSubscriptions&) = delete;
    EventSubscriptions& operator=(const EventSubscriptions&) = delete;

    void add(EventSubscription subscription) { m_handles.push_back(std::move(subscription)); }

private:
    std::vector<EventSubscription> m_handles;
};

template <class E, class T>
EventSubscription EventBus::subscribe(std::type_identity_t<T>* object, void (T::*callback)(const E&)) {
    static_assert(std::is_base_of_v<IEvent, E>, "a handler takes an event");
    // The bus routes by E::TYPE, so whatever reaches this record is an E.
    auto record = subscribeRecord(
        E::TYPE, makeListener(object, callback),
        [object, callback](std::shared_ptr<IEvent> e) { (object->*callback)(static_cast<const E&>(*e)); });
    if (!record) return {};
    return EventSubscription(this, E::TYPE, record);
}

extern EventBus g_eventBus;
