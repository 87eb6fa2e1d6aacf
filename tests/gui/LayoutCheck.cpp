#include "LayoutCheck.h"

#include "gui/WindowManager.h"

#include "ContrastCheck.h"

#include <CEGUI/CEGUI.h>
#include <CEGUI/RenderedStringWordWrapper.h>

#include <algorithm>
#include <cstdio>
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

// Where a window's look draws its text, relative to the window, and how it aligns it there
// (0 left or top, 0.5 centred, 1 right or bottom).
struct TextPlace {
    CEGUI::Rectf area;
    bool wrapped = false;
    float horizontal = 0.f, vertical = 0.f;
};
std::optional<TextPlace> textPlace(const CEGUI::Window* w);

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

namespace {
std::optional<TextPlace> textPlace(const CEGUI::Window* w) {
    const CEGUI::WidgetLookFeel* look = lookOf(w);
    if (!look) return std::nullopt; // no look draws its text
    TextPlace place;
    if (w->getWindowRendererName() == "Core/StaticText") {
        place.area = staticTextArea(w, *look);
        const CEGUI::String h = w->getProperty("HorzFormatting"), v = w->getProperty("VertFormatting");
        place.wrapped = h.find("WordWrap") != CEGUI::String::npos;
        place.horizontal = h.find("Centre") != CEGUI::String::npos  ? 0.5f
                           : h.find("Right") != CEGUI::String::npos ? 1.f
                                                                    : 0.f;
        place.vertical = v.find("Centre") != CEGUI::String::npos   ? 0.5f
                         : v.find("Bottom") != CEGUI::String::npos ? 1.f
                                                                   : 0.f;
        return place;
    }
    if (w->getWindowRendererName() == "Core/Editbox") {
        if (!look->isNamedAreaDefined("TextArea")) return std::nullopt;
        place.area = look->getNamedArea("TextArea").getArea().getPixelRect(*w);
        place.vertical = 0.5f;
        return place;
    }
    // The text component of the look that shows the window's own text.
    std::optional<CEGUI::TextComponent> shown;
    for (const CEGUI::String& name : look->getImagerySectionNames(true)) {
        auto it = look->getImagerySection(name).getTextComponentIterator();
        for (; !it.isAtEnd() && !shown; ++it)
            if (it.getCurrentValue().getText().empty()) shown = it.getCurrentValue();
        if (shown) break;
    }
    if (!shown) return std::nullopt;
    place.area = shown->getComponentArea().getPixelRect(*w);
    const CEGUI::HorizontalTextFormatting f = shown->getHorizontalFormatting(*w);
    place.wrapped = f == CEGUI::HTF_WORDWRAP_LEFT_ALIGNED || f == CEGUI::HTF_WORDWRAP_RIGHT_ALIGNED ||
                    f == CEGUI::HTF_WORDWRAP_CENTRE_ALIGNED || f == CEGUI::HTF_WORDWRAP_JUSTIFIED;
    place.horizontal = f == CEGUI::HTF_CENTRE_ALIGNED || f == CEGUI::HTF_WORDWRAP_CENTRE_ALIGNED ? 0.5f
                       : f == CEGUI::HTF_RIGHT_ALIGNED || f == CEGUI::HTF_WORDWRAP_RIGHT_ALIGNED ? 1.f
                                                                                                 : 0.f;
    const CEGUI::VerticalTextFormatting v = shown->getVerticalFormatting(*w);
    place.vertical = v == CEGUI::VTF_CENTRE_ALIGNED ? 0.5f : v == CEGUI::VTF_BOTTOM_ALIGNED ? 1.f : 0.f;
    return place;
}
} // namespace

namespace {
struct Word {
    std::string text;
    float width = 0.f;
};

// The widest word of a text, each measured in the font its markup draws it in. A word is what
// CEGUI's wrapping keeps on one line: the letters between blanks; markup tags and the images
// and windows they place stand between words. The text is read as CEGUI holds it, with the
// breaks between Chinese characters that it wraps at.
Word widestWord(const CEGUI::Window* w) {
    static const std::regex tag(R"re(\[([a-z-]+) *= *'?([^'\]]*)'?\])re");
    const std::string text = w->getText().c_str();
    const CEGUI::Font* font = w->getFont();
    Word widest, word;
    auto end = [&] {
        if (!word.text.empty() && font) word.width = font->getTextExtent(toGui(word.text));
        if (word.width > widest.width) widest = word;
        word = {};
    };
    for (size_t at = 0; at < text.size();) {
        std::smatch m;
        if (w->isTextParsingEnabled() && text[at] == '[' &&
            std::regex_search(text.begin() + long(at), text.end(), m, tag, std::regex_constants::match_continuous)) {
            end();
            if (m[1] == "font") {
                const CEGUI::String name = toGui(m[2]);
                if (CEGUI::FontManager::getSingleton().isDefined(name))
                    font = &CEGUI::FontManager::getSingleton().get(name);
            }
            at += size_t(m.length(0));
            continue;
        }
        if (std::string(" \t\r\n").find(text[at]) != std::string::npos) end();
        else word.text += text[at];
        ++at;
    }
    end();
    return widest;
}
} // namespace

