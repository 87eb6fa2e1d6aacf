/*
 * Turns the script's strings into three modal panels and carries the player's answers back to the
 * emperor, the treasury and the game clock. Showing a panel puts its path at the end of
 * m_vPanelOrder. Answering removes it and uncovers the panel now at the end, and the clock resumes
 * only when the list is empty. Events share one panel, so further ones queue in m_vWaitingEvents
 * and are shown one by one as the player acknowledges them. Pay and the gifts close their panel
 * first and apply their effect afterwards.
 */
#include "gui/windows/RequestWindowManager.h"

#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/TopbarManager.h"
#include "gui/stats/StatManager.h"
#include "gui/stats/StatPolitic.h"
#include "gui/windows/BuildingWindow.h"
#include "scene/EmperorManager.h"
#include "scene/HistoricManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/UnsavedProgress.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

namespace {
using ChildPaths = RequestWindowManager::ChildPaths;

// The top-level panels. A panel listed here is hidden at start and on reset, gives way when
// another is shown, and takes part in the hit test.
const char* const kPanels[] = {ChildPaths::Emperor, ChildPaths::Event, ChildPaths::Request};
const char* const kSeparation = "\n[window = 'Container_Separation']\n";
const char* const kFont = "[font = 'QRNVelmeRegular-12']";

std::string missionText(int mission, const std::string& key, const std::string& part) {
    return getText({"missions", std::to_string(mission), key, part});
}

// Null when no game is running, so callers test it before they touch the city.
Scene* runningScene() { return g_game ? g_game->getScene() : nullptr; }

// The integer part of a figure the script wrote as a decimal fraction ("400.000000").
std::string integerPart(const std::string& figure) { return figure.substr(0, figure.find('.')); }
} // namespace

// Each turn takes what lies between one "_" and the next: in "tax_120_1500" the first "_" is at 3
// and the next at 7, which gives "120", then the rest gives "1500". Without a "_" the whole text
// is the key and there are no fields. Two "_" in a row, or one at the end, give an empty field, so
// later fields keep their position.
PanelString PanelString::parse(const std::string& text) {
    PanelString parsed;
    size_t at = text.find('_');
    parsed.key = text.substr(0, at);
    while (at != std::string::npos) {
        const size_t next = text.find('_', at + 1);
        parsed.fields.push_back(text.substr(at + 1, next == std::string::npos ? std::string::npos : next - at - 1));
        at = next;
    }
    return parsed;
}

RequestWindowManager::RequestWindowManager(GUIManager* gui) : WindowManager(gui) {}

void RequestWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    for (const char* panel : kPanels) setChildVisible(false, panel);
    m_pRoot->hide();
}

void RequestWindowManager::subscribeButtons() {
    subscribePress(ChildPaths::Ok, &RequestWindowManager::onButtonClicked);
    for (const char* gift : ChildPaths::Gifts) subscribePress(gift, &RequestWindowManager::onButtonClicked);
    subscribePress(ChildPaths::Pay, &RequestWindowManager::onButtonClicked);
    subscribePress(ChildPaths::Wait, &RequestWindowManager::onButtonClicked);
}

void RequestWindowManager::setTexts() {
    setChildText(getText("Menu", "Pay"), ChildPaths::Pay);
    setChildText(getText("Menu", "Wait"), ChildPaths::Wait);
    setChildText(getText("Menu", "OK"), ChildPaths::Ok);
}

// Erasing before appending keeps each panel in the order at most once. A panel shown again moves
// to the end, and a single close is enough to remove it.
void RequestWindowManager::showPanel(const char* panel) {
    m_pRoot->show();
    // The panels share the middle of the screen: only the newest is drawn, so no text lies
    // under another panel; the others wait for their turn.
    std::erase(m_vPanelOrder, panel);
    m_vPanelOrder.push_back(panel);
    for (const char* other : kPanels) setChildVisible(std::string(other) == panel, other);
    if (CEGUI::Window* w = findChild(panel)) w->moveToFront();
}

// The texts are looked up now, so an event that has to queue carries its finished title and text
// rather than its key.
void RequestWindowManager::showEventWindow(int mission, const std::string& key) {
    showEvent({missionText(mission, key, "title"), kFont + missionText(mission, key, "description") + kSeparation +
                                                       kFont + missionText(mission, key, "effect")});
}

