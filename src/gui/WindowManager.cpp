/*
 * Gives the game's windows their common life in CEGUI and carries text across in both directions.
 * init loads the layout and then calls the derived class's hooks; until it has run there is no
 * root, so lookups find nothing and the child setters do nothing. Text going in passes through
 * toGui, which marks where Chinese lines may break, and fromGui takes those marks out again.
 * Windows with subscriptions are gathered in one list, which the destructor needs to cut them
 * loose from the manager.
 */
#include "gui/WindowManager.h"

#include "script/ScriptException.h"
#include "script/TextLookup.h"
#include "util/Checks.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

WindowManager::~WindowManager() {
    if (!m_pRoot) return;
    // The slots hold a pointer to this manager, and CEGUI keeps a destroyed window until a later
    // clean-up, so the subscriptions go first. Any window in the list must still exist at this
    // point.
    for (CEGUI::Window* w : m_vSubscribed) w->removeAllEvents();
    CEGUI::WindowManager::getSingleton().destroyWindow(m_pRoot);
    m_pRoot = nullptr;
}

void WindowManager::init(const std::string& layout) {
    m_pRoot = CEGUI::WindowManager::getSingleton().loadLayoutFromFile(layout, "");
    // The GUI context must already have a root window, since it is used here without a test.
    CEGUI::System::getSingleton().getDefaultGUIContext().getRootWindow()->addChild(m_pRoot);
    // The hooks are virtual and look up children, so they need m_pRoot set. setTexts comes last: a
    // tooltip it sets replaces the one taken from the layout's key.
    subscribeButtons();
    setTooltipsFromKeys(m_pRoot);
    setTexts();
}

void WindowManager::setTooltipsFromKeys(CEGUI::Window* window) {
    if (!window) return;
    if (window->isUserStringDefined(kTooltipKey)) {
        std::vector<std::string> keys;
        const std::string path = fromGui(window->getUserString(kTooltipKey));
        // Splits at the slashes. "Tooltip/Delete" has 14 characters: the slash at 7 gives
        // "Tooltip", then start is 8, no slash is left, min gives 14 and the key is "Delete";
        // start becomes 15 and the loop ends. Because of the <=, an empty path gives one empty
        // key.
        for (size_t start = 0; start <= path.size();) {
            const size_t slash = std::min(path.find('/', start), path.size());
            keys.push_back(path.substr(start, slash - start));
            start = slash + 1;
        }
        window->setTooltipText(toGui(kTooltipMarkup + getText(keys)));
    }
    // Children are visited even when this window has no key of its own.
    for (size_t i = 0; i < window->getChildCount(); ++i) setTooltipsFromKeys(window->getChildAtIdx(i));
}

// Tells the root's own flag only; isHit also asks whether its ancestors are shown.
bool WindowManager::isVisible() const { return m_pRoot && m_pRoot->isVisible(); }

void WindowManager::setVisible(bool visible) {
    if (m_pRoot) m_pRoot->setVisible(visible);
}

bool WindowManager::isHit(const CEGUI::Vector2f& point) const {
    if (!m_pRoot || !m_pRoot->isEffectiveVisible()) return false;
    // A root that lets the mouse through does not count itself, but its children still may. The
    // false leaves disabled windows out.
    if (!m_pRoot->isMousePassThroughEnabled() && m_pRoot->isHit(point, false)) return true;
    return m_pRoot->getTargetChildAtPosition(point, false) != nullptr;
}

CEGUI::Window* WindowManager::findChild(const std::string& path) const {
    // CEGUI's getChild throws for an unknown path, so isChild has to be asked first.
    if (!m_pRoot || path.empty() || !m_pRoot->isChild(path)) return nullptr;
    return m_pRoot->getChild(path);
}

bool WindowManager::isChildVisible(const std::string& path) const {
    const CEGUI::Window* w = findChild(path);
    return w && w->isVisible();
}

void WindowManager::setChildText(const std::string& text, const std::string& path) {
    if (CEGUI::Window* w = findChild(path)) w->setText(toGui(text));
}

void WindowManager::setChildTooltip(const std::string& text, const std::string& path) {
    if (CEGUI::Window* w = findChild(path)) w->setTooltipText(toGui(text));
}

void WindowManager::setChildImage(const std::string& image, const std::string& path) {
    CEGUI::Window* w = findChild(path);
    if (!w) return;
    SOFT_CHECK(isKnownImage(image), ("unknown GUI image \"" + image + "\" for " + path).c_str());
    // An unknown name leaves the window with the image it had.
    if (isKnownImage(image)) w->setProperty("Image", image);
}