void LayoutChecker::checkText(const CEGUI::Window* w, const std::string& layout) {
    if (w->getText().empty() || isAutoChild(w) || dynamic_cast<const CEGUI::Listbox*>(w)) return;
    const std::optional<TextPlace> place = textPlace(w);
    if (!place) return;
    const bool wrapped = place->wrapped;
    const CEGUI::Sizef room = place->area.getSize();
    const Extent got = textExtent(w, wrapped, room);
    const std::string text = fromGui(w->getText());
    if (got.width > room.d_width + kSlack && !scrollbarShown(w, kHScroll))
        addFault(layout, w, text,
                 std::string(wrapped ? "a word is wider than its window: " : "too wide: ") +
                     measure(got.width, room.d_width));
    if (got.height > room.d_height + kSlack && !scrollbarShown(w, kVScroll))
        addFault(layout, w, text, "too high: " + measure(got.height, room.d_height));
    // Wrapping breaks a word wider than the window inside it, where the reader loses it.
    if (wrapped && got.width <= room.d_width + kSlack) {
        const Word word = widestWord(w);
        if (word.width > room.d_width + kSlack)
            addFault(
                layout, w, text,
                "a word is broken by its window's edge: \"" + word.text + "\" " + measure(word.width, room.d_width));
    }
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
    addFault(layout, guiPath(w), text, problem);
}

void LayoutChecker::addFault(const std::string& layout, const std::string& path, const std::string& text,
                             const std::string& problem) {
    for (const LayoutFault& f : m_vFaults)
        if (f.path == path && f.problem == problem) return;
    m_vFaults.push_back({layout, path, text, problem});
}

