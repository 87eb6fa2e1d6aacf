// The object manager's daily pass, its part of the scene start (filters, rebel targets, terrain
// transitions) and the object part of a save, written and read.
#include "world/ObjectManager.h"

#include "object/Building.h"
#include "object/GlobalBuilding.h"
#include "object/GlobalRoad.h"
#include "object/Object.h"
#include "object/ObjectLoader.h"
#include "object/WorkingPlace.h"
#include "visual/TransitionManager.h"
#include "scene/FrontEnd.h"
#include "scene/Map.h"
#include "scene/MigrantManager.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "script/LuaRef.h"
#include "script/ScriptException.h"
#include "util/SaveFields.h"
#include "util/SaveReader.h"
#include "util/SceneArena.h"
#include "util/XmlNumbers.h"
#include "world/NetworkGrids.h"
#include "world/SavedObjectNotes.h"
#include "world/ZoneManager.h"

#include <algorithm>
#include <climits>
#include <cstring>
#include <new>
#include <stdexcept>
#include <string>
#include <typeinfo>

// Daily pass and scene start.

namespace {
// A refusal made while the objects are read has its text in the scene's arena, which goes with
// the refused scene while the game still reads the text: it is thrown again from the heap.
[[noreturn]] void rethrowFromHeap() {
    const SceneArena::Outside kept;
    try {
        throw;
    } catch (const SaveError& error) {
        throw SaveError(std::string(error.what()));
    } catch (const ScriptException& error) {
        throw ScriptException(std::string(error.functionName()), std::string(error.message()));
    } catch (const std::bad_alloc&) {
        throw;
    } catch (const std::exception& error) {
        throw std::runtime_error(std::string(error.what()));
    }
}

// Hop h of an object's records is asked for kDayAhead[h] objects before its turn, of those the
// walk wants: a walk over the registry waits on memory otherwise. The object itself nine ahead
// and the lines it noted three ahead, measured in one process in turns with six and three: a
// twentieth less while the machine is quiet, nearly a tenth while other threads load its memory
// (twelve ahead measured as nine, the noted lines five ahead as three).
constexpr size_t kDayAhead[Object::kDayHops] = {9, 3};
template <class Wanted>
void prefetchAhead(const std::vector<Object*>& list, size_t i, Wanted wanted) {
    for (int hop = 0; hop < Object::kDayHops; ++hop)
        if (const size_t ahead = i + kDayAhead[hop]; ahead < list.size() && wanted(ahead))
            list[ahead]->prefetchForDay(hop);
}
} // namespace

void ObjectManager::dailyUpdate() {
    m_lastOutZone = int2(-1, -1);
    // The objects as the pass began, each with what its day was waiting for then: the live
    // registry and waits until a change makes the pass copy them (keepDayPass). A pass inside
    // another pass copies them at once.
    {
        ++m_iPassDepth;
        m_bDayPassOpen = true;
        struct PassEnd {
            ObjectManager& objects;
            ~PassEnd() {
                objects.m_bDayPassOpen = false;
                objects.endPass();
            }
        } passEnd{*this};
        if (m_iPassDepth > 1) keepDayPass();
        const size_t count = m_vRegistry.size();
        const auto tileChanges = [] { return g_influenceChanges + g_groundChanges; };
        const std::uint64_t changesAtStart = tileChanges();
        for (size_t i = 0; i < count; ++i) {
            const bool live = m_bDayPassOpen;
            const std::vector<Object*>& pass = live ? m_vRegistry : m_vDayPass;
            const std::vector<std::uint64_t>& waits = live ? m_vSlotDay : m_vDayWaits;
            // One deleted during the pass is freed after it: asking for its lines ahead is harmless,
            // and cheaper than asking whether it is gone.
            prefetchAhead(pass, i, [&](size_t ahead) {
                return ahead < count && waits[ahead] != kDayNever && waits[ahead] != changesAtStart;
            });
            Object* object = pass[i];
            // A settled object stays left out only while no change came since it settled; one woken
            // by an earlier object's day has its live entry written.
            const std::uint64_t wait =
                live || (i < m_vRegistry.size() && m_vRegistry[i] == object) ? m_vSlotDay[i] : waits[i];
            if (wait == kDayNever || wait == tileChanges()) continue;
            if (isGone(object) || object->getPlacementState() != PlacementState::Placed) continue;
            object->dailyUpdate();
            if (!isGone(object) && ((i + m_iDayPasses) % Object::kDayRecordsEvery == 0 || !object->knowsDayRecords()))
                object->rememberDayRecords();
            if (wait == kDayNever || i >= m_vRegistry.size() || m_vRegistry[i] != object) continue;
            if (object->dayWork() == DayWork::UntilTilesChange)
                m_vSlotDay[i] = object->daySettled() ? tileChanges() : kDayAlways;
        }
    }
    ++m_iDayPasses;
    postCollapseWarnings();
    // What the day's rolls listed falls at the next frame, still today: the count starts again
    // from today. What falls at any other time starts it again as it falls.
    if (m_vCollapseList.empty())
        m_iDaysWithoutCollapse = m_iDaysWithoutCollapse == UINT_MAX ? UINT_MAX : m_iDaysWithoutCollapse + 1;
    else m_iDaysWithoutCollapse = 0;
    updateAdviser();
}