// Events queue only while the event panel is in the order, even if another panel covers it. The
// event panel leaves the order for good only once the queue is empty, so no queued event is left
// without a panel to bring it up.
void RequestWindowManager::showEvent(const EventText& event) {
    // An event that comes while another is read waits for its turn rather than replacing it.
    if (isWaiting(ChildPaths::Event)) {
        m_vWaitingEvents.push_back(event);
        m_pRoot->show();
        return;
    }
    showPanel(ChildPaths::Event);
    setChildText(event.title, ChildPaths::EventTitle);
    setChildText(event.text, ChildPaths::EventText);
}

// With "k_100_250" the costs are {100, 250}: gifts 0 and 1 are shown and gifts 2 and 3 hidden. The
// script numbers its gift texts from 1, so button 0 takes text "1". The button shows the price as
// the script wrote it, while buyGift charges the parsed number kept in m_vGiftCosts.
void RequestWindowManager::showEmperorWindow(int mission, const std::string& text) {
    const PanelString parsed = PanelString::parse(text);
    showPanel(ChildPaths::Emperor);
    m_vGiftCosts.clear();
    for (const std::string& cost : parsed.fields) m_vGiftCosts.push_back(parseInfoInt(cost, 0));
    setChildText(missionText(mission, parsed.key, "title"), ChildPaths::EmperorTitle);
    setChildText(kFont + missionText(mission, parsed.key, "description") + kSeparation, ChildPaths::EmperorText);
    for (int i = 0; i < kGifts; ++i) {
        // A gift the script did not price is not offered.
        const bool offered = size_t(i) < parsed.fields.size();
        setChildVisible(offered, ChildPaths::Gifts[i]);
        if (!offered) continue;
        setChildText("[colour = 'FFF0E2C0']" + missionText(mission, parsed.key, std::to_string(i + 1)) + "\n" +
                         "[colour = 'FFEBC48A']" + parsed.fields[size_t(i)] +
                         "[colour = 'FFFFFFFF'] [image = 'GuiButton/moneyBuilding']",
                     ChildPaths::Gifts[i]);
    }
}

void RequestWindowManager::showRequest(int mission, const std::string& text, const char* part) {
    const PanelString parsed = PanelString::parse(text);
    // Fields are counted from the end: for "roadTax_120_1500_true", field(0) is "true", field(1)
    // the amount "1500" and field(2) the delay "120". A missing field gives an empty string, which
    // also leaves Pay disabled.
    auto field = [&](size_t fromEnd) {
        return parsed.fields.size() > fromEnd ? parsed.fields[parsed.fields.size() - 1 - fromEnd] : std::string();
    };
    showPanel(ChildPaths::Request);
    setChildText(missionText(mission, parsed.key, "title"), ChildPaths::RequestTitle);
    const std::string amount = integerPart(field(1));
    setChildText(kFont +
                     getTextWithParams({"missions", std::to_string(mission), parsed.key, part}, {"number", "delay"},
                                       {amount, field(2)}) +
                     kSeparation,
                 ChildPaths::RequestText);
    setChildEnabled(field(0) == "true", ChildPaths::Pay);
}

// The end is told through the event panel, so it queues like any other event if one is already
// waiting.
void RequestWindowManager::showRequestEnd(int mission, const std::string& text, const char* part) {
    const PanelString parsed = PanelString::parse(text);
    // A request that has ended can be neither paid nor put off: its notice, still waiting
    // under another panel, would come back after the end was told.
    setChildVisible(false, ChildPaths::Request);
    std::erase(m_vPanelOrder, ChildPaths::Request);
    showEvent(
        {missionText(mission, parsed.key, "title"), kFont + missionText(mission, parsed.key, part) + kSeparation});
}

// Buttons are told apart by the last part of their path alone, so those names must stay distinct
// across the three panels.
bool RequestWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name == leafName(ChildPaths::Ok)) {
        acknowledgeEvent();
    } else if (name == leafName(ChildPaths::Pay) || name == leafName(ChildPaths::Wait)) {
        closePanel(ChildPaths::Request);
        if (name == leafName(ChildPaths::Pay)) payRequest();
    } else {
        for (int i = 0; i < kGifts; ++i)
            if (name == leafName(ChildPaths::Gifts[i])) {
                // Closing the panel leaves m_vGiftCosts as it was, so buyGift still finds the
                // price.
                closePanel(ChildPaths::Emperor);
                buyGift(i);
            }
    }
    return true;
}

