// The object manager's frame pass: the registry snapshots a pass walks, every object's frame
// update, the culled and depth-sorted draw list, and the map and resource filters.
#include "world/ObjectManager.h"

#include "building/UnitProdBuilding.h"
#include "object/BuildingPlacement.h"
#include "object/GlobalBuilding.h"
#include "object/GlobalObject.h"
#include "object/ObjectLoader.h"
#include "object/Object.h"
#include "visual/Camera.h"
#include "visual/Sprite.h"
#include "scene/FrontEnd.h"
#include "scene/MigrantManager.h"
#include "script/ScriptReaders.h"
#include "util/Coordinates.h"
#include "world/ConstructionTool.h"
#include "world/PathManager.h"

#include <algorithm>

// Passes.

const std::vector<Object*>& ObjectManager::snapshot() {
    ++m_iPassDepth;
    if (m_iPassDepth > 1) {
        // A pass inside a pass (a re-plan during a frame update) walks its own copy.
        static thread_local std::vector<Object*> nested;
        nested = m_vRegistry;
        return nested;
    }
    m_vPass = m_vRegistry;
    return m_vPass;
}

void ObjectManager::endPass() { --m_iPassDepth; }

void ObjectManager::keepDayPass() {
    if (!m_bDayPassOpen) return;
    m_bDayPassOpen = false;
    m_vDayPass = m_vRegistry;
    m_vDayWaits = m_vSlotDay;
}

void ObjectManager::keepFramePass() {
    if (!m_bFramePassOpen) return;
    m_bFramePassOpen = false;
    m_vPass = m_vRegistry;
    m_vPassClocks = m_vSlotClocks;
    m_vPassFlat = m_vSlotFlat;
}

bool ObjectManager::inGraveyard(const Object* object) const {
    if (m_vGraveyard.size() > 8) return m_sGraveyard.count(object) != 0;
    return std::find(m_vGraveyard.begin(), m_vGraveyard.end(), object) != m_vGraveyard.end();
}

void ObjectManager::releaseDeleted() {
    // Nothing may be freed while a pass walks the registry it took.
    if (m_iPassDepth > 0) return;
    for (Object* object : m_vGraveyard) delete object;
    m_vGraveyard.clear();
    m_sGraveyard.clear();
}

