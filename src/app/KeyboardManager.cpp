/*
 * Turns SDL key and text events into GUI input and game actions. A key first brings the GUI's
 * modifiers up to date, then goes to the GUI, and then its binding is looked up in the key map
 * that arrives with Event_SendSettings. A bound press is either refused, with a message to the
 * player, or sent on as an event or a bottom bar call, depending on the part of the action name
 * before the first underscore. Typed characters take a separate path: decodeUtf8() splits the text
 * into code points for the GUI.
 */
#include "app/KeyboardManager.h"

#include "app/ButtonStateManager.h"
#include "app/Game.h"
#include "app/Input.h"
#include "events/EventBus.h"
#include "events/Event_InputToCamera.h"
#include "events/Event_KeyPush.h"
#include "events/Event_Screenshot.h"
#include "events/Event_SendSettings.h"
#include "gui/BotbarManager.h"
#include "gui/GUIManager.h"
#include "gui/MessageManager.h"
#include "gui/TopbarManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <iostream>

namespace {
// The modifier keys whose state the GUI tracks, with their SDL modifier bits.
struct Modifier {
    SDL_Keycode key;
    Uint16 bit;
};
constexpr Modifier kModifiers[] = {{SDLK_LSHIFT, KMOD_LSHIFT}, {SDLK_RSHIFT, KMOD_RSHIFT}, {SDLK_LCTRL, KMOD_LCTRL},
                                   {SDLK_RCTRL, KMOD_RCTRL},   {SDLK_LALT, KMOD_LALT},     {SDLK_RALT, KMOD_RALT}};

// Returns 0 for a key that is not a tracked modifier, which leaves the mask in injectKey()
// unchanged.
Uint16 modifierBit(SDL_Keycode key) {
    for (const Modifier& m : kModifiers)
        if (m.key == key) return m.bit;
    return 0;
}

// Without an underscore find() gives npos and substr() returns the whole name, so "Screenshot" is
// its own prefix, while "Button_Pause" gives "Button".
std::string prefixOf(const std::string& action) { return action.substr(0, action.find('_')); }
// Cuts at the first underscore only: "Button_Speed_Up" gives "Speed_Up", and a name without one
// gives an empty string.
std::string afterPrefix(const std::string& action) {
    const auto pos = action.find('_');
    return pos == std::string::npos ? std::string() : action.substr(pos + 1);
}
} // namespace

// Malformed input is left out rather than replaced by a substitute character, so the result can be
// shorter than the text and is empty for empty text.
std::vector<std::uint32_t> decodeUtf8(std::string_view text) {
    std::vector<std::uint32_t> out;
    std::size_t i = 0;
    while (i < text.size()) {
        const unsigned char lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        std::uint32_t cp = 0;
        // The lead byte's high bits give the length of the sequence, and its remaining low bits
        // start the code point.
        if (lead < 0x80) {
            length = 1;
            cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2;
            cp = lead & 0x1F;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3;
            cp = lead & 0x0F;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4;
            cp = lead & 0x07;
        } else {
            ++i; // a stray continuation byte or an invalid lead
            continue;
        }
        // A sequence cut off by the end of the text is invalid from the start, which also keeps
        // the loop below from reading past the end.
        bool valid = i + length <= text.size();
        for (int k = 1; valid && k < length; ++k) {
            const unsigned char c = static_cast<unsigned char>(text[i + k]);
            valid = (c & 0xC0) == 0x80;
            // Each continuation byte adds six bits. For C3 A9 the lead leaves 3, and 3 << 6 | 0x29
            // gives 0xE9.
            cp = cp << 6 | (c & 0x3F);
        }
        // Overlong forms, surrogates and values past U+10FFFF are not characters.
        static const std::uint32_t kMinimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        // kMinimum is indexed by sequence length. C0 80 decodes to 0, below the 0x80 that two
        // bytes must reach, and is rejected as overlong.
        if (valid && cp >= kMinimum[length] && cp <= 0x10FFFF && !(cp >= 0xD800 && cp <= 0xDFFF)) {
            out.push_back(cp);
            i += length;
        } else {
            // Only one byte is skipped, so a good character after a broken lead survives: C3 41
            // drops C3 and then decodes 41 as "A".
            ++i;
        }
    }
    return out;
}

KeyboardManager::KeyboardManager(Input* input) : m_pInput(input) {
    m_subscriptions.add(g_eventBus.subscribe<Event_SendSettings>(this, &KeyboardManager::onSendSettings));
}

