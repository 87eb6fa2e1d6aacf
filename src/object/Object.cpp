/*
 * Holds what buildings, walkers and other map objects have in common: sprites and optional
 * components, saving, cloning, facing, drawing order and the tiles around them. A prototype is
 * filled by loadDescriptor and the image map functions, and cloning then copies what an object
 * owns and shares the tables of its type. Setters change a field and report it through
 * viewChanged; the sprites follow when placeInView or updateScreenPosition next runs. The tile
 * lists are renewed only by updateTileLists, and the zone tests read them.
 */
#include "object/Object.h"

#include "inventory/Inventory.h"
#include "inventory/InventorySystem.h"
#include "inventory/Slot.h"
#include "object/ComponentAnimation.h"
#include "object/ComponentPartialAnimation.h"
#include "object/DescriptorReaders.h"
#include "object/GlobalBuilding.h"
#include "object/Path.h"
#include "object/RectangularComponent.h"
#include "object/SubSpriteComponent.h"
#include "scene/FrontEnd.h"
#include "scene/Map.h"
#include "scene/Tile.h"
#include "script/LuaManager.h"
#include "util/SceneArena.h"
#include "util/Checks.h"
#include "util/Coordinates.h"
#include "visual/Sprite.h"
#include "visual/SubSprite.h"
#include "world/ObjectManager.h"
#include "world/ZoneManager.h"
#include "util/SaveFields.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <mutex>
#include <string_view>
#include <unordered_map>
#include <unordered_set>

using namespace tinyxml2;

namespace {
// A step along x goes 64 right and a step along y 64 left, and both lower the screen y by 32: tile
// (10, 4) lands at (384, -448). The view's rotation is not in it; that is applied when the sprite
// is placed.
float2 anchorScreenPosition(int2 tile) { return {float((tile.x - tile.y) * 64), float(-(tile.x + tile.y) * 32)}; }

// What every object of a type holds alike: the name, the direction offsets, the fragment shifts.
// Each distinct value is kept once for the run, outside any scene's arena, and never freed: a
// type has a handful of them and they outlive every scene. A clone passes its prototype's own
// table, which is found at once.
struct DirectionTable {
    // The same eight offsets as `fixed`, kept as a vector because constructors take one. Its
    // address is what lets a clone's table be recognised without comparing values.
    std::vector<float2> list;
    std::array<float2, 8> fixed{};
};

// One lock for the three shared tables below. It is made on the heap and not deleted, so it still
// exists for objects used while the program shuts down.
std::mutex& tablesLock() {
    static std::mutex* lock = new std::mutex;
    return *lock;
}

// Answers the one kept copy of the name. The last answer of each thread is tried first, so a run
// of objects of one type takes no lock. Elements of an unordered_set keep their address when it
// grows, which is why the pointer may be held.
const std::string& sharedTypeName(const std::string& name) {
    thread_local const std::string* t_last = nullptr;
    if (t_last && (t_last == &name || *t_last == name)) return *t_last;
    const SceneArena::Outside kept;
    const std::lock_guard lock(tablesLock());
    static auto* names = new std::unordered_set<std::string>;
    t_last = &*names->insert(name).first;
    return *t_last;
}

const DirectionTable& sharedDirectionTable(const std::vector<float2>& offsets) {
    thread_local const DirectionTable* t_last = nullptr;
    if (t_last && &t_last->list == &offsets) return *t_last;
    // Eight offsets, one per direction; those not given are none.
    std::array<float2, 8> fixed{};
    // At most eight offsets are taken. A list of three and the same list filled up to eight end in
    // the same table.
    std::copy_n(offsets.begin(), std::min<size_t>(offsets.size(), 8), fixed.begin());
    const auto same = [&](const DirectionTable& table) {
        // Compared by bytes, so 0 and -0 count as different; that costs a second table and nothing
        // else.
        return std::memcmp(table.fixed.data(), fixed.data(), sizeof(fixed)) == 0;
    };
    if (t_last && same(*t_last)) return *t_last;
    const SceneArena::Outside kept;
    const std::lock_guard lock(tablesLock());
    // A deque, because adding at its end leaves the earlier tables where they are, and objects
    // hold on to them.
    static auto* tables = new std::deque<DirectionTable>;
    const auto found = std::find_if(tables->begin(), tables->end(), same);
    if (found != tables->end()) return *(t_last = &*found);
    DirectionTable& table = tables->emplace_back();
    table.list.assign(fixed.begin(), fixed.end());
    table.fixed = fixed;
    return *(t_last = &table);
}

const FragmentOffsets* sharedFragmentOffsets(const FragmentOffsets& offsets) {
    const SceneArena::Outside kept;
    const std::lock_guard lock(tablesLock());
    // Starts with one default table, the one noFragmentOffsets finds. The search is linear and the
    // deque keeps the addresses it has handed out.
    static auto* tables = new std::deque<FragmentOffsets>(1);
    for (const FragmentOffsets& table : *tables)
        if (std::memcmp(&table, &offsets, sizeof(FragmentOffsets)) == 0) return &table;
    return &tables->emplace_back(offsets);
}
const FragmentOffsets* noFragmentOffsets() {
    // Looked up once and then remembered, so that constructing an object does not search under the
    // lock for it.
    static const FragmentOffsets* none = sharedFragmentOffsets(FragmentOffsets{});
    return none;
}
} // namespace

Object::Object(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType)
    : m_aDirectionOffsets(sharedDirectionTable(directionOffsets).fixed), m_sTypeName(sharedTypeName(typeName)),
      m_pFragmentOffsets(noFragmentOffsets()), m_vDirectionOffsets(sharedDirectionTable(directionOffsets).list),
      m_iMiniMapType(miniMapType) {
    const std::string_view type = typeName;
    // These two types get a fixed high depth in updateDepth instead of one worked out from their
    // tile.
    m_bDrawnOnTop = type == "Unit_CaravanImport" || type == "Unit_CaravanExport";
    m_pSprite = new Sprite();
    m_pSprite->m_vPosition = m_vScreenPosition;
    writeImageToSprite(m_pSprite, m_image);
    // The text before the first underscore chooses the kind: "Building_Townhall" gives "Building".
    // A name without an underscore is taken whole, so "Unit" alone is also a walker.
    const std::string_view prefix = type.substr(0, type.find('_'));
    // Each kind's first state is numbered once, when the first object of that kind is made.
    if (prefix == "Building") {
        m_iKind = ObjectKind::KindBuilding;
        m_iPlacementState = PlacementState::Ghost;
        m_sState = "Disabled";
        static const std::uint16_t kDisabled = stateIdOf(m_sState);
        m_iStateId = kDisabled;
    } else if (prefix == "Unit") {
        m_iKind = ObjectKind::KindUnit;
        m_iPlacementState = PlacementState::Placed;
        m_sState = "Walking";
        static const std::uint16_t kWalking = stateIdOf(m_sState);
        m_iStateId = kWalking;
    } else {
        m_iKind = ObjectKind::KindOther;
        m_iPlacementState = PlacementState::Placed;
        m_sState = "None";
        static const std::uint16_t kNone = stateIdOf(m_sState);
        m_iStateId = kNone;
    }
}