namespace {
// A text as drawn: where its lines lie and how to hide it for a frame.
struct DrawnText {
    std::string layout, path, text;
    const CEGUI::Font* font = nullptr;
    CEGUI::Rectf visible; // the part of its drawing area left by the clipping, on screen
    std::function<void(bool hidden)> hide;
    bool reported = false; // already found clipped or covered, or partly scrolled away
};

bool empty(const CEGUI::Rectf& r) { return r.getWidth() <= 0.f || r.getHeight() <= 0.f; }
CEGUI::Rectf intersection(const CEGUI::Rectf& a, const CEGUI::Rectf& b) {
    const CEGUI::Rectf r = a.getIntersection(b);
    return empty(r) ? CEGUI::Rectf(0, 0, 0, 0) : r;
}
bool overlap(const CEGUI::Rectf& a, const CEGUI::Rectf& b) {
    const CEGUI::Rectf r = intersection(a, b);
    return r.getWidth() > kSlack && r.getHeight() > kSlack;
}
CEGUI::Rectf onScreen(const CEGUI::Window* w, const CEGUI::Rectf& local) {
    CEGUI::Rectf r = local;
    r.offset(w->getUnclippedOuterRect().get().getPosition());
    return r;
}
PixelRect pixels(const CEGUI::Rectf& r) {
    return {int(std::floor(r.left())), int(std::floor(r.top())), int(std::ceil(r.right())), int(std::ceil(r.bottom()))};
}
std::string rectText(const CEGUI::Rectf& r) {
    std::ostringstream out;
    out << "(" << int(r.left()) << ", " << int(r.top()) << ")-(" << int(r.right()) << ", " << int(r.bottom()) << ")";
    return out.str();
}

// The text drawn invisible with its lines unchanged: every colour of it with no alpha, so that
// nothing else (wrapping, scrollbars, a window sized to its text) moves.
CEGUI::String invisible(const CEGUI::String& text) {
    static const std::regex colour(R"re(\[colour *=[^\]]*\])re");
    return toGui("[colour='00000000']" + std::regex_replace(fromGui(text), colour, "[colour='00000000']"));
}

// Visible characters once the markup is taken out.
bool readable(const CEGUI::String& text) {
    static const std::regex markup(R"re(\[[a-z-]+ *=[^\]]*\])re");
    const std::string plain = std::regex_replace(fromGui(text), markup, "");
    return plain.find_first_not_of(" \t\n") != std::string::npos;
}

// The font's size in pixels and whether it is bold.
std::pair<float, bool> fontSize(const CEGUI::Font* font) {
    if (!font) return {0.f, false};
    const bool bold = font->getFileName().find("Bold") != CEGUI::String::npos;
    // A FreeType font's size as its file gives it; a bitmap font's is its height.
    if (font->isPropertyPresent("PointSize"))
        return {CEGUI::PropertyHelper<float>::fromString(font->getProperty("PointSize")), bold};
    return {font->getFontHeight(), bold};
}

// The window's text lines on screen, placed as its look aligns them in its text area.
CEGUI::Rectf textLines(const CEGUI::Window* w, const TextPlace& place) {
    const Extent e = textExtent(w, place.wrapped, place.area.getSize());
    const CEGUI::Rectf area = onScreen(w, place.area);
    const float left = area.left() + (area.getWidth() - e.width) * place.horizontal;
    const float top = area.top() + (area.getHeight() - e.height) * place.vertical;
    return CEGUI::Rectf(left, top, left + e.width, top + e.height);
}

// Whether a window draws something of its own over that rectangle: a plain text or image
// window only where it has a frame, a background, an image or its own text.
bool drawsOver(const CEGUI::Window* w, const CEGUI::Rectf& r) {
    if (!overlap(w->getOuterRectClipper(), r) || w->getEffectiveAlpha() < 0.05f) return false;
    if (w->getLookNFeel().empty()) return false;
    const CEGUI::String renderer = w->getWindowRendererName();
    if (renderer == "Core/StaticText" || renderer == "Core/StaticImage" || renderer == "Core/Static") {
        auto on = [w](const char* name) { return w->isPropertyPresent(name) && w->getProperty(name) == "true"; };
        if (on("FrameEnabled") || on("BackgroundEnabled")) return true;
        if (w->isPropertyPresent("Image") && !w->getProperty("Image").empty()) return true;
        if (w->getText().empty() || !readable(w->getText())) return false;
        const std::optional<TextPlace> place = textPlace(w);
        return place && overlap(intersection(textLines(w, *place), w->getOuterRectClipper()), r);
    }
    return true;
}

// The first window of the subtree drawn over the rectangle.
const CEGUI::Window* drawnOver(const CEGUI::Window* w, const CEGUI::Rectf& r) {
    if (!w->isEffectiveVisible()) return nullptr;
    if (drawsOver(w, r)) return w;
    for (size_t i = 0; i < w->getChildCount(); ++i)
        if (const CEGUI::Window* found = drawnOver(w->getChildAtIdx(i), r)) return found;
    return nullptr;
}

// A window drawn after this one (a later sibling of it or of an ancestor, up to the other
// root windows) that draws over the rectangle.
const CEGUI::Window* coveredBy(const CEGUI::Window* w, const CEGUI::Rectf& r) {
    for (const CEGUI::Window* child = w; child->getParent(); child = child->getParent()) {
        const CEGUI::Window* parent = child->getParent();
        for (size_t i = 0; i < parent->getChildCount(); ++i) {
            const CEGUI::Window* s = parent->getChildAtIdx(i);
            if (s == child || !s->isEffectiveVisible() || !s->isInFront(*child)) continue;
            if (const CEGUI::Window* found = drawnOver(s, r)) return found;
        }
    }
    return nullptr;
}

// The innermost window whose edge cuts the rectangle: the window itself, else an ancestor
// that clips its children; null for the screen's edge.
// room: what may be cut above and below the lines without cutting a glyph.
const CEGUI::Window* cutBy(const CEGUI::Window* w, const CEGUI::Rectf& r, float room) {
    auto holds = [&r, room](const CEGUI::Rectf& a) {
        return r.left() >= a.left() - kSlack && r.top() >= a.top() - room && r.right() <= a.right() + kSlack &&
               r.bottom() <= a.bottom() + room;
    };
    if (!holds(w->getUnclippedOuterRect().get())) return w;
    for (const CEGUI::Window* child = w; child->getParent() && child->isClippedByParent(); child = child->getParent()) {
        const CEGUI::Window* parent = child->getParent();
        const CEGUI::Rectf clip =
            child->isNonClient() ? parent->getUnclippedOuterRect().get() : parent->getUnclippedInnerRect().get();
        if (!holds(clip)) return parent;
    }
    return nullptr;
}

// A view that scrolls what it cuts: a window whose scrollbar shows, or the content holder of
// one. A table's header row does not scroll with its rows.
bool scrollsAway(const CEGUI::Window* cut, const CEGUI::Window* text) {
    if (fromGui(text->getNamePath()).find("__auto_listheader__") != std::string::npos) return false;
    for (const CEGUI::Window* a = cut; a && (a == cut || isAutoChild(cut)); a = a->getParent())
        if (scrollbarShown(a, kVScroll) || scrollbarShown(a, kHScroll)) return true;
    return false;
}

void hideWindowText(CEGUI::Window* w, const CEGUI::String& shown, bool hidden) {
    if (!hidden) w->setText(shown);
    else w->setText(w->isTextParsingEnabled() ? invisible(shown) : CEGUI::String());
}

void hideItemText(CEGUI::Window* list, CEGUI::ListboxItem* item, const CEGUI::String& shown,
                  const CEGUI::ColourRect& colours, bool hidden) {
    auto* textItem = dynamic_cast<CEGUI::ListboxTextItem*>(item);
    if (textItem && !textItem->isTextParsingEnabled()) {
        textItem->setTextColours(hidden ? CEGUI::ColourRect(CEGUI::Colour(0.f, 0.f, 0.f, 0.f)) : colours);
    } else {
        item->setText(hidden ? invisible(shown) : shown);
    }
    list->invalidate();
}
} // namespace