void KeyboardManager::onSendSettings(const Event_SendSettings& event) {
    std::cout << "KeyboardManager" << std::endl;
    // From here on bindingOf() finds actions; while the map is null every key counts as unbound,
    // though it still reaches the GUI.
    m_pKeyMap = event.m_pKeyMap;
    fillGuiKeyTable();
}

void KeyboardManager::fillGuiKeyTable() {
    // SDL key codes and the GUI's (DirectInput-style) scan codes of the same keys.
    static const std::pair<SDL_Keycode, int> table[] = {
        {SDLK_0, 0x0B},           {SDLK_1, 0x02},           {SDLK_2, 0x03},
        {SDLK_3, 0x04},           {SDLK_4, 0x05},           {SDLK_5, 0x06},
        {SDLK_6, 0x07},           {SDLK_7, 0x08},           {SDLK_8, 0x09},
        {SDLK_9, 0x0A},           {SDLK_a, 0x1E},           {SDLK_b, 0x30},
        {SDLK_c, 0x2E},           {SDLK_d, 0x20},           {SDLK_e, 0x12},
        {SDLK_f, 0x21},           {SDLK_g, 0x22},           {SDLK_h, 0x23},
        {SDLK_i, 0x17},           {SDLK_j, 0x24},           {SDLK_k, 0x25},
        {SDLK_l, 0x26},           {SDLK_m, 0x32},           {SDLK_n, 0x31},
        {SDLK_o, 0x18},           {SDLK_p, 0x19},           {SDLK_q, 0x10},
        {SDLK_r, 0x13},           {SDLK_s, 0x1F},           {SDLK_t, 0x14},
        {SDLK_u, 0x16},           {SDLK_v, 0x2F},           {SDLK_w, 0x11},
        {SDLK_x, 0x2D},           {SDLK_y, 0x15},           {SDLK_z, 0x2C},
        {SDLK_COMMA, 0x33},       {SDLK_PERIOD, 0x34},      {SDLK_SLASH, 0x35},
        {SDLK_BACKSLASH, 0x2B},   {SDLK_MINUS, 0x0C},       {SDLK_EQUALS, 0x0D},
        {SDLK_SEMICOLON, 0x27},   {SDLK_LEFTBRACKET, 0x1A}, {SDLK_RIGHTBRACKET, 0x1B},
        {SDLK_QUOTE, 0x28},       {SDLK_BACKQUOTE, 0x29},   {SDLK_RETURN, 0x1C},
        {SDLK_SPACE, 0x39},       {SDLK_BACKSPACE, 0x0E},   {SDLK_TAB, 0x0F},
        {SDLK_ESCAPE, 0x01},      {SDLK_DELETE, 0xD3},      {SDLK_PAUSE, 0xC5},
        {SDLK_SYSREQ, 0xB7},      {SDLK_POWER, 0xDE},       {SDLK_F1, 0x3B},
        {SDLK_F2, 0x3C},          {SDLK_F3, 0x3D},          {SDLK_F4, 0x3E},
        {SDLK_F5, 0x3F},          {SDLK_F6, 0x40},          {SDLK_F7, 0x41},
        {SDLK_F8, 0x42},          {SDLK_F9, 0x43},          {SDLK_F10, 0x44},
        {SDLK_F11, 0x57},         {SDLK_F12, 0x58},         {SDLK_F13, 0x64},
        {SDLK_F14, 0x65},         {SDLK_F15, 0x66},         {SDLK_LCTRL, 0x1D},
        {SDLK_RCTRL, 0x9D},       {SDLK_LALT, 0x38},        {SDLK_RALT, 0xB8},
        {SDLK_LSHIFT, 0x2A},      {SDLK_RSHIFT, 0x36},      {SDLK_MENU, 0xDD},
        {SDLK_KP_PERIOD, 0x53},   {SDLK_KP_PLUS, 0x4E},     {SDLK_KP_MINUS, 0x4A},
        {SDLK_KP_MULTIPLY, 0x37}, {SDLK_KP_DIVIDE, 0xB5},   {SDLK_KP_ENTER, 0x9C},
        {SDLK_UP, 0xC8},          {SDLK_DOWN, 0xD0},        {SDLK_LEFT, 0xCB},
        {SDLK_RIGHT, 0xCD},       {SDLK_HOME, 0xC7},        {SDLK_END, 0xCF},
        {SDLK_PAGEUP, 0xC9},      {SDLK_PAGEDOWN, 0xD1},    {SDLK_INSERT, 0xD2},
    };
    // Cleared first so that the table is rebuilt from scratch each time settings arrive.
    m_vSdlToGui.clear();
    for (const auto& [key, scan] : table) m_vSdlToGui[key] = scan;
}