// Numbers a state by the order in which states are first met, so the same state may have another
// number in another run. That is why the text is what gets saved and load asks for the number
// again.
std::uint16_t Object::stateIdOf(const std::string& state) {
    static std::unordered_map<std::string, std::uint16_t> ids;
    if (const auto found = ids.find(state); found != ids.end()) return found->second;
    // Saves may hold any text: past the last number a state is left unnumbered.
    if (ids.size() >= kUnnumberedState) return kUnnumberedState;
    // The table outlives the scenes, so its entry must not be allocated in a scene's arena.
    const SceneArena::Outside kept;
    return ids.emplace(state, std::uint16_t(ids.size())).first->second;
}

Object::~Object() {
    delete m_pSprite;
    delete m_pOverlaySprite;
    delete m_pAnimation;
    delete m_pPartialAnimation;
    delete m_pSubSprites;
    delete m_pRectangular;
    // The slots of a global stock are also listed in the global inventory. They are taken out of
    // it while the stock still exists, before the system holding it is deleted below. The
    // descriptor is shared with the prototype and is not deleted here.
    if (m_pInventorySystem && m_pInventorySystem->isGlobal() && g_objectManager &&
        g_objectManager->getGlobalInventory())
        g_objectManager->getGlobalInventory()->removeSlotsOf(m_pInventorySystem->getStock());
    delete m_pInventorySystem;
}

void Object::writeImageToSprite(Sprite* sprite, const AtlasInfo& image) const {
    image.getCell(sprite->m_vCell);
    sprite->m_vSize = float2(image.m_fW, image.m_fH);
}

// Takes ownership of the system and deletes the one held before; null just drops it. Handing in
// the one already held must do nothing, or the object would keep a deleted pointer.
void Object::setInventorySystem(InventorySystem* system) {
    if (system == m_pInventorySystem) return;
    delete m_pInventorySystem;
    m_pInventorySystem = system;
}

// Takes ownership as setInventorySystem does. The object manager is told directly, so the change
// is noted even for an object that viewChanged would pass over.
void Object::setAnimationComponent(ComponentAnimation* component) {
    if (component == m_pAnimation) return;
    delete m_pAnimation;
    m_pAnimation = component;
    if (g_objectManager) g_objectManager->noteViewChanged(this);
}

const SaveFields<Object>& Object::saveFields() {
    using F = SaveFields<Object>;
    // The parts' names' kept copies: every object looks for them.
    static const char* const kInventorySystemName = savefields::interned("inventorySystem");
    // The names are interned once and kept in statics, which the captureless read functions below
    // can use.
    static const char* const kPathName = savefields::interned("path");
    static const char* const kComponentAnimName = savefields::interned("componentAnim");
    // The object manager makes the object from its ID and tile before the object reads the
    // rest.
    static const F fields(
        "obj",
        "Every object: buildings, roads and walkers. The attributes of the kinds below follow these on the same "
        "element.",
        [](F& f) {
            f.computed<int>(
                 "index", [](Object& o) { return o.m_iIndex; }, {}, 0, F::kAny,
                 "read by the object manager: one missing, malformed or taken gets a fresh index")
                .number("direction", &Object::m_iDirection, 0, 7, "0..3 for a building")
                .computed<int>(
                    "objType", [](Object& o) { return o.m_iKind; }, {}, 0, 2,
                    "0 building, 1 walker, 2 other; not read: the kind follows from the ID")
                .computed<std::string>(
                    "ID", [](Object& o) -> const std::string& { return o.m_sTypeName; }, {}, 0, 0,
                    "the type name; read by the object manager, which leaves out an unknown one")
                .text("state", &Object::m_sState)
                .flag("visible", &Object::m_bVisible)
                .computed<int>(
                    "x", [](Object& o) { return o.m_iTile.x; }, {}, 0, F::kAny,
                    "read by the object manager: an object outside the map is left out")
                .computed<int>(
                    "y", [](Object& o) { return o.m_iTile.y; }, {}, 0, F::kAny, "as x")
                .child("levelAndVar",
                       [](F& c) {
                           c.number(
                                "x", [](Object& o) -> int& { return o.m_iLevelAndVar.x; }, 0, F::kAny, "level")
                               .number(
                                   "y", [](Object& o) -> int& { return o.m_iLevelAndVar.y; }, 0, F::kAny, "variant");
                       })
                .part(
                    "inventorySystem", "see `<inventorySystem>`; for an object with a stock",
                    [](Object& o, savefields::SaveOut& out) {
                        if (o.m_pInventorySystem) o.m_pInventorySystem->write(out);
                    },
                    [](Object& o, XMLElement* e) {
                        // Without the element the object keeps the inventory it was cloned with.
                        if (!savefields::findChild(e, kInventorySystemName)) return;
                        if (!o.m_pInventorySystem) o.m_pInventorySystem = new InventorySystem();
                        // The inventory system is given the object's own element, whereas the path
                        // and the animation below are given their child element.
                        o.m_pInventorySystem->load(*e->GetDocument(), e);
                    })
                .part(
                    "path", "see `<path>`; for a walker on its way",
                    [](Object& o, savefields::SaveOut& out) {
                        if (o.m_pPath) o.m_pPath->write(out);
                    },
                    [](Object& o, XMLElement* e) {
                        XMLElement* xPath = savefields::findChild(e, kPathName);
                        if (!xPath) return;
                        // Only an empty path to be filled by the load on the next line; a path
                        // already there is loaded into.
                        if (!o.m_pPath) o.m_pPath = std::make_shared<Path>(std::vector<int2>(), 5, false, -1);
                        o.m_pPath->load(*e->GetDocument(), xPath);
                    })
                .part(
                    "componentAnim", "see `<componentAnim>`; for an animated object",
                    [](Object& o, savefields::SaveOut& out) {
                        if (o.m_pAnimation) o.m_pAnimation->write(out);
                    },
                    [](Object& o, XMLElement* e) {
                        // The animation comes from the type, so it is not made here: an object
                        // without the component passes over a saved one.
                        if (XMLElement* xAnim = savefields::findChild(e, kComponentAnimName); xAnim && o.m_pAnimation)
                            o.m_pAnimation->load(*e->GetDocument(), xAnim);
                    });
        });
    return fields;
}

