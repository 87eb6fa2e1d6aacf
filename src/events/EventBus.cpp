#include "events/EventBus.h"

EventBus g_eventBus;

bool EventBus::Listener::operator<(const Listener& o) const {
    if (object != o.object) return object < o.object;
    // Byte by byte from the lowest byte.
    return callback < o.callback;
}

std::shared_ptr<EventBus::Record> EventBus::subscribeRecord(EventTypeId id, const Listener& key,
                                                            std::function<void(std::shared_ptr<IEvent>)> call) {
    auto& set = m_listeners[id];
    if (set.count(key)) return nullptr;
    auto record = std::make_shared<Record>();
    record->key = key;
    record->call = std::move(call);
    set.emplace(key, record);
    return record;
}

bool EventBus::unsubscribeRecord(EventTypeId id, const Listener& key) {
    auto it = m_listeners.find(id);
    if (it == m_listeners.end()) return false;
    auto found = it->second.find(key);
    if (found == it->second.end()) return false;
    found->second->removed = true; // a delivery in progress skips it
    it->second.erase(found);
    if (it->second.empty()) m_listeners.erase(it);
    return true;
}

void EventBus::dispatch(std::shared_ptr<IEvent> event) {
    auto it = m_listeners.find(event->getType());
    if (it == m_listeners.end()) return;
    // A handler may remove listeners of this very type (deleting a subscribed object), so
    // deliver from a snapshot and skip whoever was removed meanwhile.
    std::vector<std::shared_ptr<Record>> snapshot;
    snapshot.reserve(it->second.size());
    for (auto& [key, record] : it->second) snapshot.push_back(record);
    for (auto& record : snapshot) {
        if (record->removed) continue;
        record->call(event);
    }
}

size_t EventBus::listenerCount(EventTypeId id) const {
    auto it = m_listeners.find(id);
    return it == m_listeners.end() ? 0 : it->second.size();
}

bool EventSubscription::active() const {
    auto record = m_record.lock();
    return record && !record->removed;
}

void EventSubscription::reset() {
    // A removed record may still be held by a delivery in progress; its key may already
    // belong to a newer subscription, which is not this handle's to end.
    if (auto record = m_record.lock(); record && !record->removed) m_pBus->unsubscribeRecord(m_id, record->key);
    m_record.reset();
    m_pBus = nullptr;
}