int KeyboardManager::toGuiScanCode(SDL_Keycode key) const {
    auto it = m_vSdlToGui.find(key);
    // 0 can stand for "no such key" because no entry of the table uses it.
    return it == m_vSdlToGui.end() ? 0 : it->second;
}

// Records a modifier's new state and passes the key to the GUI. The mask is updated before the
// early return, so it follows the key even when there is no GUI to tell.
void KeyboardManager::injectKey(SDL_Keycode key, bool down) {
    const Uint16 bit = modifierBit(key);
    // For an ordinary key the bit is 0: the OR adds nothing, and on release ~0 keeps every bit.
    // The cast brings the int that ~ yields back to 16 bits.
    if (down) m_iGuiModifiers |= bit;
    else m_iGuiModifiers &= Uint16(~bit);
    const int scan = toGuiScanCode(key);
    if (!g_guiManager || scan == 0) return;
    if (down) g_guiManager->injectKeyDown(scan);
    else g_guiManager->injectKeyUp(scan);
}

// Corrects modifiers that changed without a key event reaching us. If left Shift is released while
// another window has the focus, the mask still holds its bit but the next event's modifiers do
// not, so a key-up for Shift is injected before that next key.
void KeyboardManager::syncModifiers(Uint16 realModifiers, SDL_Keycode eventKey) {
    for (const Modifier& m : kModifiers) {
        // The event's own key is left to the caller, which injects it right afterwards; handling
        // it here too could send it twice.
        if (m.key == eventKey) continue;
        const bool held = realModifiers & m.bit;
        if (held != bool(m_iGuiModifiers & m.bit)) injectKey(m.key, held);
    }
}

const KeyInformation* KeyboardManager::bindingOf(SDL_Keycode key) const {
    if (!m_pKeyMap) return nullptr;
    // Bindings are stored by scancode, so the key code is first translated through the current
    // keyboard layout.
    auto it = m_pKeyMap->find(SDL_GetScancodeFromKey(key));
    // The pointer leads into the key map itself, so it must not be kept beyond the map or the
    // entry.
    return it == m_pKeyMap->end() ? nullptr : &it->second;
}

void KeyboardManager::onKeyDown(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Modifiers go first so that the GUI sees this key with the right Shift, Ctrl and Alt state.
    syncModifiers(event.key.keysym.mod, key);
    // The GUI gets every press it has a scan code for, before the binding is looked at, so a
    // refused or unbound key still works in a text box.
    injectKey(key, true);
    const KeyInformation* binding = bindingOf(key);
    if (!binding) return;
    const std::string& action = binding->m_sAction;
    const std::string prefix = prefixOf(action);
    const bool known = prefix == "Camera" || prefix == "Building" || prefix == "Button" || prefix == "Screenshot" ||
                       prefix == "Category";
    // Leaves before the refusal test, so an action nothing here handles never brings up a message.
    // A new prefix must be added to this list as well as to the dispatch below.
    if (!known) return;
    if (isRefused(action)) {
        tellRefused(action);
        return;
    }
    if (prefix == "Camera") {
        // The camera event carries the name without its prefix, while Event_KeyPush below carries
        // the whole action.
        g_eventBus.dispatch(std::make_shared<Event_InputToCamera>(afterPrefix(action)));
    } else if (prefix == "Building" || prefix == "Button") {
        g_eventBus.dispatch(std::make_shared<Event_KeyPush>(action));
    } else if (prefix == "Screenshot") {
        g_eventBus.dispatch(std::make_shared<Event_Screenshot>());
    } else if (BotbarManager* bar = g_guiManager ? g_guiManager->getBotbarManager() : nullptr) {
        bar->onCategoryKey(action);
    }
}

// Sorts an action by which open windows may block it. Full names are tested along with prefixes
// because "Button" actions fall into all four kinds; "Category" actions and the remaining buttons
// end up as Other.
KeyboardManager::KeyKind KeyboardManager::kindOf(const std::string& action) {
    const std::string prefix = prefixOf(action);
    if (action == "Button_Menu" || prefix == "Screenshot") return KeyKind::Free;
    if (action == "Button_Speed_Up" || action == "Button_Speed_Down" || action == "Button_Pause") return KeyKind::Speed;
    if (prefix == "Camera" || prefix == "Building" || action == "Button_Save" || action == "Button_Load" ||
        action == "Button_Cheat")
        return KeyKind::OnMap;
    return KeyKind::Other;
}