// Goes through the virtual write, so a derived class adds its fields to the same element after the
// base's.
bool Object::save(XMLDocument&, XMLElement* element) {
    savefields::SaveOut out(element);
    write(out);
    return true;
}

void Object::write(savefields::SaveOut& out) { saveFields().save(*this, out); }

bool Object::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    // The number is not saved and has to follow the state text just read.
    m_iStateId = stateIdOf(m_sState);
    // The field itself accepts 0 to 7, since walkers also face diagonally. Whatever is no walker
    // has four directions only.
    if (m_iKind != ObjectKind::KindUnit && m_iDirection > 3)
        savefields::refuse(element, "direction " + std::to_string(m_iDirection) + " is not a building's");
    // The size is not saved. The object arrives with the unturned footprint of its type, so a 2 x
    // 3 one facing 1 or 3 becomes 3 x 2 here. Loading twice into the same object would turn it
    // back.
    if (m_iDirection == 1 || m_iDirection == 3) std::swap(m_iSize.x, m_iSize.y);
    if (const std::map<int, int>& counts = getVariantCounts(); !m_pAnimation && !counts.empty()) {
        const auto count = counts.find(m_iLevelAndVar.x);
        // The count is one past the highest variant: with 3 for the level, variants 0 to 2 pass
        // and 3 is refused. Animated objects and types without counts are not checked.
        if (count == counts.end() || m_iLevelAndVar.y >= count->second)
            savefields::refuse(element, m_sTypeName + " has no image for level " + std::to_string(m_iLevelAndVar.x) +
                                            " and variant " + std::to_string(m_iLevelAndVar.y));
    }
    // Last, because it chooses the image by the direction, level and variant read above.
    updateImage();
    viewChanged();
    return true;
}

void Object::setFragmentOffsets(const FragmentOffsets& offsets) {
    // The object is pointed to another table; the old one is left unchanged, as clones and other
    // objects may be using it.
    m_pFragmentOffsets = sharedFragmentOffsets(offsets);
    viewChanged();
}

Object* Object::clone(Object* into) {
    // Object is abstract: every concrete class allocates its own clone and passes it here.
    if (into) cloneInto(into);
    return into;
}

// Copies what each object deletes for itself, such as overlay, inventory and components, and
// shares the descriptor, fragment offsets, variant counts and image map. Tile, direction and state
// are not copied: the clone keeps what its constructor gave it.
void Object::cloneInto(Object* into) {
    into->m_iKind = m_iKind;
    into->m_iFragmentSize = m_iFragmentSize;
    into->m_pFragmentOffsets = m_pFragmentOffsets;
    into->m_iSize = m_iSize;
    into->viewChanged();
    delete into->m_pOverlaySprite;
    into->m_pOverlaySprite = m_pOverlaySprite ? m_pOverlaySprite->clone() : nullptr;
    into->m_pDescriptor = m_pDescriptor;
    if (m_pInventorySystem) into->setInventorySystem(m_pInventorySystem->clone());
    if (m_pAnimation) {
        auto* animation = new ComponentAnimation(m_pAnimation->getVarianceMax());
        // The frame table is shared with the prototype's animation; only the component is new.
        animation->shareTable(*m_pAnimation);
        into->setAnimationComponent(animation);
    } else {
        into->m_pVariantCounts = m_pVariantCounts;
        into->m_pImageMap = m_pImageMap;
        // The clone starts at level 0. The shared image map and counts must be set before this,
        // because the image is looked up in them.
        if (g_objectManager) {
            g_objectManager->applyLevelVariant(into, 0, false);
        } else {
            const std::map<int, int>& counts = getVariantCounts();
            const auto count = counts.find(0);
            // With a count of 3 the variant is 0, 1 or 2. With no count for level 0 it is 0, which
            // also keeps the remainder from dividing by zero.
            const int n = count == counts.end() ? 0 : count->second;
            into->m_iLevelAndVar = int2(0, n > 0 ? std::rand() % n : 0);
            into->updateImage();
        }
    }
    if (m_pPartialAnimation) {
        into->createPartialAnimationComponent();
        into->m_pPartialAnimation->setParts(m_pPartialAnimation->copyFrom(into));
    }
    if (m_pSubSprites) {
        into->createSubSpriteComponent(m_pSubSprites->getCatalog());
        into->m_pSubSprites->setSubSprites(m_pSubSprites->copyFrom(), into->m_sTypeName);
    }
    if (m_pRectangular) {
        into->createRectangularComponent();
        into->m_pRectangular->setPieces(m_pRectangular->copyFrom());
    }
}

// A derived class passes in a descriptor of its own class and this fills the common part; a plain
// one is made only when none is given. Without scripts it is returned with its defaults.
GlobalObject* Object::loadDescriptor(GlobalObject* into) {
    if (!into) into = new GlobalObject();
    if (!g_luaManager) return into;
    LuaManager& lua = *g_luaManager;
    const LuaRef inventory = lua.getObjConstants(m_sTypeName, "inventory");
    if (!inventory.isNil()) setInventorySystem(inventorySystemFromLua(inventory));
    getObjConstantInt2(lua, m_sTypeName, "size", into->size);
    // A footprint must cover at least one tile.
    const bool validSize = into->size.x >= 1 && into->size.y >= 1;
    SOFT_CHECK(validSize, ("BUG WITH size of " + m_sTypeName + ": the footprint is at least 1 x 1").c_str());
    // Each side is raised on its own: 0 x 3 becomes 1 x 3. Later code subtracts the size from the
    // tile and counts on at least one tile.
    if (!validSize) into->size = int2(std::max(1, into->size.x), std::max(1, into->size.y));
    // The prototype's own size, which cloneInto passes to every clone.
    m_iSize = into->size;
    viewChanged();
    getObjConstantBool(lua, m_sTypeName, "affectedByFilter", into->affectedByFilter);
    return into;
}

