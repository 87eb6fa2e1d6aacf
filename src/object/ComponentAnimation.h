#pragma once
#include "util/ISerializable.h"
#include "util/float2.h"

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>

template <class T>
class SaveFields;
namespace savefields {
class SaveOut;
}

class Object;
class TotalAnimation;

// Shows, every frame, one frame of the animation named by the object's variance, state and
// direction ("03_Walking_West"), for objects whose whole image is animated.
class ComponentAnimation : public ISerializable {
public:
    using Table = std::unordered_map<std::string, TotalAnimation*>;

    // Draws the variance among varianceMax (at least one).
    explicit ComponentAnimation(int varianceMax);
    ~ComponentAnimation() override = default;

    // Appends "componentAnim" to the object's element.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* objectElement) override;
    // Reads the "componentAnim" element itself.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* componentElement) override;
    // The saved fields, run by both save and load.
    static const SaveFields<ComponentAnimation>& saveFields();
    // What save writes, as a child "componentAnim" of the element out writes.
    void write(savefields::SaveOut& out);

    void setState(const std::string& name);
    void selectFrame(float dt, int rotatedDirection, Object* object);
    // Records belong to the animation manager. A table shared with others is copied first.
    void insert(const std::string& name, TotalAnimation* animation);

    const Table& getTable() const;
    // The other's table, shared until either adds to it: every walker of a type shows its
    // type's animations, and a large city's walkers would otherwise each copy dozens of names.
    void shareTable(const ComponentAnimation& other) {
        m_pTable = other.m_pTable;
        m_lookup.valid = false;
    }
    int getVarianceMax() const { return m_iVarianceMax; }
    const std::string& getVariance() const { return m_sVariance; }
    int getAnimationState() const { return m_iAnimationState; }
    int getCurrentFrame() const { return m_iCurrentFrame; }
    float getTimer() const { return m_fTimer; }
    bool isRunning() const { return m_bRunning; }
    float2 getFrameOffset() const { return m_vFrameOffset; }

private:
    // The animation shown for a state and direction: the last one looked up is kept, since a
    // walker keeps its state and direction for many frames. The state is told by its number.
    struct Lookup {
        bool valid = false;
        std::uint16_t stateId = 0;
        int direction = 0;
        TotalAnimation* animation = nullptr;
        bool mirrored = false;
    };
    const Lookup& lookUp(const Object& object, int direction);

    std::shared_ptr<Table> m_pTable;
    Lookup m_lookup;
    float m_fTimer = 0.f;
    int m_iCurrentFrame = 0;
    bool m_bFirstFrame = true;
    std::string m_sVariance;
    int m_iVarianceMax;
    float2 m_vFrameOffset;
    float m_fFrameTime = 0.04f;
    int m_iAnimationState;
    bool m_bRunning = true;
};
