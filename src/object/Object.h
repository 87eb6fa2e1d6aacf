#pragma once
#include "util/ISerializable.h"
#include "util/float2.h"
#include "util/int2.h"
#include "visual/AtlasInfo.h"

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <utility>
#include <vector>

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

class ComponentAnimation;
class ComponentPartialAnimation;
class GlobalObject;
class InventorySystem;
class Path;
class RectangularComponent;
class Sprite;
class SubSprite;
class SubSpriteCatalog;
class SubSpriteComponent;
class Tile;

// Where an object stands in its life.
enum PlacementState { Ghost = 0, Placed = 1, RectangleGhost = 2, PathGhost = 3, BridgeGhost = 4 };
// The kind of an object, from the first word of its type name.
enum ObjectKind { KindBuilding = 0, KindUnit = 1, KindOther = 2 };
// When a frame update can do anything: never, only while the object is a ghost following the
// cursor, or in any state.
enum class FrameWork : std::uint8_t { None, WhileGhost, Always };
// When a daily update can do anything: never, every day, or once a day has left the object as
// it was (`daySettled`), not again until the tiles' influence or the ground changes.
enum class DayWork : std::uint8_t { None, Always, UntilTilesChange };

// The information list a building window reads by position.
using BuildingWindowInfo = std::shared_ptr<std::vector<std::string>>;
// (level, variant) -> the images for North, East, South, West (owned by the texture data).
using ImageMap = std::map<std::pair<int, int>, std::array<AtlasInfo*, 4>>;
// Four shifts by view rotation, for each of the four directions.
using FragmentOffsets = std::array<std::array<int2, 4>, 4>;
// Sub-sprite name -> its four direction records.
using SubSpriteMap = std::map<std::string, std::array<SubSprite*, 4>>;
using TileList = std::shared_ptr<std::vector<Tile*>>;

// Everything that stands or walks on the map. The loader builds one prototype per type;
// every object on the map is a clone of its type's prototype and shares its descriptor and
// image map.
class Object : public ISerializable {
public:
    Object(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);
    ~Object() override;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;

    // Virtual operations, in slot order.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Object>& saveFields();
    // Writes the saved fields of every class the object is, Object's first; save writes them
    // into the element.
    virtual void write(savefields::SaveOut& out);
    virtual void dailyUpdate() {}
    virtual void frameUpdate() {}
    virtual Object* clone(Object* into = nullptr);
    virtual GlobalObject* loadDescriptor(GlobalObject* into);
    virtual GlobalObject* getDescriptor() { return m_pDescriptor; }
    virtual void setDescriptor(GlobalObject* descriptor) { m_pDescriptor = descriptor; }
    virtual void onLinkedRemoved(int) {}
    virtual bool showsResource(int) { return true; }
    virtual void onAddedToMap(bool loading) = 0;
    virtual void onRemoved(int) {}
    virtual float getCost() { return 0.f; }
    virtual BuildingWindowInfo fillInfoPanel() { return nullptr; }
    virtual std::pair<float, float> getIndicatorValue(std::string) { return {0.f, 0.f}; }

    // When this class's frame update can do anything; the object manager calls it only then,
    // so a class whose frame update works on a placed object answers Always.
    virtual FrameWork frameWork() const { return FrameWork::None; }
    // When this class's daily update can do anything; the object manager calls it only then.
    virtual DayWork dayWork() const { return DayWork::Always; }
    // For UntilTilesChange: whether the last daily update left the object as it was.
    virtual bool daySettled() const { return false; }

