#pragma once
#include "events/IEvent.h"

#include <array>
#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <vector>

// The process-wide publish/subscribe registry. Posting is synchronous on the caller's
// thread; listeners of one type are called in the order of their object address, then of
// their callback's bytes.
class EventBus {
public:
    // A (listener object, member callback) pair; it orders and compares as one value.
    struct Listener {
        std::uintptr_t object = 0;
        std::array<unsigned char, 16> callback{};
        bool operator<(const Listener& o) const;
        bool operator==(const Listener& o) const {
            return object == o.object && callback == o.callback;
        }
    };

    template <class T>
    void subscribe(EventTypeId id, T* object, void (T::*callback)(std::shared_ptr<IEvent>)) {
        const Listener key = makeListener(object, callback);
        subscribeRecord(id, key, [object, callback](std::shared_ptr<IEvent> e) {
            (object->*callback)(std::move(e));
        });
    }

    template <class T>
    bool unsubscribe(EventTypeId id, T* object, void (T::*callback)(std::shared_ptr<IEvent>)) {
        return unsubscribeRecord(id, makeListener(object, callback));
    }

    void dispatch(std::shared_ptr<IEvent> event);

    bool hasListeners(EventTypeId id) const { return m_listeners.count(id) > 0; }
    size_t listenerCount(EventTypeId id) const;

private:
    struct Record {
        Listener key;
        std::function<void(std::shared_ptr<IEvent>)> call;
        bool removed = false;
    };

    template <class T>
    static Listener makeListener(T* object, void (T::*callback)(std::shared_ptr<IEvent>)) {
        static_assert(sizeof(callback) <= 16, "member callback larger than its key");
        Listener l;
        l.object = reinterpret_cast<std::uintptr_t>(object);
        std::memcpy(l.callback.data(), &callback, sizeof(callback));
        return l;
    }

    void subscribeRecord(EventTypeId id, const Listener& key,
                         std::function<void(std::shared_ptr<IEvent>)> call);
    bool unsubscribeRecord(EventTypeId id, const Listener& key);

    std::map<EventTypeId, std::map<Listener, std::shared_ptr<Record>>> m_listeners;
};

extern EventBus g_eventBus;
