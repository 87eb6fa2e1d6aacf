/*
 * Keeps the latest frame durations in a ring and derives the average frame rate from them. The
 * loading event supplies the ring's length, reset() then allocates it, and from there one tick()
 * per frame overwrites the oldest entry.
 */
#include "app/FpsManager.h"

#include "app/Ticks.h"
#include "events/Event_GameLoading.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"

#include <tinyxml2.h>

#include <iostream>

using namespace tinyxml2;

FpsManager* g_fpsManager = nullptr;

FpsManager::FpsManager() {
    m_subscriptions.add(g_eventBus.subscribe<Event_GameLoading>(this, &FpsManager::onGameLoading));
}

void FpsManager::onGameLoading(const Event_GameLoading& loading) {
    std::cout << "lolInitXml" << std::endl;
    XMLDocument file;
    const DataFileScope dataFileScope0(loading.m_sFpsFile);
    parsePhysfsXml(file, loading.m_sFpsFile);
    XMLElement* xFpsElement = file.FirstChildElement("fpsmanager");
    FATAL_CHECK(xFpsElement != nullptr, "xFpsElement != nullptr");
    XMLElement* xRangeElement = xFpsElement->FirstChildElement("range");
    FATAL_CHECK(xRangeElement != nullptr, "xRangeElement != nullptr");
    int iRange = 0;
    FATAL_CHECK(xRangeElement->QueryIntAttribute("value", &iRange) == XML_SUCCESS,
                "xRangeElement->QueryIntAttribute(\"value\", &iRange) == XML_SUCCESS");
    // A ring of no entries would divide by zero on every frame.
    FATAL_CHECK(iRange >= 1 && iRange <= 65535, "iRange >= 1 && iRange <= 65535");
    m_iRange = std::uint16_t(iRange);
    std::cout << "lolInitXml" << std::endl;
}

void FpsManager::reset() {
    // The ring's size must match m_iRange, which tick() and getFrameTime() use as the modulus.
    m_vRing.assign(m_iRange, 16u);
    m_iFrameCount = 0;
    m_fAverage = 0.f;
    m_iLastTick = getTicks();
}

void FpsManager::tick() {
    if (m_vRing.empty()) return;
    const unsigned now = getTicks();
    m_vRing[m_iFrameCount % m_iRange] = now - m_iLastTick;
    ++m_iFrameCount;
    m_iLastTick = now;
    // Counts measured frames only, keeping the 16 ms filler out of the average: after frames of 10
    // and 30 ms, n is 2, the mean 20 ms and the result 50.
    const unsigned n = std::min<unsigned>(m_iFrameCount, m_iRange);
    float sum = 0.f;
    for (unsigned i = 0; i < n; ++i) sum += float(m_vRing[i]);
    m_fAverage = sum > 0.f ? 1000.f / (sum / float(n)) : 0.f;
}

unsigned FpsManager::getFrameTime() const {
    if (m_vRing.empty()) return 16u;
    // With a range of 4, the first measured duration comes back after the fourth tick; until then
    // this is 16.
    return m_vRing[m_iFrameCount % m_iRange];
}