void ObjectManager::update(Camera* camera, float dayFraction) {
    switch (m_pTool ? m_pTool->getMode() : ConstructionTool::Idle) {
    case ConstructionTool::PathDrag: m_pTool->updatePathDrag(); break;
    case ConstructionTool::RectDrag: m_pTool->updateRectDrag(); break;
    case ConstructionTool::DestructionDrag: m_pTool->updateBridgeDrag(); break;
    default: break;
    }
    for (Object* object : m_pPathManager->getHighlighted()) object->setShaderPair(0.f, 0.f);
    m_pPathManager->getHighlighted().clear();
    // Last frame's draw list goes before the objects deleted since are freed.
    m_vSprites->clear();
    m_vItems.clear();
    releaseDeleted();
    processCollapses();
    m_pMigrants->update(this, dayFraction);

    int2 screen = m_iScreenSize;
    if (screen.x <= 0 || screen.y <= 0) {
        const std::optional<int2> resolution = g_frontEnd ? g_frontEnd->getResolution() : std::nullopt;
        screen = resolution ? *resolution : (camera ? camera->getScreenSize() : int2(1, 1));
    }
    const float W = float(std::max(1, screen.x)), H = float(std::max(1, screen.y));
    const float z = camera ? camera->m_fCameraZoom : 1.f;
    const float2 c = camera ? camera->m_fCameraPosition : float2(0.f, 0.f);
    const float minX = (-2.2f * z - c.x) * W / (W + H), maxX = (2.2f * z - c.x) * W / (W + H);
    const float minY = (-2.2f * z - c.y) * H / (W + H), maxY = (2.2f * z - c.y) * H / (W + H);

    // Objects made or deleted meanwhile leave the pass as it began; nothing is copied for
    // the frames that change nothing.
    ++m_iPassDepth;
    m_bFramePassOpen = true;
    if (m_iPassDepth > 1) keepFramePass();
    const std::uint64_t registryAtSnapshot = m_iRegistryChanges;
    // Only the objects whose frame update can do something are reached, in the registry's
    // order as ever: most buildings stand placed, and theirs does nothing.
    m_vPassWorking.clear();
    for (size_t i = 0; i < m_vRegistry.size(); ++i)
        if (m_vSlotWork[i] != FrameWork::None)
            m_vPassWorking.push_back({m_vRegistry[i], std::uint32_t(i), m_vSlotWork[i]});
    // The walkers' records (object, path, next step) are asked for a few working objects
    // before their turn, one hop of the chain per step.
    constexpr size_t kFrameStride = 4;
    for (size_t k = 0; k < m_vPassWorking.size(); ++k) {
        for (int hop = 0; hop < Object::kFrameHops; ++hop)
            if (const size_t ahead = k + size_t(Object::kFrameHops - hop) * kFrameStride; ahead < m_vPassWorking.size())
                m_vPassWorking[ahead].object->prefetchForFrame(hop);
        const size_t i = m_vPassWorking[k].slot;
        Object* object = m_vPassWorking[k].object;
        if (leftOutOfPass(object)) continue;
        if (m_vPassWorking[k].work == FrameWork::WhileGhost && object->getPlacementState() != PlacementState::Ghost) {
            // Placed or dragged, it never follows the cursor again (unless it is woken).
            if (i < m_vRegistry.size() && m_vRegistry[i] == object) m_vSlotWork[i] = FrameWork::None;
            continue;
        }
        object->frameUpdate();
    }

    showFilterWalkerRanges();
    showDepositsForGhost();

    // The registry as the pass found it is the live one unless a frame update made or deleted
    // an object: the bounds kept for its slots then hold.
    if (m_bCullFromBounds && m_iRegistryChanges == registryAtSnapshot)
        drawFromViews(dayFraction, float2(minX, minY), float2(maxX, maxY));
    else {
        keepFramePass();
        drawByWalk(m_vPass, dayFraction, float2(minX, minY), float2(maxX, maxY));
        // The marks are read off here too, or frames that each make an object would pile them up.
        refreshViews();
    }
    m_bFramePassOpen = false;
    endPass();

    sortDrawList();
    m_vSprites->assign(m_vSorted.begin(), m_vSorted.end());

    while (!m_lDeletionQueue.empty()) {
        Object* object = m_lDeletionQueue.back();
        m_lDeletionQueue.pop_back();
        m_sQueued.erase(object);
        deleteObject(object, false, false, 0);
    }
}

void ObjectManager::drawByWalk(const std::vector<Object*>& pass, float dayFraction, float2 viewMin, float2 viewMax) {
    // Nothing is kept of this frame: the registry may have changed under the pass.
    ++m_iDrawFrame;
    // The objects lie scattered on the heap: each is fetched a few objects ahead of its turn.
    // Every object's part clocks run, in the registry's order as the random pauses are drawn,
    // from the flat array; the parts themselves are placed only in view.
    constexpr size_t kAhead = 8;
    for (size_t i = 0; i < pass.size(); ++i) {
        if (i + 2 * kAhead < pass.size()) pass[i + 2 * kAhead]->prefetchFront();
        if (i + kAhead < pass.size()) pass[i + kAhead]->prefetchDrawingParts();
        Object* object = pass[i];
        if (leftOutOfPass(object)) continue;
        // Most parts are invisible effects: the flat clocks tell it without reaching them.
        const bool partsShown = m_clocks.advance(m_vPassClocks[i], object->getRotatedDirection(), dayFraction);
        if (object->placeInView(dayFraction, viewMin, viewMax, partsShown))
            collectItems(object, object->getIndex(), m_vPassFlat[i], partsShown);
    }
}

