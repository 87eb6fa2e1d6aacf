/*
 * Fills the politics tab from the running scene, the world's cities and the script, and turns its
 * button presses into payments and patron assignments. Text is rebuilt in full on each refresh,
 * with buttons placed inside it by window name, so a button has to exist before the text that
 * names it is set. Whether a request runs is held in the visibility of its container, which the
 * send button, the pay tooltip and the save all read. The script hands in the tribute as two
 * parallel lists that stay until payment succeeds. Patron buttons come in two kinds: a fixed row
 * for the inventor, cloned once, and one per partner city, destroyed and cloned again at every
 * rebuild.
 */
#include "gui/stats/StatPolitic.h"

#include "app/Game.h"
#include "building/InventorWorkshop.h"
#include "gui/GUIManager.h"
#include "gui/TopbarManager.h"
#include "gui/windows/CityLabel.h"
#include "scene/City.h"
#include "scene/EmperorManager.h"
#include "scene/InhabitantManager.h"
#include "scene/MoneyManager.h"
#include "scene/Scene.h"
#include "scene/World.h"
#include "scene/TimeManager.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/Checks.h"
#include "util/SaveFields.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <set>

namespace {
using Paths = StatPolitic::Paths;

// City portraits are drawn from 0 to 5, the number being the suffix of the face image. Raising
// this needs a matching image for each new number.
constexpr int kPortraits = 6;

// Colours the number and then switches back to the tab's usual text colour, so it fits only inside
// text already written in that colour.
std::string figure(int value) { return "[colour='FFB2AA97']" + std::to_string(value) + "[colour='FFC8B89C']"; }

// The image of a resource in markup, empty for a type the game does not know.
std::string resourceImage(int resource) {
    // The range is tested before the name table is indexed. A tribute entry loaded without a type
    // carries -1 and so shows its amount with no picture.
    if (resource < 0 || size_t(resource) >= g_resourceNames.size()) return "";
    return "[image = 'GuiButton/BuildingWindow_" + g_resourceNames[size_t(resource)] + "']";
}

// A partner is an active city with an open road in the area now shown. The partner list and the
// patron line both filter with this test, so they name the same cities in the same order.
bool isPartner(const City& city, int area) { return city.isActive() && city.isRoadOpen() && city.getZone() == area; }

// Sets all four images at once, because a button passes from one look to another and would
// otherwise keep pictures of the former one.
void setLook(CEGUI::Window* button, const std::string& disabled, const std::string& hover, const std::string& normal,
             const std::string& pushed) {
    button->setProperty("DisabledImage", disabled);
    button->setProperty("HoverImage", hover);
    button->setProperty("NormalImage", normal);
    button->setProperty("PushedImage", pushed);
}
void addLook(CEGUI::Window* button) {
    setLook(button, "GuiButton2/monument_portrait_add_disabled", "GuiButton2/monument_portrait_add_hover",
            "GuiButton2/monument_portrait_add", "GuiButton2/monument_portrait_add_hover");
}
// A patron in place: the hover offers to take him back.
void assignedLook(CEGUI::Window* button, int portrait) {
    const std::string face = "GuiButton2/mecene" + std::to_string(portrait);
    setLook(button, "", "GuiButton2/monument_portrait_suppr_hover", face, "GuiButton2/monument_portrait_suppr_hover");
}
// Here hovering and pressing keep the same face, unlike the look above. It is for a city whose
// portrait was already on record when its button is drawn.
void rememberedLook(CEGUI::Window* button, int portrait) {
    const std::string face = "GuiButton2/mecene" + std::to_string(portrait);
    setLook(button, "", face, face, face);
}

// Null when there is no game or the game has no scene; callers test for it before they reach the
// emperor or the clock.
Scene* runningScene() { return g_game ? g_game->getScene() : nullptr; }
} // namespace

// Cleaning up here, ahead of the base destructor, matters because the inherited list of subscribed
// windows is edited on the way and must still exist.
StatPolitic::~StatPolitic() {
    hidePatronButtons();
    destroyPatronButtons();
}