// If the event panel was open when a request came, the order is {event, request}. Closing the
// request shows the event again and keeps the pause. Closing the event then empties the order,
// hides the root and lifts the pause.
void RequestWindowManager::closePanel(const char* panel) {
    setChildVisible(false, panel);
    std::erase(m_vPanelOrder, panel);
    if (hasPending()) {
        setChildVisible(true, m_vPanelOrder.back().c_str());
        return;
    }
    m_pRoot->hide();
    m_pGUI->resumeGameTime(GUIManager::kRequestPause);
}

void RequestWindowManager::acknowledgeEvent() {
    if (m_vWaitingEvents.empty()) {
        closePanel(ChildPaths::Event);
        return;
    }
    // The next event takes the panel; the game stays paused.
    const EventText next = m_vWaitingEvents.front();
    m_vWaitingEvents.erase(m_vWaitingEvents.begin());
    setChildVisible(false, ChildPaths::Event);
    // The event panel must leave the order before showEvent runs. Otherwise isWaiting would still
    // find it and the event would go back to the end of the queue without being shown.
    std::erase(m_vPanelOrder, ChildPaths::Event);
    showEvent(next);
}

// Goes by what is visible, not by what waits, so a panel covered by another is left alone.
void RequestWindowManager::goBack() {
    // An event is acknowledged and a request put off (its Wait); the emperor waits for a gift.
    if (isChildVisible(ChildPaths::Event)) acknowledgeEvent();
    else if (isChildVisible(ChildPaths::Request)) closePanel(ChildPaths::Request);
}

// Every check comes before the first change, so a gift that cannot be sold alters neither the
// emperor's favour nor the treasury. The price goes into the history as a positive figure and is
// taken from the money as a negative one.
void RequestWindowManager::buyGift(int gift) {
    Scene* scene = runningScene();
    LuaManager* lua = m_pGUI->getLuaManager();
    if (!scene || !lua || gift >= int(m_vGiftCosts.size())) return;
    // A gift the script gives no favour for is not sold.
    const auto favours = getConstantIntList(*lua, "giftValues", true);
    if (size_t(gift) >= favours->size()) return;
    const int cost = m_vGiftCosts[size_t(gift)];
    scene->getEmperorManager()->iRep += (*favours)[size_t(gift)];
    scene->getHistoricManager()->addToSeries(Historic_EmperorGifts, float(cost));
    // The treasury may go below zero: the day's money rule deals with a debt.
    markUnsavedProgress();
    scene->getMoneyManager()->addMoney(-static_cast<long long>(cost));
    scene->getMoneyManager()->showMoney();
}

// The request's marks in the top bar and the politics statistics are cleared even when no scene is
// running; only the fulfilment itself needs one.
void RequestWindowManager::payRequest() {
    m_pGUI->getTopbarManager()->setRequestWaiting(false);
    m_pGUI->getStatManager()->getPolitic()->showNoRequest();
    Scene* scene = runningScene();
    if (scene) scene->getEmperorManager()->fulfilRequest(m_pGUI->getLuaManager());
}

// Tests the panels rather than the root, so clicks between them still reach the map. The false
// makes a disabled panel count as no hit.
bool RequestWindowManager::isHit(const CEGUI::Vector2f& point) const {
    for (const char* panel : kPanels) {
        const CEGUI::Window* w = findChild(panel);
        if (w && w->isEffectiveVisible() && w->isHit(point, false)) return true;
    }
    return false;
}

// Differs from hasPending when the root is hidden while a panel still waits: that panel is pending
// but not open.
bool RequestWindowManager::isOpen() const { return m_pRoot && m_pRoot->isVisible() && hasPending(); }

bool RequestWindowManager::hasPending() const { return !m_vPanelOrder.empty(); }

bool RequestWindowManager::isWaiting(const char* panel) const {
    return std::find(m_vPanelOrder.begin(), m_vPanelOrder.end(), panel) != m_vPanelOrder.end();
}

// The lists are cleared before the root is tested, so this also works before init. Unlike
// closePanel, it does not touch the game's pause.
void RequestWindowManager::reset() {
    m_vWaitingEvents.clear();
    m_vPanelOrder.clear();
    if (!m_pRoot) return;
    for (const char* panel : kPanels) setChildVisible(false, panel);
    m_pRoot->hide();
}
