#pragma once
#include "events/EventBus.h"

#include <memory>

class Event_SendWindow;
class Settings;

// Holds the GL context of the game window.
class Graphic {
public:
    Graphic();
    ~Graphic();

    void onSendWindow(const Event_SendWindow& event);
    // Deletes the context; every GL object must be freed before.
    void deleteContext();
    void* getContext() const { return m_pContext; }
    void setSettings(Settings* settings) { m_pSettings = settings; }

private:
    Settings* m_pSettings = nullptr;
    void* m_pContext = nullptr;
    EventSubscriptions m_subscriptions;
};
