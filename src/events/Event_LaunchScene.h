#pragma once
#include "events/IEvent.h"
#include <string>

class Event_LaunchScene : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0x40dab677;

    Event_LaunchScene(std::string sceneLoaderPath, std::string mapName, int missionIndex, bool isLoad)
        : m_sSceneLoaderPath(sceneLoaderPath), m_sMapName(mapName), m_iMissionIndex(missionIndex), m_bIsLoad(isLoad) {}
    Event_LaunchScene(const Event_LaunchScene&) = default;
    EventTypeId getType() const override { return TYPE; }

    std::string m_sSceneLoaderPath;
    std::string m_sMapName;
    int m_iMissionIndex;
    bool m_bIsLoad;
    // A save read right after the start replaces every object: the map's own are not placed.
    bool m_bObjectsFromSave = false;
};
