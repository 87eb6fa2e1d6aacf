/*
 * Shows an inventor's workshop and lets the player grant or take back its sponsors through a row
 * of cloned buttons. init builds the buttons once, hidden; a successful fill redraws them from the
 * workshop object itself, not from the info list. Two parallel vectors, buttons and states, tie
 * drawing to clicking: drawSlots records what a slot offers and onButtonClicked acts on that
 * record. A click changes the workshop first and then runs a fresh fill, so the window follows the
 * workshop.
 */
#include "gui/windows/InventorBuildingWindow.h"

#include "building/InventorWorkshop.h"
#include "scene/InhabitantManager.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cstdlib>
#include <optional>

namespace {
void setImages(CEGUI::Window* button, const std::string& disabled, const std::string& hover,
               const std::string& normal) {
    button->setProperty("DisabledImage", disabled);
    button->setProperty("HoverImage", hover);
    button->setProperty("NormalImage", normal);
    button->setProperty("PushedImage", hover);
}

void setTooltip(CEGUI::Window* button, const char* key) {
    button->setTooltipText(toGui(kTooltipMarkup + getText("Inventor", key)));
}

// The window a "[window = 'name']" tag places; nothing for any other tag.
std::optional<std::string> placedWindow(const std::string& tag) {
    // For "window = 'A'" the equals sign is at 7 and only a space lies between it and position 6,
    // so the tag passes; "window-x = 'A'" fails, as position 6 holds a dash.
    const size_t equals = tag.find('=');
    if (tag.compare(0, 6, "window") != 0 || equals == std::string::npos || tag.find_first_not_of(' ', 6) != equals)
        return std::nullopt;
    const size_t open = tag.find('\'', equals);
    const size_t close = open == std::string::npos ? open : tag.find('\'', open + 1);
    if (close == std::string::npos) return std::nullopt;
    return tag.substr(open + 1, close - open - 1);
}

// The text without the tags that place a window the area does not have: the workshop names a
// place for every sponsor it needs, the window has kSlotCount, and the markup cannot draw a
// window that does not exist.
std::string withOwnWindowsOnly(const std::string& text, CEGUI::Window* area) {
    std::string kept;
    kept.reserve(text.size());
    size_t at = 0;
    while (at < text.size()) {
        // A bracket behind a backslash is literal text, so the search moves on to the next one.
        size_t open = text.find('[', at);
        while (open != std::string::npos && open > 0 && text[open - 1] == '\\') open = text.find('[', open + 1);
        const size_t close = open == std::string::npos ? open : text.find(']', open);
        // An opening bracket that is never closed is no tag: the loop ends and the tail is copied
        // as it stands.
        if (close == std::string::npos) break;
        kept.append(text, at, open - at);
        const std::optional<std::string> name = placedWindow(text.substr(open + 1, close - open - 1));
        // Other tags, such as colours, give no name and stay; a window tag stays only if the area
        // has that child.
        if (!name || childAt(area, *name)) kept.append(text, open, close + 1 - open);
        at = close + 1;
    }
    kept.append(text, std::min(at, text.size()), std::string::npos);
    return kept;
}
} // namespace

InventorBuildingWindow::InventorBuildingWindow(GUIManager* gui) : BuildingWindow(gui) {}

std::vector<std::string> InventorBuildingWindow::requiredChildren() const {
    std::vector<std::string> paths = BuildingWindow::requiredChildren();
    for (const std::string& p : declaredPaths(ChildPaths::all)) paths.push_back(p);
    return paths;
}

void InventorBuildingWindow::init(const std::string& layout) {
    BuildingWindow::init(layout);
    CEGUI::Window* area = findChild(ChildPaths::Area);
    CEGUI::Window* prototype = findChild(ChildPaths::Prototype);
    if (!area || !prototype) return;
    for (int i = 0; i < kSlotCount; ++i) {
        CEGUI::Window* button = prototype->clone(true);
        // The name is the key for the rest: the description's window tags find the button by it
        // and onButtonClicked reads the slot number from it.
        button->setName(slotName(i));
        area->addChild(button);
        button->hide();
        subscribePress(button, &InventorBuildingWindow::onButtonClicked);
        m_vSponsorButtons.push_back(button);
        m_vSlotStates.push_back(Undrawn);
    }
}

