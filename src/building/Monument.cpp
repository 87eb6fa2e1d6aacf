/*
 * Raises a wonder through levels and steps, from reading its type to showing its panel.
 * loadDescriptor turns the script tables into a descriptor, and prepareLevel turns one level of it
 * into staff, step count and slot sizes. The daily update requests what the slots lack, canProduce
 * moves from step to step as the bar passes thresholds, and onProductionDone raises the level.
 * Level and step together select the image switches, so code that changes them must also refresh
 * slots, influence and visuals in the order setLevel uses. Placing, cloning and loading each set
 * up that same state in their own way.
 */
#include "building/Monument.h"

#include "building/GlobalMonument.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/ComponentPartialAnimation.h"
#include "object/PlacementServices.h"
#include "scene/StoreStatistics.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "util/SaveFields.h"
#include "visual/TotalAnimation.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <iostream>
#include <tinyxml2.h>

using namespace tinyxml2;

namespace {
const char* const kHeading =
    "[vert-alignment='centre'][font='QRNVelmeRegular-14'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
const char* const kText =
    "[vert-alignment='centre'][font='QRNVelmeRegular-12'][colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0']";
const char* const kBottomSeparator =
    "[vert-alignment='bottom'][colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:0'][image = "
    "'GuiButton/BuildingWindow_Separation']";
const char* const kBar = "[vert-alignment='bottom'][padding='l:0 t:0 r:0 b:0'][window = 'Decoration_ProgressBar']";
const char* const kTopSeparator =
    "[vert-alignment='top'][colour='FFFFFFFF'][padding='l:0 t:0 r:0 b:5'][image = "
    "'GuiButton/BuildingWindow_Separation']";

// The elements 0 .. length of a script table that the descriptor writes by level from 0.
template <class F>
void forEachLevel(const LuaRef& table, F&& f) {
    // The bound is inclusive because Lua's length does not count entry 0: levels 0, 1 and 2 give
    // length 2 and three calls. An empty table still gives one call, with a nil value at 0, so
    // each callback has to test what it receives.
    if (!table.isTable()) return;
    for (int i = 0; i <= table.length(); ++i) f(i, table[i]);
}

// The descriptor's reading messages: the condition, where, and what is wrong.
void reportDescriptor(const char* condition, int line, const std::string& what) {
    // Only prints. The caller carries on with whatever it could read, so a message here does not
    // by itself refuse the type.
    std::cerr << "\nAssertion `" << condition << "` failed in Object\\Building\\WorkingPlace\\Monument\\Monument line "
              << line << ": \n"
              << what << "\n\n";
}

// The numbers of a table by level from 0; what is not a number is skipped.
std::vector<int32_t> levelNumbers(const LuaRef& table) {
    // Skipped entries leave no gap in the result, so an index equals its level only when every
    // entry of the table is a number.
    std::vector<int32_t> numbers;
    forEachLevel(table, [&](int, const LuaRef& value) {
        if (value.isNumber()) numbers.push_back(value.toInt());
    });
    return numbers;
}

// Result is indexed [level][step], both from 0, while the name and on/off pairs inside a step are
// counted from 1 as in a plain Lua list.
std::vector<std::vector<GlobalMonument::StepSwitches>> readSteps(const LuaRef& table) {
    std::vector<std::vector<GlobalMonument::StepSwitches>> levels;
    forEachLevel(table, [&](int, const LuaRef& level) {
        std::vector<GlobalMonument::StepSwitches> steps;
        forEachLevel(level, [&](int, const LuaRef& step) {
            GlobalMonument::StepSwitches switches;
            if (step.isTable())
                for (int k = 1; k <= step.length(); ++k) {
                    const LuaRef pair = step[k];
                    if (pair.isTable() && pair[1].isString() && pair[2].isBool())
                        switches.emplace_back(pair[1].toString(), pair[2].toBool());
                }
            // Pushed even when the step held nothing readable, so later steps keep their index and
            // stepEntry still finds them by number.
            steps.push_back(std::move(switches));
        });
        levels.push_back(std::move(steps));
    });
    return levels;
}

// A number outside the resource list gives an empty name instead of reading past the end.
std::string resourceName(int type) {
    return type >= 0 && type < int(g_resourceNames.size()) ? g_resourceNames[size_t(type)] : std::string();
}

// For example 12.34 becomes "12.3". snprintf never writes past the buffer; a longer number would
// be cut.
std::string oneDecimal(float value) {
    char text[32];
    std::snprintf(text, sizeof text, "%.1f", double(value));
    return text;
}
} // namespace