// Moves the object to a tile. With keepScreenPosition it goes on being drawn where it was, apart
// from the tile's anchor. The tile lists still describe the old tile until updateTileLists runs.
void Object::setPosition(int2 tile, const bool& keepScreenPosition) {
    m_iTile = tile;
    if (!keepScreenPosition) m_vScreenPosition = anchorScreenPosition(tile);
    viewChanged();
}

void Object::setState(std::string state, std::string animationState) {
    m_sState = std::move(state);
    m_iStateId = stateIdOf(m_sState);
    // An empty animation state leaves the running animation as it is, so the logical state can
    // change alone.
    if (!animationState.empty() && m_pAnimation) m_pAnimation->setState(animationState);
}

int Object::getRotatedDirection() const { return rotateDirection(m_iDirection); }

// Replaces the component with an empty one. The old one is deleted, so pointers to it must not be
// kept across this call.
void Object::createPartialAnimationComponent() {
    delete m_pPartialAnimation;
    m_pPartialAnimation = new ComponentPartialAnimation();
}

void Object::createSubSpriteComponent(SubSpriteCatalog* catalog) {
    delete m_pSubSprites;
    m_pSubSprites = new SubSpriteComponent(catalog);
}

void Object::createRectangularComponent() {
    delete m_pRectangular;
    m_pRectangular = new RectangularComponent();
}

void Object::setSubSprites(const SubSpriteMap& subSprites) {
    if (m_pSubSprites) m_pSubSprites->setSubSprites(subSprites, m_sTypeName);
    viewChanged();
}

void Object::addSubSprite(bool visible, std::string name, std::string prefix, std::string code) {
    if (m_pSubSprites) m_pSubSprites->setImagesByName(visible, name, prefix, code, m_sTypeName);
    viewChanged();
}

void Object::setSubSpriteVisible(const std::string& name, bool visible) {
    if (m_pSubSprites) m_pSubSprites->setVisible(name, visible);
    viewChanged();
}

// Display, turning and facing.

void Object::setDirection(int direction) {
    if (direction == m_iDirection) return;
    int2 size = m_iSize;
    // An odd number of quarter turns swaps the sides: 2 x 3 facing 0 becomes 3 x 2 facing 1 and
    // stays 2 x 3 facing 2. The remainder can be -1, hence the test against 0.
    if ((m_iDirection - direction) % 2 != 0) std::swap(size.x, size.y);
    // The footprint must not reach below the map's first row or column.
    if (m_iTile.x - size.x < 0 || m_iTile.y - size.y < 0) return;
    m_iSize = size;
    m_iDirection = direction;
    viewChanged();
    updateImage();
}

void Object::setPlacementState(int state) {
    m_iPlacementState = state;
    viewChanged();
    // The frame update of a ghost follows the cursor again.
    if (state == PlacementState::Ghost && g_objectManager) g_objectManager->wakeFrameUpdate(this);
}

// Chooses the direction from the signs of the two differences only: 0 to 3 are -y, +x, +y and -x,
// and 4 to 7 the diagonals between them. A tile 5 further in x and 1 lower in y gives 4. It
// answers false for the object's own tile and leaves the direction. Unlike setDirection it does
// not turn the footprint.
bool Object::faceTowards(int2 tile) {
    const int dx = tile.x - m_iTile.x, dy = tile.y - m_iTile.y;
    if (dx == 0 && dy == 0) return false;
    if (dx > 0) m_iDirection = dy < 0 ? 4 : dy == 0 ? 1 : 5;
    else if (dx < 0) m_iDirection = dy < 0 ? 7 : dy == 0 ? 3 : 6;
    else m_iDirection = dy < 0 ? 0 : 2;
    viewChanged();
    return true;
}

void Object::updateImage() {
    // Called after the fields it reads change: the direction, level or variant.
    viewChanged();
    // An animated object gets its frames from the component, so the map is not asked.
    if (m_pAnimation || !m_pImageMap) return;
    const auto found = m_pImageMap->find({m_iLevelAndVar.x, m_iLevelAndVar.y});
    if (found == m_pImageMap->end()) return; // no image for it: the previous one stays
    const int d = getRotatedDirection();
    // A diagonal direction or an empty place in the map also leaves the previous image.
    if (d < 0 || d > 3 || !found->second[size_t(d)]) return;
    m_image = *found->second[size_t(d)];
}

// The tile from which the rectangular pieces, the main sprite and the depth are measured. The town
// hall has its own shift for each pair of direction and view; other buildings with a blocker rule
// lose the shift along their fragment again.
int2 Object::getRectangularAnchor() const {
    if (m_sTypeName == "Building_Townhall" && m_iDirection >= 0 && m_iDirection < 4)
        return m_iTile - (*m_pFragmentOffsets)[size_t(m_iDirection)][size_t(g_viewRotation)];
    // Only a type with a blocker rule has its tile moved by the fragment while it follows the
    // cursor (followTile); any other stands on its own tile whichever way it was built.
    const GlobalBuilding* building = dynamic_cast<const GlobalBuilding*>(m_pDescriptor);
    if (!building || building->blockerKind == 0) return m_iTile;
    // In view 0 followTile adds the fragment's width for direction 2 and its height for direction
    // 3, and the same amounts are taken off here. With a width of 3, tile x 12 is measured from 9.
    // The two methods must change together.
    if (m_iDirection == 2) return m_iTile - int2(m_iFragmentSize.x, 0);
    if (m_iDirection == 3) return m_iTile - int2(0, m_iFragmentSize.y);
    return m_iTile;
}

// Without rectangular pieces the place follows the stored screen position, so an object set off
// its tile's anchor is drawn there. With pieces it follows the anchor tile and the size of one
// fragment instead of the whole footprint.
float2 Object::mainSpriteOrigin() const {
    if (!m_pRectangular) return rotateScreenPoint(m_vScreenPosition) - footprintScreenOffset(m_iSize);
    return tileToScreen(getRectangularAnchor()) - footprintScreenOffset(m_iFragmentSize);
}