void LayoutChecker::checkDrawn(const std::vector<std::pair<CEGUI::Window*, std::string>>& roots,
                               const std::function<Frame()>& draw, bool covering) {
    std::vector<DrawnText> texts;
    auto addItem = [&](const std::string& layout, CEGUI::Window* list, CEGUI::ListboxItem* item,
                       const CEGUI::Rectf& cell, const CEGUI::Rectf& itemsArea, const std::string& where) {
        const CEGUI::Rectf visible = intersection(intersection(cell, itemsArea), list->getOuterRectClipper());
        // Scrolled out of the list's view.
        if (empty(visible) || item->getText().empty() || !readable(item->getText())) return;
        const auto* textItem = dynamic_cast<const CEGUI::ListboxTextItem*>(item);
        const CEGUI::ColourRect colours = textItem ? textItem->getTextColours() : CEGUI::ColourRect();
        const CEGUI::String shown = item->getText();
        const CEGUI::Font* font = textItem ? textItem->getFont() : list->getFont();
        texts.push_back(
            {layout, guiPath(list) + " " + where, fromGui(shown), font, visible,
             [list, item, shown, colours](bool hidden) { hideItemText(list, item, shown, colours, hidden); }});
    };
    std::function<void(CEGUI::Window*, const std::string&)> collect = [&](CEGUI::Window* w, const std::string& layout) {
        // A window faded out whole (a label put away beside the pointer) draws no text to read.
        if (!w->isEffectiveVisible() || w->getEffectiveAlpha() < 0.05f) return;
        if (auto* list = dynamic_cast<CEGUI::Listbox*>(w)) {
            const CEGUI::Rectf area = onScreen(list, list->getListRenderArea());
            float y = area.top() - list->getVertScrollbar()->getScrollPosition();
            const float x = area.left() - list->getHorzScrollbar()->getScrollPosition();
            for (size_t i = 0; i < list->getItemCount(); ++i) {
                CEGUI::ListboxItem* item = list->getListboxItemFromIndex(i);
                const CEGUI::Sizef size = item->getPixelSize();
                addItem(layout, list, item,
                        CEGUI::Rectf(x, y, x + std::max(size.d_width, area.getWidth()), y + size.d_height), area,
                        "item " + std::to_string(i));
                y += size.d_height;
            }
        } else if (auto* table = dynamic_cast<CEGUI::MultiColumnList*>(w)) {
            const CEGUI::Rectf area = onScreen(table, table->getListRenderArea());
            float y = area.top() - table->getVertScrollbar()->getScrollPosition();
            for (CEGUI::uint row = 0; row < table->getRowCount(); ++row) {
                const float height = table->getHighestRowItemHeight(row);
                float x = area.left() - table->getHorzScrollbar()->getScrollPosition();
                for (CEGUI::uint col = 0; col < table->getColumnCount(); ++col) {
                    const float width = table->getListHeader()->getSegmentFromColumn(col).getPixelSize().d_width;
                    if (CEGUI::ListboxItem* item = table->getItemAtGridReference(CEGUI::MCLGridRef(row, col)))
                        addItem(layout, table, item, CEGUI::Rectf(x, y, x + width, y + height), area,
                                "row " + std::to_string(row) + " column " + std::to_string(col));
                    x += width;
                }
                y += height;
            }
        } else if (!w->getText().empty() && readable(w->getText())) {
            if (const std::optional<TextPlace> place = textPlace(w)) {
                const CEGUI::Rectf lines = textLines(w, *place);
                const CEGUI::Rectf clip = w->getOuterRectClipper();
                DrawnText t{layout,
                            guiPath(w),
                            fromGui(w->getText()),
                            w->getFont(),
                            intersection(onScreen(w, place->area), clip),
                            [w, shown = w->getText()](bool hidden) { hideWindowText(w, shown, hidden); }};
                const CEGUI::Rectf seen = intersection(lines, clip);
                // A line's box holds some room above its capitals and below its descenders: an
                // eighth of it cut on a side hides no glyph.
                const float room = lines.getHeight() / 8.f + kSlack;
                const bool cutAcross =
                    empty(seen) || seen.top() - lines.top() > room || lines.bottom() - seen.bottom() > room;
                const CEGUI::Window* cut = cutBy(w, lines, room);
                const bool cutOff = seen.getWidth() < lines.getWidth() - kSlack || cutAcross;
                // Partly scrolled out of its view: the player scrolls to read it, and what shows
                // of it may hold no glyph.
                if (cutOff && cut && scrollsAway(cut, w)) t.reported = true;
                else if (cutOff) {
                    addFault(layout, t.path, t.text,
                             "clipped: its lines " + rectText(lines) + " are cut by " +
                                 (cut == w ? "its own edge"
                                  : cut    ? guiPath(cut) + "'s edge"
                                           : "the screen's edge") +
                                 ", " + rectText(seen) + " shows");
                    t.reported = true;
                }
                if (const CEGUI::Window* over = covering ? coveredBy(w, seen) : nullptr) {
                    addFault(layout, t.path, t.text,
                             "covered: " + guiPath(over) + " is drawn over its lines " + rectText(seen));
                    t.reported = true;
                }
                texts.push_back(std::move(t));
            }
        }
        for (size_t i = 0; i < w->getChildCount(); ++i) collect(w->getChildAtIdx(i), layout);
    };
    for (const auto& [root, layout] : roots) collect(root, layout);
    if (texts.empty()) return;

    // Texts whose areas do not overlap are hidden together: a window costs a few frames.
    std::vector<std::vector<size_t>> batches;
    for (size_t i = 0; i < texts.size(); ++i) {
        if (empty(texts[i].visible)) continue;
        auto fits = [&](const std::vector<size_t>& batch) {
            return std::none_of(batch.begin(), batch.end(),
                                [&](size_t j) { return !empty(intersection(texts[i].visible, texts[j].visible)); });
        };
        auto it = std::find_if(batches.begin(), batches.end(), fits);
        if (it == batches.end()) batches.push_back({i});
        else it->push_back(i);
    }
    const Frame shown = draw();
    for (const std::vector<size_t>& batch : batches) {
        for (size_t i : batch) texts[i].hide(true);
        const Frame hidden = draw();
        for (size_t i : batch) texts[i].hide(false);
        for (size_t i : batch) {
            DrawnText& t = texts[i];
            const Contrast c = measureContrast(shown, hidden, pixels(t.visible));
            if (c.glyphPixels < kFewestGlyphPixels) {
                if (!t.reported)
                    addFault(t.layout, t.path, t.text,
                             "unseen: hiding it changes " + std::to_string(c.glyphPixels) + " pixels of " +
                                 rectText(t.visible));
                continue;
            }
            const auto [size, bold] = fontSize(t.font);
            const double needed = requiredContrast(size, bold);
            if (c.ratio() >= needed) continue;
            char line[200];
            std::snprintf(
                line, sizeof line, "contrast %.2f:1, needs %.1f:1 (%s%.0f px): glyphs #%06X (L %.3f) on #%06X (L %.3f)",
                c.ratio(), needed, bold ? "bold " : "", size, c.glyphColour, c.glyph, c.backgroundColour, c.background);
            addFault(t.layout, t.path, t.text, line);
        }
    }
    draw();
}
