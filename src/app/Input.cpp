#include "app/Input.h"

#include "app/MouseManager.h"
#include "events/EventBus.h"
#include "events/Event_Quit.h"

#include <SDL.h>

Input::Input(ButtonStateManager* buttons) : m_pButtons(buttons), m_pMouseManager(new MouseManager()) {}

Input::~Input() { delete m_pMouseManager; }

void Input::update(bool) {
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        if (event.type == SDL_QUIT) g_eventBus.dispatch(std::make_shared<Event_Quit>());
    }
}
