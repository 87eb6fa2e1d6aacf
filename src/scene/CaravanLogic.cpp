/*
 * Keeps a caravan's route, remaining days, cost and goods, and moves them to and from a save. A
 * caravan owns its inventory through a unique pointer, so construction and copying clone the goods
 * they are given instead of sharing them. Saving and loading both run the single field table built
 * in saveFields, which hands the goods over to the inventory's own write and load.
 */
#include "scene/CaravanLogic.h"

#include "inventory/Inventory.h"
#include "inventory/Slot.h"
#include "util/SaveFields.h"

#include <algorithm>

// A NaN fails the comparison and so gives 0. The limit is applied in double before narrowing: 1e12
// becomes the float 999999995904, still within kMaxCost.
float CaravanLogic::boundedCost(double cost) { return cost > 0.0 ? float(std::min(cost, kMaxCost)) : 0.f; }

CaravanLogic::CaravanLogic() : m_pCargo(std::make_unique<Inventory>()) {}

CaravanLogic::CaravanLogic(int from, int dir, int daysLeft, float cost, const Inventory& cargo)
    : from(from), dir(dir), daysLeft(daysLeft), cost(boundedCost(cost)), m_pCargo(cargo.clone()) {}

CaravanLogic::~CaravanLogic() = default;

CaravanLogic::CaravanLogic(const CaravanLogic& other)
    : from(other.from), dir(other.dir), daysLeft(other.daysLeft), cost(other.cost), m_pCargo(other.m_pCargo->clone()) {}

CaravanLogic& CaravanLogic::operator=(const CaravanLogic& other) {
    if (this == &other) return *this;
    from = other.from;
    dir = other.dir;
    daysLeft = other.daysLeft;
    cost = other.cost;
    m_pCargo.reset(other.m_pCargo->clone());
    return *this;
}

// Moving hands over the goods and leaves the source without an inventory, so it must be assigned
// again before cargo, totalQuantity, a copy or a save uses it.
CaravanLogic::CaravanLogic(CaravanLogic&&) noexcept = default;
CaravanLogic& CaravanLogic::operator=(CaravanLogic&&) noexcept = default;

float CaravanLogic::totalQuantity() const {
    float total = 0.f;
    for (const Slot* slot : m_pCargo->getSlots()) total += slot->m_fQty;
    return total;
}

const SaveFields<CaravanLogic>& CaravanLogic::saveFields() {
    using F = SaveFields<CaravanLogic>;
    static const F fields("caravan", "A caravan's journey and its goods.", [](F& f) {
        f.number("from", &CaravanLogic::from, -F::kAny, F::kAny,
                 "a city index, -1 for the player's city; a caravan between cities the world does not have is left out")
            .number("dir", &CaravanLogic::dir, -F::kAny, F::kAny, "a city index, -1 for the player's city")
            // A journey starts at the city's distance (0 or more) and ends the day it reaches 0 or
            // less: an arrived caravan, handed to its walker, keeps 0 or -1.
            .number("daysLeft", &CaravanLogic::daysLeft, -1, F::kAny, "days still to travel; 0 or -1 once arrived")
            .number("cost", &CaravanLogic::cost, 0, kMaxCost, "what the goods cost or earn")
            .part(
                "inventory", "the goods, as an inventory",
                [](CaravanLogic& c, savefields::SaveOut& out) { c.m_pCargo->write(out); },
                [](CaravanLogic& c, tinyxml2::XMLElement* e) {
                    // A fresh inventory keeps goods held before the load from mixing with those
                    // read.
                    c.m_pCargo = std::make_unique<Inventory>();
                    c.m_pCargo->load(*e->GetDocument(), e);
                });
    });
    return fields;
}

bool CaravanLogic::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    savefields::SaveOut out(element);
    write(out);
    return true;
}

void CaravanLogic::write(savefields::SaveOut& out) { saveFields().save(*this, out); }

bool CaravanLogic::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* element) {
    // A null element leaves the caravan as it was and still counts as success.
    if (element) saveFields().load(*this, element);
    return true;
}