void Object::placeMainSprite(float dt) {
    m_pSprite->m_vPosition = mainSpriteOrigin();
    m_pSprite->m_fShaderValue = m_fShaderValue;
    m_pSprite->m_fState = m_fShaderState;
    updateAnimationFrame(dt);
}

// Adds the direction offset to the position already in the sprite, so it must run once after each
// placeMainSprite; a second run would add the offset again.
void Object::finishMainSprite() {
    const int d = getRotatedDirection();
    if (d >= 0 && d < 8) m_pSprite->m_vPosition = m_pSprite->m_vPosition + m_aDirectionOffsets[size_t(d)];
    writeImageToSprite(m_pSprite, m_image);
}

void Object::updateScreenPosition(float dt) {
    placeMainSprite(dt);
    // The parts are placed from the main sprite before its direction offset.
    if (m_pPartialAnimation) m_pPartialAnimation->updatePositions(dt, this);
    finishMainSprite();
}

// The screen rectangle the main sprite covers when placed at `origin`, with the same direction
// offset finishMainSprite adds. The sizes are taken without sign: from x 100, a width of -64 gives
// 100 to 164.
Object::CullBounds Object::cullBoundsAt(float2 origin) const {
    const int d = getRotatedDirection();
    if (d >= 0 && d < 8) origin = origin + m_aDirectionOffsets[size_t(d)];
    return {origin.x, origin.x + std::fabs(m_image.m_fW), origin.y, origin.y + std::fabs(m_image.m_fH)};
}

void Object::viewChanged() const {
    // A walker is placed every frame: nothing is kept of it.
    if (!placedEveryFrame() && g_objectManager) g_objectManager->noteViewChanged(this);
}

// Places the object if it meets the view and answers whether it does. Parts are placed only in
// view and when shown, between the two steps of the main sprite, because they are measured from it
// before its offset.
bool Object::placeInView(float dt, float2 viewMin, float2 viewMax, bool partsShown) {
    const auto meetsView = [&](float2 position) { return isShown() && cullBoundsAt(position).meets(viewMin, viewMax); };
    // Without a whole-sprite animation the main sprite's place is known before it is written:
    // out of view it is left as it is.
    if (!m_pAnimation && !meetsView(mainSpriteOrigin())) return false;
    // An animated object comes here even when out of view, so its animation still receives the
    // elapsed time.
    placeMainSprite(dt);
    // Where finishMainSprite will put the main sprite, to decide before the parts are placed.
    const bool inView = meetsView(m_pSprite->m_vPosition);
    if (m_pPartialAnimation && inView && partsShown) m_pPartialAnimation->placeParts(this);
    finishMainSprite();
    return inView;
}

void Object::updateAnimationFrame(float dt) {
    if (m_pAnimation) m_pAnimation->selectFrame(dt, getRotatedDirection(), this);
}

Sprite* Object::updateOverlaySprite(std::string filterKey) {
    if (!m_pOverlaySprite) return nullptr;
    if (!m_pRectangular)
        m_pOverlaySprite->m_vPosition = rotateScreenPoint(m_vScreenPosition) - footprintScreenOffset(m_iSize);
    else m_pOverlaySprite->m_vPosition = tileToScreen(getRectangularAnchor()) - footprintScreenOffset(m_iFragmentSize);
    // The key {-1, 0} holds the overlay's image. Without a map `found` is an empty iterator, which
    // the test below does not touch because it checks the map first.
    const auto found = m_pImageMap ? m_pImageMap->find({-1, 0}) : ImageMap::iterator();
    const int d = getRotatedDirection();
    if (m_pImageMap && found != m_pImageMap->end() && d >= 0 && d < 4 && found->second[size_t(d)])
        writeImageToSprite(m_pOverlaySprite, *found->second[size_t(d)]);
    // The kind of object decides what the filter shows: a poor house with a gauge at 45 answers
    // mode 3 and value 0.45.
    const auto [mode, value] = getIndicatorValue(filterKey);
    m_pOverlaySprite->m_fState = mode;
    m_pOverlaySprite->m_fShaderValue = value;
    return m_pOverlaySprite;
}

// Works out the drawing order: a greater depth lies further in front. The middle of the footprint
// is projected on the view's direction, so turning the view changes the order. Tile (10, 8) with
// size 2 x 2 has its middle at (9, 7), and a view vector (a, b) makes 9a + 7b.
void Object::updateDepth() {
    const int2 v = directionToVector(g_viewRotation);
    if (m_pRectangular) {
        const int2 a = getRectangularAnchor();
        m_fDepth = (float(a.x) - float(m_iFragmentSize.x) * 0.5f) * float(v.x) +
                   (float(a.y) - float(m_iFragmentSize.y) * 0.5f) * float(v.y);
    } else {
        m_fDepth = (float(m_iTile.x) - float(m_iSize.x) * 0.5f) * float(v.x) +
                   (float(m_iTile.y) - float(m_iSize.y) * 0.5f) * float(v.y);
        if (m_bDrawnOnTop) {
            m_fDepth = 999999.f;
        } else if (m_pAnimation) {
            const int d = getRotatedDirection();
            // An animated object is moved half a tile back or forward by the direction it is seen
            // in, which settles its order against neighbours of equal depth. Diagonal directions
            // are left alone.
            if (d == 0 || d == 3) m_fDepth -= 0.5f;
            else if (d == 1 || d == 2) m_fDepth += 0.5f;
        }
    }
    m_pSprite->m_fDepth = m_fDepth;
    if (m_pOverlaySprite) m_pOverlaySprite->m_fDepth = m_fDepth;
    // The components are given the object, so its own depth has to be settled first.
    if (m_pRectangular) m_pRectangular->updateDepths(this);
    if (m_pSubSprites) m_pSubSprites->updateDepths(this);
}

void Object::updateGhostSprites() {
    // Above the 999999 of the objects drawn on top, so a ghost lies in front of those too.
    m_fDepth = 100000000.f;
    m_pSprite->m_fDepth = m_fDepth;
    if (m_pSubSprites) m_pSubSprites->updateDepths(this);
    if (m_pRectangular) m_pRectangular->updateDepths(this);
    if (m_pPartialAnimation) m_pPartialAnimation->update(this);
}