void ObjectManager::drawFromViews(float dayFraction, float2 viewMin, float2 viewMax) {
    refreshViews();
    const uint32_t frame = ++m_iDrawFrame;
    // A filter's overlays follow the day's values: nothing is kept while one is shown.
    const bool keep = m_vFilterTypes.empty() && m_iResourceFilter < 0;
    const size_t n = m_vRegistry.size();
    // Every object's part clocks run first, in the registry's order as the random pauses are
    // drawn: placing and listing sprites draws none and reads only an object's own clocks.
    // Only the objects placed every frame and those whose bounds meet the view are visited;
    // of those, the ones that list last frame's items unchanged are not reached.
    m_vVisit.clear();
    m_vReach.clear();
    for (size_t i = 0; i < n; ++i) {
        const PartClocks::Span span = m_vSlotClocks[i];
        const SlotView& view = m_vSlotViews[i];
        bool partsShown = false;
        if (span.count != 0) {
            Object* object = m_vRegistry[i];
            if (leftOutOfPass(object)) continue;
            // Most parts are invisible effects: the flat clocks tell it without reaching them.
            partsShown = m_clocks.advance(
                span, view.mode == ViewMode::PlacedEveryFrame ? object->getRotatedDirection() : view.direction,
                dayFraction);
        }
        if (view.mode == ViewMode::Hidden ||
            (view.mode == ViewMode::Bounded &&
             (view.left >= viewMax.x || view.right <= viewMin.x || view.top >= viewMax.y || view.bottom <= viewMin.y)))
            continue;
        // A placed object that marked no change and shows no part lists last frame's sprites,
        // which nothing has touched since.
        const bool reuse = keep && !partsShown && frame > 1 && m_vSlotKept[i].frame == frame - 1;
        m_vVisit.push_back({uint32_t(i), reuse, partsShown});
        if (!reuse) m_vReach.push_back(uint32_t(i));
    }
    // The objects reached lie scattered on the heap: each is fetched a few ahead of its turn.
    constexpr size_t kAhead = 8;
    size_t reached = 0;
    for (const Visit& visit : m_vVisit) {
        const size_t i = visit.slot;
        Object* object = m_vRegistry[i];
        if (leftOutOfPass(object)) continue;
        KeptItems& kept = m_vSlotKept[i];
        if (visit.reuse) {
            m_vItems.insert(m_vItems.end(), m_vCollected.begin() + kept.first,
                            m_vCollected.begin() + kept.first + kept.count);
            kept.first = uint32_t(m_vItems.size() - kept.count);
            kept.frame = frame;
            continue;
        }
        if (reached + 2 * kAhead < m_vReach.size()) m_vRegistry[m_vReach[reached + 2 * kAhead]]->prefetchFront();
        if (reached + kAhead < m_vReach.size()) m_vRegistry[m_vReach[reached + kAhead]]->prefetchDrawingParts();
        ++reached;
        const SlotView& view = m_vSlotViews[i];
        const size_t first = m_vItems.size();
        if (object->placeInView(dayFraction, viewMin, viewMax, visit.partsShown))
            collectItems(object, view.index, m_vSlotFlat[i], visit.partsShown);
        const bool keepable = keep && !visit.partsShown && view.placed && view.mode == ViewMode::Bounded;
        kept = {uint32_t(first), uint32_t(m_vItems.size() - first), keepable ? frame : 0};
    }
}

void ObjectManager::collectItems(Object* object, int index, float offset, bool partsShown) {
    // The sort keys are taken while the object's sprites are at hand.
    m_vDrawList.clear();
    collectSprites(object, offset, partsShown, m_vDrawList);
    for (size_t k = 0; k < m_vDrawList.size(); ++k) {
        Sprite* sprite = m_vDrawList[k];
        m_vItems.push_back({sprite->m_fDepth, sprite->m_vPosition.y, index, int(k), sprite});
    }
}

ObjectManager::SlotView ObjectManager::viewOf(const Object* object) {
    SlotView view{0.f,
                  0.f,
                  0.f,
                  0.f,
                  object->getIndex(),
                  std::int8_t(object->getRotatedDirection()),
                  ViewMode::PlacedEveryFrame,
                  object->getPlacementState() == PlacementState::Placed};
    if (object->placedEveryFrame()) return view;
    const Object::CullBounds bounds = object->cullBounds();
    view.left = bounds.left;
    view.right = bounds.right;
    view.top = bounds.top;
    view.bottom = bounds.bottom;
    view.mode = object->isShown() ? ViewMode::Bounded : ViewMode::Hidden;
    return view;
}