// These paths are relative to the panel, as in the rest of the tab, where the panel's own path is
// put in front before a lookup.
std::vector<std::string> StatPolitic::ownChildren() const {
    return {Paths::Emperor,   Paths::PartnersTitle,     Paths::Partners,
            Paths::IsRequest, Paths::Request,           Paths::RequestText,
            Paths::Send,      Paths::TributeTitle,      Paths::Tribute,
            Paths::Pay,       Paths::PatronsTitle,      Paths::Representatives,
            Paths::Inventor,  Paths::InventorPrototype, Paths::Separation,
            Paths::Cities,    Paths::CityPrototype};
}

void StatPolitic::setTexts() {
    StatTab::setTexts();
    const std::string panel = kPanel;
    setChildText(getText({"Stat", "Politic", "CommerceRoad"}), panel + Paths::PartnersTitle);
    setChildText(getText("Menu", "Pay"), panel + Paths::Send);
    setChildText(getText("Menu", "Pay"), panel + Paths::Pay);
    setChildText(getText({"Stat", "Politic", "CommercialRepresent"}), panel + Paths::PatronsTitle);
}

// Clones eleven buttons, 0 to 10, under the inventor's line and keeps them for good. This has to
// run before the first refresh that finds a workshop, since drawing indexes both lists up to the
// last slot without a size check. The state starts as Mecene_Made, which is neither free nor
// filled, so a press does nothing until the slot is drawn.
void StatPolitic::buildClones() {
    CEGUI::Window* prototype = findChild(std::string(kPanel) + Paths::InventorPrototype);
    CEGUI::Window* line = findChild(std::string(kPanel) + Paths::Inventor);
    for (int i = 0; i <= kMeceneLast; ++i) {
        CEGUI::Window* button = prototype->clone(true);
        button->setName("Button_Mecene_" + std::to_string(i));
        line->addChild(button);
        button->hide();
        // The inventor slots and the city buttons share one handler, which tells them apart by
        // looking the window up in the two collections.
        subscribePress(button, &StatPolitic::onPatronClicked);
        m_vMeceneButton.push_back(button);
        m_vMeceneState.push_back(Mecene_Made);
    }
}

// Without an object manager nothing is touched and the old texts stay. The helpers called below
// rely on this test: the partner list uses the manager without checking again.
void StatPolitic::refresh() {
    if (!m_pObjectManager) return;
    const std::string panel = kPanel;
    setChildText(emperorText(), panel + Paths::Emperor);
    setChildText(partnersText(), panel + Paths::Partners);
    refreshRich();
    // With no request running the button keeps its state.
    if (isRequestRunning()) {
        // With no money manager the request counts as not covered, so the button is disabled and
        // explains why. A resource of -1 stands for money, as set when the request was shown.
        const bool affordable = g_moneyManager && EmperorManager::isRequestCovered(*m_pObjectManager, *g_moneyManager,
                                                                                   m_iRequestRes, m_iRequestValue);
        enableWithTooltip(findChild(panel + Paths::Send), affordable, "SendRequest", "RequestNotCovered");
    }
}

// Builds one line from the name, the mood and the figure of the emperor's favour. With no scene or
// no usable name the result is just the colour tag, which displays as an empty line.
std::string StatPolitic::emperorText() const {
    std::string text = "[colour = 'FFC8B89C']";
    Scene* scene = runningScene();
    if (!scene) return text;
    // A name of three characters or fewer is no emperor's.
    const std::string name = scene->getEmperorManager()->getName();
    if (name.size() <= 3) return text;
    LuaManager& lua = *m_pGUI->getLuaManager();
    const int reputation = scene->getEmperorManager()->iRep;
    const char* mood = "EmperorLove";
    const char* colour = "[colour='FFA9BA6A']";
    // Both bounds belong to the lower band and the hate step is tested first. With steps of 20 and
    // 60, for example, a reputation of 20 is hate, 21 to 60 is like, and 61 or more keeps the love
    // set above.
    if (reputation <= getConstantInt(lua, "repStepHate")) {
        mood = "EmperorHate";
        colour = "[colour='FFEE7F72']";
    } else if (reputation <= getConstantInt(lua, "repStepHappy")) {
        mood = "EmperorLike";
        colour = "[colour='FFE89A64']";
    }
    // The mood alone hides a loss within its band (a failed request): the favour shows it.
    return text + colour +
           getTextWithParams({"Stat", "Politic", "EmperorText"}, {"nameEmperor"}, {escapeMarkup(name)}) + " " +
           getText({"Stat", "Politic", mood}) + " " +
           getTextWithParams({"Stat", "Politic", "EmperorFavour"}, {"favour"}, {std::to_string(reputation)}) + "\n";
}

