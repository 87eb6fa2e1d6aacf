#pragma once

class ButtonStateManager;
class MouseManager;

// The SDL event pump. Until the keyboard and mouse are built it only turns a window close
// into Event_Quit, so the game can always be left.
class Input {
public:
    explicit Input(ButtonStateManager* buttons);
    ~Input();

    void update(bool sceneActive);
    MouseManager* getMouseManager() const { return m_pMouseManager; }

private:
    ButtonStateManager* m_pButtons;
    MouseManager* m_pMouseManager;
};