void ObjectManager::postCollapseWarnings() {
    // Every kind that wore down today is named, each kind once however many of it wore down
    // together, pointing at the first of them: a field worn the same day as a well is told
    // of as well as the well.
    struct Kind {
        const std::string* type;
        int2 where;
        int count;
    };
    std::vector<Kind> kinds;
    for (const auto& [where, type] : m_vCollapseWarnings) {
        const auto same = std::find_if(kinds.begin(), kinds.end(), [&](const Kind& k) { return *k.type == type; });
        if (same == kinds.end()) kinds.push_back({&type, where, 1});
        else ++same->count;
    }
    if (m_pLua)
        for (const Kind& kind : kinds)
            m_pLua->popUp(kind.count > 1 ? "CollapseWarningMore" : "CollapseWarning", kind.where, *kind.type,
                          kind.count - 1);
    m_vCollapseWarnings.clear();
}

void ObjectManager::updateAdviser() {
    // The adviser sits in the first town hall: the statistics open while it is switched on
    // and works this month.
    const auto* townhall = dynamic_cast<const WorkingPlace*>(getFirstObjectOfType("Building_Townhall"));
    const bool advises = townhall && townhall->isActive() && townhall->isActiveThisMonth();
    if (m_pGUI) m_pGUI->setButtonActive(advises, "Container_BotBar/Decoration_Botbar/Button_Adviser");
}

void ObjectManager::init(bool objectsFromSave) {
    m_pZoneManager->loadSettings(m_pLua, !objectsFromSave);
    m_pNetworks->loadSpriteNames(m_pLoader->getTextureData()->getCircuitSprites());
    m_pGUI = g_frontEnd;
    if (m_pLua) readFilters(*m_pLua);
}

void ObjectManager::readFilters(LuaManager& lua) {
    // A scene start reads the tables anew, whatever an earlier start left.
    m_mFilters.clear();
    m_vRebelTargets.clear();
    const LuaRef filters = LuaRef::global(lua.getState(), "filters");
    if (filters.isTable()) {
        for (int i = 1; i <= filters.length(); ++i) {
            const LuaRef entry = filters[i];
            if (!entry.isTable() || !entry[1].isString() || !entry[2].isTable()) continue;
            const LuaRef body = entry[2];
            if (!body[1].isNumber() || !body[2].isTable()) continue;
            MapFilter filter;
            filter.walkerRangeCount = body[1].toInt("filters");
            const LuaRef types = body[2];
            for (int k = 1; k <= types.length(); ++k)
                if (types[k].isString()) filter.types.push_back(types[k].toString("filters"));
            m_mFilters.emplace(entry[1].toString("filters"), std::move(filter));
        }
    }
    const LuaRef targets = LuaRef::global(lua.getState(), "rebelTarget");
    if (targets.isTable())
        for (int i = 1; i <= targets.length(); ++i)
            if (targets[i].isString()) m_vRebelTargets.push_back(targets[i].toString("rebelTarget"));
}

// Terrain transitions.

