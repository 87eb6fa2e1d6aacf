#include "object/ComponentPartialAnimation.h"

#include "object/Object.h"
#include "visual/PartialAnimation.h"
#include "visual/Sprite.h"

#include <algorithm>
#include <cstdlib>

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
    auto [it, inserted] = m_mParts.emplace(name, part);
    if (!inserted) {
        delete it->second;
        it->second = part;
    }
    listParts();
}

void ComponentPartialAnimation::listParts() {
    m_vParts.clear();
    for (const auto& entry : m_mParts) m_vParts.push_back(entry.second);
}

void ComponentPartialAnimation::setParts(const Parts& parts) {
    for (auto& entry : m_mParts) delete entry.second;
    m_mParts = parts;
    listParts();
}

bool ComponentPartialAnimation::save(XMLDocument& document, XMLElement* element) {
    element->InsertEndChild(document.NewElement("componentPartAnimation"));
    element->SetAttribute("componentActivate", m_bActive ? 1 : 0);
    return true;
}

bool ComponentPartialAnimation::load(XMLDocument&, XMLElement* element) {
    element->QueryBoolAttribute("componentActivate", &m_bActive);
    return true;
}

void ComponentPartialAnimation::setPartState(const std::string& name, int state) {
    const auto found = m_mParts.find(name);
    if (found == m_mParts.end()) return;
    found->second->m_iCurrentState = state;
    if (state == AnimationState::RunningOnce) {
        found->second->m_iCurrentFrame = 0;
        found->second->m_fTimer = 0.f;
    }
}

void ComponentPartialAnimation::placePart(PartialAnimation* part, Object* object, int d, bool copyShader) {
    if (!mainDirection(d) || !part->m_pFrames) return;
    const auto& frames = part->m_pFrames->m_vFrames;
    if (frames.empty()) return;
    const AnimationFrame& frame = *frames[size_t(std::clamp(part->m_iCurrentFrame, 0, int(frames.size()) - 1))];
    Sprite& sprite = part->m_sprite;
    const float width = float(frame.size.x), height = float(frame.size.y);
    sprite.m_vCell = float3(float(frame.cell.x), float(frame.cell.y), float(frame.cell.z));
    sprite.m_vSize = float2(width, height);
    sprite.m_vPosition = object->getMainSprite()->m_vPosition + part->m_vRelativePositions[size_t(d)];
    const float dy = float(frame.frameHeight) - (height - float(frame.frameY));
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

void ComponentPartialAnimation::advance(PartialAnimation* part, float dt, bool once) {
    const float frameTime = part->m_pFrames ? part->m_pFrames->m_fFrameTime : 0.04f;
    const int frameCount = part->m_pFrames ? part->m_pFrames->m_iFrameCount : 0;
    part->m_fTimer += dt;
    if (part->m_fTimer <= frameTime && part->m_fTimer * 1000.f <= float(part->m_iPauseLength)) return;
    if (part->m_bPaused) {
        if (part->m_fTimer * 1000.f > float(part->m_iPauseLength)) {
            part->m_bPaused = false;
            part->m_fTimer = 0.f;
            part->m_iCurrentFrame = 0;
        }
        return;
    }
    if (frameTime <= 0.f) return;
    const int n = int(part->m_fTimer / frameTime);
    part->m_fTimer -= float(n) * frameTime;
    part->m_iCurrentFrame += n;
    if (part->m_iCurrentFrame < frameCount) return;
    if (once) {
        part->m_iCurrentState = AnimationState::Invisible;
        part->m_iCurrentFrame = 0;
    } else if (part->m_bCanPause) {
        part->m_bPaused = true;
        part->m_fTimer = 0.f;
        part->m_iCurrentFrame = 0;
        part->m_iPauseLength = part->m_iPauseMin + std::rand() % (part->m_iPauseMax - part->m_iPauseMin + 1);
    } else {
        part->m_iCurrentFrame = frameCount > 0 ? part->m_iCurrentFrame % frameCount : 0;
    }
}

void ComponentPartialAnimation::updatePositions(float dt, Object* object) { step(dt, object, true); }

void ComponentPartialAnimation::advanceClocks(float dt, Object* object) { step(dt, object, false); }

void ComponentPartialAnimation::step(float dt, Object* object, bool place) {
    const int d = object->getRotatedDirection();
    if (!mainDirection(d)) return;
    for (PartialAnimation* part : m_vParts) {
        int state = part->m_iCurrentState;
        if (!m_bActive) {
            if (!part->m_bAffectedByActive) continue;
            state = part->m_iDisabledState;
        }
        if (!part->m_vDirectionEnabled[size_t(d)]) continue;
        switch (state) {
        case AnimationState::FirstFrame:
            part->m_iCurrentFrame = 0;
            if (place) placePart(part, object, d, true);
            break;
        case AnimationState::RunningLoop:
            advance(part, dt, false);
            if (place) placePart(part, object, d, true);
            break;
        case AnimationState::RunningOnce:
            advance(part, dt, true);
            if (place) placePart(part, object, d, true);
            break;
        default: break;
        }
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
    for (PartialAnimation* part : m_vParts) {
        if (part->m_iLevel != -1 && part->m_iLevel != object->getLevel()) continue;
        if (part->m_iVariance != -1 && part->m_iVariance != object->getVariant()) continue;
        if (part->m_iCurrentState == AnimationState::Invisible) continue;
        if (!part->m_vDirectionEnabled[size_t(d)] || part->m_vSymmetries[size_t(d)] == 2) continue;
        if (!part->m_bAffectedByActive && !m_bActive) continue;
        list.push_back(&part->m_sprite);
    }
}

ComponentPartialAnimation::Parts ComponentPartialAnimation::copyFrom(Object* target) const {
    Parts copies;
    int shortest = 1000000000;
    for (const auto& [name, part] : m_mParts) {
        copies[name] = part->clone();
        const int frames = part->m_pFrames ? part->m_pFrames->m_iFrameCount : 0;
        if (!isEffect(name) && frames > 20) shortest = std::min(shortest, frames);
    }
    const int start = std::rand() % shortest;
    const int d = target->getRotatedDirection();
    for (auto& [name, copy] : copies) {
        const int frames = copy->m_pFrames ? copy->m_pFrames->m_iFrameCount : 0;
        copy->m_fTimer = 0.f;
        copy->m_iCurrentFrame = !isEffect(name) && frames > 20 ? start : 0;
        placePart(copy, target, d, false);
    }
    return copies;
}
