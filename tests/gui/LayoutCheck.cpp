#include "LayoutCheck.h"

#include "gui/WindowManager.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RenderedStringWordWrapper.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <sstream>

namespace {
// A pixel of slack: CEGUI rounds glyph advances and areas separately.
constexpr float kSlack = 1.f;

const char* const kVScroll = "__auto_vscrollbar__";
const char* const kHScroll = "__auto_hscrollbar__";

bool isAutoChild(const CEGUI::Window* w) { return w->getName().find("__auto_") == 0; }

bool scrollbarShown(const CEGUI::Window* w, const char* name) {
    return w->isChild(name) && w->getChild(name)->isVisible();
}

std::string measure(float got, float room) {
    std::ostringstream out;
    out << int(got + 0.5f) << " px in " << int(room + 0.5f) << " px";
    return out.str();
}

const CEGUI::WidgetLookFeel* lookOf(const CEGUI::Window* w) {
    const CEGUI::String& look = w->getLookNFeel();
    if (look.empty() || !CEGUI::WidgetLookManager::getSingleton().isWidgetLookAvailable(look)) return nullptr;
    return &CEGUI::WidgetLookManager::getSingleton().getWidgetLook(look);
}

// The area a static text draws its text in, as its renderer chooses it: framed or not, and
// narrowed by the scrollbars that show.
CEGUI::Rectf staticTextArea(const CEGUI::Window* w, const CEGUI::WidgetLookFeel& look) {
    const bool v = scrollbarShown(w, kVScroll), h = scrollbarShown(w, kHScroll);
    CEGUI::String name = w->getProperty("FrameEnabled") == "true" ? "WithFrameTextRenderArea" : "NoFrameTextRenderArea";
    if (h || v) {
        if (h) name += "H";
        if (v) name += "V";
        name += "Scroll";
    }
    if (look.isNamedAreaDefined(name)) return look.getNamedArea(name).getArea().getPixelRect(*w);
    return CEGUI::Rectf(CEGUI::Vector2f(0, 0), w->getPixelSize());
}

struct Extent {
    float width, height;
};

Extent textExtent(const CEGUI::Window* w, bool wrapped, const CEGUI::Sizef& room) {
    const CEGUI::RenderedString& text = w->getRenderedString();
    if (wrapped) {
        CEGUI::RenderedStringWordWrapper<CEGUI::LeftAlignedRenderedString> lines(text);
        lines.format(w, room);
        return {lines.getHorizontalExtent(w), lines.getVerticalExtent(w)};
    }
    CEGUI::LeftAlignedRenderedString line(text);
    line.format(w, room);
    return {line.getHorizontalExtent(w), line.getVerticalExtent(w)};
}

// A window whose children scroll: what lies outside it is scrolled away, not off screen.
bool scrolls(const CEGUI::Window* w) {
    return dynamic_cast<const CEGUI::ScrollablePane*>(w) || dynamic_cast<const CEGUI::Listbox*>(w) ||
           dynamic_cast<const CEGUI::ItemListBase*>(w) || scrollbarShown(w, kVScroll) || scrollbarShown(w, kHScroll);
}
} // namespace

std::string guiPath(const CEGUI::Window* w) {
    std::string path = fromGui(w->getNamePath());
    const std::string root = "root/";
    return path.rfind(root, 0) == 0 ? path.substr(root.size()) : path;
}