void ObjectManager::noteViewChanged(const Object* object) {
    // Before the first refresh nothing is kept of any view: that refresh works out every one,
    // so a loaded city's objects entering the map need no note.
    if (m_iViewsRotation == -1) return;
    size_t slot;
    if (!slotOf(object, slot) || m_vSlotMarked[slot]) return;
    m_vSlotMarked[slot] = 1;
    m_vMarkedSlots.push_back(uint32_t(slot));
}

void ObjectManager::refreshViews() {
    // A turn of the view or another map moves every object's sprite.
    const bool all = m_iViewsRotation != g_viewRotation || m_iViewsMap != g_mapSize;
    m_iViewsRotation = g_viewRotation;
    m_iViewsMap = g_mapSize;
    for (const uint32_t slot : m_vMarkedSlots) {
        if (slot >= m_vRegistry.size() || !m_vSlotMarked[slot]) continue;
        m_vSlotMarked[slot] = 0;
        m_vSlotKept[slot].frame = 0;
        if (!all) m_vSlotViews[slot] = viewOf(m_vRegistry[slot]);
    }
    m_vMarkedSlots.clear();
    if (all)
        for (size_t i = 0; i < m_vRegistry.size(); ++i) {
            m_vSlotViews[i] = viewOf(m_vRegistry[i]);
            m_vSlotKept[i].frame = 0;
        }
}

void ObjectManager::wakeFrameUpdate(const Object* object) {
    size_t slot;
    if (!slotOf(object, slot)) return;
    m_vSlotWork[slot] = object->frameWork();
}

void ObjectManager::wakeDailyUpdate(const Object* object) {
    size_t slot;
    if (!slotOf(object, slot)) return;
    keepDayPass();
    m_vSlotDay[slot] = object->dayWork() == DayWork::None ? kDayNever : kDayAlways;
}

bool ObjectManager::drawsBefore(const DrawItem& a, const DrawItem& b) {
    if (a.depth != b.depth) return a.depth < b.depth;
    if (a.y != b.y) return a.y > b.y;
    if (a.object != b.object) return a.object < b.object;
    return a.rank < b.rank;
}

void ObjectManager::sortDrawList() {
    // An item collected at the same place as last frame with the same keys keeps its place
    // among the kept ones: the order is total, so they stay sorted and the rest merge in.
    const auto same = [](const DrawItem& a, const DrawItem& b) {
        return a.sprite == b.sprite && a.depth == b.depth && a.y == b.y && a.object == b.object && a.rank == b.rank;
    };
    const size_t before = m_vCollected.size();
    m_vKept.assign(before, UINT32_MAX);
    m_vFresh.clear();
    for (size_t i = 0; i < m_vItems.size(); ++i) {
        if (i < before && same(m_vItems[i], m_vCollected[i])) m_vKept[m_vSortedAt[i]] = uint32_t(i);
        else m_vFresh.push_back(uint32_t(i));
    }
    if (m_vFresh.empty() && m_vItems.size() == before) {
        m_vCollected.swap(m_vItems);
        return; // last frame's order stands
    }
    if (m_vFresh.size() * 2 > m_vItems.size()) {
        // Most moved: all are sorted afresh.
        m_vKept.clear();
        m_vFresh.resize(m_vItems.size());
        for (size_t i = 0; i < m_vFresh.size(); ++i) m_vFresh[i] = uint32_t(i);
    } else {
        std::erase(m_vKept, UINT32_MAX);
    }
    sortFreshItems(before);
    // The merge writes the sorted list and where each item stands in it as it goes.
    const size_t count = m_vItems.size();
    m_vOrder.resize(count);
    m_vSortedAt.resize(count);
    m_vSorted.resize(count);
    size_t k = 0, f = 0, o = 0;
    const auto put = [&](uint32_t at, Sprite* sprite) {
        m_vOrder[o] = at;
        m_vSortedAt[at] = uint32_t(o);
        m_vSorted[o++] = sprite;
    };
    while (k < m_vKept.size() && f < m_vFreshItems.size()) {
        const DrawItem& kept = m_vItems[m_vKept[k]];
        if (drawsBefore(m_vFreshItems[f].item, kept)) {
            put(m_vFreshItems[f].at, m_vFreshItems[f].item.sprite);
            ++f;
        } else {
            put(m_vKept[k++], kept.sprite);
        }
    }
    for (; k < m_vKept.size(); ++k) put(m_vKept[k], m_vItems[m_vKept[k]].sprite);
    for (; f < m_vFreshItems.size(); ++f) put(m_vFreshItems[f].at, m_vFreshItems[f].item.sprite);
    m_vCollected.swap(m_vItems);
}

