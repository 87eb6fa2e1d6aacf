/*
 * Keeps the screen size up to date from resolution events; until the first one arrives it is 1920
 * by 1080.
 */
#include "render/SeasonRenderer.h"

#include "events/EventBus.h"
#include "events/Event_SendBackResolution.h"

SeasonRenderer::SeasonRenderer() {
    m_subscriptions.add(g_eventBus.subscribe<Event_SendBackResolution>(this, &SeasonRenderer::onSendBackResolution));
}

void SeasonRenderer::onSendBackResolution(const Event_SendBackResolution& resolution) {
    m_iWidth = resolution.m_iWidth;
    m_iHeight = resolution.m_iHeight;
}