bool ObjectManager::joinsTransitions(Object* object) {
    const std::string& type = object->getTypeName();
    if (type == "Building_Road" || type == "Building_RoadBlock" || type == "Building_Pipeline") {
        const auto* road = dynamic_cast<const GlobalRoad*>(object->getDescriptor());
        return road && road->transition;
    }
    if (type.find("Building") == std::string::npos) return false;
    const auto* descriptor = dynamic_cast<const GlobalBuilding*>(object->getDescriptor());
    return descriptor && descriptor->transition;
}

void ObjectManager::applyBuildingTransitions(const std::vector<Object*>& objects) {
    if (!m_pTransitions || objects.empty()) return;
    // Each tile is listed once, where it is first met, flagged by map cell.
    const int2 mapSize = m_pMap ? m_pMap->getSize() : int2(0, 0);
    const size_t cells = size_t(std::max(mapSize.x, 0)) * size_t(std::max(mapSize.y, 0));
    std::vector<bool> inFootprints(cells), inAround(cells);
    // By place: the overlays are laid without reading the tiles, which lie far apart.
    std::vector<int2> footprints, around;
    for (const Object* object : objects)
        m_pZoneManager->appendFootprintAndAround(object->getPosition(), object->getSize(), 2, inFootprints, footprints,
                                                 inAround, around);
    m_pTransitions->setBuildingTransitionsAt(footprints);
    m_pTransitions->refreshTransitionsAroundAt(around);
    m_pTransitions->rebuildSprites();
}

// Save form.

const SaveFields<ObjectManager>& ObjectManager::saveFields() {
    using F = SaveFields<ObjectManager>;
    static const F fields(
        "objManager",
        "The objects: the index counter, two switches, the days without a collapse, the migrants and every placed "
        "object.",
        [](F& f) {
            f.number("biggestIndice", &ObjectManager::m_iBiggestIndice, 0, F::kAny,
                     "the largest object index handed out")
                .flag("isGhost", &ObjectManager::m_bIsGhost)
                .flag("isMaintenance", &ObjectManager::m_bIsMaintenance)
                .number("daysWithoutCollapse", &ObjectManager::m_iDaysWithoutCollapse, 0, F::kAny,
                        "the days since a building last fell, or since the city began")
                .part(
                    "migrantManager",
                    "described under `<migrantManager>`; an old save without it keeps the migrants as they are",
                    [](ObjectManager& manager, tinyxml2::XMLElement* e) {
                        manager.m_pMigrants->save(*e->GetDocument(), e);
                    },
                    [](ObjectManager& manager, tinyxml2::XMLElement* e) {
                        if (!e->FirstChildElement("migrantManager")) return;
                        // The waiting migrants are the scene's: a large city's thousands of
                        // records go with its arena instead of one by one.
                        try {
                            const SceneArena::Scope inArena(manager.m_pArena);
                            manager.m_pMigrants->load(*e->GetDocument(), e);
                        } catch (...) {
                            rethrowFromHeap();
                        }
                    })
                // No index is handed out twice in a scene, so none is free for reuse: the counter
                // already lies beyond every index given, the unsaved ghosts' included.
                .child(
                    "deletedIndex", [](F&) {}, "always empty; what an old save lists in it is not read")
                .part(
                    "objects",
                    "one `<obj>` per placed object in the order they update, described under `<obj>`; "
                    "one of an unknown type, off the map or on a place a shown building saved before it holds "
                    "is left out and counted",
                    [](ObjectManager& manager, tinyxml2::XMLElement* e) {
                        savefields::ElementStream xObjects(e, "objects");
                        // Registry order, so that a loaded city updates its objects in the order it did.
                        const std::vector<Object*>& registry = manager.m_vRegistry;
                        for (size_t i = 0; i < registry.size(); ++i) {
                            // Each object's records are asked for a few objects before it is
                            // written, as the day pass does.
                            prefetchAhead(registry, i, [](size_t) { return true; });
                            Object* object = registry[i];
                            // Ghosts never reached the map; what is queued for deletion is already gone.
                            if (object->getPlacementState() != PlacementState::Placed ||
                                manager.m_sQueued.count(object))
                                continue;
                            savefields::SaveOut obj = xObjects.write("obj");
                            object->write(obj);
                        }
                    },
                    [](ObjectManager& manager, tinyxml2::XMLElement* e) {
                        manager.loadSavedObjects(savefields::child(e, "objects"));
                    });
        });
    return fields;
}

