#include "render/SeasonRenderer.h"

#include "events/EventBus.h"
#include "events/Event_SendBackResolution.h"

SeasonRenderer::SeasonRenderer() {
    g_eventBus.subscribe(Event_SendBackResolution::TYPE, this, &SeasonRenderer::onSendBackResolution);
}

SeasonRenderer::~SeasonRenderer() {
    g_eventBus.unsubscribe(Event_SendBackResolution::TYPE, this, &SeasonRenderer::onSendBackResolution);
}

void SeasonRenderer::onSendBackResolution(std::shared_ptr<IEvent> event) {
    const auto& resolution = static_cast<const Event_SendBackResolution&>(*event);
    m_iWidth = resolution.m_iWidth;
    m_iHeight = resolution.m_iHeight;
}
