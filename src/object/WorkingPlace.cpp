#include "object/WorkingPlace.h"

WorkingPlace::WorkingPlace(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Building(typeName, directionOffsets, miniMapType) {}

void WorkingPlace::setForcedActive(bool on) { m_bForcedActive = on; }
