#pragma once
#include <CEGUI/ForwardRefs.h>
#include <CEGUI/String.h>
#include <CEGUI/SubscriberSlot.h>
#include <CEGUI/Vector.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

class GUIManager;

// The shape every window of the game follows: one layout file loaded into one root window
// under the GUI root, its buttons subscribed by name, its texts from the script, and setters
// that reach a child by its path below the root (doing nothing when the path names no child).
class WindowManager {
public:
    explicit WindowManager(GUIManager* gui) : m_pGUI(gui) {}
    virtual ~WindowManager();
    WindowManager(const WindowManager&) = delete;
    WindowManager& operator=(const WindowManager&) = delete;

    // Loads the layout, adds its root to the GUI root, subscribes the buttons and fills the
    // texts. The root keeps the visibility the layout gives it.
    virtual void init(const std::string& layout);

    CEGUI::Window* getRoot() const { return m_pRoot; }
    bool isVisible() const;
    void setVisible(bool visible);

    // True when the point (window pixels) lies on an enabled window of this manager that
    // takes the mouse (pass-through windows do not count).
    virtual bool isHit(const CEGUI::Vector2f& point) const;

    // The child at the path below the root, or null.
    CEGUI::Window* findChild(const std::string& path) const;
    bool isChildVisible(const std::string& path) const;

    void setChildText(const std::string& text, const std::string& path);
    void setChildTooltip(const std::string& text, const std::string& path);
    void setChildImage(const std::string& image, const std::string& path);
    void setChildVisible(bool visible, const std::string& path);
    void setChildTextColour(const std::string& colour, const std::string& path);
    void setChildEnabled(bool enabled, const std::string& path);

    // The child paths the code addresses: the start-up check verifies them once, so that a
    // broken layout is named at start rather than failing inside a click. Each window declares
    // its paths once, as named constants gathered in a list (see declaredPaths), and addresses its
    // children only through those constants, so the check and the code cannot disagree.
    virtual std::vector<std::string> requiredChildren() const { return {}; }
    std::vector<std::string> missingChildren() const;

protected:
    // A window's declared list of paths, each below prefix, for requiredChildren.
    template <size_t N>
    static std::vector<std::string> declaredPaths(const char* const (&paths)[N], const std::string& prefix = "") {
        std::vector<std::string> list;
        list.reserve(N);
        for (const char* p : paths) list.push_back(prefix + p);
        return list;
    }

    virtual void subscribeButtons() {}
    virtual void setTexts() {}
    // Gives every window below window that names a text key in its layout (the user string
    // kTooltipKey, keys separated by '/') that text as its tooltip, in the player's language.
    static void setTooltipsFromKeys(CEGUI::Window* window);
    // Subscribes the press of the child (EventMouseButtonDown) and remembers the child so
    // that the destructor removes the subscription again.
    template <class T>
    void subscribePress(const std::string& path, bool (T::*handler)(const CEGUI::EventArgs&));
    template <class T>
    void subscribePress(CEGUI::Window* window, bool (T::*handler)(const CEGUI::EventArgs&));
    // Subscribes slots made by makeSlot to every kind of press of the window.
    void subscribePressSlots(CEGUI::Window* window, const std::function<CEGUI::SubscriberSlot()>& makeSlot);

    GUIManager* m_pGUI;
    CEGUI::Window* m_pRoot = nullptr;
    std::vector<CEGUI::Window*> m_vSubscribed;
};

// The user string of a layout window that names its tooltip's text key ("Tooltip/Delete").
inline constexpr const char* kTooltipKey = "TooltipKey";
// The look of every tooltip text: vertically centred, in the cream that reads on the dark
// tooltip panel (the bar's brown measures under 4:1 there).
inline constexpr const char* kTooltipMarkup = "[vert-alignment='centre'][font='QRNVelmeRegular-12'][colour='FFF0E2C0']";

// Enables or disables a button, its tooltip the text ("Tooltip", key) or, disabled, the one
// that says what enables it. Called every frame: only a change of state rewrites the tooltip.
void enableWithTooltip(CEGUI::Window* button, bool enabled, const char* key, const char* disabledKey);

// Texts cross into CEGUI as UTF-8 (CEGUI's std::string constructor would read Latin-1).
CEGUI::String toGui(const std::string& text);
std::string fromGui(const CEGUI::String& text);
// Text that came from the player (a save's name, a name typed or read from a file) shown as
// written: its '[' cannot open CEGUI markup, nor its '\\' escape what follows.
std::string escapeMarkup(const std::string& text);
// Sets markup as the window's text and lays it out at once, so that markup CEGUI cannot draw
// (a font, an image or a window it does not know) is found here and not at every frame after:
// the window then shows plain (markup of the game's own and escaped text), and the failure is
// reported as the script's are, naming where. Whether the markup was kept.
bool setMarkupText(CEGUI::Window* window, const std::string& markup, const std::string& plain,
                   const std::string& where);
// True when CEGUI knows the image; a name it does not know would throw inside CEGUI.
bool isKnownImage(const std::string& image);
// The name of the window an event came from, empty when it is not a window event.
std::string eventWindowName(const CEGUI::EventArgs& args);
CEGUI::Window* eventWindow(const CEGUI::EventArgs& args);

// The child at the path below the parent, or null (a missing child would throw in CEGUI).
CEGUI::Window* childAt(CEGUI::Window* parent, const std::string& path);

// Destroys a set of windows, the list's newest first, and empties the list. CEGUI frees
// destroyed windows at the next frame, the last destroyed first, and each window freed looks
// for itself in a list of every window, oldest first: freed oldest first, none looks past the
// others of the set, so n windows take time linear in n, where the other order takes n².
void destroyWindows(std::vector<CEGUI::Window*>& windows);

// The name of the window at the end of a child path.
constexpr std::string_view leafName(std::string_view path) { return path.substr(path.rfind('/') + 1); }

// The entry of a {path, handler} table whose path ends in the window named name, or null: a
// pressed button finds its handler here rather than in a chain of name comparisons.
template <class Entry, size_t N>
const Entry* findByLeaf(const Entry (&table)[N], std::string_view name) {
    for (const Entry& entry : table)
        if (name == leafName(entry.path)) return &entry;
    return nullptr;
}

template <class T>
void WindowManager::subscribePress(const std::string& path, bool (T::*handler)(const CEGUI::EventArgs&)) {
    if (CEGUI::Window* w = findChild(path)) subscribePress(w, handler);
}

template <class T>
void WindowManager::subscribePress(CEGUI::Window* window, bool (T::*handler)(const CEGUI::EventArgs&)) {
    T* self = static_cast<T*>(this);
    subscribePressSlots(window, [handler, self] { return CEGUI::SubscriberSlot(handler, self); });
}