void WindowManager::setChildVisible(bool visible, const std::string& path) {
    if (CEGUI::Window* w = findChild(path)) w->setVisible(visible);
}

void WindowManager::setChildTextColour(const std::string& colour, const std::string& path) {
    CEGUI::Window* w = findChild(path);
    if (!w) return;
    // Buttons call it the normal text colour; static texts colour all their text.
    w->setProperty(w->isPropertyPresent("NormalTextColour") ? "NormalTextColour" : "TextColours", colour);
}

void WindowManager::setChildEnabled(bool enabled, const std::string& path) {
    if (CEGUI::Window* w = findChild(path)) w->setEnabled(enabled);
}

// Keeps the declared order. Before init no child can be found, so every required path is returned.
std::vector<std::string> WindowManager::missingChildren() const {
    std::vector<std::string> missing;
    for (const std::string& path : requiredChildren())
        if (!findChild(path)) missing.push_back(path);
    return missing;
}

// The window must not be null; the overload that takes a path drops a missing child before coming
// here. makeSlot is called once for each of the three events.
void WindowManager::subscribePressSlots(CEGUI::Window* window, const std::function<CEGUI::SubscriberSlot()>& makeSlot) {
    // CEGUI reports a quick second or third press on the same window as a multi-click
    // instead of a press; for a button each is a press. Each subscription owns its slot.
    for (const CEGUI::String* event : {&CEGUI::Window::EventMouseButtonDown, &CEGUI::Window::EventMouseDoubleClick,
                                       &CEGUI::Window::EventMouseTripleClick})
        window->subscribeEvent(*event, makeSlot());
    // A window subscribed twice is listed once.
    if (std::find(m_vSubscribed.begin(), m_vSubscribed.end(), window) == m_vSubscribed.end())
        m_vSubscribed.push_back(window);
}

CEGUI::Window* childAt(CEGUI::Window* parent, const std::string& path) {
    return parent && !path.empty() && parent->isChild(path) ? parent->getChild(path) : nullptr;
}

void destroyWindows(std::vector<CEGUI::Window*>& windows) {
    CEGUI::WindowManager& manager = CEGUI::WindowManager::getSingleton();
    // Going backwards, a child listed after its parent is destroyed before it and not along with
    // it. The list is then emptied so that no pointer to a destroyed window stays behind.
    for (auto it = windows.rbegin(); it != windows.rend(); ++it) manager.destroyWindow(*it);
    windows.clear();
}

bool isKnownImage(const std::string& image) {
    // An empty name passes as known, so setChildImage can hand it on to mean no image.
    return image.empty() || CEGUI::ImageManager::getSingleton().isDefined(image);
}

CEGUI::Window* eventWindow(const CEGUI::EventArgs& args) {
    // The checked cast gives null for an event that carries no window, where a static cast would
    // read a wrong object.
    const auto* windowArgs = dynamic_cast<const CEGUI::WindowEventArgs*>(&args);
    return windowArgs ? windowArgs->window : nullptr;
}

std::string eventWindowName(const CEGUI::EventArgs& args) {
    const CEGUI::Window* w = eventWindow(args);
    return w ? fromGui(w->getName()) : std::string();
}

namespace {
// CEGUI wraps lines only at spaces, tabs and newlines, so a line of Chinese, which has no
// spaces, is cut wherever it overflows, often just before a full stop or a closing quote.
// A tab, which the fonts draw as nothing, between two such characters gives CEGUI the
// places where Chinese may break: never before closing punctuation, never after opening.
constexpr char kBreak = '\t';

// The length counts the bytes the character takes in the UTF-8 text, which is how far the loops
// step.
struct CodePoint {
    char32_t value;
    size_t length;
};

// Reads the character that starts at byte at, which must lie inside the text. The lead byte gives
// the length, and the mask keeps its payload bits. For the bytes EF BC 8C the length is 3 and the
// mask 0x0F, so the value goes from 0xF to 0x3FC to 0xFF0C, the full-width comma.
CodePoint decode(const std::string& text, size_t at) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const size_t length = lead < 0x80 ? 1 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : 4;
    // A character cut off by the end of the text counts as a single byte, so nothing past the end
    // is read and the callers' loops still advance.
    if (at + length > text.size()) return {lead, 1};
    char32_t value = length == 1 ? lead : lead & (0x7F >> length);
    for (size_t i = 1; i < length; ++i) value = (value << 6) | (static_cast<unsigned char>(text[at + i]) & 0x3F);
    return {value, length};
}

// Latin letters, digits and the plain space fall outside these ranges, so no break is put beside
// them.
bool isWide(char32_t c) {
    return (c >= 0x2E80 && c <= 0x9FFF) || (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFF00 && c <= 0xFFEF) ||
           (c >= 0x2014 && c <= 0x2026);
}

