/*
 * Plays, places and lists the animated parts drawn over an object. The map owns the parts, and a
 * vector repeats its order so that the frame's loops and the flat clock records share one index.
 * In a frame the clocks run first, then playing parts get their sprite from their current frame
 * and the object's main sprite, and appendSprites lists those that pass the part's conditions. The
 * set of parts is fixed from moveClocksTo until takeClocksBack.
 */
#include "object/ComponentPartialAnimation.h"

#include "object/Object.h"
#include "object/PartClockSteps.h"
#include "visual/PartialAnimation.h"
#include "visual/Sprite.h"

#include <algorithm>
#include <cstdlib>
#include <stdexcept>
#include <utility>

using namespace tinyxml2;

namespace {
bool isEffect(const std::string& name) { return name == "FxSet" || name == "FxCollapse"; }
// The four-entry lists of a part cover the four main directions only.
bool mainDirection(int d) { return d >= 0 && d < 4; }
} // namespace

ComponentPartialAnimation::~ComponentPartialAnimation() {
    for (auto& entry : m_mParts) delete entry.second;
}

void ComponentPartialAnimation::insert(const std::string& name, PartialAnimation* part) {
    // Record i of the flat array belongs to part i, so a part added now could shift the order and
    // would have no record.
    if (m_bClocksMoved) throw std::logic_error("the parts of an object on the map do not change");
    auto [it, inserted] = m_mParts.emplace(name, part);
    // emplace keeps an entry that is already there, so for a known name the old part is deleted
    // and the new one takes its place.
    if (!inserted) {
        delete it->second;
        it->second = part;
    }
    listParts();
}

void ComponentPartialAnimation::listParts() {
    static unsigned long long stamps = 0;
    // One counter serves all components and its first stamp is 1, so 0 means that no parts were
    // ever listed here.
    m_iPartsStamp = ++stamps;
    m_vParts.clear();
    m_vParts.reserve(m_mParts.size());
    for (const auto& entry : m_mParts) {
        m_vParts.push_back(entry.second);
        entry.second->clock().ownerActive = m_bActive;
    }
}

void ComponentPartialAnimation::setActive(bool active) {
    // Working places set it every day: the clocks' copies need writing only on a change.
    if (active == m_bActive) return;
    m_bActive = active;
    for (PartialAnimation* part : m_vParts) part->clock().ownerActive = active;
}

// The caller provides room for clockCount() records and keeps them in place until takeClocksBack.
// Each clock is copied before its part is pointed at the record, so a running play goes on where
// it was.
void ComponentPartialAnimation::moveClocksTo(PartClock* records) {
    for (size_t i = 0; i < m_vParts.size(); ++i) {
        records[i] = m_vParts[i]->clock();
        m_vParts[i]->useClock(&records[i]);
    }
    m_pClocks = records;
    m_bClocksMoved = true;
}

void ComponentPartialAnimation::takeClocksBack() {
    for (PartialAnimation* part : m_vParts) part->useOwnClock();
    m_pClocks = nullptr;
    m_bClocksMoved = false;
}

void ComponentPartialAnimation::setParts(Parts parts) {
    if (m_bClocksMoved) throw std::logic_error("the parts of an object on the map do not change");
    for (auto& entry : m_mParts) delete entry.second;
    m_mParts = std::move(parts);
    listParts();
}

bool ComponentPartialAnimation::save(XMLDocument& document, XMLElement* element) {
    element->InsertEndChild(document.NewElement("componentPartAnimation"));
    element->SetAttribute("componentActivate", m_bActive ? 1 : 0);
    return true;
}

bool ComponentPartialAnimation::load(XMLDocument&, XMLElement* element) {
    bool active = m_bActive;
    element->QueryBoolAttribute("componentActivate", &active);
    setActive(active);
    return true;
}

void ComponentPartialAnimation::setPartState(const std::string& name, int state) {
    const auto found = m_mParts.find(name);
    if (found == m_mParts.end()) return;
    found->second->setCurrentState(state);
    if (state == AnimationState::RunningOnce) {
        found->second->clock().frame = 0;
        found->second->clock().timer = 0.f;
    }
}