// Lists the partners three to a row: the counter rises before the test, so the third and sixth
// names end in a line break and the others in spaces. Without a world only the padding tag is
// returned.
std::string StatPolitic::partnersText() const {
    std::string text = "[padding='l:0 t:5 r:0 b:5']";
    const World* world = m_pObjectManager->getWorld();
    if (!world) return text;
    int partners = 0;
    for (const City& city : world->getCities()) {
        if (!isPartner(city, world->getArea())) continue;
        text += "- " + cityLabel(city.getName());
        text += ++partners % 3 == 0 ? "\n" : "    ";
    }
    return text;
}

// --- The emperor's request ---------------------------------------------------------------

bool StatPolitic::isRequestRunning() const { return isChildVisible(std::string(kPanel) + Paths::Request); }

// Writes the texts and keeps the two values for later checks and for saving, but leaves the
// container's visibility alone. Callers make it visible first, or have checked that it is.
void StatPolitic::showRequest(int resource, int value) {
    const std::string panel = kPanel;
    setChildText(getText({"Stat", "Politic", "Request"}), panel + Paths::IsRequest);
    // Only -1 means money. Any other number goes through the resource lookup, which gives no
    // picture for one outside the table.
    const std::string image = resource != -1 ? resourceImage(resource) : "[image = 'GuiButton/moneyBuilding']";
    setChildText("[colour = 'FFC8B89C']" + getTextWithParams({"Stat", "Politic", "SendRequest"}, {"nbRequest"},
                                                             {"[colour = 'FFC8B89C']" + std::to_string(value) +
                                                              " [colour = 'FFFFFFFF']" + image}),
                 panel + Paths::RequestText);
    m_iRequestRes = resource;
    m_iRequestValue = value;
}

// Showing the container is what marks the request as running. The amount is taken out of the
// script's text by the emperor manager, so the format is known in one place.
void StatPolitic::showResourceRequest(int resource, const std::string& text) {
    setChildVisible(true, std::string(kPanel) + Paths::Request);
    showRequest(resource, EmperorManager::requestAmount(text));
}

void StatPolitic::showMoneyRequest(const std::string& text) {
    setChildVisible(true, std::string(kPanel) + Paths::Request);
    showRequest(-1, EmperorManager::requestAmount(text));
}

// Hiding the container ends the request for every reader of the flag. The values go back to -1 and
// 0 so that a save does not carry the old demand.
void StatPolitic::showNoRequest() {
    setChildVisible(false, std::string(kPanel) + Paths::Request);
    setChildText(getText({"Stat", "Politic", "NoRequest"}), std::string(kPanel) + Paths::IsRequest);
    m_iRequestRes = -1;
    m_iRequestValue = 0;
}

// Works from the visibility and the two values already loaded, so it has to follow the reading of
// the fields. With no request running it changes nothing.
void StatPolitic::restoreRequest() {
    if (isRequestRunning()) showRequest(m_iRequestRes, m_iRequestValue);
}

// The running test makes a second press harmless: the first one hides the container, so the script
// is told of one request just once.
void StatPolitic::sendRequest() {
    Scene* scene = runningScene();
    if (!scene || !isRequestRunning()) return;
    // The script takes the goods or the money once it learns that the request is met.
    scene->getEmperorManager()->fulfilRequest(m_pGUI->getLuaManager());
    m_pGUI->getTopbarManager()->setRequestWaiting(false);
    showNoRequest();
}

// --- The tribute -------------------------------------------------------------------------

void StatPolitic::setTribute(int index, const std::vector<int>& resources, const std::vector<float>& quantities) {
    m_iTributeIndex = index;
    setTributeResources(resources);
    setTributeQuantities(quantities);
    refreshTributes();
}

// Entry i of both lists makes one demanded resource; a list longer than the other has no pair
// for its last entries.
bool StatPolitic::isTributeCovered() const {
    return m_pObjectManager && EmperorManager::isTributeCovered(*m_pObjectManager, m_vTributeRes, m_vTributeQty);
}

