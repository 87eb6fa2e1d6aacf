#include "app/Settings.h"

#include "events/EventBus.h"
#include "events/Event_ApplySettings.h"
#include "events/Event_AskForCameraSettings.h"
#include "events/Event_AskForResolution.h"
#include "events/Event_GameLoading.h"
#include "events/Event_SendBackCameraSettings.h"
#include "events/Event_SendBackResolution.h"
#include "events/Event_SendSettings.h"
#include "platform/SteamApi.h"
#include "platform/SteamManager.h"
#include "util/Checks.h"
#include "util/FileHelpers.h"
#include "util/Paths.h"
#include "util/XmlNumbers.h"

#include <SDL.h>
#include <tinyxml2.h>

#include <cctype>
#include <filesystem>
#include <iostream>
#include <unordered_map>

using namespace tinyxml2;

int scancodeFromName(std::string name) {
    static const std::unordered_map<std::string, int> table = [] {
        std::unordered_map<std::string, int> t;
        const std::string p = "SDL_SCANCODE_";
        for (char c = 'A'; c <= 'Z'; ++c)
            t[p + c] = SDL_SCANCODE_A + (c - 'A');
        t[p + "0"] = SDL_SCANCODE_0;
        for (char c = '1'; c <= '9'; ++c) t[p + c] = SDL_SCANCODE_1 + (c - '1');
        for (int i = 1; i <= 12; ++i) t[p + "F" + std::to_string(i)] = SDL_SCANCODE_F1 + i - 1;
        for (int i = 13; i <= 15; ++i) t[p + "F" + std::to_string(i)] = SDL_SCANCODE_F13 + i - 13;
        t[p + "KP_0"] = SDL_SCANCODE_KP_0;
        for (int i = 1; i <= 9; ++i) t[p + "KP_" + std::to_string(i)] = SDL_SCANCODE_KP_1 + i - 1;
        const std::pair<const char*, int> named[] = {
            {"KP_PERIOD", SDL_SCANCODE_KP_PERIOD}, {"KP_DIVIDE", SDL_SCANCODE_KP_DIVIDE},
            {"KP_MULTIPLY", SDL_SCANCODE_KP_MULTIPLY}, {"KP_MINUS", SDL_SCANCODE_KP_MINUS},
            {"KP_PLUS", SDL_SCANCODE_KP_PLUS}, {"KP_ENTER", SDL_SCANCODE_KP_ENTER},
            {"KP_EQUALS", SDL_SCANCODE_KP_EQUALS}, {"KP_BACKSPACE", SDL_SCANCODE_KP_BACKSPACE},
            {"KP_TAB", SDL_SCANCODE_KP_TAB}, {"KP_SPACE", SDL_SCANCODE_KP_SPACE},
            {"KP_COLON", SDL_SCANCODE_KP_COLON}, {"RETURN", SDL_SCANCODE_RETURN},
            {"ESCAPE", SDL_SCANCODE_ESCAPE}, {"SPACE", SDL_SCANCODE_SPACE},
            {"COMMA", SDL_SCANCODE_COMMA}, {"SLASH", SDL_SCANCODE_SLASH},
            {"SEMICOLON", SDL_SCANCODE_SEMICOLON}, {"EQUALS", SDL_SCANCODE_EQUALS},
            {"LEFTBRACKET", SDL_SCANCODE_LEFTBRACKET}, {"BACKSLASH", SDL_SCANCODE_BACKSLASH},
            {"RIGHTBRACKET", SDL_SCANCODE_RIGHTBRACKET}, {"DELETE", SDL_SCANCODE_DELETE},
            {"UP", SDL_SCANCODE_UP}, {"DOWN", SDL_SCANCODE_DOWN}, {"RIGHT", SDL_SCANCODE_RIGHT},
            {"LEFT", SDL_SCANCODE_LEFT}, {"INSERT", SDL_SCANCODE_INSERT},
            {"HOME", SDL_SCANCODE_HOME}, {"END", SDL_SCANCODE_END},
            {"PAGEUP", SDL_SCANCODE_PAGEUP}, {"PAGEDOWN", SDL_SCANCODE_PAGEDOWN},
            {"NUMLOCKCLEAR", SDL_SCANCODE_NUMLOCKCLEAR}, {"SCROLLLOCK", SDL_SCANCODE_SCROLLLOCK},
            {"LSHIFT", SDL_SCANCODE_LSHIFT}, {"RSHIFT", SDL_SCANCODE_RSHIFT},
            {"LCTRL", SDL_SCANCODE_LCTRL}, {"RCTRL", SDL_SCANCODE_RCTRL},
            {"LALT", SDL_SCANCODE_LALT}, {"RALT", SDL_SCANCODE_RALT},
            {"LGUI", SDL_SCANCODE_LGUI}, {"RGUI", SDL_SCANCODE_RGUI},
            {"MENU", SDL_SCANCODE_MENU},
        };
        for (const auto& [n, code] : named) t[p + n] = code;
        t["SDL_SCANCODE_PUASE"] = SDL_SCANCODE_PAUSE; // spelled so in the binding files
        t["SDL_MOUSEWHEEL"] = 0x403;                  // never matches a keyboard scancode
        return t;
    }();
    auto it = table.find(name);
    return it == table.end() ? 0 : it->second;
}