// Decides whether open windows forbid the action now. A missing button manager or GUI counts as
// having no window open, so it never causes a refusal by itself.
bool KeyboardManager::isRefused(const std::string& action) const {
    const ButtonStateManager* buttons = m_pInput ? m_pInput->getButtonStateManager() : nullptr;
    const bool blocking = g_guiManager && g_guiManager->isBlockingWindowOpen();
    switch (kindOf(action)) {
    case KeyKind::Free: return false;
    case KeyKind::Speed:
        // An open trade window alone does not stop the speed keys through the button manager's
        // test, whereas OnMap below is refused for any window that isWindowOpen() reports.
        return (buttons && buttons->isNonTradeWindowOpen()) || (g_guiManager && g_guiManager->isMenuOrDialogOpen());
    case KeyKind::OnMap: return (buttons && buttons->isWindowOpen()) || blocking;
    case KeyKind::Other: return blocking;
    }
    // Not reached for the four kinds kindOf() returns; it gives the function a result on every
    // path.
    return false;
}

std::string KeyboardManager::refusalText(const std::string& action) {
    const std::string prefix = prefixOf(action);
    // Specific actions are matched before prefixes, and the first match wins. "Button_Cheat" and
    // the "Category" actions have no text of their own and get the general "KeyWindowOpen".
    const char* key = action == "Button_Pause"                                       ? "KeyPauseWindowOpen"
                      : action == "Button_Speed_Up" || action == "Button_Speed_Down" ? "KeySpeedWindowOpen"
                      : action == "Button_Save"                                      ? "QuickSaveWindowOpen"
                      : action == "Button_Load"                                      ? "QuickLoadWindowOpen"
                      : prefix == "Camera"                                           ? "KeyViewWindowOpen"
                      : prefix == "Building"                                         ? "KeyBuildWindowOpen"
                                                                                     : "KeyWindowOpen";
    return getText("Menu", key);
}

// Shows the refusal in the top bar's messages. isTyping() is asked last, after the GUI is known to
// be started, because it goes straight to the CEGUI singleton, which must exist by then.
void KeyboardManager::tellRefused(const std::string& action) const {
    // Only a city's keys have something to say; a key typed into a text box is the text's.
    if (!g_game || !g_game->getScene() || !g_guiManager || !g_guiManager->isStarted() || isTyping()) return;
    g_guiManager->getTopbarManager()->getMessageManager()->addAnswer(refusalText(action));
}

bool KeyboardManager::isTyping() {
    const CEGUI::Window* root = CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow();
    // The search starts at the root and yields the window that holds the input focus, or null when
    // there is none.
    const CEGUI::Window* active = root ? root->getActiveChild() : nullptr;
    // A box left active behind a window that closed takes no keys.
    if (!active || !active->isEffectiveVisible()) return false;
    // A read-only box shows text but takes none, so a key pressed there does not count as typing.
    // The two box classes are tested separately, each with its own cast.
    if (const auto* box = dynamic_cast<const CEGUI::Editbox*>(active)) return !box->isReadOnly();
    if (const auto* box = dynamic_cast<const CEGUI::MultiLineEditbox*>(active)) return !box->isReadOnly();
    return false;
}

void KeyboardManager::onKeyUp(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // As on a press, the other modifiers are corrected before this key's release is passed on.
    syncModifiers(event.key.keysym.mod, key);
    injectKey(key, false);
    // A release always stops the camera, even when a window opened during the press.
    const KeyInformation* binding = bindingOf(key);
    // Mirrors the press: an action such as "Camera_Left" sends "Left" when pressed and "STOPLeft"
    // when released. isRefused() is deliberately not consulted, since a refused stop would leave
    // the camera moving.
    if (binding && prefixOf(binding->m_sAction) == "Camera")
        g_eventBus.dispatch(std::make_shared<Event_InputToCamera>("STOP" + afterPrefix(binding->m_sAction)));
}

void KeyboardManager::onTextInput(const SDL_Event& event) {
    if (!g_guiManager) return;
    // One SDL text event can hold several characters, while the GUI takes one code point per call.
    for (std::uint32_t cp : decodeUtf8(event.text.text)) g_guiManager->injectChar(cp);
}