void StatPolitic::refreshTributes() {
    const std::string panel = kPanel;
    // Three resources with two quantities make two pairs, and the third resource is neither shown
    // nor counted as a demand. With no pairs the row is hidden and the title says there is no
    // tribute.
    const size_t count = std::min(m_vTributeRes.size(), m_vTributeQty.size());
    setChildVisible(count > 0, panel + Paths::Tribute);
    if (count == 0) {
        setChildText(getText({"Stat", "Politic", "NoTribute"}), panel + Paths::TributeTitle);
        return;
    }
    setChildText(getText({"Stat", "Politic", "TributeToPay"}), panel + Paths::TributeTitle);
    std::string text =
        "[colour = 'FFC8B89C'][padding='l:0 t:5 r:0 b:5']- " + labelled(getText({"Stat", "Politic", "TributeOf"}));
    // The cast drops the fraction for display, so a quantity of 12.9 reads 12, while the check of
    // the stock is given the full value.
    for (size_t i = 0; i < count; ++i)
        text += std::to_string(int(m_vTributeQty[i])) + "[colour = 'FFFFFFFF']" + resourceImage(m_vTributeRes[i]) +
                "[colour = 'FFC8B89C'] ";
    setChildEnabled(isTributeCovered(), panel + Paths::Tribute);
    setChildText(text, panel + Paths::Tribute);
}

void StatPolitic::updatePayButton() {
    // With no demand the row is hidden, so its enabled state and tooltip are left as they were and
    // no stock is counted.
    if (!m_pObjectManager || std::min(m_vTributeRes.size(), m_vTributeQty.size()) == 0) return;
    // The row follows too: a row left disabled from the day of the demand would keep its Pay
    // button from ever taking a press.
    const bool covered = isTributeCovered();
    setChildEnabled(covered, std::string(kPanel) + Paths::Tribute);
    showPayButton(findChild(std::string(kPanel) + Paths::Pay), covered);
}

// Works on the button it is given and takes the coverage from the caller, so the top bar can use
// it for its own button. A null button is accepted and ignored.
void StatPolitic::showPayButton(CEGUI::Window* button, bool covered) {
    if (!button) return;
    button->setEnabled(covered);
    const std::string tooltip =
        kTooltipMarkup + getText("Tooltip", covered ? "PayTribute" : "TributeNotCovered") + requestComingNote();
    // Set only on a change: the tooltip shown would start over at every frame.
    if (fromGui(button->getTooltipText()) != tooltip) button->setTooltipText(toGui(tooltip));
}

// A player told by the objectives to fulfil the emperor's wish would take the tribute for it.
const std::string& StatPolitic::requestComingNote() {
    Scene* scene = runningScene();
    LuaManager* lua = m_pGUI->getLuaManager();
    if (!scene || !lua) {
        m_sRequestComingNote.clear();
        return m_sRequestComingNote;
    }
    const Date& today = scene->getTimeManager()->getDate();
    // Joins the date into one number to compare with the last one, counting 30 days a month and
    // 360 a year: day 5, month 2, year 1 gives 5 + 60 + 360 = 425.
    const int day = today.m_iDay + 30 * today.m_iMonth + 360 * today.m_iYear;
    const bool running = isRequestRunning();
    const int mission = m_pGUI->getMissionIndex();
    // The pay tooltip asks for this every frame, and the search goes through the script. The kept
    // text is reused until the day, the running flag or the mission changes; anything else the
    // note comes to depend on has to join this test.
    if (day == m_iNoteDay && running == m_bNoteRunning && mission == m_iNoteMission) return m_sRequestComingNote;
    m_iNoteDay = day;
    m_bNoteRunning = running;
    m_iNoteMission = mission;
    // Cleared before the early return and the search, so that finding no coming request is
    // remembered as an empty note too.
    m_sRequestComingNote.clear();
    if (running) return m_sRequestComingNote;
    // The script makes a request on its date; the earliest date still ahead is the next one.
    for (int i = 1;; ++i) {
        // Entries are counted from 1, as in Lua, and the first one without a date ends the list.
        // The loop has no other bound.
        const LuaRef date = lua->getMissionInfos(-1, "requests", i, "date");
        if (!date.is<Date>()) break;
        const Date when = date.as<Date>("requests.date");
        // An entry dated today is passed over with the past ones, and the first entry in list
        // order dated after today supplies the note.
        if (!(today < when)) continue;
        m_sRequestComingNote = "\n" + getTextWithParams({"Tooltip", "TributeRequestComing"}, {"date"},
                                                        {dateText(when.m_iDay, when.m_iMonth, when.m_iYear)});
        break;
    }
    return m_sRequestComingNote;
}