Monument::Monument(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : WorkingPlace(typeName, directionOffsets, miniMapType) {
    // One slot per resource, slot i for resource i; a slot's size is what the step needs.
    auto* system = new InventorySystem(0.f, int(g_resourceNames.size()), false);
    // prepareLevel relies on this layout: it uses the resource number directly as the slot index.
    system->assignSlotPerResource();
    setInventorySystem(system);
}

// Null when there is no descriptor or it is of another class, which is why the level methods test
// the result before using it.
GlobalMonument* Monument::getMonumentDescriptor() const { return dynamic_cast<GlobalMonument*>(m_pDescriptor); }

// Fills the given descriptor, or a new one, from the type's script constants and then checks that
// it can be built. A descriptor passed in must really be a GlobalMonument, since the cast below is
// not checked. Without a script manager it returns early, before the level checks.
GlobalObject* Monument::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalMonument();
    WorkingPlace::loadDescriptor(into);
    auto* d = static_cast<GlobalMonument*>(into);
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;

    const LuaRef needs = lua.getObjConstants(m_sTypeName, "levelNeeds");
    if (!needs.isTable()) reportDescriptor("luaRef.isTable()", 46, "BUG WITH levelNeeds in " + m_sTypeName);
    forEachLevel(needs, [&](int, const LuaRef& perRes) {
        std::vector<std::pair<int32_t, float>> level;
        if (!perRes.isTable()) reportDescriptor("perRes.isTable()", 53, "BUG WITH levelNeeds");
        else
            for (int k = 1; k <= perRes.length(); ++k) {
                const LuaRef pair = perRes[k];
                if (pair.isTable() && pair[1].isNumber() && pair[2].isNumber())
                    level.emplace_back(pair[1].toInt(), pair[2].toFloat());
            }
        // An unreadable level is stored as an empty list of needs, which keeps the following
        // levels at their own index.
        d->levelNeeds.push_back(std::move(level));
    });
    d->levelStep = levelNumbers(lua.getObjConstants(m_sTypeName, "levelStep"));
    d->levelWorkers = levelNumbers(lua.getObjConstants(m_sTypeName, "levelWorkers"));
    d->stepAnim = readSteps(lua.getObjConstants(m_sTypeName, "stepAnim"));
    d->stepSubSprite = readSteps(lua.getObjConstants(m_sTypeName, "stepSubSprite"));
    forEachLevel(lua.getObjConstants(m_sTypeName, "levelAllure"), [&](int, const LuaRef& ring) {
        d->levelAllure.push_back(std::make_shared<std::vector<int32_t>>(levelNumbers(ring)));
    });
    // Only levels described by all three tables count. With 4 entries of workers, 5 of needs and 4
    // of allure the wonder has 4 levels, 0 to 3, and indexing these tables below levelCount stays
    // in range.
    d->levelCount = int32_t(std::min({d->levelWorkers.size(), d->levelNeeds.size(), d->levelAllure.size()}));
    askObjectDescriptorFloat(lua, m_sTypeName, "effectValue", d->effectValue);
    askObjectDescriptorFloat(lua, m_sTypeName, "scoreBonus", d->scoreBonus);
    const LuaRef unique = lua.getObjConstants(m_sTypeName, "uniqueRes");
    // Script entries 1 to 3 go to places 0 to 2. An entry that is not a number leaves the
    // descriptor's default in place.
    for (int i = 0; i < 3 && unique.isTable(); ++i)
        if (unique[i + 1].isNumber()) d->uniqueRes[size_t(i)] = unique[i + 1].toInt();

    // A wonder without a level could never be placed nor finished, and a level of no step
    // would divide its needs by zero: such a type is refused.
    bool usable = d->levelCount > 0;
    if (!usable)
        std::cerr << "The wonder " << m_sTypeName
                  << " is refused: it has no level (levelWorkers, levelNeeds and levelAllure must each give one)"
                  << std::endl;
    // Every level is checked, without stopping at the first bad one, so a single load reports them
    // all.
    for (int level = 0; level < d->levelCount; ++level)
        if (d->stepsOf(level) < 1) {
            std::cerr << "The wonder " << m_sTypeName << " is refused: its level " << level
                      << " has no step (levelStep must be 1 or more)" << std::endl;
            usable = false;
        }
    if (usable) return into;
    // Refusal destroys the descriptor even when the caller supplied it, so after a null result the
    // caller must not use or delete its own pointer.
    delete into;
    return nullptr;
}

