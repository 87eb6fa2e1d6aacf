#pragma once
#include "world/units/Unit.h"

#include <map>

template <class T>
class SaveFields;

class InventorySystem;

// Fetches goods for its home market: walks to a storage, takes what it reserved there, goes
// on to further storages while the market still needs what they hold, then walks home and
// unloads. Its reservation at the storage it heads for follows the stocks every frame.
class Getter : public Unit {
public:
    Getter(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Getter>& saveFields();
    void dailyUpdate() override;
    DayWork dayWork() const override { return DayWork::Always; }
    void frameUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onLinkedRemoved(int index) override;
    void onAddedToMap(bool loading) override;
    void onRemoved(int arg) override;

    void setHome(int index) { m_iFrom = index; }
    void setTarget(int index) { m_iTarget = index; }
    int getHome() const { return m_iFrom; }
    int getTarget() const { return m_iTarget; }
    int2 getOrigin() const { return m_iOrigin; }
    float getTime() const { return m_fTime; }
    const std::vector<int>& getVisited() const { return m_vVisited; }
    const std::vector<int>& getNeededTypes() const { return m_vNeededTypes; }
    // The quantity of a resource reserved at the target storage.
    float getReservation(int resType) const;

    // Internal steps, public for the tests of their rules.
    bool chooseSource();
    void readHomeNeeds();
    int findStorageWithStock(const std::string& storageType);
    bool storageHasNeededStock(Object* storage);
    void computeNeeds();
    void reserveAt();
    void releaseReservations();
    void refreshReservations();
    void takeReserved();
    void unloadAtHome();
    void goHome();

private:
    // The home, or null after asking for deletion.
    Object* homeOrDelete();
    // The home's have(t): its stock minus its reserved quantity.
    static float homeHas(InventorySystem& home, int resType);
    float carried(int resType) const;

    float m_fTime = 0.f;
    std::vector<int> m_vVisited;
    int m_iTarget = -1;
    int m_iFrom = -1;
    std::vector<int> m_vNeededTypes;
    // By resource type; what stands reserved at the target (exactly what its reserved
    // inventory took, so that releasing gives back the same).
    std::map<int, float> m_mReservations;
    int2 m_iOrigin{-1, -1};
};
