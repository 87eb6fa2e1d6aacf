#pragma once
#include <SDL.h>

class ButtonStateManager;
class KeyboardManager;
class MouseManager;

// The SDL event pump: drains the queue once per frame and hands each event to the keyboard
// or the mouse.
class Input {
public:
    explicit Input(ButtonStateManager* buttons);
    ~Input();
    Input(const Input&) = delete;
    Input& operator=(const Input&) = delete;

    void update(bool sceneActive);
    KeyboardManager* getKeyboardManager() const { return m_pKeyboardManager; }
    MouseManager* getMouseManager() const { return m_pMouseManager; }
    ButtonStateManager* getButtonStateManager() const { return m_pButtons; }

private:
    void handle(const SDL_Event& event);
    void onWindowEvent(const SDL_Event& event);

    SDL_Event m_event;
    KeyboardManager* m_pKeyboardManager;
    MouseManager* m_pMouseManager;
    ButtonStateManager* m_pButtons;
};
