/*
 * Reads the four configuration file names from the loader XML and sends them out together in one
 * Event_GameLoading. It opens none of those files itself; that is left to the event's subscribers.
 */
#include "app/GameLoader.h"

#include "events/EventBus.h"
#include "events/Event_GameLoading.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"

#include <tinyxml2.h>

using namespace tinyxml2;

void GameLoader::load(const std::string& loaderFileName) {
    XMLDocument file;
    const DataFileScope dataFileScope0(loaderFileName);
    parsePhysfsXml(file, loaderFileName);

    XMLElement* xGameLoaderElement = file.FirstChildElement("gameloader");
    FATAL_CHECK(xGameLoaderElement != nullptr, "xGameLoaderElement != nullptr");
    // Returns the "value" attribute of one child element. A missing element and a missing
    // attribute fail with the same assertion text, so the text alone does not tell which it was.
    auto value = [&](const char* name, const char* assertion) {
        XMLElement* element = xGameLoaderElement->FirstChildElement(name);
        FATAL_CHECK(element != nullptr, assertion);
        const char* v = element->Attribute("value");
        FATAL_CHECK(v != nullptr, assertion);
        // Copied because the attribute's characters belong to the XML document.
        return std::string(v);
    };
    const std::string settings = value("settings", "xSettingsElement != nullptr");
    const std::string fps = value("fpsmanager", "xFpsElement != nullptr");
    const std::string music = value("musicmanager", "xMusicManager != nullptr");
    const std::string sound = value("soundmanager", "xSoundManager != nullptr");

    g_eventBus.dispatch(std::make_shared<Event_GameLoading>(settings, fps, music, sound));
}
