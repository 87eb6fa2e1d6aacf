/*
 * Checks keyboard translation for the GUI, UTF-8 decoding and the mouse projection without
 * starting a game. The keyboard tests build a manager on its own, send it settings over the global
 * event bus and call its handlers directly with hand-made SDL events. Decoding and projection are
 * plain functions of their input, checked against tables and against the camera formula.
 */
#include "app/KeyboardManager.h"
#include "app/MouseManager.h"
#include "events/EventBus.h"
#include "events/Event_SendSettings.h"

#include <CEGUI/InputEvent.h>
#include <gtest/gtest.h>

namespace {
// The scancode is looked up from the key, so both describe the same key in the current layout. The
// modifier state is passed in separately, which lets a test report a state that does not follow
// from the keys it has sent.
SDL_Event keyEvent(SDL_Keycode key, bool down, Uint16 mod) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    e.key.keysym.mod = mod;
    return e;
}

// Must follow the construction of the manager, as the bus can only reach listeners that exist when
// it dispatches.
void sendSettings() {
    g_eventBus.dispatch(
        std::make_shared<Event_SendSettings>(false, 800, 600, "w", std::make_shared<KeyMap>(), 1.f, 1.f, 1.f, 1.f));
}
} // namespace

TEST(KeyboardManager, GuiKeyTableMatchesTheGuiScanCodes) {
    KeyboardManager keyboard(nullptr);
    sendSettings();
    // The samples cover only part of the table, so the exact count is what notices an entry added
    // or lost elsewhere. A deliberate new key needs this number raised.
    EXPECT_EQ(keyboard.guiKeyCount(), 93u);
    const std::pair<SDL_Keycode, CEGUI::Key::Scan> samples[] = {
        {SDLK_0, CEGUI::Key::Zero},
        {SDLK_9, CEGUI::Key::Nine},
        {SDLK_a, CEGUI::Key::A},
        {SDLK_q, CEGUI::Key::Q},
        {SDLK_z, CEGUI::Key::Z},
        {SDLK_BACKQUOTE, CEGUI::Key::Grave},
        {SDLK_QUOTE, CEGUI::Key::Apostrophe},
        {SDLK_BACKSLASH, CEGUI::Key::Backslash},
        {SDLK_RETURN, CEGUI::Key::Return},
        {SDLK_BACKSPACE, CEGUI::Key::Backspace},
        {SDLK_DELETE, CEGUI::Key::Delete},
        {SDLK_PAUSE, CEGUI::Key::Pause},
        {SDLK_SYSREQ, CEGUI::Key::SysRq},
        {SDLK_POWER, CEGUI::Key::Power},
        {SDLK_F1, CEGUI::Key::F1},
        {SDLK_F11, CEGUI::Key::F11},
        {SDLK_F15, CEGUI::Key::F15},
        {SDLK_LSHIFT, CEGUI::Key::LeftShift},
        {SDLK_RCTRL, CEGUI::Key::RightControl},
        {SDLK_RALT, CEGUI::Key::RightAlt},
        {SDLK_MENU, CEGUI::Key::AppMenu},
        {SDLK_KP_PERIOD, CEGUI::Key::Decimal},
        {SDLK_KP_PLUS, CEGUI::Key::Add},
        {SDLK_KP_MINUS, CEGUI::Key::Subtract},
        {SDLK_KP_MULTIPLY, CEGUI::Key::Multiply},
        {SDLK_KP_DIVIDE, CEGUI::Key::Divide},
        {SDLK_KP_ENTER, CEGUI::Key::NumpadEnter},
        {SDLK_UP, CEGUI::Key::ArrowUp},
        {SDLK_RIGHT, CEGUI::Key::ArrowRight},
        {SDLK_PAGEDOWN, CEGUI::Key::PageDown},
        {SDLK_INSERT, CEGUI::Key::Insert},
        {SDLK_HOME, CEGUI::Key::Home},
    };
    for (const auto& [sdl, gui] : samples) EXPECT_EQ(keyboard.toGuiScanCode(sdl), int(gui)) << sdl;
    // A key without a GUI counterpart gives 0 rather than an error. Keypad digits belong to these,
    // while the keypad operators above do have codes.
    EXPECT_EQ(keyboard.toGuiScanCode(SDLK_CAPSLOCK), 0);
    EXPECT_EQ(keyboard.toGuiScanCode(SDLK_KP_7), 0);
}