    // Fields.
    const std::string& getTypeName() const { return m_sTypeName; }
    int2 getPosition() const { return m_iTile; }
    int2 getSize() const { return m_iSize; }
    void setSize(int2 size) {
        m_iSize = size;
        viewChanged();
    }
    const std::string& getState() const { return m_sState; }
    // The same number for the same state text throughout the run; kUnnumberedState for a text
    // met after the numbers ran out, which must be compared as text.
    static constexpr std::uint16_t kUnnumberedState = 0xFFFF;
    static std::uint16_t stateIdOf(const std::string& state);
    std::uint16_t getStateId() const { return m_iStateId; }
    int2 getFragmentSize() const { return m_iFragmentSize; }
    const FragmentOffsets& getFragmentOffsets() const { return *m_pFragmentOffsets; }
    void setFragmentSize(int2 size) {
        m_iFragmentSize = size;
        viewChanged();
    }
    void setFragmentOffsets(const FragmentOffsets& offsets);
    const std::map<int, int>& getVariantCounts() const;
    void setVariantCounts(const std::map<int, int>& counts);
    const std::shared_ptr<ImageMap>& getImageMap() const { return m_pImageMap; }
    void setImageMap(std::shared_ptr<ImageMap> imageMap) { m_pImageMap = std::move(imageMap); }
    void setPosition(int2 tile, const bool& keepScreenPosition);
    const std::shared_ptr<Path>& getPath() const { return m_pPath; }
    void setPath(std::shared_ptr<Path> path) { m_pPath = std::move(path); }
    // A non-empty animation state is handed to the animation component.
    void setState(std::string state, std::string animationState);
    int getIndex() const { return m_iIndex; }
    void setIndex(int index) { m_iIndex = index; }
    int getKind() const { return m_iKind; }
    int getPlacementState() const { return m_iPlacementState; }
    void setPlacementState(int state);
    int getDirection() const { return m_iDirection; }
    // The direction alone, footprint untouched: a new object takes the view rotation.
    void setDirectionRaw(int direction) {
        m_iDirection = direction;
        viewChanged();
    }
    // The direction as seen in the current view rotation.
    int getRotatedDirection() const;
    int getLevel() const { return m_iLevelAndVar.x; }
    int getVariant() const { return m_iLevelAndVar.y; }
    int2 getLevelAndVariant() const { return m_iLevelAndVar; }
    void setLevelAndVariant(int2 levelAndVariant) {
        m_iLevelAndVar = levelAndVariant;
        viewChanged();
    }
    bool isVisible() const { return m_bVisible; }
    // Visible and not a ghost held back under a window: what the draw pass shows. Once placed
    // the object shows whatever the pointer last rested on.
    bool isShown() const { return m_bVisible && !(m_bHiddenUnderWindow && m_iPlacementState == PlacementState::Ghost); }
    void setVisible(bool visible) {
        m_bVisible = visible;
        viewChanged();
    }
    float getDepth() const { return m_fDepth; }
    float2 getScreenPosition() const { return m_vScreenPosition; }
    void setScreenPosition(float2 position) {
        m_vScreenPosition = position;
        viewChanged();
    }
    float2 getShaderPair() const { return {m_fShaderValue, m_fShaderState}; }
    void setShaderPair(float value, float state) {
        m_fShaderValue = value;
        m_fShaderState = state;
        viewChanged();
    }
    const std::vector<float2>& getDirectionOffsets() const { return m_vDirectionOffsets; }
    int getMiniMapType() const { return m_iMiniMapType; }
    const AtlasInfo& getImage() const { return m_image; }
    void setImage(const AtlasInfo& image) {
        m_image = image;
        viewChanged();
    }
    Sprite* getMainSprite() const { return m_pSprite; }
    Sprite* getOverlaySprite() const { return m_pOverlaySprite; }
    InventorySystem* getInventorySystem() const { return m_pInventorySystem; }
    void setInventorySystem(InventorySystem* system);
    ComponentAnimation* getAnimationComponent() const { return m_pAnimation; }
    void setAnimationComponent(ComponentAnimation* component);
    ComponentPartialAnimation* getPartialAnimationComponent() const { return m_pPartialAnimation; }
    SubSpriteComponent* getSubSpriteComponent() const { return m_pSubSprites; }
    RectangularComponent* getRectangularComponent() const { return m_pRectangular; }

    // Components.
    void createPartialAnimationComponent();
    void createSubSpriteComponent(SubSpriteCatalog* catalog);
    void createRectangularComponent();
    void setSubSprites(const SubSpriteMap& subSprites);
    void addSubSprite(bool visible, std::string name, std::string prefix, std::string code);
    void setSubSpriteVisible(const std::string& name, bool visible);

