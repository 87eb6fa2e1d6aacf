#pragma once
#include "events/EventBus.h"
#include "util/FileHelpers.h"
#include "util/KeyInformation.h"
#include "util/int2.h"

#include <memory>
#include <string>

class Event_ApplySettings;
class Event_AskForCameraSettings;
class Event_AskForResolution;
class Event_GameLoading;
namespace tinyxml2 {
class XMLDocument;
}

int scancodeFromName(std::string name);

// The player's configuration: the settings file named by the loader file and the
// key-binding file it names. Both live in the user folder; the shipped files are the
// defaults copied there on the first launch.
class Settings {
public:
    Settings();

    void onGameLoading(const Event_GameLoading& event);
    void loadKeyBindings(std::string fileName);
    void onAskForResolution(const Event_AskForResolution& event);
    void onAskForCameraSettings(const Event_AskForCameraSettings& event);
    // Takes the options in force and writes them to the player's settings file.
    void onApplySettings(const Event_ApplySettings& event);
    // Why the last apply could not write the file, None when it did: the options window, which
    // posts the apply and is answered at once, tells the player.
    WriteFailure getLastApplyFailure() const { return m_lastApplyFailure; }

    int2 getResolution() const { return m_iResolution; }
    bool isFullscreen() const { return m_bFullscreen; }
    const std::string& getWindowName() const { return m_sWindowName; }
    std::shared_ptr<KeyMap> getKeyMap() const { return m_pKeyMap; }
    float getCameraPositionSensitivity() const { return m_fCameraPositionSensitivity; }
    float getCameraZoomSensitivity() const { return m_fCameraZoomSensitivity; }
    float getMusicVolume() const { return m_fMusicVolume; }
    float getSoundsVolume() const { return m_fSoundsVolume; }
    std::string getLanguage() const { return m_sLanguage; }
    const std::string& getFilename() const { return m_sFilename; }
    bool isResolutionAuto() const { return m_bIsResolutionAuto; }
    bool isVSync() const { return m_bVSync; }
    bool isCompressAlpha() const { return m_bCompressAlpha; }

private:
    // The path of a player's file in the user folder, set aside and replaced by the shipped
    // default when it cannot be read.
    std::string openPlayerFile(const std::string& name, bool (*readable)(const std::string&));
    void readSettingsFile(const std::string& path);
    // A key-binding name the settings may hold.
    bool isKeyBindingName(const std::string& name) const;
    void readShippedSettings(tinyxml2::XMLDocument& defaults) const;

    // What the settings may hold; a value outside takes the shipped default.
    static constexpr int kMinWidth = 640;
    static constexpr int kMinHeight = 480;
    static constexpr int kMaxSide = 16384;
    static constexpr float kMinSensitivity = 0.001f;
    static constexpr float kMaxPositionSensitivity = 100.f;
    static constexpr float kMaxZoomSensitivity = 10000.f;

    int2 m_iResolution{0, 0};
    bool m_bFullscreen = false;
    std::string m_sWindowName;
    std::shared_ptr<KeyMap> m_pKeyMap;
    float m_fCameraPositionSensitivity = 0.f;
    float m_fCameraZoomSensitivity = 0.f;
    float m_fMusicVolume = 0.f;
    float m_fSoundsVolume = 0.f;
    std::string m_sLanguage;
    std::string m_sFilename;           // "Resources/" + the loader file's name
    std::string m_sShippedKeyBindings; // the shipped file of the default binding, when the player's is unusable
    bool m_bIsResolutionAuto = false;
    bool m_bVSync = false;
    bool m_bCompressAlpha = false;
    WriteFailure m_lastApplyFailure = WriteFailure::None;
    EventSubscriptions m_subscriptions;
};