// The emperor manager does the checking and the payment in one call, and its answer decides
// everything after it. On a refusal both lists stay, so the demand is still shown and can be tried
// again.
bool StatPolitic::payTribute() {
    LuaManager* lua = m_pGUI->getLuaManager();
    if (!lua || !m_pObjectManager ||
        !EmperorManager::payTribute(*lua, *m_pObjectManager, m_iTributeIndex, m_vTributeRes, m_vTributeQty))
        return false;
    // Emptying the lists is what ends the demand: the refresh below then counts no pairs and hides
    // the row. The top bar has its own copy to clear, so both places must be told.
    m_vTributeRes.clear();
    m_vTributeQty.clear();
    m_pGUI->getTopbarManager()->clearTribute();
    refreshTributes();
    return true;
}

// Answers false for a name that is not one of this tab's two buttons. A press counts as handled
// even when the payment is refused.
bool StatPolitic::onOwnButton(const std::string& name) {
    if (name == "Button_SendRequest") sendRequest();
    else if (name == "Button_Pay") payTribute();
    else return false;
    return true;
}

// --- The patrons -------------------------------------------------------------------------

int StatPolitic::getMeceneState(int slot) const {
    // A slot outside the list reads as Mecene_Made, the state in which a press does nothing.
    return slot >= 0 && size_t(slot) < m_vMeceneState.size() ? m_vMeceneState[size_t(slot)] : Mecene_Made;
}

CEGUI::Window* StatPolitic::getMeceneButton(int slot) const {
    return slot >= 0 && size_t(slot) < m_vMeceneButton.size() ? m_vMeceneButton[size_t(slot)] : nullptr;
}

CEGUI::Window* StatPolitic::getCityButton(int city) const {
    const auto found = m_mMeceneCity.find(city);
    return found == m_mMeceneCity.end() ? nullptr : found->second.button;
}

// With several workshops the last entry of the table is used. The result is null without a
// manager, without a workshop, or when the object is not of that class.
class InventorWorkshop* StatPolitic::findWorkshop() const {
    if (!m_pObjectManager) return nullptr;
    const ObjectManager::TypeTable& table = m_pObjectManager->objectsOfType("Building_InventorWorkshop");
    return table.empty() ? nullptr : dynamic_cast<class InventorWorkshop*>(table.rbegin()->second);
}

// Old city buttons go before new ones are made, since a rebuild gives them names formed the same
// way and the same parent. The inventor's buttons survive and are only restyled.
void StatPolitic::refreshRich() {
    hidePatronButtons();
    destroyPatronButtons();
    if (!m_pObjectManager) return;
    const InhabitantManager& people = *m_pObjectManager->getInhabitantManager();
    setChildText("[colour='FFC8B89C']" +
                     getTextWithParams(
                         {"Stat", "Politic", "Representative"}, {"nbRich", "nbRepresentative"},
                         {figure(people.getInhabitants("Building_HouseRich")), figure(people.getSponsorAuthorized())}),
                 std::string(kPanel) + Paths::Representatives);
    drawInventorLine();
    drawCityLine();
}

