// A seeded town of service walkers keeps its recorded frames: where every walker stands and
// is drawn, which way it faces, which animation frame it shows, frame after frame, and what
// the town saves at the end. The record was taken before the walkers' frame was made cheaper;
// a change of the rules takes the new figures from the failure.
#include "WalkerTestSupport.h"

#include "object/ComponentAnimation.h"
#include "visual/Sprite.h"
#include "world/units/GlobalRandomer.h"
#include "world/units/Randomer.h"

#include <tinyxml2.h>

#include <cstdint>
#include <cstdlib>
#include <cstring>

namespace {
constexpr int kSide = 30;

// 64-bit FNV-1a over the bytes of each value added.
class Digest {
public:
    template <class T>
    void add(const T& value) {
        unsigned char bytes[sizeof(T)];
        std::memcpy(bytes, &value, sizeof(T));
        for (const unsigned char c : bytes) m_value = (m_value ^ c) * 1099511628211ull;
    }
    void add(const std::string& text) {
        for (const unsigned char c : text) m_value = (m_value ^ c) * 1099511628211ull;
    }
    std::uint64_t value() const { return m_value; }

private:
    std::uint64_t m_value = 14695981039346656037ull;
};

// Roads every sixth row and column; a well beside the roads every few tiles, each sending a
// water walker (random steps, serving houses, of which there are none) or an architect (his
// round, serving any building).
struct ServiceTown : WalkerTown {
    ServiceTown() : WalkerTown(plainRows(kSide, kSide)) {
        for (int k = 1; k < kSide; k += 6) {
            road({k, 1}, {k, kSide - 2});
            road({1, k}, {kSide - 2, k});
        }
        for (int y = 2; y < kSide - 1; y += 6)
            for (int x = 2; x < kSide - 1; x += 3)
                if (Object* well = place("Building_Well", {x, y}); well && objects().getRoadEntryTile(well))
                    wells.push_back(well);
        camera().m_fCameraZoom = 6000.f;
        camera().m_fCameraPosition = camera().centredOn(int2(kSide / 2, kSide / 2));
    }
    // Sent as a unit-producing building sends it: every fourth an architect.
    void send(size_t k) {
        const char* type = k % 4 == 3 ? "Unit_RandomerMaintenance" : "Unit_RandomerWell";
        auto* walker = spawn<Randomer>(type, objects().getRoadEntryTile(wells[k])->getPosition());
        walker->setHome(wells[k]->getIndex());
        walker->onAddedToMap(false);
    }
    std::vector<Object*> wells;
};

std::string savedTown(ObjectManager& objects) {
    tinyxml2::XMLDocument document;
    objects.save(document, document.InsertEndChild(document.NewElement("scene"))->ToElement());
    tinyxml2::XMLPrinter printer;
    document.Print(&printer);
    return printer.CStr();
}
} // namespace

TEST(WalkerFrames, ASeededTownOfWalkersKeepsItsRecordedFramesAndSave) {
    std::srand(11);
    ServiceTown town;
    ASSERT_GE(town.wells.size(), 30u);
    town.time().speedUp();
    town.time().speedUp();
    // The water walkers' tours are short: they head home early, from all over the town.
    Object* water = town.objects().getLoader().getPrototype("Unit_RandomerWell");
    static_cast<GlobalRandomer*>(water->getDescriptor())->distance = 4;
    Digest digest;
    int stepsTaken = 0, left = 0;
    std::vector<int2> lastTiles;
    for (int frame = 0; frame < 800; ++frame) {
        // One walker leaves every few frames, so that they step at different frames.
        if (frame % 7 == 0 && size_t(frame / 7) < town.wells.size()) town.send(size_t(frame / 7));
        town.frame();
        std::vector<int2> tiles;
        for (const Object* object : town.objects().getRegistry()) {
            if (object->getKind() != ObjectKind::KindUnit) continue;
            digest.add(object->getIndex());
            digest.add(object->getPosition());
            digest.add(object->getScreenPosition());
            digest.add(object->getDirection());
            const AtlasInfo& image = object->getImage();
            digest.add(float2(image.m_fX, image.m_fY));
            digest.add(float2(image.m_fW, image.m_fH));
            digest.add(object->getMainSprite()->m_vPosition);
            digest.add(object->getMainSprite()->m_fDepth);
            const ComponentAnimation* animation = object->getAnimationComponent();
            digest.add(animation->getCurrentFrame());
            digest.add(animation->getTimer());
            digest.add(animation->getFrameOffset());
            tiles.push_back(object->getPosition());
        }
        if (tiles.size() < lastTiles.size()) left += int(lastTiles.size() - tiles.size());
        else if (tiles.size() == lastTiles.size() && tiles != lastTiles) ++stepsTaken;
        lastTiles = tiles;
    }
    // The run covers steps, serving, ways home and walkers leaving.
    EXPECT_GT(stepsTaken, 200);
    EXPECT_GT(left, 30);
    const std::string saved = savedTown(town.objects());
    digest.add(saved);
    // The saved text's length and the digest, as recorded.
    EXPECT_EQ(std::to_string(saved.size()) + " " + std::to_string(digest.value()), "219631 18407587192555522847");
}