void ObjectManager::sortFreshItems(size_t before) {
    // A fresh item listed at the same place as last frame (a walker a step further) is taken
    // in last frame's sorted order: it moves little, so the sort has little left to do.
    m_vFreshFlag.assign(before, 0);
    size_t placed = 0;
    for (const uint32_t i : m_vFresh)
        if (i < before && m_vItems[i].sprite == m_vCollected[i].sprite) {
            m_vFreshFlag[i] = 1;
            ++placed;
        }
    m_vFreshItems.clear();
    if (placed > 0)
        for (const uint32_t at : m_vOrder)
            if (at < before && m_vFreshFlag[at]) m_vFreshItems.push_back({m_vItems[at], at});
    for (const uint32_t i : m_vFresh)
        if (i >= before || !m_vFreshFlag[i]) m_vFreshItems.push_back({m_vItems[i], i});
    // An insertion sort while the items are nearly in order; past a few moves per item the
    // rest goes to the general sort. The order is total: both give the same list.
    const auto first = [](const FreshItem& a, const FreshItem& b) { return drawsBefore(a.item, b.item); };
    const size_t budget = 8 * m_vFreshItems.size() + 64;
    size_t moves = 0;
    for (size_t a = 1; a < m_vFreshItems.size() && moves <= budget; ++a) {
        const FreshItem item = m_vFreshItems[a];
        size_t b = a;
        for (; b > 0 && moves <= budget && first(item, m_vFreshItems[b - 1]); --b, ++moves)
            m_vFreshItems[b] = m_vFreshItems[b - 1];
        m_vFreshItems[b] = item;
    }
    if (moves > budget) std::sort(m_vFreshItems.begin(), m_vFreshItems.end(), first);
}

std::vector<Sprite*> ObjectManager::sortDrawListAnew() const {
    std::vector<DrawItem> items = m_vCollected;
    std::sort(items.begin(), items.end(), drawsBefore);
    std::vector<Sprite*> sprites;
    for (const DrawItem& item : items) sprites.push_back(item.sprite);
    return sprites;
}

void ObjectManager::collectSprites(Object* object, float offset, bool partsShown, std::vector<Sprite*>& list) {
    const std::string& type = object->getTypeName();
    const bool placed = object->getPlacementState() == PlacementState::Placed;
    // A large building cut into pieces is drawn by its pieces alone: its main image is the
    // whole picture, which would hide the walkers between them.
    const auto pieces = [&] {
        const bool cut = object->appendRectangularSprites(false, nullptr, list);
        object->appendSubSprites(list);
        if (partsShown) object->appendPartialAnimationSprites(list);
        if (!cut) list.push_back(object->getMainSprite());
    };
    const auto full = [&] {
        object->updateDepth();
        pieces();
    };
    if (!m_vFilterTypes.empty() && placed && object->getDescriptor() && object->getDescriptor()->affectedByFilter &&
        std::find(m_vFilterTypes.begin(), m_vFilterTypes.end(), type) == m_vFilterTypes.end()) {
        drawOverlay(object, list);
        return;
    }
    if (m_iResourceFilter < 0) {
        if (!placed) {
            object->updateGhostSprites();
            pieces();
        } else if (offset >= 0.f) {
            drawFlat(object, offset, partsShown, list);
        } else {
            full();
        }
        return;
    }
    if (!object->showsResource(m_iResourceFilter)) drawOverlay(object, list);
    else if (offset >= 0.f) drawFlat(object, 0.9f, partsShown, list);
    else full();
}

void ObjectManager::drawOverlay(Object* object, std::vector<Sprite*>& list) {
    Sprite* overlay = object->updateOverlaySprite(m_sActiveFilter);
    object->updateDepth();
    if (!overlay) return;
    object->appendRectangularSprites(true, overlay, list);
    list.push_back(overlay);
}