int InventorBuildingWindow::getSlotState(int slot) const {
    return slot >= 0 && slot < int(m_vSlotStates.size()) ? m_vSlotStates[size_t(slot)] : Undrawn;
}

class InventorWorkshop* InventorBuildingWindow::shownWorkshop() const {
    return g_objectManager ? dynamic_cast<class InventorWorkshop*>(g_objectManager->getObjectByIndex(m_iObjectIndex))
                           : nullptr;
}

bool InventorBuildingWindow::fillFromInfo(const std::vector<std::string>& info) {
    std::vector<std::string> shown = info;
    // Only the copy loses tags; progress and switch are read from the caller's list. The buttons
    // must exist by now, or their own tags would be dropped.
    if (shown.size() > 4) shown[4] = withOwnWindowsOnly(shown[4], findChild(ChildPaths::Area));
    if (!BuildingWindow::fillFromInfo(shown)) return false;
    setProgressBar(ChildPaths::Progress, info, 6);
    setToggle(info, 8);
    // The slots follow the workshop itself; another kind of object under the index has none.
    if (const class InventorWorkshop* workshop = shownWorkshop()) drawSlots(*workshop);
    return true;
}

// With 2 sponsors of 4 needed, slots 0 and 1 are Filled, 2 and 3 come out of the loop Empty, slot
// 2 is then turned into Add, and slots 4 to 9 are hidden.
void InventorBuildingWindow::drawSlots(const class InventorWorkshop& workshop) {
    const int current = workshop.getSponsor();
    const int needed = workshop.getSponsorNeeded();
    for (int i = 0; i < int(m_vSponsorButtons.size()); ++i) {
        CEGUI::Window* button = m_vSponsorButtons[size_t(i)];
        int& state = m_vSlotStates[size_t(i)];
        if (i >= needed) {
            button->hide();
            continue;
        }
        button->show();
        if (i >= current) {
            state = Empty;
            setImages(button, "GuiButton2/monument_portrait_add_disabled", "GuiButton2/monument_portrait_add_hover",
                      "GuiButton2/monument_portrait_add");
            button->setEnabled(false);
            setTooltip(button, "LaterSponsor");
        } else if (state != Filled) {
            // A sponsor keeps the portrait drawn when the slot was filled.
            state = Filled;
            // The remainder gives 0 to 5, so one of six portraits is picked, once per filling: the
            // state test above skips this on later refreshes.
            setImages(button, "", "GuiButton2/commerce_portrait_retirer",
                      "GuiButton2/mecene" + std::to_string(std::rand() % 6));
            button->setEnabled(true);
            setTooltip(button, "RemoveSponsor");
        }
    }
    if (current < int(m_vSponsorButtons.size())) {
        // Runs after the loop because the loop marks this slot Empty and disabled; here only
        // state, enabling and tooltip change, the images stay.
        m_vSlotStates[size_t(current)] = Add;
        const InhabitantManager* city = g_inhabitantManager;
        const bool free = city && city->canAddSponsor();
        CEGUI::Window* button = m_vSponsorButtons[size_t(current)];
        button->setEnabled(free);
        // The slot says what it waits for while no rich inhabitant can sponsor.
        setTooltip(button, free ? "AddSponsor" : "NoSponsorFree");
    }
}

bool InventorBuildingWindow::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    const size_t cut = name.rfind('_');
    if (cut == std::string::npos || name.substr(0, cut) != "Button_Mecene") return false;
    const int slot = parseInfoInt(name.substr(cut + 1), -1);
    class InventorWorkshop* workshop = shownWorkshop();
    if (slot < 0 || !workshop) return false;
    // removeSponsor is told no slot: whichever filled portrait is clicked, the count decides which
    // slot empties at the redraw.
    if (getSlotState(slot) == Add) workshop->addSponsor();
    else if (getSlotState(slot) == Filled) workshop->removeSponsor();
    else return false;
    const BuildingWindowInfo info = workshop->fillInfoPanel();
    if (info) fillFromInfo(*info);
    return true;
}