// Levels.

int Monument::getLastLevel() const {
    // Levels count from 0, so 4 levels give 3. Without a descriptor the answer is 0.
    const GlobalMonument* d = getMonumentDescriptor();
    return d ? d->levelCount - 1 : 0;
}

// Reaching the last level is enough; the step is not looked at. A ghost also answers true, because
// frameUpdate gives it the last level until onAddedToMap sets it back to 0.
bool Monument::isWonderFinished() const { return m_iLevel == getLastLevel(); }

float Monument::getEffectValue() const {
    const GlobalMonument* d = getMonumentDescriptor();
    return d ? d->effectValue : 0.f;
}

// Sets the limits for a level but touches neither m_iLevel nor m_iStep, which stay the caller's
// business. A level out of range changes nothing. Since it empties every slot, it must run before
// any quantities that are to be kept are put in.
void Monument::prepareLevel(int level) {
    const GlobalMonument* d = getMonumentDescriptor();
    if (!d || level < 0 || level >= d->levelCount) return;
    m_iWorkersMax = d->levelWorkers[size_t(level)];
    // Must be set before the needs are computed, as they are divided by it. loadDescriptor has
    // refused types where it would be below 1.
    m_iStepMax = d->stepsOf(level);
    // Sizes are cleared in all three inventories because a resource of the former level may not be
    // needed in this one; a leftover size would keep isStepDelivered waiting for it.
    for (Inventory* inventory :
         {&m_pInventorySystem->getStock(), &m_pInventorySystem->getIncoming(), &m_pInventorySystem->getReserved()})
        for (Slot* slot : inventory->getSlots()) {
            slot->m_fSize = 0.f;
            slot->m_fQty = 0.f;
        }
    for (const auto& [type, qty] : d->levelNeeds[size_t(level)]) {
        // The per-step need in whole hundreds: 1000 over 4 steps is 200 a step.
        const float perStep = std::max(0.f, std::floor(qty / float(m_iStepMax) / 100.f) * 100.f);
        // Stock, incoming and reserved get the same size, so they agree on how much a step takes.
        // The index is clamped to 0 only to keep the conversion to size_t valid; a negative type
        // is then rejected by the test on type and sizes no slot.
        for (Inventory* inventory :
             {&m_pInventorySystem->getStock(), &m_pInventorySystem->getIncoming(), &m_pInventorySystem->getReserved()})
            if (Slot* slot = inventory->getSlot(size_t(std::max(0, type))); slot && type >= 0) slot->m_fSize = perStep;
    }
}

// Adds or takes back the influence ring of one level. Each ring added has to be taken back with
// the same level number, so callers remove it before they change m_iLevel. A level without a ring
// is ignored.
void Monument::applyAllure(int level, bool add) {
    const GlobalMonument* d = getMonumentDescriptor();
    if (d && level >= 0 && level < int(d->levelAllure.size()))
        g_placementServices.applyInfluence(this, add, d->levelAllure[size_t(level)]);
}

