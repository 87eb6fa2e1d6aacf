/*
 * Plays an object's whole-sprite animation from a table keyed by variance, state and direction. On
 * each call selectFrame gets the animation from lookUp, advances the frame by the elapsed time,
 * then writes the image and its offset to the object. The state chosen in setState decides whether
 * the frames loop, stop on the last one or hold the first. The last lookup is cached, so whatever
 * changes the table or the variance must mark it invalid.
 */
#include "object/ComponentAnimation.h"

#include "object/Object.h"
#include "util/Checks.h"
#include "util/SaveFields.h"
#include "visual/Sprite.h"
#include "visual/TotalAnimation.h"
#include "visual/VisualDataFile.h"

#include <algorithm>
#include <cstdlib>

using namespace tinyxml2;

namespace {
// The direction whose frames, drawn mirrored, stand in for a missing one. South_East and
// North_West are their own mirror images on this grid: nothing stands in for them.
int mirroredDirection(int direction) {
    // A direction that returns itself, as 5 and 7 do, tells lookUp that there is no substitute to
    // try.
    switch (direction) {
    case 0: return 3;
    case 1: return 2;
    case 2: return 1;
    case 3: return 0;
    case 4: return 6;
    case 6: return 4;
    default: return direction;
    }
}

std::string varianceText(int variance) {
    // Pads to two digits, 7 to "07" and 12 to "12". Table keys begin with this text, so names
    // given to insert must use the same form.
    return variance < 10 ? "0" + std::to_string(variance) : std::to_string(variance);
}
} // namespace

// The lower bound of 1 keeps the modulo below from dividing by zero. A maximum of 3 gives "00",
// "01" or "02".
ComponentAnimation::ComponentAnimation(int varianceMax)
    : m_iVarianceMax(std::max(1, varianceMax)), m_iAnimationState(AnimationState::RunningLoop) {
    m_sVariance = varianceText(std::rand() % m_iVarianceMax);
}

void ComponentAnimation::setState(const std::string& name) {
    if (name == "FirstFrame") {
        m_iAnimationState = AnimationState::FirstFrame;
        m_bRunning = false;
        m_iCurrentFrame = 0;
    } else if (name == "RunningOnce") {
        m_iAnimationState = AnimationState::RunningOnce;
        m_iCurrentFrame = 0;
        m_bRunning = true;
    } else if (name == "RunningLoop") {
        m_iAnimationState = AnimationState::RunningLoop;
        m_iCurrentFrame = 0;
        m_bRunning = true;
    } else if (name == "FinishOneLoop") {
        // Keeps the current frame, unlike the other states, so the loop runs on from where it
        // stands to its end. An unknown name changes nothing.
        m_iAnimationState = AnimationState::FinishOneLoop;
        m_bRunning = true;
    }
}

void ComponentAnimation::insert(const std::string& name, TotalAnimation* animation) {
    if (!m_pTable) m_pTable = std::make_shared<Table>();
    else if (m_pTable.use_count() > 1) m_pTable = std::make_shared<Table>(*m_pTable);
    (*m_pTable)[name] = animation;
    // A failed search is cached as well; without this the new animation could stay unfound.
    m_lookup.valid = false;
}

const ComponentAnimation::Table& ComponentAnimation::getTable() const {
    // An empty table that outlives the call, so a reference can be returned before anything was
    // inserted.
    static const Table kNone;
    return m_pTable ? *m_pTable : kNone;
}

const ComponentAnimation::Lookup& ComponentAnimation::lookUp(const Object& object, int d) {
    const std::uint16_t stateId = object.getStateId();
    // kUnnumberedState does not identify one state, so a cached result under it can't be trusted
    // and the search is made again.
    if (m_lookup.valid && m_lookup.direction == d && m_lookup.stateId == stateId && stateId != Object::kUnnumberedState)
        return m_lookup;
    const std::string& state = object.getState();
    const std::string base = m_sVariance + "_" + state + "_";
    const Table& table = getTable();
    auto found = table.find(base + directionName(d));
    bool mirrored = false;
    if (found == table.end()) {
        // The exact direction has priority. If direction 0 has no entry, 3 is tried, and mirrored
        // is set only when that one is found.
        const int m = mirroredDirection(d);
        if (m != d) found = table.find(base + directionName(m));
        mirrored = found != table.end();
    }
    m_lookup.valid = true;
    m_lookup.stateId = stateId;
    m_lookup.direction = d;
    m_lookup.animation = found == table.end() ? nullptr : found->second;
    m_lookup.mirrored = mirrored;
    return m_lookup;
}