void ObjectManager::drawFlat(Object* object, float offset, bool partsShown, std::vector<Sprite*>& list) {
    const int2 v = directionToVector(g_viewRotation);
    const int2 p = object->getPosition(), s = object->getSize();
    const float base = (float(p.y) - 0.5f * float(s.y)) * float(v.y) + (float(p.x) - 0.5f * float(s.x)) * float(v.x);
    Sprite* main = object->getMainSprite();
    main->m_fDepth = base - offset;
    list.push_back(main);
    size_t first = list.size();
    object->appendSubSprites(list);
    for (size_t i = first; i < list.size(); ++i) list[i]->m_fDepth = base - 0.8f;
    first = list.size();
    if (partsShown) object->appendPartialAnimationSprites(list);
    for (size_t i = first; i < list.size(); ++i) list[i]->m_fDepth = base - 0.7f;
}

void ObjectManager::setMapFilter(const std::string& name) {
    m_sActiveFilter = name;
    m_vWalkerRangeTypes.clear();
    if (name.empty()) {
        m_vFilterTypes.clear();
        return;
    }
    const auto found = m_mFilters.find(name);
    if (found == m_mFilters.end()) return;
    const MapFilter& filter = found->second;
    const size_t count = size_t(std::clamp(filter.walkerRangeCount, 0, int(filter.types.size())));
    m_vWalkerRangeTypes.assign(filter.types.begin(), filter.types.begin() + long(count));
    m_vFilterTypes = filter.types;
}

void ObjectManager::setResourceFilter(const std::string& resourceName) {
    m_iResourceFilter = -1;
    if (resourceName == "None") return;
    const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), resourceName);
    if (found != g_resourceNames.end()) m_iResourceFilter = int(found - g_resourceNames.begin());
}

void ObjectManager::showFilterWalkerRanges() {
    // Each listed type's placed buildings and allowed previews tint the road pieces their
    // walker reaches; a refused preview shows nothing.
    std::vector<std::string> preview;
    if (!m_sPreviewRangeType.empty()) preview.push_back(std::move(m_sPreviewRangeType));
    m_sPreviewRangeType.clear();
    for (const std::string& type : preview.empty() ? m_vWalkerRangeTypes : preview)
        for (const auto& [index, object] : objectsOfType(type)) {
            auto* building = dynamic_cast<UnitProdBuilding*>(object);
            if (!building || building->getShaderPair() == float2(-1.f, 1.f)) continue;
            if (building->getPlacementState() == PlacementState::Placed ||
                building->getPlacementState() == PlacementState::Ghost)
                building->showWalkerRange();
        }
}

void ObjectManager::showWalkerRangeOf(const std::string& typeName) { m_sPreviewRangeType = typeName; }

void ObjectManager::showDepositsForGhost() {
    Object* ghost = m_pTool && m_pTool->getMode() == ConstructionTool::SingleGhost ? m_pTool->getGhost() : nullptr;
    if (!ghost || !m_pLoader) return;
    const PlacementRule rule = placementRuleOf(ghost);
    if (rule.kind != 6 || rule.first.empty()) return;
    const int ground = rule.first.back();
    // The deposit types are the scenery that gives its ground that tile type; the highlight
    // list clears their tint at the next frame.
    for (const auto& [type, prototype] : m_pLoader->getPrototypes()) {
        const auto* descriptor = dynamic_cast<const GlobalBuilding*>(prototype->getDescriptor());
        if (!descriptor || int(descriptor->tileType) != ground || descriptor->cost > 0) continue;
        for (const auto& [index, deposit] : objectsOfType(type)) {
            if (deposit->getPlacementState() != PlacementState::Placed) continue;
            deposit->setShaderPair(1.f, 1.f);
            m_pPathManager->getHighlighted().push_back(deposit);
        }
    }
}

void ObjectManager::refreshAfterRotation() {
    for (Object* object : snapshot()) {
        if (isGone(object)) continue;
        object->updateImage();
        object->frameUpdate();
        object->updateScreenPosition(0.f);
    }
    endPass();
}
