/*
 * Runs a caravan's journey as a small state machine made of the state name, the running animation
 * and whether a path is left. onAddedToMap plans a single path, then frameUpdate sends the caravan
 * through arrive or leave, depending on the journey's dir. The journey is settled in deliver,
 * handToWorld or abandon, which share m_bDone so that goods and money are accounted for once.
 * setCargo has to come before the caravan is placed, because the direction is read there to choose
 * the target.
 */
#include "world/units/Caravan.h"

#include "building/Commerce.h"
#include "building/GlobalCommerce.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/ComponentAnimation.h"
#include "scene/CaravanLogic.h"
#include "scene/FrontEnd.h"
#include "scene/HistoricManager.h"
#include "scene/MoneyManager.h"
#include "scene/World.h"
#include "script/TextLookup.h"
#include "util/Coordinates.h"
#include "util/SaveFields.h"
#include "visual/TotalAnimation.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"

#include <iostream>
#include <map>

using namespace tinyxml2;

namespace {
const char* const kCommerce = "Building_Commerce";
// Flying: every tile code passes, diagonals included.
constexpr int kFlightLevel = 6;

Object* firstTradingPost() {
    if (!g_objectManager || g_objectManager->countPlacedObjects(kCommerce) == 0) return nullptr;
    return g_objectManager->getFirstObjectOfType(kCommerce);
}
} // namespace