// Example with 4 sponsors needed and 2 present: slots 0 and 1 are filled, slot 2 takes the next
// patron, slot 3 is closed and slots 4 to 10 are hidden. Without a workshop the line and its
// separator disappear and the slots keep their states.
void StatPolitic::drawInventorLine() {
    const std::string panel = kPanel;
    const class InventorWorkshop* workshop = findWorkshop();
    setChildVisible(workshop != nullptr, panel + Paths::Inventor);
    setChildVisible(workshop != nullptr, panel + Paths::Separation);
    if (!workshop) return;
    std::string text = "[vert-alignment='centre'][colour ='FFC8B89C'][padding='l:3 t:0 r:3 b:0']" +
                       labelled(getText("BotBar", "Building_InventorWorkshop")) + "  ";
    const int current = workshop->getSponsor();
    const int needed = workshop->getSponsorNeeded();
    for (int i = 0; i <= kMeceneLast; ++i) {
        CEGUI::Window* button = m_vMeceneButton[size_t(i)];
        int& state = m_vMeceneState[size_t(i)];
        if (i >= needed) {
            button->hide();
            continue;
        }
        button->show();
        // The tag seats the button of that name inside the text, so hidden slots must not be named
        // here. The name is read from the window and so follows whatever the clone was called.
        text += "[colour ='FFFFFFFF'][window = '" + std::string(button->getName().c_str()) + "']";
        // Every empty slot is closed at first, including the one that is opened after the loop.
        if (i >= current) {
            state = Mecene_Closed;
            addLook(button);
            button->setEnabled(false);
        } else if (state != Mecene_Assigned) {
            state = Mecene_Assigned;
            assignedLook(button, i);
            button->setEnabled(true);
        }
    }
    // The first free slot takes the next patron, while the city may give one.
    if (current < needed && current <= kMeceneLast) {
        m_vMeceneButton[size_t(current)]->setEnabled(m_pObjectManager->getInhabitantManager()->canAddSponsor());
        m_vMeceneState[size_t(current)] = Mecene_Next;
    }
    setChildText(text, panel + Paths::Inventor);
}

// The key of each button is the city's place in the whole list, not its rank among the partners:
// partners at places 1 and 4 get keys 1 and 4. Presses and portraits use the same key, so it must
// not be renumbered.
void StatPolitic::drawCityLine() {
    const std::string panel = kPanel;
    std::string text = "[padding='l:3 t:8 r:3 b:8']";
    const World* world = m_pObjectManager->getWorld();
    CEGUI::Window* prototype = findChild(panel + Paths::CityPrototype);
    CEGUI::Window* line = findChild(panel + Paths::Cities);
    int partners = 0;
    for (size_t i = 0; world && i < world->getCities().size(); ++i) {
        const City& city = world->getCities()[i];
        if (!isPartner(city, world->getArea())) continue;
        text += "[colour ='FFC8B89C'][vert-alignment='centre']- " + cityLabel(city.getName()) + " ";
        // Named by the city's place in the list: a city's own name may hold any character.
        const std::string name = "Button_MeceneCity_" + std::to_string(i);
        CEGUI::Window* button = prototype->clone(true);
        // The clone is named before it joins the line, so that it does not arrive there under the
        // prototype's name.
        button->setName(name);
        line->addChild(button);
        subscribePress(button, &StatPolitic::onPatronClicked);
        m_vMeceneCityButton.push_back(button);
        button->show();
        CityPatron& patron = m_mMeceneCity[int(i)];
        patron.button = button;
        applyCityLook(int(i), patron);
        text += "[colour ='FFFFFFFF'][window = '" + name + "']";
        if (++partners % 3 == 0) text += "\n";
    }
    // Set last, when each window named in the text is already a child of the line.
    setChildText(text, panel + Paths::Cities);
}

// The city's own sponsor flag decides; the state kept beside the button is derived from it here
// and read back at the next press.
void StatPolitic::applyCityLook(int city, CityPatron& patron) {
    const World* world = m_pObjectManager ? m_pObjectManager->getWorld() : nullptr;
    const City* c = world ? world->getCity(city) : nullptr;
    if (c && c->hasSponsor()) {
        const auto known = m_mMecenePortrait.find(city);
        if (known != m_mMecenePortrait.end()) {
            rememberedLook(patron.button, known->second);
        } else {
            // The number is stored at once, so later redraws of this city find it and show the
            // same face. It is drawn again only after the entry has been erased.
            const int portrait = std::rand() % kPortraits;
            m_mMecenePortrait[city] = portrait;
            assignedLook(patron.button, portrait);
        }
        patron.button->setEnabled(true);
        patron.state = Mecene_Assigned;
        return;
    }
    // A city without a patron always takes the Mecene_Next state, even when no patron can be
    // given; then only the disabled button holds the press back.
    addLook(patron.button);
    patron.button->setEnabled(m_pObjectManager && m_pObjectManager->getInhabitantManager()->canAddSponsor());
    patron.state = Mecene_Next;
}

// Hides the city buttons alone; the inventor's slots are shown and hidden where their line is
// drawn.
void StatPolitic::hidePatronButtons() {
    for (CEGUI::Window* button : m_vMeceneCityButton) button->hide();
}