bool opens(char32_t c) {
    return c == 0x201C || c == 0x2018 || c == 0xFF08 || c == 0x300A || c == 0x300C || c == 0x300E || c == 0x3010;
}

bool closes(char32_t c) {
    return c == 0x201D || c == 0x2019 || c == 0xFF09 || c == 0x300B || c == 0x300D || c == 0x300F || c == 0x3011 ||
           c == 0x3001 || c == 0x3002 || c == 0xFF0C || c == 0xFF1A || c == 0xFF1B || c == 0xFF01 || c == 0xFF1F ||
           c == 0xFF05 || c == 0x2026 || c == 0x2014 || c == 0x00B7;
}

// Both sides must be wide. Two ideographs may part; an ideograph and the full stop 0x3002 may not,
// nor may the opening bracket 0x300C and what follows it.
bool mayBreakBetween(char32_t before, char32_t after) {
    return isWide(before) && isWide(after) && !opens(before) && !closes(after);
}
} // namespace

CEGUI::String toGui(const std::string& text) {
    std::string shown;
    shown.reserve(text.size());
    // Zero is not wide, so a text never starts with a break.
    char32_t previous = 0;
    for (size_t at = 0; at < text.size();) {
        const CodePoint c = decode(text, at);
        if (mayBreakBetween(previous, c.value)) shown += kBreak;
        shown.append(text, at, c.length);
        previous = c.value;
        at += c.length;
    }
    return CEGUI::String(reinterpret_cast<const CEGUI::utf8*>(shown.c_str()));
}

// Takes away the breaks toGui put in, so that a text read back is the text given.
std::string fromGui(const CEGUI::String& text) {
    const std::string shown(text.c_str());
    std::string plain;
    plain.reserve(shown.size());
    char32_t previous = 0;
    for (size_t at = 0; at < shown.size();) {
        // Drops a tab only where toGui would have put one; a tab between Latin letters stays.
        // previous is left alone on a drop, so the next character is still compared with the one
        // before the tab.
        if (shown[at] == kBreak && at + 1 < shown.size() && mayBreakBetween(previous, decode(shown, at + 1).value)) {
            ++at;
            continue;
        }
        const CodePoint c = decode(shown, at);
        plain.append(shown, at, c.length);
        previous = c.value;
        at += c.length;
    }
    return plain;
}

void enableWithTooltip(CEGUI::Window* button, bool enabled, const char* key, const char* disabledKey) {
    // isDisabled differing from enabled means the button is already in the wanted state: enabled
    // true with isDisabled false leaves early. The empty tooltip test lets the first call through,
    // so a button that starts in the right state still gets its text.
    if (!button || (button->isDisabled() != enabled && !button->getTooltipText().empty())) return;
    button->setEnabled(enabled);
    button->setTooltipText(toGui(kTooltipMarkup + getText("Tooltip", enabled ? key : disabledKey)));
}

std::string escapeMarkup(const std::string& text) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        // The backslash is doubled as well, or one typed before a bracket would cancel the escape:
        // "[a]" becomes "\[a]", and a single backslash becomes two.
        if (c == '[' || c == '\\') escaped += '\\';
        escaped += c;
    }
    return escaped;
}

namespace {
// Lays the window's text out as a frame would, line by line; throws what drawing would throw.
void layOutText(const CEGUI::Window* window) {
    // Measuring a line makes CEGUI look up the fonts and images it names, which is where an
    // unknown one throws.
    const CEGUI::RenderedString& rendered = window->getRenderedString();
    for (size_t line = 0; line < rendered.getLineCount(); ++line) rendered.getPixelSize(window, line);
}
// On failure the text stays set in the window, so the caller has to replace it before the next
// frame draws it. failure is written only then.
bool trySetText(CEGUI::Window* window, const std::string& text, std::string& failure) {
    window->setText(toGui(text));
    try {
        layOutText(window);
        return true;
    } catch (const CEGUI::Exception& error) {
        failure = error.getMessage().c_str();
        return false;
    }
}
} // namespace

bool setMarkupText(CEGUI::Window* window, const std::string& markup, const std::string& plain,
                   const std::string& where) {
    if (!window) return false;
    std::string failure;
    if (trySetText(window, markup, failure)) return true;
    // Reported before the second try, which may overwrite failure with its own message.
    ScriptException::report(where + ": the text cannot be drawn (" + failure + "); it is shown as written");
    // The game's own markup of the plain text is checked by its tests; escaped whole, nothing
    // of it is markup any more.
    if (!trySetText(window, plain, failure)) window->setText(toGui(escapeMarkup(plain)));
    return false;
}
