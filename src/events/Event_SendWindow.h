/*
 * Hands over the SDL window with its width and height. The pointer is borrowed, and the forward
 * declaration spares includers the SDL headers.
 */
#pragma once
#include "events/IEvent.h"

struct SDL_Window;

class Event_SendWindow : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xb4ef4746;

    Event_SendWindow(SDL_Window* window, int width, int height)
        : m_pWindow(window), m_iWidth(width), m_iHeight(height) {}
    Event_SendWindow(const Event_SendWindow&) = default;
    EventTypeId getType() const override { return TYPE; }

    SDL_Window* m_pWindow;
    int m_iWidth;
    int m_iHeight;
};