bool ObjectManager::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* xManager = document.NewElement("objManager");
    parent->InsertEndChild(xManager);
    saveFields().save(*this, xManager);
    return true;
}

bool ObjectManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* xManager = parent ? parent->FirstChildElement("objManager") : nullptr;
    // A save without objects has nothing to replace the scene's with.
    if (!xManager) return true;
    deleteAllObjects();
    m_iBiggestIndice = 0;
    m_iObjectsLeftOutOnLoad = 0;
    saveFields().load(*this, xManager);
    return true;
}

void ObjectManager::loadSavedObjects(tinyxml2::XMLElement* xObjects) {
    std::vector<int> transitions;
    // A save is the player's file: what cannot be trusted in it is left out or mended, and said so.
    SavedObjectNotes notes;
    // The map's tiles that a shown building loaded so far holds, one flag per tile.
    std::vector<bool> taken;
    // A save read by a SaveReader keeps its objects as text, each batch parsed as it comes.
    // The objects and all they hold are the scene's: they are made in its arena.
    try {
        const SceneArena::Scope inArena(m_pArena);
        SaveReader::forEachItem(xObjects, "obj", [&](tinyxml2::XMLDocument& document, tinyxml2::XMLElement* xObj) {
            if (Object* object = loadSavedObject(document, xObj, notes, taken); !object) ++m_iObjectsLeftOutOnLoad;
            else if (joinsTransitions(object)) transitions.push_back(object->getIndex());
        });
    } catch (...) {
        rethrowFromHeap();
    }
    notes.report();

    // Every object is back before any enters the map, so links between them hold. Each one's
    // tile lists were made after its fields were read, on this same map: entering it keeps them
    // unless the object moved or turned.
    // What they make there (terrain records, transitions, network nodes, zones) is the scene's
    // too: it goes with the arena instead of being freed one record at a time.
    try {
        const SceneArena::Scope inArena(m_pArena);
        {
            const Object::KeepBuiltTileLists keep;
            for (Object* object : snapshot())
                if (!isGone(object)) object->onAddedToMap(true);
        }
        endPass();

        std::vector<Object*> transitionObjects;
        for (int index : transitions)
            if (Object* object = getObjectByIndex(index)) transitionObjects.push_back(object);
        applyBuildingTransitions(transitionObjects);
        m_pNetworks->refreshAll("Building_Road");
        m_pNetworks->refreshAll("Building_Pipeline");
        m_pZoneManager->updateZones();
    } catch (...) {
        rethrowFromHeap();
    }
}

namespace {
// What a saved object's element says before it is made. The game writes these first, in this
// order: each is looked for from the one found before (see savefields::attribute).
struct SavedHead {
    const char* id = nullptr;
    const char* index = nullptr;
    const char* x = nullptr;
    const char* y = nullptr;
    const char* direction = nullptr;
    const char* visible = nullptr;
};
SavedHead savedHead(const tinyxml2::XMLElement* xObj) {
    // The names' kept copies, found once: the lookups compare pointers.
    static const struct {
        const char* index = savefields::interned("index");
        const char* direction = savefields::interned("direction");
        const char* id = savefields::interned("ID");
        const char* visible = savefields::interned("visible");
        const char* x = savefields::interned("x");
        const char* y = savefields::interned("y");
    } kNames;
    const savefields::AttributeCursor cursor(xObj);
    SavedHead head;
    head.index = savefields::attribute(xObj, kNames.index);
    head.direction = savefields::attribute(xObj, kNames.direction);
    head.id = savefields::attribute(xObj, kNames.id);
    head.visible = savefields::attribute(xObj, kNames.visible);
    head.x = savefields::attribute(xObj, kNames.x);
    head.y = savefields::attribute(xObj, kNames.y);
    return head;
}
// Whether the prototype is a building's, asked of its class once in a run of one class: a save
// lists many objects of one type after each other, and the classes live as long as the game.
bool isBuildingClass(const Object& prototype) {
    thread_local const std::type_info* t_class = nullptr;
    thread_local bool t_building = false;
    if (const std::type_info& type = typeid(prototype); &type != t_class) {
        t_class = &type;
        t_building = dynamic_cast<const Building*>(&prototype) != nullptr;
    }
    return t_building;
}
// Saved as hidden under another building (a value that is no flag is refused when it is read).
bool savedHidden(const SavedHead& head) {
    return head.visible && (std::strcmp(head.visible, "0") == 0 || std::strcmp(head.visible, "false") == 0);
}
} // namespace

