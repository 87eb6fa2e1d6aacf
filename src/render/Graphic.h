#pragma once
#include <memory>

class IEvent;
class Settings;

// Holds the GL context of the game window.
class Graphic {
public:
    Graphic() = default;
    ~Graphic();

    void onSendWindow(std::shared_ptr<IEvent> event);
    // Deletes the context; every GL object must be freed before.
    void deleteContext();
    void* getContext() const { return m_pContext; }
    void setSettings(Settings* settings) { m_pSettings = settings; }

private:
    Settings* m_pSettings = nullptr;
    void* m_pContext = nullptr;
};