    // Display, turning and facing.
    void setDirection(int direction);
    bool faceTowards(int2 tile);
    void updateImage();
    void updateScreenPosition(float dt);
    // As above for a frame whose part clocks have already run (the object manager runs them
    // all from one flat array): the partial animations are placed only when the main sprite
    // meets the view (min and max corners), and the next frame in view places them from
    // scratch; partsShown false says none of them shows, so none needs placing. Returns
    // whether the object is visible and meets the view.
    bool placeInView(float dt, float2 viewMin, float2 viewMax, bool partsShown);
    // Where the main sprite lies as culling reads it (its left, right, top and bottom edges),
    // worked out from the fields without placing it: for an object placed anew every frame
    // (a whole-sprite animation picks its frame as it is placed) it tells nothing.
    struct CullBounds {
        float left, right, top, bottom;
        bool meets(float2 viewMin, float2 viewMax) const {
            return !(left >= viewMax.x || right <= viewMin.x || top >= viewMax.y || bottom <= viewMin.y);
        }
    };
    CullBounds cullBounds() const { return cullBoundsAt(mainSpriteOrigin()); }
    // Whether the object is placed anew every frame: walkers and whole-sprite animations.
    bool placedEveryFrame() const { return m_pAnimation || m_iKind == ObjectKind::KindUnit; }
    Sprite* updateOverlaySprite(std::string filterKey);
    void updateDepth();
    void updateGhostSprites();
    void updateAnimationFrame(float dt);
    // Asks the processor for the fields the draw pass reads at the front of the object.
    void prefetchFront() const {
        const char* front = reinterpret_cast<const char*>(this);
        // The fields below up to m_iLevelAndVar, about 210 bytes: four cache lines at most.
        for (int line = 0; line < 4; ++line) __builtin_prefetch(front + 64 * line);
    }
    // Asks the processor for the main sprite and the animated parts' component ahead of their
    // placing, the object itself being at hand.
    void prefetchDrawingParts() const {
        __builtin_prefetch(m_pSprite);
        __builtin_prefetch(m_pPartialAnimation);
        __builtin_prefetch(m_pAnimation);
    }
    // The two halves of placing the main sprite, around the placing of the partial animations.
    void placeMainSprite(float dt);
    // Where the main sprite goes before its direction's offset and its animation's.
    float2 mainSpriteOrigin() const;
    void finishMainSprite();
    std::shared_ptr<std::vector<Sprite*>> getSubSprites();
    std::shared_ptr<std::vector<Sprite*>> getPartialAnimationSprites();
    std::shared_ptr<std::vector<Sprite*>> getRectangularSprites(bool useOverlay, Sprite* overlay);
    // The three above, appended to a draw list without a list of their own.
    void appendSubSprites(std::vector<Sprite*>& list);
    void appendPartialAnimationSprites(std::vector<Sprite*>& list);
    // True when it listed a piece: the pieces then are the object's picture.
    bool appendRectangularSprites(bool useOverlay, Sprite* overlay, std::vector<Sprite*>& list);
    // The anchor of a rectangular object's image.
    int2 getRectangularAnchor() const;

    // Tile lists: 0 the footprint, 1 the ring without corners, 2 with corners (first corner
    // last), 3 with corners in walk order.
    void updateTileLists();
    // While one lives, updateTileLists keeps lists already made for the object's present tile
    // and size: for a pass over a map that does not change under it (a load placing objects).
    class KeepBuiltTileLists {
    public:
        KeepBuiltTileLists() : m_bFormer(s_bKeepBuiltTileLists) { s_bKeepBuiltTileLists = true; }
        ~KeepBuiltTileLists() { s_bKeepBuiltTileLists = m_bFormer; }
        KeepBuiltTileLists(const KeepBuiltTileLists&) = delete;
        KeepBuiltTileLists& operator=(const KeepBuiltTileLists&) = delete;