void Monument::setLevel(int level) {
    const GlobalMonument* d = getMonumentDescriptor();
    if (!d || level < 0 || level >= d->levelCount) return;
    // The old ring goes while m_iLevel still names it. After the assignment below, this call would
    // take away the new level's ring and leave the old one on the map.
    applyAllure(m_iLevel, false);
    m_iLevel = level;
    applyAllure(m_iLevel, true);
    prepareLevel(level);
    if (g_objectManager) g_objectManager->applyLevelVariant(this, level, false);
    // The step is reset before the visuals are applied, because applyStepVisuals looks up its
    // switches by the current level and step.
    m_iStep = 0;
    applyStepVisuals();
}

void Monument::nextStep() {
    // At m_iStepMax there is no further step, so the call does nothing and the stock stays.
    if (m_iStep >= m_iStepMax) return;
    // Only quantities in stock are cleared. The slot sizes remain, so the next step of the level
    // asks for the same amounts again.
    for (Slot* slot : m_pInventorySystem->getStock().getSlots()) slot->m_fQty = 0.f;
    ++m_iStep;
    applyStepVisuals();
}

namespace {
// Parts not named in the entry keep the state an earlier step gave them, so one entry is a change
// to the image and not its full description. An object without the partial animation component is
// left alone.
void switchParts(Object* object, const GlobalMonument::StepSwitches& parts) {
    if (ComponentPartialAnimation* partial = object->getPartialAnimationComponent())
        for (const auto& [name, on] : parts)
            partial->setPartState(name, on ? AnimationState::RunningLoop : AnimationState::Invisible);
}
void switchSprites(Object* object, const GlobalMonument::StepSwitches& sprites) {
    for (const auto& [name, visible] : sprites) object->setSubSpriteVisible(name, visible);
}
// The switches of step s of level l, none when the table has no such entry.
const GlobalMonument::StepSwitches* stepEntry(const std::vector<std::vector<GlobalMonument::StepSwitches>>& table,
                                              int l, int s) {
    // Tables may be shorter than the wonder's levels or steps; a missing entry means that nothing
    // changes at that step.
    if (l < 0 || l >= int(table.size()) || s < 0 || s >= int(table[size_t(l)].size())) return nullptr;
    return &table[size_t(l)][size_t(s)];
}
} // namespace

// Applies one entry only and so relies on the image already showing the earlier steps. Where that
// is not certain, replayStepVisuals is the one to call.
void Monument::applyStepVisuals() {
    const GlobalMonument* d = getMonumentDescriptor();
    if (!d) return;
    if (const auto* parts = stepEntry(d->stepAnim, m_iLevel, m_iStep)) switchParts(this, *parts);
    if (const auto* sprites = stepEntry(d->stepSubSprite, m_iLevel, m_iStep)) switchSprites(this, *sprites);
}

void Monument::replayStepVisuals() {
    const GlobalMonument* d = getMonumentDescriptor();
    if (!d) return;
    // Runs one table from the beginning in ascending order, since a later step may switch off what
    // an earlier one switched on. At level 2, step 1 it applies all entries of levels 0 and 1,
    // then steps 0 and 1 of level 2.
    auto replay = [&](const std::vector<std::vector<GlobalMonument::StepSwitches>>& table, auto&& apply) {
        for (int level = 0; level <= m_iLevel && level < int(table.size()); ++level) {
            // Finished levels are replayed to the end of their table, the current one only up to
            // m_iStep. If the table is shorter than that, stepEntry returns null and the step is
            // passed over.
            const int last = level < m_iLevel ? int(table[size_t(level)].size()) - 1 : m_iStep;
            for (int step = 0; step <= last; ++step)
                if (const auto* entry = stepEntry(table, level, step)) apply(this, *entry);
        }
    };
    replay(d->stepAnim, switchParts);
    replay(d->stepSubSprite, switchSprites);
}

