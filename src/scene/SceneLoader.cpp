/*
 * Parses one XML file from the archives and turns its elements into one event. valueOf takes a
 * single file name out of an element; load calls it for one element after another, then dispatches
 * the names together with m_sMapName. The files so named are not opened here: that is left to the
 * event's subscribers, such as TimeManager, which loads its calendar from it.
 */
#include "scene/SceneLoader.h"

#include "events/EventBus.h"
#include "events/Event_SceneLoading.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"

#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
// The element's file name; an element without its value counts as missing.
std::string valueOf(XMLElement* xRoot, const char* name, const char* assertion) {
    XMLElement* xElement = xRoot->FirstChildElement(name);
    const char* value = xElement ? xElement->Attribute("value") : nullptr;
    // Checked before the return, because building a std::string from a null pointer is undefined.
    FATAL_CHECK(value != nullptr, assertion);
    return value;
}
} // namespace

void SceneLoader::load(const std::string& fileName) {
    const DataFileScope dataFileScope0(fileName);
    char* myBuf = readPhysfsFile(fileName);
    XMLDocument file;
    const bool parsed = file.Parse(myBuf) == XML_SUCCESS;
    // The document keeps its own copy of the text, so the buffer can go before the result is
    // checked.
    delete[] myBuf;
    FATAL_CHECK(parsed, "file.Parse(myBuf)== XML_SUCCESS");
    XMLElement* xSceneLoaderElement = file.FirstChildElement("sceneloader");
    FATAL_CHECK(xSceneLoaderElement != nullptr, "xSceneLoaderElement != nullptr");

    // The map element is required, but the mission names the map.
    valueOf(xSceneLoaderElement, "map", "xMapElement != nullptr");
    // Elements are found by name, so their order in the file is free; of two with the same name
    // the first counts.
    const std::string shaders = valueOf(xSceneLoaderElement, "shadermanager", "xShaderManager != nullptr");
    const std::string calendar = valueOf(xSceneLoaderElement, "timemanager", "xTimeElement != nullptr");
    const std::string camera = valueOf(xSceneLoaderElement, "camera", "xCameraElement != nullptr");
    const std::string animations = valueOf(xSceneLoaderElement, "animation", "xAnimationElement != nullptr");
    const std::string subSprites = valueOf(xSceneLoaderElement, "subsprites", "xSubSpritesElement != nullptr");
    const std::string rectangulars = valueOf(xSceneLoaderElement, "rectangular", "xRectangularElement != nullptr");
    const std::string partialAnimations =
        valueOf(xSceneLoaderElement, "partialanimation", "xPartialAnimationElement != nullptr");
    const std::string objectTextures = valueOf(xSceneLoaderElement, "textureObjects", "xTextureObjects != nullptr");
    const std::string mapTextures = valueOf(xSceneLoaderElement, "textureMap", "xTextureMap != nullptr");
    const std::string objectTextureData =
        valueOf(xSceneLoaderElement, "textureObjectsData", "xTextureObjectData != nullptr");

    // Dispatched after the last name is read, so a file that lacks an element never reaches a
    // subscriber half read.
    g_eventBus.dispatch(std::make_shared<Event_SceneLoading>(m_sMapName, shaders, calendar, camera, animations,
                                                             subSprites, rectangulars, partialAnimations,
                                                             objectTextures, mapTextures, objectTextureData));
}
