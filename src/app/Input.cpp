/*
 * Drains SDL's event queue once per update and routes each event by type: keys and text to the
 * keyboard manager, motion, buttons and wheel to the mouse manager. Both ways of closing the game,
 * the window's close button and SDL_QUIT, end in the same Event_Quit on the event bus.
 */
#include "app/Input.h"

#include "app/KeyboardManager.h"
#include "app/MouseManager.h"
#include "events/EventBus.h"
#include "events/Event_Quit.h"

// The button manager is stored before the body runs, so it is already there when the keyboard
// manager receives this object. It is borrowed: the destructor deletes the keyboard and mouse
// managers but not this one.
Input::Input(ButtonStateManager* buttons) : m_event{}, m_pButtons(buttons) {
    m_pKeyboardManager = new KeyboardManager(this);
    m_pMouseManager = new MouseManager();
}

Input::~Input() {
    delete m_pKeyboardManager;
    delete m_pMouseManager;
}

void Input::update(bool sceneActive) {
    // Runs before the queue is drained, so it works on the mouse state left by earlier events.
    m_pMouseManager->update(sceneActive);
    while (SDL_PollEvent(&m_event)) handle(m_event);
}

void Input::handle(const SDL_Event& event) {
    switch (event.type) {
    case SDL_KEYDOWN: m_pKeyboardManager->onKeyDown(event); break;
    case SDL_KEYUP: m_pKeyboardManager->onKeyUp(event); break;
    case SDL_TEXTINPUT: m_pKeyboardManager->onTextInput(event); break;
    case SDL_MOUSEMOTION: m_pMouseManager->onMotion(event); break;
    case SDL_MOUSEBUTTONDOWN: m_pMouseManager->onButtonDown(event); break;
    case SDL_MOUSEBUTTONUP: m_pMouseManager->onButtonUp(event); break;
    case SDL_MOUSEWHEEL: m_pMouseManager->onMouseWheel(event); break;
    case SDL_WINDOWEVENT: onWindowEvent(event); break;
    // The desktop's own quit request (the last window closed, a session ending).
    case SDL_QUIT: g_eventBus.dispatch(std::make_shared<Event_Quit>()); break;
    default: break;
    }
}

void Input::onWindowEvent(const SDL_Event& event) {
    switch (event.window.event) {
    case SDL_WINDOWEVENT_ENTER: m_pMouseManager->setInside(true); break;
    case SDL_WINDOWEVENT_LEAVE: m_pMouseManager->setInside(false); break;
    case SDL_WINDOWEVENT_CLOSE: g_eventBus.dispatch(std::make_shared<Event_Quit>()); break;
    default: break;
    }
    // A window event carries no cursor: the edge test runs on the stored one.
    m_pMouseManager->onMotion(event);
}
