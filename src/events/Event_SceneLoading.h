/*
 * Gathers the names of the files a scene is built from, so that one event can hand them over
 * together. The strings are only stored: no file is opened or checked here. All eleven constructor
 * arguments have the same type, so a swapped pair compiles and shows up only when the wrong file
 * is read. Note that the map texture stands between the object texture and the object texture
 * data.
 */
#pragma once
#include "events/IEvent.h"
#include <string>

class Event_SceneLoading : public IEvent {
public:
    static constexpr EventTypeId TYPE = 0xea5dddf5;

    Event_SceneLoading(std::string mapFile, std::string shaderFile, std::string calendarFile, std::string cameraFile,
                       std::string animationFile, std::string subSpriteFile, std::string rectangularFile,
                       std::string partialAnimationFile, std::string objectTextureFile, std::string mapTextureFile,
                       std::string objectTextureDataFile)
        : m_sMapFile(mapFile), m_sShaderFile(shaderFile), m_sCalendarFile(calendarFile), m_sCameraFile(cameraFile),
          m_sAnimationFile(animationFile), m_sSubSpriteFile(subSpriteFile), m_sRectangularFile(rectangularFile),
          m_sPartialAnimationFile(partialAnimationFile), m_sObjectTextureFile(objectTextureFile),
          m_sMapTextureFile(mapTextureFile), m_sObjectTextureDataFile(objectTextureDataFile) {}
    Event_SceneLoading(const Event_SceneLoading&) = default;
    EventTypeId getType() const override { return TYPE; }

    std::string m_sMapFile;
    std::string m_sShaderFile;
    std::string m_sCalendarFile;
    std::string m_sCameraFile;
    std::string m_sAnimationFile;
    std::string m_sSubSpriteFile;
    std::string m_sRectangularFile;
    std::string m_sPartialAnimationFile;
    std::string m_sObjectTextureFile;
    std::string m_sMapTextureFile;
    std::string m_sObjectTextureDataFile;
};