Settings::Settings() : m_pKeyMap(std::make_shared<KeyMap>()) {
    g_eventBus.subscribe(Event_GameLoading::TYPE, this, &Settings::onGameLoading);
    g_eventBus.subscribe(Event_AskForResolution::TYPE, this, &Settings::onAskForResolution);
    g_eventBus.subscribe(Event_AskForCameraSettings::TYPE, this, &Settings::onAskForCameraSettings);
    g_eventBus.subscribe(Event_ApplySettings::TYPE, this, &Settings::onApplySettings);
}

Settings::~Settings() {
    g_eventBus.unsubscribe(Event_GameLoading::TYPE, this, &Settings::onGameLoading);
    g_eventBus.unsubscribe(Event_AskForResolution::TYPE, this, &Settings::onAskForResolution);
    g_eventBus.unsubscribe(Event_AskForCameraSettings::TYPE, this, &Settings::onAskForCameraSettings);
    g_eventBus.unsubscribe(Event_ApplySettings::TYPE, this, &Settings::onApplySettings);
}

namespace {
const char* const kRequired[] = {"resolution", "resolutionAuto", "fullscreen", "vSync",
                                 "transparencyQuality", "windowname", "keybinding",
                                 "cameraPositionSensitivity", "cameraZoomSensitivity",
                                 "musicVolume", "soundVolume", "language"};

bool settingsReadable(const std::string& path) {
    XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != XML_SUCCESS) return false;
    XMLElement* root = doc.FirstChildElement("settings");
    if (!root) return false;
    for (const char* name : kRequired) {
        XMLElement* e = root->FirstChildElement(name);
        if (!e) return false;
        if (std::string(name) == "resolution") {
            if (!e->Attribute("x") || !e->Attribute("y") || e->IntAttribute("x") <= 0 ||
                e->IntAttribute("y") <= 0)
                return false;
        } else if (!e->Attribute("value")) {
            return false;
        }
    }
    return true;
}

bool keyBindingsReadable(const std::string& path) {
    XMLDocument doc;
    if (doc.LoadFile(path.c_str()) != XML_SUCCESS) return false;
    for (XMLElement* key = doc.FirstChildElement("key"); key; key = key->NextSiblingElement("key"))
        for (const char* a : {"value", "standardAction", "action", "name"})
            if (!key->Attribute(a)) return false;
    return true;
}