// Makes a new list at each call. A caller that already has a list can use the append form and
// spare the allocation; the same holds for the two methods below.
std::shared_ptr<std::vector<Sprite*>> Object::getSubSprites() {
    auto sprites = std::make_shared<std::vector<Sprite*>>();
    appendSubSprites(*sprites);
    return sprites;
}

std::shared_ptr<std::vector<Sprite*>> Object::getPartialAnimationSprites() {
    auto sprites = std::make_shared<std::vector<Sprite*>>();
    appendPartialAnimationSprites(*sprites);
    return sprites;
}

std::shared_ptr<std::vector<Sprite*>> Object::getRectangularSprites(bool useOverlay, Sprite* overlay) {
    auto sprites = std::make_shared<std::vector<Sprite*>>();
    appendRectangularSprites(useOverlay, overlay, *sprites);
    return sprites;
}

void Object::appendSubSprites(std::vector<Sprite*>& list) {
    if (!m_pSubSprites) return;
    // A position rather than an iterator, because appending may move the list's storage. Only the
    // sprites from here on are sorted; what the caller had before stays in place.
    const auto first = long(list.size());
    m_pSubSprites->appendSprites(this, list);
    if (list.size() - size_t(first) < 2) return;
    // A stable insertion sort: an object has a handful of sub-sprites, and it needs no buffer.
    const auto before = [](const Sprite* a, const Sprite* b) {
        if (a->m_fDepth != b->m_fDepth) return a->m_fDepth < b->m_fDepth;
        // At equal depth the one with the greater y comes first. Sprites of depth and y (5, 10),
        // (3, 20) and (3, 40) end as (3, 40), (3, 20), (5, 10).
        return a->m_vPosition.y > b->m_vPosition.y;
    };
    for (auto i = list.begin() + first + 1; i < list.end(); ++i)
        for (auto j = i; j > list.begin() + first && before(*j, *(j - 1)); --j) std::iter_swap(j, j - 1);
}

void Object::appendPartialAnimationSprites(std::vector<Sprite*>& list) {
    if (m_pPartialAnimation) m_pPartialAnimation->appendSprites(this, list);
}

bool Object::appendRectangularSprites(bool useOverlay, Sprite* overlay, std::vector<Sprite*>& list) {
    const size_t before = list.size();
    if (m_pRectangular) m_pRectangular->appendSprites(this, useOverlay, overlay, list);
    // True only when a sprite was added, so a component without anything to show counts like no
    // component.
    return list.size() > before;
}

// The day pass.

void Object::prefetchForDay(int hop) const {
    // Asks for the memory of the day update ahead of time. Hop 0 fetches the object itself, and
    // any later hop the lines rememberDayRecords noted, which can be read from the object only
    // once it has arrived. A prefetch does not fault, so an address gone out of date costs only
    // time.
    const char* self = reinterpret_cast<const char*>(this);
    if (hop == 0) {
        // Every line holding the object's head (up to its components), and those from its
        // inventory system to a house's or a workplace's own last fields.
        const auto lines = [](const void* from, const void* to) {
            // The start is rounded down to a line of 64 bytes: a range from 0x1030 to 0x1090 asks
            // for 0x1000, 0x1040 and 0x1080.
            for (auto line = reinterpret_cast<std::uintptr_t>(from) & ~std::uintptr_t(63);
                 line < reinterpret_cast<std::uintptr_t>(to); line += 64)
                __builtin_prefetch(reinterpret_cast<const void*>(line));
        };
        lines(self, &m_pRectangular);
        lines(&m_pInventorySystem, self + sizeof(Object) + kDayFieldsPast);
        return;
    }
    for (size_t i = 0; i < m_iDayLines; ++i) __builtin_prefetch(m_dayLines[i]);
}

// Notes the cache lines of the records the day reads outside the object. At most kDayLines are
// kept and later ones are dropped, so the order counts: inventory heads and slot tables first,
// then the kind's own records, the single slots last.
void Object::rememberDayRecords() {
    m_bDayRecordsKnown = true;
    m_iDayLines = 0;
    const auto note = [&](const void* from, const void* to) {
        for (auto line = reinterpret_cast<std::uintptr_t>(from) & ~std::uintptr_t(63);
             line < reinterpret_cast<std::uintptr_t>(to) && m_iDayLines < kDayLines; line += 64) {
            // Records of one line (an inventory's slots, made one after another) are met in a row.
            const auto* address = reinterpret_cast<const void*>(line);
            // Compared with the last noted line only, so a line met again later takes a second
            // place.
            if (m_iDayLines == 0 || m_dayLines[m_iDayLines - 1] != address) m_dayLines[m_iDayLines++] = address;
        }
    };
    const auto one = [&](const void* record, size_t size) {
        if (record) note(record, static_cast<const char*>(record) + size);
    };
    // One whose day reads no slot reads no more of its inventories than its stock's head.
    const bool slots = m_pInventorySystem && dayReadsSlots();
    if (m_pInventorySystem) {
        one(m_pInventorySystem, sizeof(InventorySystem));
        one(&m_pInventorySystem->getStock(), sizeof(Inventory));
    }
    if (slots) {
        const std::vector<Slot*>& stock = m_pInventorySystem->getStock().getSlots();
        const Inventory& reserved = m_pInventorySystem->getReserved();
        one(stock.data(), stock.size() * sizeof(Slot*));
        one(&reserved, sizeof(Inventory));
        one(reserved.getSlots().data(), reserved.getSlots().size() * sizeof(Slot*));
    }
    const auto [own, ownEnd] = ownDayRecords();
    if (own && ownEnd > own) note(own, ownEnd);
    // The kind's own records are noted in either case; only the slots are left out.
    if (!slots) return;
    // The slots of an inventory were made together and lie side by side, or far apart once
    // reshaped: each one's line is asked for.
    for (const Inventory* stock : {&m_pInventorySystem->getStock(), &m_pInventorySystem->getReserved()})
        for (const Slot* slot : stock->getSlots()) one(slot, sizeof(Slot));
}

