#pragma once
#include "object/Building.h"

// The building that employs workers. A shell so far: it holds the player's on/off switch,
// which the building windows set; staffing, production and logistics come with its own work.
class WorkingPlace : public Building {
public:
    WorkingPlace(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    // The player's switch: true (the default of a new workplace) lets it work, false stops it.
    virtual void setForcedActive(bool on);
    bool isForcedActive() const { return m_bForcedActive; }

protected:
    bool m_bForcedActive = true;
};