TEST(KeyboardManager, TheGuiSeesTheRealModifiersAndNoneStaysStuck) {
    KeyboardManager keyboard(nullptr);
    sendSettings();
    struct Step {
        SDL_Keycode key;
        bool down;
        Uint16 mod; // the keyboard's real state as SDL reports it
        Uint16 gui; // what the GUI must believe afterwards
    } steps[] = {
        {SDLK_a, true, KMOD_NONE, KMOD_NONE}, // plain typing holds no shift
        {SDLK_a, false, KMOD_NONE, KMOD_NONE},
        {SDLK_LSHIFT, true, KMOD_LSHIFT, KMOD_LSHIFT}, // shift pressed
        {SDLK_b, true, KMOD_LSHIFT, KMOD_LSHIFT},      // a capital letter
        {SDLK_b, false, KMOD_LSHIFT, KMOD_LSHIFT},
        {SDLK_c, true, KMOD_NONE, KMOD_NONE},   // shift released while unfocused
        {SDLK_d, true, KMOD_RCTRL, KMOD_RCTRL}, // control pressed elsewhere
        {SDLK_RCTRL, false, KMOD_NONE, KMOD_NONE},
        {SDLK_LALT, true, KMOD_LALT | KMOD_RSHIFT, KMOD_LALT | KMOD_RSHIFT},
        {SDLK_LALT, false, KMOD_RSHIFT, KMOD_RSHIFT},
    };
    // One manager goes through all the steps, so leftovers from earlier keys would show. At SDLK_c
    // the GUI still believes in shift and no release was ever sent, yet the event reports no
    // modifier and the GUI must follow it. Likewise the press of d brings in right control, though
    // that key was never seen going down.
    for (const Step& s : steps) {
        const SDL_Event e = keyEvent(s.key, s.down, s.mod);
        if (s.down) keyboard.onKeyDown(e);
        else keyboard.onKeyUp(e);
        EXPECT_EQ(keyboard.getGuiModifiers(), s.gui) << SDL_GetKeyName(s.key) << " " << s.down;
    }
}

TEST(KeyboardManager, TypedTextBecomesWholeCodePoints) {
    struct Case {
        const char* text;
        std::vector<std::uint32_t> codePoints;
    } cases[] = {
        {"a", {'a'}},
        {"é", {0xE9}},
        {"Жж", {0x416, 0x436}},
        {"中文", {0x4E2D, 0x6587}},
        {"\xF0\x9F\x98\x80", {0x1F600}},
        {"a\x80z", {'a', 'z'}},   // stray continuation byte
        {"\xC3", {}},             // truncated sequence
        {"\xC0\xAF", {}},         // overlong '/'
        {"\xED\xA0\x80!", {'!'}}, // surrogate
        {"", {}},
    };
    // Bytes C3 A9 give 3 * 64 + 0x29 = 0xE9. Malformed input is dropped without a replacement
    // character, and decoding goes on with the next valid character, so "a\x80z" keeps both
    // letters. The overlong pair C0 AF would give 0x2F, and ED A0 80 would give 0xD800, a
    // surrogate, so neither may come out as a code point.
    for (const Case& c : cases) EXPECT_EQ(decodeUtf8(c.text), c.codePoints) << c.text;
}

TEST(MouseManager, ProjectionInvertsTheCameraView) {
    // The camera draws a world point p at ((w + h)/(w zoom) p.x + c.x/zoom, (w + h)/(h zoom) p.y + c.y/zoom).
    const int w = 1280, h = 720;
    // The views cover no shift at all, zoom above 1 and zoom below 1, with shifts of both signs.
    // Zoom must not be 0, as the formula divides by it.
    const CameraView views[] = {{float2(0.f, 0.f), 1.f}, {float2(3.5f, -2.f), 2.5f}, {float2(-10.f, 4.f), 0.5f}};
    const float2 pixels[] = {float2(0, 0), float2(640, 360), float2(1279, 719), float2(17, 600)};
    for (const CameraView& v : views) {
        for (const float2 px : pixels) {
            // Goes from pixel to world and then back through the drawing formula. The centre pixel
            // under the second view has device x = 0, so 2000 / (1280 * 2.5) * x + 3.5 / 2.5 = 0,
            // which gives x = -2.24.
            const float2 world = MouseManager::projectToWorld(px, w, h, v);
            const float dx = (w + h) / (w * v.zoom) * world.x + v.position.x / v.zoom;
            const float dy = (w + h) / (h * v.zoom) * world.y + v.position.y / v.zoom;
            // The tolerance is wider than in the click test because the value passes through a
            // division and its inverse in float.
            EXPECT_NEAR(dx, 2.f * px.x / w - 1.f, 1e-4f);
            EXPECT_NEAR(dy, -(2.f * px.y / h - 1.f), 1e-4f);
        }
    }
}