// Fetches the frame update's data in steps, each following a pointer the step before has asked
// for: the object, then its path, then the end of the path's coordinates. The hops are meant to be
// called in rising order, with other objects' hops between them.
void Object::prefetchForFrame(int hop) const {
    switch (hop) {
    case 0: {
        // The head, the path and descriptor pointers, and a kind's first fields after the object.
        const char* self = reinterpret_cast<const char*>(this);
        __builtin_prefetch(self);
        __builtin_prefetch(&m_pPath);
        __builtin_prefetch(&m_pDescriptor);
        __builtin_prefetch(self + sizeof(Object));
        __builtin_prefetch(self + sizeof(Object) + 64);
        break;
    }
    case 1:
        if (m_pPath) __builtin_prefetch(m_pPath.get());
        break;
    default:
        if (m_pPath && !m_pPath->m_vCoords.empty()) __builtin_prefetch(&m_pPath->m_vCoords.back());
        break;
    }
}

// Tile lists and zones.

void Object::updateTileLists() {
    // The lists depend on tile and size alone, so with this setting on, an object that has neither
    // moved nor turned keeps them, along with what was remembered through them.
    if (s_bKeepBuiltTileLists && m_bTileListsMade && m_iTileListsTile == m_iTile && m_iTileListsSize == m_iSize) return;
    m_bTileListsMade = true;
    m_iTileListsTile = m_iTile;
    m_iTileListsSize = m_iSize;
    // What is remembered of the ground beside the object was read through these lists; the
    // other objects' memories hold (walkers make new lists at every step).
    m_groundMemo = {};
    m_influenceMemo = {};
    m_zoneAccessMemo = {};
    // The lists are worked out in scratch lists kept from one object to the next, then laid
    // one after another.
    thread_local std::array<std::vector<int2>, 4> lists;
    {
        // The scratch lists live as long as the thread, so their storage must not come from a
        // scene's arena.
        const SceneArena::Outside kept;
        // List 0 is the footprint, 1 the ring without corners, 2 the ring with them, and 3 that
        // ring beginning at a corner. getBorderTiles and borderTiles rely on these numbers.
        ZoneManager::rectTileCoords(m_iTile, m_iSize, lists[0]);
        ZoneManager::ringTileCoords(m_iTile, m_iSize, false, false, lists[1]);
        ZoneManager::ringTileCoords(m_iTile, m_iSize, true, false, lists[2]);
        ZoneManager::ringTileCoords(m_iTile, m_iSize, true, true, lists[3]);
    }
    m_vListCoords.clear();
    m_vListCoords.reserve(lists[0].size() + lists[1].size() + lists[2].size() + lists[3].size());
    for (size_t i = 0; i < 4; ++i) {
        // Lists of 4, 8, 12 and 12 tiles start at 0, 4, 12 and 24. The fifth entry, set after the
        // loop, is 36, so each list ends where the next begins.
        m_aListStart[i] = m_vListCoords.size();
        m_vListCoords.insert(m_vListCoords.end(), lists[i].begin(), lists[i].end());
    }
    m_aListStart[4] = m_vListCoords.size();
    // Without an object manager or zone manager no map is read, and every tile below is null.
    ZoneManager* zones = g_objectManager ? g_objectManager->getZoneManager() : nullptr;
    m_vListTiles.clear();
    m_vListTiles.reserve(m_vListCoords.size());
    // The map's tiles are looked up in its table, as ObjectManager::getTile does, once per list.
    const Map* map = zones ? g_objectManager->getMap() : nullptr;
    const std::vector<Tile*>* tiles = map ? &map->getTiles() : nullptr;
    const int2 size = map ? map->getSize() : int2(0, 0);
    for (const int2& t : m_vListCoords) {
        const size_t index = size_t(t.x) + size_t(t.y) * size_t(size.x);
        // Both coordinates are checked, not just the index: on a map 100 wide, (100, 2) would give
        // index 300, which is tile (0, 3). Without a map the size is 0, so the test fails before
        // `tiles` is used.
        const bool inside = t.x >= 0 && t.y >= 0 && t.x < size.x && t.y < size.y && index < tiles->size();
        // A tile off the map is kept as null, so that entry i here belongs to coordinate i.
        // Whoever walks the tiles must expect nulls.
        m_vListTiles.push_back(inside ? (*tiles)[index] : nullptr);
    }
}

// Copies one of the four lists for the caller, who may keep it after the object moves. A number
// outside 0 to 3 answers null.
TileList Object::getTileList(int list) const {
    if (list < 0 || list > 3) return nullptr;
    const std::span<Tile* const> tiles = tileList(list);
    return std::make_shared<std::vector<Tile*>>(tiles.begin(), tiles.end());
}

TileList Object::getBorderTiles(bool withCorners, bool cornerFirst) const {
    // A ring cannot begin at a corner it leaves out, so this pair of flags has no list.
    if (!withCorners && cornerFirst) return nullptr;
    return getTileList(!withCorners ? 1 : cornerFirst ? 3 : 2);
}

// The same choice as getBorderTiles without the copy: the span looks into the object's own storage
// and must not be used after updateTileLists has run again.
std::span<Tile* const> Object::borderTiles(bool withCorners, bool cornerFirst) const {
    if (!withCorners && cornerFirst) return {};
    return tileList(!withCorners ? 1 : cornerFirst ? 3 : 2);
}

bool Object::touchesZone() const {
    const ZoneManager* zones = g_objectManager ? g_objectManager->getZoneManager() : nullptr;
    if (!zones) return false;
    // Looks at the ring with its corners, not at the footprint itself.
    return std::ranges::any_of(getTileCoords(2), [&](int2 t) { return zones->isInZone(t); });
}

bool Object::touchesZoneInLine() const {
    const ZoneManager* zones = g_objectManager ? g_objectManager->getZoneManager() : nullptr;
    if (!zones) return false;
    return std::ranges::any_of(getTileCoords(2),
                               [&](int2 t) { return zones->isInZone(t) && zones->isInZone(t * 2 - m_iTile); });
}

void Object::followMouse() {
    // Over a window a click builds nothing, so the ghost is not shown there.
    const bool hidden = g_frontEnd && g_frontEnd->isCursorOverWindow();
    // Reported only when it changes, as this may run for every movement of the cursor.
    if (m_bHiddenUnderWindow != hidden) {
        m_bHiddenUnderWindow = hidden;
        viewChanged();
    }
    // With no tile under the cursor the ghost stays where it last was.
    if (const std::optional<int2> tile = g_frontEnd ? g_frontEnd->getTileUnderCursor() : std::nullopt)
        followTile(*tile);
}