// The portraits must be pruned before the button map is cleared, as the map tells which cities are
// shown with a patron. A city that has stopped being a partner since the last rebuild still counts
// here and loses its portrait at the following one.
void StatPolitic::destroyPatronButtons() {
    // Only the cities that have their patron keep his portrait.
    for (auto it = m_mMecenePortrait.begin(); it != m_mMecenePortrait.end();) {
        const auto shown = m_mMeceneCity.find(it->first);
        const bool kept = shown != m_mMeceneCity.end() && shown->second.state == Mecene_Assigned;
        it = kept ? std::next(it) : m_mMecenePortrait.erase(it);
    }
    // One pass over the subscribed windows for all the buttons, one city's each.
    const std::set<CEGUI::Window*> buttons(m_vMeceneCityButton.begin(), m_vMeceneCityButton.end());
    for (CEGUI::Window* button : m_vMeceneCityButton) button->removeAllEvents();
    // Takes the buttons out of the inherited list before they are destroyed, so that it keeps no
    // pointers to dead windows.
    m_vSubscribed.erase(std::remove_if(m_vSubscribed.begin(), m_vSubscribed.end(),
                                       [&buttons](CEGUI::Window* w) { return buttons.count(w) > 0; }),
                        m_vSubscribed.end());
    destroyWindows(m_vMeceneCityButton);
    m_mMeceneCity.clear();
}

// Redraws all city buttons, not just the pressed one: giving or releasing a patron can change
// whether any other city may still receive one. The windows stay the same, so the text that names
// them remains valid.
void StatPolitic::setPatronButtonImages() {
    for (auto& [city, patron] : m_mMeceneCity) applyCityLook(city, patron);
}

// The inventor's row is searched first and its position gives the slot number. A window found in
// neither collection is ignored, and the event counts as handled either way.
bool StatPolitic::onPatronClicked(const CEGUI::EventArgs& args) {
    const CEGUI::Window* pressed = eventWindow(args);
    const auto slot = std::find(m_vMeceneButton.begin(), m_vMeceneButton.end(), pressed);
    if (slot != m_vMeceneButton.end()) {
        pressInventorSlot(int(slot - m_vMeceneButton.begin()));
        return true;
    }
    for (const auto& [city, patron] : m_mMeceneCity) {
        if (patron.button != pressed) continue;
        // The search ends right after the press. The press restyles buttons without adding or
        // removing map entries, and that must stay so while this loop holds references into the
        // map.
        pressCity(city);
        break;
    }
    return true;
}

// A closed slot returns without a rebuild. Otherwise the whole section is redrawn from the
// workshop's new count, so a refused sponsor simply leaves the row as it was.
void StatPolitic::pressInventorSlot(int slot) {
    class InventorWorkshop* workshop = findWorkshop();
    if (!workshop) return;
    const int state = m_vMeceneState[size_t(slot)];
    // The workshop asks the city for the sponsor and gives him back: whichever filled slot is
    // pressed, the last one becomes free.
    if (state == Mecene_Next) workshop->addSponsor();
    else if (state == Mecene_Assigned) workshop->removeSponsor();
    else return;
    refreshRich();
}

// The city's flag and the inhabitant manager's count describe the same patron, so each branch
// changes both together.
void StatPolitic::pressCity(int city) {
    const auto found = m_mMeceneCity.find(city);
    World* world = m_pObjectManager ? m_pObjectManager->getWorld() : nullptr;
    City* c = world ? world->getCity(city) : nullptr;
    if (found == m_mMeceneCity.end() || !c) return;
    InhabitantManager& people = *m_pObjectManager->getInhabitantManager();
    if (found->second.state == Mecene_Next) {
        // Asked again at the press because the button's enabled state dates from the last redraw
        // and the number of available patrons may have changed since.
        if (!people.canAddSponsor() || c->hasSponsor()) return;
        people.addSponsor(city);
        c->setSponsor(true);
    } else if (found->second.state == Mecene_Assigned) {
        if (!c->hasSponsor()) return;
        people.releaseSponsors(city, -1);
        c->setSponsor(false);
        // Forgetting the face makes a later patron of this city draw a new one.
        m_mMecenePortrait.erase(city);
    } else {
        return;
    }
    setPatronButtonImages();
}

