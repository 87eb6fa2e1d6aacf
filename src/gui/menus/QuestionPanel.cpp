#include "gui/menus/QuestionPanel.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
constexpr const char* kLayoutArea = "LayoutArea";

// The area the layout gave the window: kept at the first fit, put back at every other, so that
// a shorter question after a longer one gets the layout's box again.
CEGUI::URect layoutArea(CEGUI::Window& w) {
    if (!w.isUserStringDefined(kLayoutArea))
        w.setUserString(kLayoutArea, CEGUI::PropertyHelper<CEGUI::URect>::toString(w.getArea()));
    const CEGUI::URect area = CEGUI::PropertyHelper<CEGUI::URect>::fromString(w.getUserString(kLayoutArea));
    w.setArea(area);
    return area;
}

// The height the text's look keeps around its lines.
float textMargins(const CEGUI::Window& text) {
    const CEGUI::WidgetLookFeel& look = CEGUI::WidgetLookManager::getSingleton().getWidgetLook(text.getLookNFeel());
    const char* area = text.getProperty("FrameEnabled") == "true" ? "WithFrameTextRenderArea" : "NoFrameTextRenderArea";
    if (!look.isNamedAreaDefined(area)) return 0.f;
    return text.getPixelSize().d_height - look.getNamedArea(area).getArea().getPixelRect(text).getHeight();
}
} // namespace

void fitQuestion(CEGUI::Window* text, const std::vector<CEGUI::Window*>& panels, QuestionGrowth growth) {
    if (!text) return;
    std::vector<std::pair<CEGUI::Window*, CEGUI::URect>> placed;
    for (CEGUI::Window* panel : panels)
        if (panel) placed.push_back({panel, layoutArea(*panel)});
    CEGUI::URect box = layoutArea(*text);
    // The lines as the text's own formatting breaks them at its width.
    const float lines = std::ceil(std::strtof(text->getProperty("VertExtent").c_str(), nullptr));
    const float extra = std::ceil(lines + textMargins(*text) - text->getPixelSize().d_height);
    if (extra <= 0.f) return;
    box.d_max.d_y += CEGUI::UDim(0.f, extra);
    text->setArea(box);
    for (auto& [panel, area] : placed) {
        if (growth == QuestionGrowth::FromMiddle) {
            const float half = std::ceil(extra / 2.f);
            area.d_min.d_y -= CEGUI::UDim(0.f, half);
            area.d_max.d_y += CEGUI::UDim(0.f, extra - half);
        } else {
            area.d_min.d_y -= CEGUI::UDim(0.f, extra);
        }
        panel->setArea(area);
    }
}