    private:
        bool m_bFormer;
    };
    TileList getTileList(int list) const;
    // The cached list itself, for those who only read it; empty before the lists are made.
    std::span<Tile* const> tileList(int list) const {
        return {m_vListTiles.data() + m_aListStart[size_t(list)],
                m_aListStart[size_t(list) + 1] - m_aListStart[size_t(list)]};
    }
    std::span<const int2> getTileCoords(int list) const {
        return {m_vListCoords.data() + m_aListStart[size_t(list)],
                m_aListStart[size_t(list) + 1] - m_aListStart[size_t(list)]};
    }
    TileList getBorderTiles(bool withCorners, bool cornerFirst) const;
    // The cached border ring itself, for those who only read it; empty where getBorderTiles
    // answers null.
    std::span<Tile* const> borderTiles(bool withCorners, bool cornerFirst) const;
    // The last answer of the zone manager's first road tile beside the object, with the
    // question and the count of ground changes it was given at.
    struct GroundMemo {
        std::uint64_t changes = 0;
        const void* asker = nullptr;
        int question = -1;
        Tile* answer = nullptr;
        // The answer's tile, so that asking for it does not reach the tile itself.
        int2 position{-1, -1};
    };
    GroundMemo& groundMemo() const { return m_groundMemo; }
    // The last average influence over the footprint, with the counts of influence and ground
    // changes it was taken at.
    struct InfluenceMemo {
        std::uint64_t influenceChanges = 0;
        std::uint64_t groundChanges = 0;
        const void* asker = nullptr;
        float average = 0.f;
    };
    InfluenceMemo& influenceMemo() const { return m_influenceMemo; }
    // The last answer whether a tile of the ring without corners lies in the entry's zone.
    struct ZoneAccessMemo {
        std::uint64_t changes = 0;
        const void* asker = nullptr;
        bool access = false;
    };
    ZoneAccessMemo& zoneAccessMemo() const { return m_zoneAccessMemo; }
    // The day pass asks for an object's records a few objects before its turn, in two steps:
    // the object, then the records its last day read where they stood then (its inventory
    // system, inventories, their slot lists and slots, its class's own), so the day's rules
    // wait neither on memory nor on a chain of reads to find it. A record moved since costs only
    // a wasted request.
    static constexpr int kDayHops = 2;
    // How far past an object's own fields a house's or a workplace's day fields reach.
    static constexpr size_t kDayFieldsPast = 144;
    void prefetchForDay(int hop) const;
    // The frame pass does the same for the objects whose frame update works (the walkers): 0 the
    // object's lines their frame reads, 1 the path record, 2 the path's next step.
    static constexpr int kFrameHops = 3;
    void prefetchForFrame(int hop) const;
    // Notes where those records stand, after a day. They move only when an inventory is
    // reshaped, so the pass notes them again only every few days, and at once for an object
    // that has none noted yet.
    void rememberDayRecords();
    bool knowsDayRecords() const { return m_bDayRecordsKnown; }
    static constexpr unsigned kDayRecordsEvery = 8;
    // Its class's own records for that list, as a block from its first byte to past its last
    // (a building's gauges); none by default.
    virtual std::pair<const void*, const void*> ownDayRecords() const { return {nullptr, nullptr}; }
    // Whether its day reads its inventories' slots, or only asks its stock what kinds it holds.
    virtual bool dayReadsSlots() const { return true; }
    bool touchesZone() const;
    bool touchesZoneInLine() const;
    // Moves a ghost to the tile under the mouse.
    void followMouse();
    void followTile(int2 tileUnderCursor);

    // Image map building (loader only).
    void registerImage(const std::string& levelText, const std::string& variantText, const std::string& directionName,
                       AtlasInfo* image);
    void buildImageMap();
    void countVariants();

protected:
    // The object's own image map, made when the loader first fills it: a copy shares its
    // prototype's, so an object made whole has none of its own to make and free.
    ImageMap& ownImageMap();
    // Tells the object manager that where or how the object is drawn may have changed: it
    // keeps the culling bounds, and last frame's sprites, of every object that is not placed
    // every frame.
    void viewChanged() const;
    CullBounds cullBoundsAt(float2 origin) const;
    // Object's part of a clone into an allocated object.
    void cloneInto(Object* into);
    void writeImageToSprite(Sprite* sprite, const AtlasInfo& image) const;