std::map<std::string, std::string> layoutFilesByRoot(const std::string& layoutFolder) {
    std::map<std::string, std::string> files;
    const std::regex firstWindow(R"re(<Window[^>]*\bname="([^"]+)")re");
    for (const auto& entry : std::filesystem::directory_iterator(layoutFolder)) {
        if (entry.path().extension() != ".layout") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        std::smatch m;
        if (std::regex_search(text, m, firstWindow)) files[m[1]] = entry.path().filename().string();
    }
    return files;
}

void LayoutChecker::check(const CEGUI::Window* root, const std::string& layout) {
    if (!root || !root->isEffectiveVisible()) return;
    checkWindow(root, layout);
}

void LayoutChecker::checkWindow(const CEGUI::Window* w, const std::string& layout) {
    if (!w->isEffectiveVisible()) return;
    checkText(w, layout);
    checkList(w, layout);
    checkPlace(w, layout);
    if (scrolls(w) && !dynamic_cast<const CEGUI::Listbox*>(w)) {
        // Scrolled content is checked for its texts, not for its place.
        for (size_t i = 0; i < w->getChildCount(); ++i) {
            const CEGUI::Window* c = w->getChildAtIdx(i);
            if (isAutoChild(c) || !c->isEffectiveVisible()) continue;
            checkText(c, layout);
        }
        return;
    }
    for (size_t i = 0; i < w->getChildCount(); ++i) checkWindow(w->getChildAtIdx(i), layout);
}

void LayoutChecker::checkText(const CEGUI::Window* w, const std::string& layout) {
    if (w->getText().empty() || isAutoChild(w) || dynamic_cast<const CEGUI::Listbox*>(w)) return;
    const CEGUI::WidgetLookFeel* look = lookOf(w);
    if (!look) return; // no look draws its text
    CEGUI::Rectf area;
    bool wrapped = false;
    if (w->getWindowRendererName() == "Core/StaticText") {
        area = staticTextArea(w, *look);
        wrapped = w->getProperty("HorzFormatting").find("WordWrap") != CEGUI::String::npos;
    } else {
        // The text component of the look that shows the window's own text.
        std::optional<CEGUI::TextComponent> shown;
        for (const CEGUI::String& name : look->getImagerySectionNames(true)) {
            auto it = look->getImagerySection(name).getTextComponentIterator();
            for (; !it.isAtEnd() && !shown; ++it)
                if (it.getCurrentValue().getText().empty()) shown = it.getCurrentValue();
            if (shown) break;
        }
        if (!shown) return;
        area = shown->getComponentArea().getPixelRect(*w);
        const CEGUI::HorizontalTextFormatting f = shown->getHorizontalFormatting(*w);
        wrapped = f == CEGUI::HTF_WORDWRAP_LEFT_ALIGNED || f == CEGUI::HTF_WORDWRAP_RIGHT_ALIGNED ||
                  f == CEGUI::HTF_WORDWRAP_CENTRE_ALIGNED || f == CEGUI::HTF_WORDWRAP_JUSTIFIED;
    }
    const CEGUI::Sizef room = area.getSize();
    const Extent got = textExtent(w, wrapped, room);
    const std::string text = fromGui(w->getText());
    if (got.width > room.d_width + kSlack && !scrollbarShown(w, kHScroll))
        addFault(layout, w, text,
                 std::string(wrapped ? "a word is wider than its window: " : "too wide: ") +
                     measure(got.width, room.d_width));
    if (got.height > room.d_height + kSlack && !scrollbarShown(w, kVScroll))
        addFault(layout, w, text, "too high: " + measure(got.height, room.d_height));
}

void LayoutChecker::checkList(const CEGUI::Window* w, const std::string& layout) {
    const auto* list = dynamic_cast<const CEGUI::Listbox*>(w);
    if (!list || list->getItemCount() == 0) return;
    const CEGUI::Rectf area = list->getListRenderArea();
    if (list->getWidestItemWidth() > area.getWidth() + kSlack && !list->getHorzScrollbar()->isVisible())
        addFault(layout, w, fromGui(list->getListboxItemFromIndex(0)->getText()),
                 "list items too wide without a scrollbar: " + measure(list->getWidestItemWidth(), area.getWidth()));
    if (list->getTotalItemsHeight() > area.getHeight() + kSlack && !list->getVertScrollbar()->isVisible())
        addFault(layout, w, "",
                 "list too long without a scrollbar: " + measure(list->getTotalItemsHeight(), area.getHeight()));
}

void LayoutChecker::checkPlace(const CEGUI::Window* w, const std::string& layout) {
    const CEGUI::Rectf r = w->getUnclippedOuterRect().get();
    if (r.getWidth() <= 0.f || r.getHeight() <= 0.f) return;
    if (r.left() < -kSlack || r.top() < -kSlack || r.right() > m_fWidth + kSlack || r.bottom() > m_fHeight + kSlack) {
        std::ostringstream out;
        out << "off screen: (" << int(r.left()) << ", " << int(r.top()) << ")-(" << int(r.right()) << ", "
            << int(r.bottom()) << ") on " << int(m_fWidth) << "x" << int(m_fHeight);
        addFault(layout, w, "", out.str());
    }
}

void LayoutChecker::add(const std::string& layout, const CEGUI::Window* window, const std::string& problem) {
    addFault(layout, window, "", problem);
}

void LayoutChecker::addFault(const std::string& layout, const CEGUI::Window* w, const std::string& text,
                             const std::string& problem) {
    const std::string path = guiPath(w);
    for (const LayoutFault& f : m_vFaults)
        if (f.path == path && f.problem == problem) return;
    m_vFaults.push_back({layout, path, text, problem});
}
