#pragma once
#include "object/Object.h"

template <class T>
class SaveFields;

class GlobalUnit;
class Inventory;

// The base of every walker: the unit descriptor, the walk along a shared path at a pace
// tied to the calendar, the tile lists of units, the followers it leads and the
// "goBackHome" attribute. Links to other objects are object indices, looked up each time.
class Unit : public Object {
public:
    Unit(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Unit>& saveFields();
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onAddedToMap(bool loading) override;
    void onRemoved(int arg) override;
    // Walkers move every frame.
    FrameWork frameWork() const override { return FrameWork::Always; }
    DayWork dayWork() const override { return DayWork::None; }

    // Moves by at most step pixels toward the next step; true when the walk is over (no
    // path, or the last step reached).
    bool moveAlongPath(float step);
    // A new path from the unit's tile to the tile, without the tile it stands on.
    bool planPathTo(int level, bool diagonal, int2 tile);
    void spawnFollowers(int2 tile);
    void addToTileList();
    void removeFromTileList();

    // The pixels this unit may walk in the current frame:
    // speed x 128 / day duration x frame seconds x 0.5 x game speed.
    float computeStep() const;
    GlobalUnit* getUnitDescriptor() const;
    bool isGoingHome() const { return m_bGoBackHome; }
    void setGoingHome(bool goingHome) { m_bGoBackHome = goingHome; }
    // The tile whose unit list holds this unit, null when none.
    const Tile* getListTile() const { return m_pListTile; }
    // Whether the unit holds a path with steps.
    bool hasPath() const;

protected:
    // The registered object of an index; null for -1 or an index no longer registered.
    static Object* lookUp(int index);
    // Asks the object manager to delete this unit after the frame.
    void scheduleOwnDeletion();
    // Adds the quantity to the inventory, slots of its type first, then free slots;
    // answers what was placed.
    static float addTypedThenFree(Inventory& inventory, float quantity, int resType);

    bool m_bGoBackHome = false;
    Tile* m_pListTile = nullptr;
};