Caravan::Caravan(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : Unit(typeName, directionOffsets, miniMapType) {}

Caravan::~Caravan() = default;

// A null target makes a new Caravan; a given one is filled in place. The journey is not copied
// here, so a clone needs its own setCargo.
Object* Caravan::clone(Object* into) {
    if (!into) into = new Caravan(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
    return Unit::clone(into);
}

void Caravan::setCargo(const CaravanLogic& record) { m_pCargo = std::make_unique<CaravanLogic>(record); }

// A dir of -1 marks an import on its way in; any other value is the city an export flies to.
// Without a journey the answer is false.
bool Caravan::isArriving() const { return m_pCargo && m_pCargo->dir == -1; }

void Caravan::onAddedToMap(bool loading) {
    // The later steps read the journey without a null check, so one must exist from here on, for a
    // loaded caravan too.
    if (!m_pCargo) m_pCargo = std::make_unique<CaravanLogic>();
    if (!loading) {
        Unit::onAddedToMap(false);
        if (isArriving()) {
            if (Object* post = firstTradingPost()) {
                const auto* descriptor = dynamic_cast<const GlobalCommerce*>(post->getDescriptor());
                // The target is the post's position less the descriptor's posArrived: a post at
                // (20, 30) with posArrived (2, 1) gives (18, 29). Without that descriptor it is
                // the position itself.
                planPathTo(kFlightLevel, true,
                           post->getPosition() - (descriptor ? descriptor->posArrived : int2(0, 0)));
            }
        } else {
            if (m_sTypeName != "Unit_CaravanExport") {
                scheduleOwnDeletion();
                return;
            }
            setState("TakeOff", "RunningOnce");
            const int2 border = g_objectManager && g_objectManager->getZoneManager()
                                    ? g_objectManager->getZoneManager()->pickSpawnTiles()
                                    : int2(-1, -1);
            // With no border tile, x is -1 and no path is planned; the test below then abandons
            // the flight, which still sends the goods on to their city.
            if (border.x >= 0) planPathTo(kFlightLevel, true, border);
        }
        if (!hasPath()) abandon();
    }
    // A loaded caravan without a path is landing, or at the border: its frames finish it.
}

void Caravan::frameUpdate() {
    // Deletion is only scheduled when a journey ends, so a further frame must not settle it again.
    if (m_bDone) return;
    const float step = computeStep();
    Object* post = firstTradingPost();
    if (!post) {
        abandon();
        return;
    }
    if (isArriving()) arrive(step, post);
    else leave(step);
    // The raw direction is 2 only for a departing caravan under view rotation 1 or 3, and 0 in all
    // other cases. It is set after the move, so it overrides a direction chosen there.
    setDirectionRaw(!isArriving() && (g_viewRotation == 1 || g_viewRotation == 3) ? 2 : 0);
}

void Caravan::leave(float step) {
    ComponentAnimation* animation = getAnimationComponent();
    // The take-off plays to its end before the caravan moves.
    if (animation && animation->isRunning() && m_sState != "Walking") return;
    // The result of moveAlongPath is not used below: the frame that finds the path used up is the
    // one that hands the journey over.
    if (!hasPath()) {
        handToWorld();
        return;
    }
    // The loop is started only when nothing is running; restarting it on each frame would hold it
    // at its beginning.
    if (!animation || !animation->isRunning()) setState("Walking", "RunningLoop");
    moveAlongPath(step);
}

// Goes through flight, the last flying loop, landing and unloading, one stage per call. The state
// name tells the stages apart once the path is gone: "Walking" means the landing is still to come,
// another state means it has been played.
void Caravan::arrive(float step, Object* post) {
    ComponentAnimation* animation = getAnimationComponent();
    if (animation && animation->isRunning() &&
        (m_sState != "Walking" || animation->getAnimationState() == AnimationState::FinishOneLoop))
        return;
    if (hasPath()) {
        // Reaching the end asks the flying loop to finish; the test above then holds the caravan
        // until it has, so the landing does not cut into it.
        if (moveAlongPath(step)) setState("Walking", "FinishOneLoop");
        return;
    }
    if (m_sState == "Walking") {
        if (m_sTypeName == "Unit_CaravanImport") setState("Landing", "RunningOnce");
        else abandon();
        return;
    }
    deliver(post);
}

// Unloads into the post and settles the difference between what was loaded and what was taken. The
// quantities must be noted before unloading, since the cargo afterwards holds just the rest.
void Caravan::deliver(Object* post) {
    m_bDone = true;
    scheduleOwnDeletion();
    World* world = g_objectManager ? g_objectManager->getWorld() : nullptr;
    HistoricManager* history = g_objectManager ? g_objectManager->getHistoricManager() : nullptr;
    City* city = world ? world->getCity(m_pCargo->from) : nullptr;
    Inventory& cargo = m_pCargo->cargo();
    // Slots of one resource are added up, as the comparison below uses the cargo's whole quantity
    // of it: slots of 3 and 4 count as 7.
    std::map<int, float> carried;
    for (const Slot* slot : cargo.getSlots())
        if (slot->m_fQty > 0.f) carried[slot->m_iType] += slot->m_fQty;
    const float total = m_pCargo->totalQuantity();
    InventorySystem* stock = post->getInventorySystem();
    // A post without an inventory takes nothing: all of the load counts as left, and the whole
    // cost is refunded.
    const float left = stock ? stock->getStock().unloadFrom(cargo) : total;
    // The year's deliveries and purchases count what the stock took, not what was loaded.
    for (const auto& [resource, quantity] : carried) {
        // With 10 loaded and 4 still in the cargo, 6 go to the order and the history. If that load
        // cost 50, the refund below is 50 * 4 / 10 = 20.
        const float taken = quantity - cargo.getQuantity(resource);
        if (taken <= 0.f) continue;
        if (TradeOrder* order = city ? city->findOrder(resource) : nullptr) order->values[3] += taken;
        if (history) history->addToResourceSeries(taken, Historic_Imported, resource);
    }
    // What the full stock could not take is paid back.
    if (left > 0.f && total > 0.f)
        World::refundImport(m_pCargo->cost * left / total, left >= total, g_moneyManager, history);
}

// The journey is passed by reference before the scheduled deletion takes the caravan away. If the
// world refuses it, the goods are gone and only the log tells.
void Caravan::handToWorld() {
    m_bDone = true;
    scheduleOwnDeletion();
    World* world = g_objectManager ? g_objectManager->getWorld() : nullptr;
    if (world && !world->addCaravan(*m_pCargo))
        std::cerr << "A caravan to city " << m_pCargo->dir << ", which the world does not have, is lost." << std::endl;
}

// Safe to call repeatedly: a settled journey returns at once. An import gets its full cost back,
// as nothing has been unloaded before deliver.
void Caravan::abandon() {
    if (m_bDone) return;
    if (isArriving()) {
        m_bDone = true;
        scheduleOwnDeletion();
        World::refundImport(m_pCargo->cost, true, g_moneyManager,
                            g_objectManager ? g_objectManager->getHistoricManager() : nullptr);
        return;
    }
    // The goods left the stock already: the caravan goes on to its city from the border.
    handToWorld();
    if (g_frontEnd) g_frontEnd->addMessage(getText("commerce", "caravanSentOn"), int2(-1, -1));
}

// Only the loss of the first post matters, the one flights are bound to; removing another leaves
// the caravan flying. No post at all also ends the journey.
void Caravan::onLinkedRemoved(int index) {
    if (Object* post = g_objectManager ? g_objectManager->getFirstObjectOfType(kCommerce) : nullptr;
        !post || post->getIndex() == index)
        abandon();
}

void Caravan::onRemoved(int) { removeFromTileList(); }

const SaveFields<Caravan>& Caravan::saveFields() {
    using F = SaveFields<Caravan>;
    // The table is built on the first call and shared by all caravans. The journey is a nested
    // element with its own reader and writer, so it is not listed field by field.
    static const F fields("obj (caravan)", "A caravan: the fields of a walker, then its journey.", [](F& f) {
        f.part(
            "logic", "the journey and its goods (see `<caravan>`)",
            [](Caravan& c, savefields::SaveOut& out) {
                savefields::SaveOut x = out.child("logic");
                if (!c.m_pCargo) c.m_pCargo = std::make_unique<CaravanLogic>();
                c.m_pCargo->write(x);
            },
            [](Caravan& c, XMLElement* e) {
                XMLElement* x = e->FirstChildElement("logic");
                // A save without this element leaves the journey as it is; onAddedToMap makes an
                // empty one if there is none.
                if (!x) return;
                if (!c.m_pCargo) c.m_pCargo = std::make_unique<CaravanLogic>();
                c.m_pCargo->load(*e->GetDocument(), x);
            });
    });
    return fields;
}

void Caravan::write(savefields::SaveOut& out) {
    Unit::write(out);
    saveFields().save(*this, out);
}

bool Caravan::load(XMLDocument& document, XMLElement* element) {
    Unit::load(document, element);
    saveFields().load(*this, element);
    return true;
}