// Daily and frame rules.

bool Monument::isStepDelivered() const {
    // Resources the level does not need have size 0 and pass at once, so a level without needs
    // counts as delivered from the start.
    for (const Slot* slot : m_pInventorySystem->getStock().getSlots())
        if (slot->m_fQty < slot->m_fSize) return false;
    return true;
}

// More than a question: when the bar has reached the current threshold this call itself advances
// the step and empties the stock, so it should not be called just to look at the state.
// isStepDelivered answers without changing anything.
bool Monument::canProduce() {
    if (m_iStepMax < 1) return false;
    // A step's threshold reached: the step is done, and the bar waits for the next step's
    // deliveries.
    if (m_iStep < m_iStepMax - 1 && m_fProgress >= float((100 / m_iStepMax) * (m_iStep + 1))) {
        nextStep();
        return false;
    }
    return isStepDelivered();
}

// The goods of the last step are not removed one by one: setLevel empties all slots through
// prepareLevel. The statistics are told afterwards, so they receive the level just reached.
bool Monument::onProductionDone() {
    setLevel(m_iLevel + 1);
    if (g_storeStatistics) g_storeStatistics->onMonumentLevel(m_sTypeName, m_iLevel, getLastLevel());
    return true;
}

void Monument::dailyUpdate() {
    WorkingPlace::dailyUpdate();
    // Done before the activity test, so the image of an idle wonder is brought up to date as well.
    replayStepVisuals();
    if (!m_bActive || !isActiveThisMonth()) return;
    const GlobalMonument* d = getMonumentDescriptor();
    // Without a descriptor -1 stands for no unique resource. Only the first of the three entries
    // is held back from the carriers.
    const int unique = d ? d->uniqueRes[0] : -1;
    // The unique resource comes from an inventor workshop only.
    for (const Slot* slot : m_pInventorySystem->getStock().getSlots())
        if (slot->m_fQty < slot->m_fSize && slot->m_iType != unique) requestResource(slot->m_iType);
}

void Monument::frameUpdate() {
    // Everything below concerns the placement preview; a placed wonder leaves here on each frame.
    if (m_iPlacementState != PlacementState::Ghost) return;
    previewPlacement();
    // The player places the finished wonder's image.
    const int last = getLastLevel();
    // The state is tested again because previewPlacement may have changed it, and a wonder just
    // placed must keep its level. The level is assigned directly, without setLevel, so the preview
    // spreads no influence. Once the level matches, the image variant is not applied again.
    if (m_iPlacementState == PlacementState::Ghost && m_iLevel != last) {
        m_iLevel = last;
        if (g_objectManager) g_objectManager->applyLevelVariant(this, last, false);
    }
}