void writeSettingsFile(XMLDocument& file, const std::string& path) {
    if (!saveXmlAtomically(file, path))
        std::cerr << "Could not write the settings file " << path
                  << ": the changes last only until the game ends." << std::endl;
}
} // namespace

std::string Settings::openPlayerFile(const std::string& name,
                                     bool (*readable)(const std::string&)) {
    Paths::registerPlayerFile(name);
    const std::string path = Paths::resolve(name);
    if (!std::filesystem::exists(path) || readable(path)) return path;
    // The player's copy is broken: keep it aside and start again from the shipped default.
    const std::string broken = setAsideBroken(path);
    std::cerr << "The file " << path << " could not be read; it was set aside as " << broken
              << " and replaced by the default." << std::endl;
    return Paths::resolve(name);
}

void Settings::onGameLoading(std::shared_ptr<IEvent> event) {
    auto loading = std::static_pointer_cast<Event_GameLoading>(event);
    std::cout << "Settings" << std::endl;
    m_sFilename = "Resources/" + loading->m_sSettingsFile;
    readSettingsFile(openPlayerFile(m_sFilename, settingsReadable));

    g_eventBus.dispatch(std::make_shared<Event_SendSettings>(
        m_bFullscreen, m_iResolution.x, m_iResolution.y, m_sWindowName, m_pKeyMap,
        m_fCameraPositionSensitivity, m_fCameraZoomSensitivity, m_fMusicVolume, m_fSoundsVolume));
    std::cout << "Settings" << std::endl;
}

