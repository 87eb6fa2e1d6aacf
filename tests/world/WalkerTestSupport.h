#pragma once
// A small town for the walkers: the shipped types and script on a drawn map, with the
// shipped calendar and a frame clock of 16 ms, so that walkers pace themselves as in the game.
#include "WorldTestSupport.h"

#include "app/FpsManager.h"
#include "events/Event_SceneLoading.h"
#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "object/Path.h"
#include "scene/TimeManager.h"
#include "world/NetworkGrids.h"
#include "world/PathManager.h"
#include "world/units/UnitServices.h"

#include <functional>
#include <iostream>

// The calendar and frame clock; built before the world, which keeps a pointer to the calendar.
class WalkerClock {
public:
    WalkerClock() : m_pPrevious(g_frameTime) {
        // The calendar is read from the shipped file once the archives are mounted.
        g_eventBus.unsubscribe<Event_SceneLoading>(&m_time, &TimeManager::onSceneLoading);
        m_fps.setRange(8);
        m_fps.reset();
        g_frameTime = &m_fps;
        g_unitServices.reset();
    }
    ~WalkerClock() {
        g_frameTime = m_pPrevious;
        g_unitServices.reset();
    }
    TimeManager& time() { return m_time; }

private:
    TimeManager m_time;
    FpsManager m_fps;
    const FrameTime* m_pPrevious;
};

class WalkerTown : public WalkerClock, public LoadedWorld {
public:
    WalkerTown(const std::vector<std::string>& rows, int2 spawn = {1, 1}) : LoadedWorld(rows, spawn, &time()) {
        time().loadCalendarFile("timemanager.xml");
        std::cout.setstate(std::ios::failbit); // the zone refill's line per placement
    }
    ~WalkerTown() { std::cout.clear(); }

    PathManager& paths() { return *objects().getPathManager(); }

    // A straight road from a to b (one coordinate shared).
    void road(int2 a, int2 b) {
        const int2 d(b.x > a.x ? 1 : b.x < a.x ? -1 : 0, b.y > a.y ? 1 : b.y < a.y ? -1 : 0);
        for (int2 t = a;; t = t + d) {
            // Placed as the map's own pieces are: the road writes its own blocker code.
            if (Object* piece = objects().createObject(-1, "Building_Road", t, {1, 1})) piece->onAddedToMap(true);
            if (t == b) break;
        }
        // As the path commit does: the networks are numbered anew.
        objects().getNetworkGrids()->refreshGrid("Building_Road");
    }
    // One frame of the object manager.
    void frame() { objects().update(&camera(), 0.016f); }
    // Frames until the condition holds; false when it never did within the limit.
    bool runUntil(const std::function<bool()>& done, int maxFrames = 4000) {
        for (int i = 0; i < maxFrames; ++i) {
            if (done()) return true;
            frame();
        }
        return done();
    }
    bool gone(int index) { return objects().getObjectByIndex(index) == nullptr; }
    // A walker of the type at the tile, registered and linked but not yet started.
    template <class T>
    T* spawn(const std::string& type, int2 tile) {
        return dynamic_cast<T*>(objects().createObject(-1, type, tile, {1, 1}));
    }
};

inline float stockOf(Object* object, int resType) {
    return object->getInventorySystem()->getStock().getQuantity(resType);
}
inline float incomingOf(Object* object, int resType) {
    return object->getInventorySystem()->getIncoming().getQuantity(resType);
}
inline float reservedOf(Object* object, int resType) {
    return object->getInventorySystem()->getReserved().getQuantity(resType);
}