void ComponentPartialAnimation::placePart(PartialAnimation* part, Object* object, int d, bool copyShader) {
    if (!mainDirection(d) || !part->m_pFrames) return;
    const auto& frames = part->m_pFrames->m_vFrames;
    if (frames.empty()) return;
    // The clock may stand past the end of the list, so it is held inside: frame 12 of a list of 10
    // shows index 9.
    const AnimationFrame& frame = *frames[size_t(std::clamp(part->clock().frame, 0, int(frames.size()) - 1))];
    Sprite& sprite = part->m_sprite;
    const float width = float(frame.size.x), height = float(frame.size.y);
    sprite.m_vCell = float3(float(frame.cell.x), float(frame.cell.y), float(frame.cell.z));
    sprite.m_vSize = float2(width, height);
    sprite.m_vPosition = object->getMainSprite()->m_vPosition + part->m_vRelativePositions[size_t(d)];
    const float dy = float(frame.frameHeight) - (height - float(frame.frameY));
    // A mirrored part starts at the cell's right edge with a negative width: cell x 200 and width
    // 30 become 230 and -30. Its x offset is counted from the other side: with frameWidth 100 and
    // frameX 10 it is 100 - (30 - 10) = 80, where an unmirrored part gets -10.
    if (part->m_vSymmetries[size_t(d)] == 1) {
        sprite.m_vCell.x += width;
        sprite.m_vSize.x = -width;
        sprite.m_vPosition = sprite.m_vPosition + float2(float(frame.frameWidth) - (width - float(frame.frameX)), dy);
    } else {
        sprite.m_vPosition = sprite.m_vPosition + float2(-float(frame.frameX), dy);
    }
    sprite.m_fDepth = object->getDepth() + part->m_vDepths[part->m_bDepthPerDirection ? size_t(d) : 0];
    if (copyShader) {
        const float2 shader = object->getShaderPair();
        sprite.m_fShaderValue = shader.x;
        sprite.m_fState = shader.y;
    }
}

// Nothing is added to the timer here: it must already hold the elapsed time. While paused, that
// time is measured against the pause length in thousandths, so a length of 1500 ends once the
// timer passes 1.5.
void partclock::step(PartClock& clock, float frameTime, int frameCount, bool once) {
    if (clock.paused) {
        if (clock.timer * 1000.f > float(clock.pauseLength)) {
            clock.paused = false;
            clock.timer = 0.f;
            clock.frame = 0;
        }
        return;
    }
    if (frameTime <= 0.f) return;
    // A slow frame may skip several: a timer of 0.13 with a frame time of 0.04 gives 3 frames and
    // leaves 0.01 for the next call.
    const int n = int(clock.timer / frameTime);
    clock.timer -= float(n) * frameTime;
    clock.frame += n;
    if (clock.frame < frameCount) return;
    // The end of a play: rare enough to reach the part itself.
    PartialAnimation* part = clock.part;
    if (once) {
        clock.state = AnimationState::Invisible;
        clock.frame = 0;
    } else if (part->m_bCanPause) {
        clock.paused = true;
        clock.timer = 0.f;
        clock.frame = 0;
        // Both ends can be drawn: 1000 to 3000 gives 1000 + rand % 2001. The maximum must not lie
        // below the minimum, or the divisor can be zero.
        clock.pauseLength = part->m_iPauseMin + std::rand() % (part->m_iPauseMax - part->m_iPauseMin + 1);
    } else {
        // The overshoot is kept so that the loop stays in time: frame 23 of 20 becomes 3. A count
        // of 0 would divide by zero, so it gives frame 0.
        clock.frame = frameCount > 0 ? clock.frame % frameCount : 0;
    }
}

void ComponentPartialAnimation::updatePositions(float dt, Object* object) { step(dt, object, true, true); }

void ComponentPartialAnimation::advanceClocks(float dt, Object* object) { step(dt, object, true, false); }