void Settings::readSettingsFile(const std::string& path) {
    XMLDocument file;
    FATAL_CHECK(file.LoadFile(path.c_str()) == XML_SUCCESS,
                "file.LoadFile(m_sFilename.c_str()) == XML_SUCCESS");
    XMLElement* xSettingsElement = file.FirstChildElement("settings");
    FATAL_CHECK(xSettingsElement != nullptr, "xSettingsElement != nullptr");

    XMLElement* xResolutionElement = xSettingsElement->FirstChildElement("resolution");
    FATAL_CHECK(xResolutionElement != nullptr, "xResolutionElement != nullptr");
    FATAL_CHECK(xResolutionElement->QueryIntAttribute("x", &m_iResolution.x) == XML_SUCCESS,
                "xResolutionElement->QueryIntAttribute(\"x\", &m_iResolution.x) == XML_SUCCESS");
    FATAL_CHECK(xResolutionElement->QueryIntAttribute("y", &m_iResolution.y) == XML_SUCCESS,
                "xResolutionElement->QueryIntAttribute(\"y\", &m_iResolution.y) == XML_SUCCESS");

    XMLElement* xResoAuto = xSettingsElement->FirstChildElement("resolutionAuto");
    FATAL_CHECK(xResoAuto != nullptr, "xResoAuto != nullptr");
    FATAL_CHECK(xResoAuto->QueryBoolAttribute("value", &m_bIsResolutionAuto) == XML_SUCCESS,
                "xResoAuto->QueryBoolAttribute(\"value\", &m_bIsResolutionAuto) == XML_SUCCESS");
    if (m_bIsResolutionAuto) {
        SDL_DisplayMode mode;
        if (SDL_GetDesktopDisplayMode(0, &mode) != 0) {
            SDL_Log("SDL_GetDesktopDisplayMode failed: %s", SDL_GetError());
            FATAL_CHECK(false, "SDL_GetDesktopDisplayMode(0, &mode) == 0");
        }
        m_iResolution = {mode.w, mode.h};
    }

    auto readBool = [&](const char* name, bool& out, const char* e1, const char* e2) {
        XMLElement* x = xSettingsElement->FirstChildElement(name);
        FATAL_CHECK(x != nullptr, e1);
        FATAL_CHECK(x->QueryBoolAttribute("value", &out) == XML_SUCCESS, e2);
    };
    auto readFloat = [&](const char* name, float& out, const char* e1, const char* e2) {
        XMLElement* x = xSettingsElement->FirstChildElement(name);
        FATAL_CHECK(x != nullptr, e1);
        FATAL_CHECK(x->QueryFloatAttribute("value", &out) == XML_SUCCESS, e2);
    };
    auto readString = [&](const char* name, const char* e1) {
        XMLElement* x = xSettingsElement->FirstChildElement(name);
        FATAL_CHECK(x != nullptr && x->Attribute("value") != nullptr, e1);
        return std::string(x->Attribute("value"));
    };

    readBool("fullscreen", m_bFullscreen, "xFullscreenElement != nullptr",
             "xFullscreenElement->QueryBoolAttribute(\"value\", &m_bFullscreen) == XML_SUCCESS");
    readBool("vSync", m_bVSync, "xVSync != nullptr",
             "xVSync->QueryBoolAttribute(\"value\", &m_bVSync) == XML_SUCCESS");
    readBool("transparencyQuality", m_bCompressAlpha, "xVtransparencyQuality != nullptr",
             "xVtransparencyQuality->QueryBoolAttribute(\"value\", &m_bCompressAlpha) == XML_SUCCESS");
    m_sWindowName = readString("windowname", "xWindowName != nullptr");
    loadKeyBindings(readString("keybinding", "xKeyBinding != nullptr"));
    readFloat("cameraPositionSensitivity", m_fCameraPositionSensitivity,
              "xCameraPositionSensitivity != nullptr",
              "xCameraPositionSensitivity->QueryFloatAttribute(\"value\", &m_fCameraPositionSensitivity) == XML_SUCCESS");
    readFloat("cameraZoomSensitivity", m_fCameraZoomSensitivity, "xCameraZoomSensitivity != nullptr",
              "xCameraZoomSensitivity->QueryFloatAttribute(\"value\", &m_fCameraZoomSensitivity) == XML_SUCCESS");
    readFloat("musicVolume", m_fMusicVolume, "xMusicVolume != nullptr",
              "xMusicVolume->QueryFloatAttribute(\"value\", &m_fMusicVolume) == XML_SUCCESS");
    readFloat("soundVolume", m_fSoundsVolume, "xSoundsVolume != nullptr",
              "xSoundsVolume->QueryFloatAttribute(\"value\", &m_fSoundsVolume) == XML_SUCCESS");

    XMLElement* xLanguage = xSettingsElement->FirstChildElement("language");
    FATAL_CHECK(xLanguage != nullptr && xLanguage->Attribute("value") != nullptr,
                "xLanguage != nullptr");
    m_sLanguage = xLanguage->Attribute("value");

    if (xSettingsElement->FirstChildElement("firstLaunch") == nullptr) {
        if (g_steamManager) {
            std::string steam = SteamApps()->GetCurrentGameLanguage();
            if (!steam.empty()) steam[0] = char(std::toupper(static_cast<unsigned char>(steam[0])));
            const bool known = steam == "French" || steam == "English" || steam == "German" ||
                               steam == "Schinese" || steam == "Spanish" || steam == "Russian";
            m_sLanguage = known ? steam : "English";
            if (m_sLanguage == "Schinese") {
                m_bCompressAlpha = false;
                if (XMLElement* t = xSettingsElement->FirstChildElement("transparencyQuality"))
                    t->SetAttribute("value", "0");
                m_sLanguage = "Chinese";
            }
            xLanguage->SetAttribute("value", m_sLanguage.c_str());
        }
        XMLElement* first = file.NewElement("firstLaunch");
        first->SetAttribute("Value", "true");
        xSettingsElement->InsertEndChild(first);
        writeSettingsFile(file, path);
    }
}

