#pragma once
#include "events/EventBus.h"
#include "util/KeyInformation.h"

#include <SDL.h>

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

class Event_SendSettings;
class Input;

// The keyboard: feeds the GUI the raw keys and typed text, and turns bound keys into game
// actions (camera commands, key pushes, screenshots, construction-bar categories).
class KeyboardManager {
public:
    explicit KeyboardManager(Input* input);
    KeyboardManager(const KeyboardManager&) = delete;
    KeyboardManager& operator=(const KeyboardManager&) = delete;

    void onSendSettings(const Event_SendSettings& event);
    void onKeyDown(const SDL_Event& event);
    void onKeyUp(const SDL_Event& event);
    void onTextInput(const SDL_Event& event);

    // The GUI's scan code of an SDL key code; 0 for keys the GUI does not know.
    int toGuiScanCode(SDL_Keycode key) const;
    std::size_t guiKeyCount() const { return m_vSdlToGui.size(); }
    // The modifier keys (KMOD_ bits) the GUI was told are held.
    Uint16 getGuiModifiers() const { return m_iGuiModifiers; }

    // The one rule of which keys the open windows refuse. Escape takes the top-most window's
    // way back and the screenshot key takes whatever shows: no window refuses them. The speed
    // and pause keys work over the world map and the tutorial page, which only look at the
    // city, but wait for a building window, a menu or a dialog to close. The keys that act on
    // the map (the view, a building, the quick save and load, the cheat bar) wait for every
    // window. The others (quit, demolish, rotate, the construction bar's categories) wait for
    // the windows that take the whole game, not for a building window.
    enum class KeyKind { Free, Speed, OnMap, Other };
    static KeyKind kindOf(const std::string& action);
    bool isRefused(const std::string& action) const;
    // The notice saying why the key did nothing, in the player's language.
    static std::string refusalText(const std::string& action);

private:
    void fillGuiKeyTable();
    void injectKey(SDL_Keycode key, bool down);
    // Brings the GUI's modifier keys in line with the keyboard's real state, except for the
    // key of the event itself, so no modifier stays stuck when its release was missed.
    void syncModifiers(Uint16 realModifiers, SDL_Keycode eventKey);
    const KeyInformation* bindingOf(SDL_Keycode key) const;
    void tellRefused(const std::string& action) const;
    // Whether the keys go into a text box the player is typing in.
    static bool isTyping();

    std::shared_ptr<KeyMap> m_pKeyMap;
    std::map<SDL_Keycode, int> m_vSdlToGui;
    Input* m_pInput;
    Uint16 m_iGuiModifiers = 0;
    EventSubscriptions m_subscriptions;
};

// The Unicode code points of a UTF-8 text; malformed bytes are skipped.
std::vector<std::uint32_t> decodeUtf8(std::string_view text);