void ComponentPartialAnimation::placeParts(Object* object) {
    const int d = object->getRotatedDirection();
    if (!mainDirection(d)) return;
    for (size_t i = 0; i < m_vParts.size(); ++i) {
        const PartClock& clock = m_pClocks ? m_pClocks[i] : m_vParts[i]->clock();
        // An invisible part is never listed for drawing, and any state it shows in plays, so
        // it is placed again the first frame it shows: its sprite is left as it is meanwhile.
        if (clock.state == AnimationState::Invisible || partclock::playingState(clock, d) < 0) continue;
        placePart(clock.part, object, d, true);
    }
}

// updatePositions and advanceClocks both come through here, so the parts tick in the same order
// and take the same std::rand draws whether they are placed or not.
void ComponentPartialAnimation::step(float dt, Object* object, bool advance, bool place) {
    const int d = object->getRotatedDirection();
    if (!mainDirection(d)) return;
    for (PartialAnimation* part : m_vParts) {
        PartClock& clock = part->clock();
        // The state is taken before the clock runs: a play that ends this frame is still placed.
        if (partclock::playingState(clock, d) < 0) continue;
        if (advance) partclock::tick(clock, d, dt);
        if (place) placePart(part, object, d, true);
    }
}

void ComponentPartialAnimation::update(Object* object) {
    const int d = object->getRotatedDirection();
    for (auto& entry : m_mParts) placePart(entry.second, object, d, false);
}

std::shared_ptr<std::vector<Sprite*>> ComponentPartialAnimation::getSprites(Object* object) {
    auto sprites = std::make_shared<std::vector<Sprite*>>();
    appendSprites(object, *sprites);
    return sprites;
}

void ComponentPartialAnimation::appendSprites(Object* object, std::vector<Sprite*>& list) {
    const int d = object->getRotatedDirection();
    if (!mainDirection(d)) return;
    for (size_t i = 0; i < m_vParts.size(); ++i) {
        // Most parts are invisible: their clocks tell it without reaching the parts.
        if ((m_pClocks ? m_pClocks[i] : m_vParts[i]->clock()).state == AnimationState::Invisible) continue;
        PartialAnimation* part = m_vParts[i];
        if (part->m_iLevel != -1 && part->m_iLevel != object->getLevel()) continue;
        if (part->m_iVariance != -1 && part->m_iVariance != object->getVariant()) continue;
        // A symmetry of 2 hides the part in that direction, where 1 mirrors it in placePart.
        if (!part->m_vDirectionEnabled[size_t(d)] || part->m_vSymmetries[size_t(d)] == 2) continue;
        // A part with the flag set is listed even while the component is inactive; one without it
        // needs the component active.
        if (!part->m_bAffectedByActive && !m_bActive) continue;
        list.push_back(&part->m_sprite);
    }
}

ComponentPartialAnimation::Parts ComponentPartialAnimation::copyFrom(Object* target) const {
    // The names' tree is copied whole, without comparing them; each entry then takes its copy
    // of the part it pointed at.
    Parts copies = m_mParts;
    // This value stays when no part is long enough; the start drawn from it is then used by none.
    int shortest = 1000000000;
    for (auto& [name, part] : copies) {
        part = part->clone();
        const int frames = part->m_pFrames ? part->m_pFrames->m_iFrameCount : 0;
        if (!isEffect(name) && frames > 20) shortest = std::min(shortest, frames);
    }
    // Drawn below the shortest long animation, the start fits them all: with 30, 50 and 12 frames
    // it lies in 0 to 29, and the 12-frame part starts at 0.
    const int start = std::rand() % shortest;
    const int d = target->getRotatedDirection();
    for (auto& [name, copy] : copies) {
        const int frames = copy->m_pFrames ? copy->m_pFrames->m_iFrameCount : 0;
        copy->clock().timer = 0.f;
        copy->clock().frame = !isEffect(name) && frames > 20 ? start : 0;
        placePart(copy, target, d, false);
    }
    return copies;
}