void Settings::loadKeyBindings(std::string fileName) {
    const std::string sKeyBindingFilename = openPlayerFile(fileName, keyBindingsReadable);
    XMLDocument keyBindingFile;
    FATAL_CHECK(keyBindingFile.LoadFile(sKeyBindingFilename.c_str()) == XML_SUCCESS,
                "keyBindingFile.LoadFile(sKeyBindingFilename.c_str()) == XML_SUCCESS");
    for (XMLElement* key = keyBindingFile.FirstChildElement("key"); key;
         key = key->NextSiblingElement("key")) {
        const int scancode = scancodeFromName(key->Attribute("value"));
        // The first binding of a scancode wins.
        m_pKeyMap->emplace(scancode, KeyInformation(scancode, key->Attribute("name"),
                                                    key->Attribute("action"),
                                                    key->Attribute("standardAction")));
    }
}

void Settings::onAskForResolution(std::shared_ptr<IEvent>) {
    g_eventBus.dispatch(std::make_shared<Event_SendBackResolution>(m_iResolution.x, m_iResolution.y));
}

void Settings::onAskForCameraSettings(std::shared_ptr<IEvent>) {
    g_eventBus.dispatch(std::make_shared<Event_SendBackCameraSettings>(
        m_fCameraPositionSensitivity, m_fCameraZoomSensitivity, m_iResolution.x, m_iResolution.y));
}

void Settings::onApplySettings(std::shared_ptr<IEvent> event) {
    auto apply = std::static_pointer_cast<Event_ApplySettings>(event);
    const std::string path = Paths::resolve(m_sFilename);
    XMLDocument file;
    FATAL_CHECK(file.LoadFile(path.c_str()) == XML_SUCCESS,
                "file.LoadFile(m_sFilename.c_str()) == XML_SUCCESS");
    XMLElement* xSettingsElement = file.FirstChildElement("settings");
    FATAL_CHECK(xSettingsElement != nullptr, "xSettingsElement != nullptr");
    auto child = [&](const char* name, const char* assertion) {
        XMLElement* e = xSettingsElement->FirstChildElement(name);
        FATAL_CHECK(e != nullptr, assertion);
        return e;
    };

    XMLElement* xResolutionElement = child("resolution", "xResolutionElement != nullptr");
    xResolutionElement->SetAttribute("x", apply->m_iWidth);
    xResolutionElement->SetAttribute("y", apply->m_iHeight);
    m_iResolution = {apply->m_iWidth, apply->m_iHeight};
    child("fullscreen", "xFullscreenElement != nullptr")->SetAttribute("value", apply->m_bFullscreen ? 1 : 0);
    m_bFullscreen = apply->m_bFullscreen;
    child("resolutionAuto", "xResoAuto != nullptr")->SetAttribute("value", apply->m_bResolutionAuto ? 1 : 0);
    m_bIsResolutionAuto = apply->m_bResolutionAuto;
    child("vSync", "xVSync != nullptr")->SetAttribute("value", apply->m_bVSync ? 1 : 0);
    m_bVSync = apply->m_bVSync;
    XMLElement* xAlpha = child("transparencyQuality", "xVtransparencyQuality != nullptr");
    xAlpha->SetAttribute("value", apply->m_bTransparencyQuality ? 1 : 0);
    m_bCompressAlpha = apply->m_bTransparencyQuality;
    child("musicVolume", "xMusicVolume != nullptr")->SetAttribute("value", formatFloat(apply->m_fMusicVolume).c_str());
    m_fMusicVolume = apply->m_fMusicVolume;
    child("soundVolume", "xSoundsVolume != nullptr")->SetAttribute("value", formatFloat(apply->m_fSoundsVolume).c_str());
    m_fSoundsVolume = apply->m_fSoundsVolume;
    // The running game keeps its language until the next start.
    child("language", "xLanguage != nullptr")->SetAttribute("value", apply->m_sLanguage.c_str());
    if (apply->m_sLanguage == "Chinese") {
        xAlpha->SetAttribute("value", "0");
        m_bCompressAlpha = false;
    }
    writeSettingsFile(file, path);
}
