#pragma once
#include "util/ISerializable.h"

#include <memory>

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

class Inventory;

// A caravan's journey: where it comes from and goes to (city indices, -1 for the player's
// city), the days still to travel, what its goods cost or earn, and the goods themselves.
// Copies are deep: each copy owns its goods.
class CaravanLogic : public ISerializable {
public:
    // The most a caravan's goods cost or earn: a thousand times what the treasury can hold, so
    // never met by a real trade, and far inside what the treasury's whole-number sums take.
    static constexpr double kMaxCost = 1e12;
    // The cost within what a save holds: 0 .. kMaxCost (0 for a NaN).
    static float boundedCost(double cost);

    CaravanLogic();
    // The cost is kept within what a save holds.
    CaravanLogic(int from, int dir, int daysLeft, float cost, const Inventory& cargo);
    ~CaravanLogic() override;
    CaravanLogic(const CaravanLogic& other);
    CaravanLogic& operator=(const CaravanLogic& other);
    CaravanLogic(CaravanLogic&&) noexcept;
    CaravanLogic& operator=(CaravanLogic&&) noexcept;

    // Writes the attributes "from", "dir", "daysLeft", "cost" and the child "inventory" into the
    // element it is given.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // Reads them back from that element.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    static const SaveFields<CaravanLogic>& saveFields();
    // What save writes, written to out.
    void write(savefields::SaveOut& out);

    // The quantity of goods over every slot.
    float totalQuantity() const;
    Inventory& cargo() { return *m_pCargo; }
    const Inventory& cargo() const { return *m_pCargo; }

    int from = -1;
    int dir = -1;
    int daysLeft = 0;
    float cost = 0.f;

private:
    std::unique_ptr<Inventory> m_pCargo;
};