void ComponentAnimation::selectFrame(float dt, int d, Object* object) {
    const Lookup& lookup = lookUp(*object, d);
    if (!lookup.animation) return;
    const bool mirrored = lookup.mirrored;
    const TotalAnimation& animation = *lookup.animation;
    // The smaller of the declared count and the real list size, so the index below stays inside
    // the list.
    const int frameCount = std::min(animation.m_iFrameCount, int(animation.m_vFrames.size()));
    if (frameCount <= 0) return;
    // A saved frame may not exist in this animation.
    m_iCurrentFrame = std::clamp(m_iCurrentFrame, 0, frameCount - 1);

    m_fTimer += dt;
    // m_bFirstFrame lets the state take effect on the first call, before a full frame time has
    // passed; n can then be 0.
    if (m_fTimer > m_fFrameTime || m_bFirstFrame) {
        const int n = int(m_fTimer / m_fFrameTime);
        switch (m_iAnimationState) {
        case AnimationState::RunningLoop:
            // Wraps round: at frame 5 of 6 with n = 2, the next frame is 7 % 6 = 1. The unused
            // part of the time stays in the timer, so a timer of 0.25 with a frame time of 0.1
            // moves two frames and keeps about 0.05.
            m_iCurrentFrame = (m_iCurrentFrame + n) % frameCount;
            m_fTimer -= float(n) * m_fFrameTime;
            m_bRunning = true;
            break;
        case AnimationState::RunningOnce:
        case AnimationState::FinishOneLoop:
            if (m_iCurrentFrame + n < frameCount) {
                m_iCurrentFrame += n;
                m_fTimer -= float(n) * m_fFrameTime;
                m_bRunning = true;
            } else {
                // A step past the end stops on the last frame, and the timer is cleared so that no
                // time carries over.
                m_iCurrentFrame = frameCount - 1;
                m_fTimer = 0.f;
                m_bRunning = false;
            }
            break;
        case AnimationState::FirstFrame:
            m_iCurrentFrame = 0;
            m_fTimer = 0.f;
            m_bRunning = false;
            break;
        default: break;
        }
    }

    const AnimationFrame& frame = *animation.m_vFrames[size_t(m_iCurrentFrame)];
    const float width = float(frame.size.x), height = float(frame.size.y);
    AtlasInfo image(float(frame.cell.x), float(frame.cell.y), float(frame.cell.z), width, height);
    // A mirrored image starts at its right edge and has a negative width: x 100 and width 40
    // become 140 and -40. The offset is mirrored within the full frame too: frame width 64 and
    // frameX 10 give 64 - (40 - 10) = 34 instead of -10.
    if (mirrored) {
        image.m_fX += width;
        image.m_fW = -width;
        m_vFrameOffset.x = float(frame.frameWidth) - (width - float(frame.frameX));
    } else {
        m_vFrameOffset.x = -float(frame.frameX);
    }
    m_vFrameOffset.y = float(frame.frameHeight) - (height - float(frame.frameY));
    object->setImage(image);
    m_bFirstFrame = false;
    Sprite* sprite = object->getMainSprite();
    const float2 offset = d >= 0 && d < 8 ? animation.m_vOffsets[size_t(d)] : float2();
    // Added to the position the sprite already has, on every call, even when the frame stays the
    // same. The position must be set anew before each call, or the sprite drifts.
    sprite->m_vPosition = sprite->m_vPosition + offset + m_vFrameOffset;
}

const SaveFields<ComponentAnimation>& ComponentAnimation::saveFields() {
    using F = SaveFields<ComponentAnimation>;
    // Built once, on first use, and used by both write and load, so a field added here is saved
    // and read back alike. The animation table is not among the fields and has to be filled
    // through insert.
    static const F fields("componentAnim", "Where an object's whole-sprite animation stands.", [](F& f) {
        f.number("animTimer", &ComponentAnimation::m_fTimer, 0, F::kAny)
            .number("currentFrame", &ComponentAnimation::m_iCurrentFrame, 0, F::kAny)
            .flag("firstFrame", &ComponentAnimation::m_bFirstFrame)
            .text("varianceNb", &ComponentAnimation::m_sVariance)
            .number("varianceMax", &ComponentAnimation::m_iVarianceMax, 1, F::kAny)
            .number("x", [](ComponentAnimation& a) -> float& { return a.m_vFrameOffset.x; })
            .number("y", [](ComponentAnimation& a) -> float& { return a.m_vFrameOffset.y; })
            // The frame time divides the timer.
            .number("frameTimer", &ComponentAnimation::m_fFrameTime, std::numeric_limits<float>::min(), F::kAny)
            .number("animState", &ComponentAnimation::m_iAnimationState, AnimationState::Invisible,
                    AnimationState::FinishOneLoop, "0 invisible, 1 first frame, 2 once, 3 loop, 4 finish the loop")
            .flag("isRunning", &ComponentAnimation::m_bRunning);
    });
    return fields;
}

bool ComponentAnimation::save(tinyxml2::XMLDocument&, tinyxml2::XMLElement* objectElement) {
    savefields::SaveOut out(objectElement);
    write(out);
    return true;
}

void ComponentAnimation::write(savefields::SaveOut& objectElement) {
    // Opens the child element itself, while load expects to be handed that child and not the
    // object's element.
    savefields::SaveOut out = objectElement.child("componentAnim");
    saveFields().save(*this, out);
}

bool ComponentAnimation::load(XMLDocument&, XMLElement* componentElement) {
    saveFields().load(*this, componentElement);
    m_lookup.valid = false; // the variance may have changed
    return true;
}