// The copy starts as a fresh building site at level 0 and step 0, whatever the source has reached.
// It adds no influence ring; onAddedToMap does that once the wonder stands on the map.
Object* Monument::clone(Object* into) {
    if (!into) into = new Monument(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    WorkingPlace::clone(into);
    auto* copy = static_cast<Monument*>(into);
    copy->m_iLevel = 0;
    copy->prepareLevel(0);
    if (g_objectManager) g_objectManager->applyLevelVariant(copy, 0, false);
    copy->m_iStep = 0;
    copy->applyStepVisuals();
    return into;
}

void Monument::onAddedToMap(bool loading) {
    WorkingPlace::onAddedToMap(loading);
    // A loaded wonder keeps the level read from its save, and load lays its ring itself. Going on
    // here would reset it to level 0.
    if (loading) return;
    m_iLevel = 0;
    m_iStep = 0;
    prepareLevel(0);
    if (g_objectManager) g_objectManager->applyLevelVariant(this, 0, false);
    // The ring is added directly. setLevel would first take one away, although the preview never
    // laid any.
    applyAllure(0, true);
}

void Monument::onRemoved(int argument) {
    // Uses the current level, the one whose ring is on the map.
    applyAllure(m_iLevel, false);
    WorkingPlace::onRemoved(argument);
    // Workshops linked to this wonder are told by its index that it is gone.
    if (g_objectManager) g_objectManager->notifyLinkedRemoved(m_iIndex, "Building_InventorWorkshop");
}

// Panel.

std::string Monument::constructionBody(bool delivered, std::vector<std::string>& names) const {
    const GlobalMonument* d = getMonumentDescriptor();
    std::string body = std::string(kHeading) + getText("merveilles", "construction") +
                       "[colour='FFFFFFFF'][padding='l:0 t:5 r:0 b:0'][image = 'GuiButton/BuildingWindow_Separation']";
    body += "[vert-alignment='top'][colour='FFC8B89C'][font='QRNVelmeItalic-12']" +
            getTextWithParams({"merveilles", "automatonOnSite"}, {"nbAutomaton"}, {std::to_string(m_iWorkersMax)}) +
            "\n";
    body += std::string(kText) +
            getTextWithParams({"merveilles", "automatonActual"}, {"nbAutomaton"}, {std::to_string(m_iWorkers)}) + "\n";
    body += PanelMarkup::separator;
    // Steps are counted over the whole wonder: with levelStep 4, 4, 5 the second step change of
    // level 1 shows 4 + 2 = 6 out of 13.
    int total = 0, done = m_iStep;
    for (int level = 0; level < int(d->levelStep.size()); ++level) {
        total += d->levelStep[size_t(level)];
        if (level < m_iLevel) done += d->levelStep[size_t(level)];
    }
    body += "[colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0'][vert-alignment='centre'][font='QRNVelmeRegular-14']" +
            getText("merveilles", "step") + "   " + std::to_string(done) + "/" + std::to_string(total);
    // Once the goods are there the text ends with the bar and the resource list is skipped, so
    // names stays blank.
    if (delivered) {
        // The bar moves only while enough automata are on the site.
        const bool building = m_bActive && isActiveThisMonth();
        body += std::string(kBottomSeparator) + kBar + kTopSeparator +
                "[colour='FFC8B89C'][padding='l:0 t:0 r:0 b:5'][vert-alignment='centre'][font='QRNVelmeRegular-12']" +
                getText("merveilles", building ? "automatonWorking" : "automatonWaiting") + "\n";
        return body;
    }
    body += std::string(PanelMarkup::separator) + kHeading + getText("merveilles", "neededResources") + "\n" +
            "[colour='FFC8B89C'][font='QRNVelmeRegular-10']";
    int n = 0;
    // n numbers the icon windows and the places in names alike, so both must advance together; a
    // negative type is skipped before either is used. Resources beyond the size of names still get
    // a line, but no name is passed for their icon.
    for (const auto& [type, qty] : d->levelNeeds[size_t(m_iLevel)]) {
        if (type < 0) continue;
        body += "[colour='FFFFFFFF'][padding='l:2 t:0 r:2 b:0'][window = 'Image_ResNeed" + std::to_string(n) + "']" +
                " " +
                "[vert-alignment='centre'][font='QRNVelmeItalic-14'][colour='FFC8B89C'][padding='l:2 t:0 r:2 b:0']" +
                std::to_string(int(m_pInventorySystem->getStock().getQuantity(type))) + "/ " +
                std::to_string(int(qty / float(m_iStepMax))) + "\n";
        if (n < int(names.size())) names[size_t(n)] = resourceName(type);
        ++n;
    }
    body += std::string(kBottomSeparator) + kBar + kTopSeparator;
    return body;
}

// Panel text of a finished wonder: staff, running state, description and the effect, whose value
// is filled into the text with one decimal.
std::string Monument::completeBody() const {
    const GlobalMonument* d = getMonumentDescriptor();
    std::string body = std::string(kHeading) + getText("globals", "employees") + " " + "[font='QRNVelmeRegular-14']" +
                       std::to_string(m_iWorkers) + "/" + std::to_string(m_iWorkersMax) + "\n" + PanelMarkup::separator;
    body += runningState() + "\n" + PanelMarkup::separator;
    body += std::string(kText) + getText("description", m_sTypeName) + "\n" + PanelMarkup::separator;
    body += "[colour='FFC8B89C'][font='QRNVelmeRegular-14']" + getText("monument", "effect") + "\n";
    body += "[colour='FFC8B89C'][padding='l:0 t:0 r:0 b:0'][font='QRNVelmeRegular-12']" +
            getText({"monument", m_sTypeName, "1"}) + "\n\n";
    body += "[colour='FFC8B89C'][font='QRNVelmeRegular-10']" +
            getTextWithParams({"monumentEffect", m_sTypeName, "1"}, {"number"}, {oneDecimal(d->effectValue)}) +
            PanelMarkup::separator;
    return body;
}

// Meaning lies in the position of each string: type, panel kind, title, index, body, closing text,
// progress as a share of 1, forced activity, bar shown, then four resource names. Unused places
// are filled with empty strings so that the later ones do not shift.
BuildingWindowInfo Monument::fillInfoPanel() {
    auto info = std::make_shared<std::vector<std::string>>();
    info->push_back(m_sTypeName);
    info->push_back("Monument");
    info->push_back(getText("BotBar", m_sTypeName));
    info->push_back(std::to_string(m_iIndex));
    std::vector<std::string> names(4);
    const bool complete = isWonderFinished();
    const bool delivered = isStepDelivered();
    if (complete) info->push_back(completeBody());
    else info->push_back(constructionBody(delivered, names));
    // While a step still waits for goods the closing text is left empty, but its place is kept.
    info->push_back(complete || delivered ? WorkplaceMarkup::closingText() : std::string());
    info->push_back(floatToString(m_fProgress / 100.f));
    info->push_back(m_bForcedActive ? "true" : "false");
    info->push_back(complete ? "false" : "true");
    for (const std::string& name : names) info->push_back(name);
    return info;
}

// Save form.

const SaveFields<Monument>& Monument::saveFields() {
    using F = SaveFields<Monument>;
    static const F fields("obj (monument)", "A wonder: the fields of a workplace, then these.", [](F& f) {
        f.number("level", &Monument::m_iLevel, 0, F::kAny, "the level reached, from 0")
            .number("step", &Monument::m_iStep, 0, F::kAny, "the step of the level, from 0")
            .number("stepMax", &Monument::m_iStepMax, 0, F::kAny, "the steps of the level")
            .number("workersMax", &Monument::m_iWorkersMax, 0, F::kAny, "the staff the level needs");
    });
    return fields;
}

void Monument::write(savefields::SaveOut& out) {
    // The workplace's own fields go out first, then the wonder's, onto the same output.
    WorkingPlace::write(out);
    saveFields().save(*this, out);
}

bool Monument::load(XMLDocument& document, XMLElement* element) {
    // A wonder saved before it kept its levels starts at its first one.
    const bool withLevels = element->Attribute("level") != nullptr;
    int level = 0;
    // The level is read ahead of the other fields because the slots must be sized for it first.
    // Its accepted range ends at the type's last level, which keeps the table lookups valid.
    if (withLevels) level = int(savefields::readNumber(element, "level", SaveFormat::Int, 0, getLastLevel()));
    m_iLevel = level;
    // Comes before the base load because it empties every slot; run later, it would wipe any
    // quantities restored there.
    prepareLevel(level);
    WorkingPlace::load(document, element);
    // The saved step count and staff replace those prepareLevel took from the descriptor.
    if (withLevels) saveFields().load(*this, element);
    // A step equal to m_iStepMax is accepted, the highest value nextStep can reach.
    if (m_iStepMax < 1 || m_iStep > m_iStepMax) savefields::refuse(element, "holds a step outside its level");
    // One entry would not be enough here: the image has to be rebuilt from all steps done before
    // the save.
    replayStepVisuals();
    applyAllure(m_iLevel, true);
    return true;
}
