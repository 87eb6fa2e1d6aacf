#pragma once
#include "util/ISerializable.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Object;
class PartialAnimation;
class Sprite;
struct PartClock;

// Plays the named animated parts drawn over an object (smoke, machinery, the placement and
// collapse effects). Owns its copies of the partial-animation records.
class ComponentPartialAnimation : public ISerializable {
public:
    using Parts = std::map<std::string, PartialAnimation*>;

    ComponentPartialAnimation() = default;
    ~ComponentPartialAnimation() override;
    ComponentPartialAnimation(const ComponentPartialAnimation&) = delete;
    ComponentPartialAnimation& operator=(const ComponentPartialAnimation&) = delete;

    // Appends an empty "componentPartAnimation" and writes "componentActivate" on the element.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;

    void setPartState(const std::string& name, int state);
    // Runs the parts' clocks and places them on the object's main sprite.
    void updatePositions(float dt, Object* object);
    // Runs the clocks only, drawing the same random pauses: for an object out of view.
    void advanceClocks(float dt, Object* object);
    // Places the parts on the object's main sprite, their clocks having run this frame.
    void placeParts(Object* object);
    void update(Object* object);
    std::shared_ptr<std::vector<Sprite*>> getSprites(Object* object);
    // As getSprites, appended to the list.
    void appendSprites(Object* object, std::vector<Sprite*>& list);
    // Copies for a clone: long animations start at one random frame, effects at frame 0.
    Parts copyFrom(Object* target) const;

    // Takes over the part. The parts change only while the clocks are the component's own.
    void insert(const std::string& name, PartialAnimation* part);
    void setParts(Parts parts);
    const Parts& getParts() const { return m_mParts; }
    // Differs for every set of parts any component has held: a part found by name stays
    // valid while the stamp is the same.
    unsigned long long getPartsStamp() const { return m_iPartsStamp; }
    bool isActive() const { return m_bActive; }
    void setActive(bool active);

    // The clocks move into records of a flat array, one per part in the parts' order, and
    // back; between the two the parts' clocks live there.
    size_t clockCount() const { return m_vParts.size(); }
    void moveClocksTo(PartClock* records);
    void takeClocksBack();

private:
    void step(float dt, Object* object, bool advance, bool place);
    static void placePart(PartialAnimation* part, Object* object, int d, bool copyShader);

    void listParts();

    Parts m_mParts;
    // The parts in the map's order, walked every frame without the map's nodes.
    std::vector<PartialAnimation*> m_vParts;
    // Their clocks in a flat array, side by side in the same order; null while they are the
    // parts' own.
    const PartClock* m_pClocks = nullptr;
    bool m_bActive = false;
    bool m_bClocksMoved = false;
    unsigned long long m_iPartsStamp = 0;
};
