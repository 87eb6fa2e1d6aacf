#include "gui/windows/CityLabel.h"

#include "gui/WindowManager.h"
#include "script/LuaManager.h"

#include <CEGUI/CEGUI.h>

namespace {
bool isContinuationByte(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The first count characters of UTF-8 text, and an ellipsis when there were more.
std::string cut(const std::string& text, std::size_t count) {
    std::size_t characters = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (isContinuationByte(text[at])) continue;
        if (characters++ == count) return text.substr(0, at) + "\xE2\x80\xA6";
    }
    return text;
}

// The translation of the name, or the name itself: a name only a save knows is no missing text.
std::string translated(const std::string& name) {
    if (!g_luaManager) return name;
    const LuaRef names = g_luaManager->getTradTable(std::string("world"));
    if (!names.isTable()) return name;
    const LuaRef text = names[name];
    return text.isString() ? text.toString() : name;
}
std::string labelOf(const std::string& shownName, std::size_t length) { return escapeMarkup(cut(shownName, length)); }
} // namespace

std::string cityLabel(const std::string& name, std::size_t length) { return labelOf(translated(name), length); }

void showCityLabel(CEGUI::Window* window, const std::string& name, const std::string& before,
                   const std::string& after) {
    if (!window) return;
    const float width = window->getPixelSize().d_width;
    const std::string shownName = translated(name);
    for (std::size_t length = kShownCityNameLength;; --length) {
        window->setText(toGui(before + labelOf(shownName, length) + after));
        if (length == 1 || window->getRenderedString().getHorizontalExtent(window) <= width) return;
    }
}