// --- Save --------------------------------------------------------------------------------

void StatPolitic::saveTributeList(tinyxml2::XMLElement* element, const std::vector<int>& resources,
                                  const std::vector<float>& quantities) {
    // Saves complete pairs only; the surplus of the longer list is not written.
    for (size_t i = 0; i < std::min(resources.size(), quantities.size()); ++i) {
        tinyxml2::XMLElement* resource = element->GetDocument()->NewElement("resource");
        resource->SetAttribute("res", resources[i]);
        resource->SetAttribute("resQty", savefields::format(SaveFormat::Float, quantities[i]).c_str());
        element->InsertEndChild(resource);
    }
}

void StatPolitic::loadTributeList(tinyxml2::XMLElement* element, std::vector<int>& resources,
                                  std::vector<float>& quantities) {
    constexpr double kAny = SaveFields<StatPolitic>::kAny;
    // Each element adds one entry to both lists, even when an attribute is absent, so what is read
    // stays paired.
    for (tinyxml2::XMLElement* r = element->FirstChildElement("resource"); r; r = r->NextSiblingElement("resource")) {
        resources.push_back(r->Attribute("res") ? int(savefields::readNumber(r, "res", SaveFormat::Int, -1, kAny))
                                                : -1);
        quantities.push_back(
            r->Attribute("resQty") ? float(savefields::readNumber(r, "resQty", SaveFormat::Float, 0, kAny)) : 0.f);
    }
}

// The description is built on the first call and shared by all later saves and loads. Its
// functions therefore take the tab as an argument and hold none of their own.
const SaveFields<StatPolitic>& StatPolitic::saveFields() {
    using F = SaveFields<StatPolitic>;
    static const F fields(
        "statPoliticManager", "The politics tab: the demanded tribute and the emperor's running request.", [](F& f) {
            f.part(
                 "resource", "one `<resource res=\"int\" resQty=\"float\">` per resource of the tribute, in order",
                 [](StatPolitic& tab, tinyxml2::XMLElement* e) {
                     saveTributeList(e, tab.m_vTributeRes, tab.m_vTributeQty);
                 },
                 [](StatPolitic& tab, tinyxml2::XMLElement* e) {
                     loadTributeList(e, tab.m_vTributeRes, tab.m_vTributeQty);
                 })
                .optionalChild(
                    "element",
                    [](F& c) {
                        c.number("res", &StatPolitic::m_iRequestRes, -1, F::kAny,
                                 "the requested resource; -1 for money or no request")
                            .optional("absent: unchanged")
                            .number("value", &StatPolitic::m_iRequestValue, 0, F::kAny,
                                    "the quantity or the amount requested")
                            .optional("absent: unchanged")
                            .computed<bool>(
                                "requestActive", [](StatPolitic& tab) { return tab.isRequestRunning(); },
                                [](StatPolitic& tab, bool running) {
                                    // Sets the container's visibility directly, as that is where
                                    // the running state lives. The texts are not written yet,
                                    // because this step has no part in the loaded resource and
                                    // value; the load does it afterwards.
                                    tab.setChildVisible(running, std::string(kPanel) + Paths::Request);
                                },
                                -F::kAny, F::kAny, "1 while a request runs")
                            .optional("absent: no request runs")
                            .number("tributeIndex", &StatPolitic::m_iTributeIndex, -1, F::kAny,
                                    "the demanded tribute's number for the script; -1 none")
                            .optional("absent: unchanged");
                    },
                    "absent: no request runs");
        });
    return fields;
}

// Adds its element to the parent before filling it and reports success in every case.
bool StatPolitic::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* root = document.NewElement("statPoliticManager");
    parent->InsertEndChild(root);
    saveFields().save(*this, root);
    return true;
}

bool StatPolitic::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    // Older saves gain the element as they are upgraded; without it the tab stays as it is.
    tinyxml2::XMLElement* root = parent ? parent->FirstChildElement("statPoliticManager") : nullptr;
    if (!root) return true;
    // The fields come first: the request is then redrawn from the loaded visibility and values,
    // and the tribute row from the loaded lists. Swapping these steps would draw the state from
    // before the load.
    saveFields().load(*this, root);
    restoreRequest();
    refreshTributes();
    return true;
}