void Object::followTile(int2 tileUnderCursor) {
    const int r = g_viewRotation;
    int2 t = tileUnderCursor + rotatedFootprintOrigin(m_iSize, r);
    const GlobalBuilding* building = dynamic_cast<const GlobalBuilding*>(m_pDescriptor);
    if (m_iFragmentSize != int2(0, 0) && m_sTypeName.find("Building") != std::string::npos && building &&
        building->blockerKind != 0) {
        // The fragment's shift depends on both view and direction, and only two directions in each
        // view have one. In view 0, direction 2 and a width of 3, the tile moves 3 along x;
        // getRectangularAnchor takes it off again for drawing.
        const int d = m_iDirection, fw = m_iFragmentSize.x, fh = m_iFragmentSize.y;
        if (r == 0 && d == 2) t.x += fw;
        else if (r == 0 && d == 3) t.y += fh;
        else if (r == 1 && d == 2) t.x += fw;
        else if (r == 1 && d == 1) t.y -= fh;
        else if (r == 2 && d == 0) t.x -= fw;
        else if (r == 2 && d == 1) t.y -= fh;
        else if (r == 3 && d == 0) t.x -= fw;
        else if (r == 3 && d == 3) t.y += fh;
    }
    const int2 map = getMapSize();
    // The footprint reaches from the tile towards lower coordinates, so the tile must be at least
    // its size. On a map 100 wide, a building 3 wide keeps x between 3 and 98. This comes after
    // the fragment's shift, which could push it over the edge.
    if (t.x < m_iSize.x) t.x = m_iSize.x;
    if (t.y < m_iSize.y) t.y = m_iSize.y;
    if (t.x > map.x - 2) t.x = map.x - 2;
    if (t.y > map.y - 2) t.y = map.y - 2;
    m_vScreenPosition = anchorScreenPosition(t);
    // Worked back from the screen position, which therefore has to be set first.
    m_iTile = screenToTileUnrounded(m_vScreenPosition);
    viewChanged();
}

// The image map, built by the loader.

void Object::registerImage(const std::string& levelText, const std::string& variantText,
                           const std::string& directionName, AtlasInfo* image) {
    // The whole text must be a number: "12" and "-1" are taken, "12a" and an empty text are not.
    const auto parse = [](const std::string& text, int& value) {
        char* end = nullptr;
        const long parsed = std::strtol(text.c_str(), &end, 10);
        if (text.empty() || *end != '\0') return false;
        value = int(parsed);
        return true;
    };
    int level = 0, variant = 0;
    const bool valid = parse(levelText, level) && parse(variantText, variant);
    SOFT_CHECK(valid, ("image of " + m_sTypeName + " with level " + levelText + " and variant " + variantText +
                       " is not a number; skipped")
                          .c_str());
    if (!valid) return;
    static const char* const names[4] = {"North", "East", "South", "West"};
    // Makes the entry if it is new, with all four places null. A direction name that matches none
    // of the four leaves them so.
    auto& places = ownImageMap()[{level, variant}];
    for (size_t d = 0; d < 4; ++d)
        if (directionName == names[d]) places[d] = image;
}

// The map may already be shared with clones, and a change through this reference then shows in all
// of them.
ImageMap& Object::ownImageMap() {
    if (!m_pImageMap) m_pImageMap = std::make_shared<ImageMap>();
    return *m_pImageMap;
}

void Object::buildImageMap() {
    // Filled aside, because the loop is still walking the map it will replace.
    ImageMap completed;
    for (const auto& [key, places] : ownImageMap()) {
        std::vector<size_t> present;
        for (size_t d = 0; d < 4; ++d)
            if (places[d]) present.push_back(d);
        std::array<AtlasInfo*, 4> filled{};
        if (present.size() == 1) {
            // A single image serves all four directions.
            filled.fill(places[present[0]]);
        } else if (present.size() == 2) {
            const size_t p0 = present[0], p1 = present[1];
            // Two images alternate so that each keeps its own place: North and East give N, E, N,
            // E, while East and South give S, E, S, E.
            filled = p0 == 1 ? std::array<AtlasInfo*, 4>{places[p1], places[p0], places[p1], places[p0]}
                             : std::array<AtlasInfo*, 4>{places[p0], places[p1], places[p0], places[p1]};
        } else if (present.size() == 3) {
            // The missing view takes the image of the opposite one.
            SOFT_CHECK(present.size() != 3, ("images of " + m_sTypeName + " exist for three directions only").c_str());
            filled = places;
            for (size_t d = 0; d < 4; ++d)
                if (!filled[d]) filled[d] = places[(d + 2) % 4];
        } else {
            filled = places;
        }
        completed[key] = filled;
    }
    *m_pImageMap = completed;
    delete m_pOverlaySprite;
    m_pOverlaySprite = nullptr;
    // After the completion above, place 0 is filled whenever the key has an image at all. Without
    // one there is no overlay sprite and updateOverlaySprite answers null.
    const auto overlay = m_pImageMap->find({-1, 0});
    if (overlay != m_pImageMap->end() && overlay->second[0]) {
        m_pOverlaySprite = new Sprite();
        writeImageToSprite(m_pOverlaySprite, *overlay->second[0]);
    }
}

void Object::countVariants() {
    std::map<int, int> counts = getVariantCounts();
    for (const auto& entry : ownImageMap()) {
        int& count = counts[entry.first.first];
        // One past the highest variant, not the number of images: variants 0 and 2 give 3. The
        // earlier counts are the starting point, so a count can only grow.
        count = std::max(count, entry.first.second + 1);
    }
    setVariantCounts(counts);
}

const std::map<int, int>& Object::getVariantCounts() const {
    // An empty table that lives for the whole run, so callers can hold the reference whether or
    // not the object has counts.
    static const std::map<int, int> kNone;
    return m_pVariantCounts ? *m_pVariantCounts : kNone;
}

void Object::setVariantCounts(const std::map<int, int>& counts) {
    // A new table of the object's own: those cloned before keep the one they share.
    m_pVariantCounts = counts.empty() ? nullptr : std::make_shared<const std::map<int, int>>(counts);
}