    // What every frame's passes over all objects read, together at the front of the object so
    // that culling one out of view touches a few cache lines rather than most of the object.
    float m_fDepth = 0.f;
    int m_iPlacementState = PlacementState::Placed;
    bool m_bVisible = true;
    // A caravan is drawn over everything: known from its type name, taken once.
    bool m_bDrawnOnTop = false;
    // A ghost is not drawn while the pointer rests on a window; nothing else changes.
    bool m_bHiddenUnderWindow = false;
    // The state's number (stateIdOf), read by the animation every frame instead of the text.
    std::uint16_t m_iStateId = 0;
    int m_iDirection = 0;
    int2 m_iTile{0, 0};
    int2 m_iSize{1, 1};
    float2 m_vScreenPosition;
    ComponentAnimation* m_pAnimation = nullptr;
    ComponentPartialAnimation* m_pPartialAnimation = nullptr;
    RectangularComponent* m_pRectangular = nullptr;
    Sprite* m_pSprite = nullptr;
    AtlasInfo m_image;
    // The eight offsets of m_vDirectionOffsets as an array. Both are the type's, kept once for
    // the run: every object of a type shares them instead of carrying its own copies.
    const std::array<float2, 8>& m_aDirectionOffsets;
    // Read by the draw pass too: the tint, the overlay and sub-sprites, level and variant.
    float m_fShaderValue = 0.f;
    float m_fShaderState = 0.f;
    Sprite* m_pOverlaySprite = nullptr;
    SubSpriteComponent* m_pSubSprites = nullptr;
    int2 m_iLevelAndVar{0, 0};

    // The type's name, kept once for the run (a day's pass streams through every object: what
    // they all hold alike is not worth carrying in each).
    const std::string& m_sTypeName;
    // The type's shifts, shared as the name is; a prototype given other shifts points at those.
    const FragmentOffsets* m_pFragmentOffsets;
    const std::vector<float2>& m_vDirectionOffsets;
    std::shared_ptr<ImageMap> m_pImageMap;
    // The images' variants per level, shared by every object of the type (null: none).
    std::shared_ptr<const std::map<int, int>> m_pVariantCounts;
    std::shared_ptr<Path> m_pPath;
    int m_iIndex = 0;
    // The four tile lists one after another in one record each, list i from m_aListStart[i]
    // to m_aListStart[i + 1]: two records an object instead of eight.
    std::vector<Tile*> m_vListTiles;
    std::vector<int2> m_vListCoords;
    std::array<size_t, 5> m_aListStart{};
    // The tile and size the lists were last made for; none before the first time.
    bool m_bTileListsMade = false;
    int2 m_iTileListsTile{0, 0};
    int2 m_iTileListsSize{0, 0};
    static inline bool s_bKeepBuiltTileLists = false;
    int m_iKind = ObjectKind::KindOther;
    int2 m_iFragmentSize{0, 0};
    std::string m_sState;
    int m_iMiniMapType = 0;
    InventorySystem* m_pInventorySystem = nullptr;
    GlobalObject* m_pDescriptor = nullptr;
    mutable GroundMemo m_groundMemo;
    mutable InfluenceMemo m_influenceMemo;
    mutable ZoneAccessMemo m_zoneAccessMemo;
    // The lines outside the object that its last day read, each noted once: its inventory
    // system, the inventories and their slot lists, its class's own records (a building's
    // gauges), then the slots. Asking for a list costs a few instructions a line, where walking
    // the records again cost several times that. A poor house that holds nothing notes four
    // (its inventory system, its stock, its gauges' two), one that holds goods eleven; an
    // object with more has the first eleven asked for.
    static constexpr size_t kDayLines = 11;
    std::array<const void*, kDayLines> m_dayLines{};
    std::uint8_t m_iDayLines = 0;
    bool m_bDayRecordsKnown = false;
};
