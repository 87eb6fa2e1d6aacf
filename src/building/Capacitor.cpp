/*
 * A production building whose output grows with the number of extractors joined to it by pipeline.
 * The links are counted once a day into m_iConnections, and everything else reads that stored
 * count: no links means no work, and more links mean more product. AutomatonFactory reads it too,
 * so a change of extractors reaches the factories only after the next daily update.
 */
#include "building/Capacitor.h"

#include "building/GlobalResProdBuilding.h"
#include "object/PlacementServices.h"
#include "util/SaveFields.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"

#include <cmath>

Capacitor::Capacitor(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : ResProdBuilding(typeName, directionOffsets, miniMapType) {}

Object* Capacitor::clone(Object* into) {
    if (!into) into = new Capacitor(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return ResProdBuilding::clone(into);
}

int Capacitor::countLinkedExtractors() const {
    NetworkGrids* grids = g_placementServices.getNetworkGrids();
    if (!grids || !g_objectManager) return 0;
    int count = 0;
    // Only placed extractors count, so one still being positioned adds nothing.
    for (const auto& [index, extractor] : g_objectManager->objectsOfType("Building_Extractor"))
        if (extractor->getPlacementState() == PlacementState::Placed &&
            grids->arePipeConnected(const_cast<Capacitor*>(this), extractor))
            ++count;
    return count;
}

void Capacitor::dailyUpdate() {
    // Counted before the base update, so the day's work uses today's links.
    m_iConnections = countLinkedExtractors();
    ResProdBuilding::dailyUpdate();
}

bool Capacitor::isWorking() { return WorkingPlace::isWorking() && m_iConnections > 0; }

float Capacitor::productionAmount() {
    const GlobalResProdBuilding* descriptor = getProdDescriptor();
    if (!descriptor) return 0.f;
    // The size of a production is multiplied by the links: a productionSize of 200 with 3
    // extractors passes 600.
    return wholeHundreds(m_fProgress, descriptor->progressMax, descriptor->productionSize * float(m_iConnections));
}

const SaveFields<Capacitor>& Capacitor::saveFields() {
    using F = SaveFields<Capacitor>;
    static const F fields("obj (capacitor)", "A capacitor: the fields of a workplace, then this.", [](F& f) {
        f.number("connections", &Capacitor::m_iConnections, 0, F::kAny,
                 "extractors joined by pipeline at the last day; recounted every day");
    });
    return fields;
}

void Capacitor::write(savefields::SaveOut& out) {
    // The inherited fields go first, and load reads them in the same order.
    WorkingPlace::write(out);
    saveFields().save(*this, out);
}

bool Capacitor::load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) {
    WorkingPlace::load(document, element);
    // A capacitor saved before it kept its count is recounted at the next day.
    if (element->Attribute("connections")) saveFields().load(*this, element);
    return true;
}