Object* ObjectManager::loadSavedObject(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* xObj,
                                       SavedObjectNotes& notes, std::vector<bool>& taken) {
    using Kind = SavedObjectNotes::Kind;
    const SavedHead head = savedHead(xObj);
    const char* id = head.id;
    if (!notes.accept(id && *id, Kind::NoType, "", [] { return "a saved object without an ID is left out"; }))
        return nullptr;
    const std::string type = id;
    Object* prototype = m_pLoader->getPrototype(type);
    if (!notes.accept(prototype != nullptr, Kind::UnknownType, type,
                      [&] { return "saved object of the unknown type " + type + " is left out"; }))
        return nullptr;

    int2 tile(0, 0);
    readXmlInt(head.x, tile.x);
    readXmlInt(head.y, tile.y);
    int direction = 0;
    readXmlInt(head.direction, direction);
    int2 size = prototype->getSize();
    if (direction == 1 || direction == 3) std::swap(size.x, size.y);
    if (m_pMap) {
        // The footprint runs from tile - size + (1, 1) to tile.
        const int2 map = m_pMap->getSize();
        const bool inside = tile.x - size.x + 1 >= 0 && tile.y - size.y + 1 >= 0 && tile.x < map.x && tile.y < map.y;
        if (!notes.accept(inside, Kind::OffMap, type, [&] {
                return "saved " + type + " at (" + std::to_string(tile.x) + ", " + std::to_string(tile.y) +
                       ") lies outside the map and is left out";
            }))
            return nullptr;
        // A shown building holds its tiles alone: a second one saved on them (an edited or
        // damaged save) would stand twice and outlive the bulldozer. Roads, pipelines and walkers
        // share tiles by right, and a building hidden under another holds none until it shows.
        if (isBuildingClass(*prototype) && !savedHidden(head)) {
            if (taken.size() != size_t(map.x) * size_t(map.y)) taken.assign(size_t(map.x) * size_t(map.y), false);
            const auto cell = [&](int x, int y) { return taken[size_t(x) + size_t(y) * size_t(map.x)]; };
            bool free = true;
            for (int y = tile.y - size.y + 1; y <= tile.y; ++y)
                for (int x = tile.x - size.x + 1; x <= tile.x; ++x) free = free && !cell(x, y);
            if (!notes.accept(free, Kind::Overlap, type, [&] {
                    return "saved " + type + " at (" + std::to_string(tile.x) + ", " + std::to_string(tile.y) +
                           ") stands on a place another building already holds and is left out";
                }))
                return nullptr;
            for (int y = tile.y - size.y + 1; y <= tile.y; ++y)
                for (int x = tile.x - size.x + 1; x <= tile.x; ++x) cell(x, y) = true;
        }
    }

    // An index that is not a number or is already taken gets a fresh one, as every new object
    // does: the object is kept, only what pointed at that index by mistake loses it.
    int index = -1;
    if (head.index) {
        const bool valid = readXmlInt(head.index, index) && index >= 0;
        if (!notes.accept(valid, Kind::BadIndex, type,
                          [&] { return "saved " + type + " with the index " + head.index + " gets a fresh index"; }))
            index = -1;
        else if (!notes.accept(!m_umObjects.count(index), Kind::TakenIndex, type, [&] {
                     return "saved " + type + " with the index " + std::to_string(index) +
                            ", already taken, gets a fresh index";
                 }))
            index = -1;
    }

    // Its tile lists wait for the saved direction and size: they are made once, below.
    Object* object = registerCopyOf(*prototype, index, type, tile, prototype->getSize());
    if (!object) return nullptr;
    const int registered = object->getIndex();
    // The saved direction turns the prototype's footprint, whatever the view rotation is.
    object->setDirectionRaw(0);
    object->setSize(prototype->getSize());
    {
        // The field lists of the object's classes read its element one after the other.
        const savefields::AttributeCursor cursor(xObj);
        object->load(document, xObj);
    }
    object->setIndex(registered);
    object->updateTileLists();
    return object;
}
