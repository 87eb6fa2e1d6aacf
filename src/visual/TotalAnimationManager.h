#pragma once
#include "events/EventBus.h"

#include <map>
#include <memory>
#include <string>
#include <unordered_map>

class Event_SceneLoading;
class TextureNumbers;
class TotalAnimation;

// The whole-sprite animations of the scene, read from the animations file and the texture
// atlases it lists. An animation key is the type name, a two-digit variant, "_", the state
// and "_" and the direction name, e.g. "Unit_Carrier00_Walking_North".
class TotalAnimationManager {
public:
    explicit TotalAnimationManager(const TextureNumbers* textureNumbers = nullptr);
    ~TotalAnimationManager();
    TotalAnimationManager(const TotalAnimationManager&) = delete;
    TotalAnimationManager& operator=(const TotalAnimationManager&) = delete;

    void onSceneLoading(const Event_SceneLoading& event);
    void loadAnimations();
    void loadTextureAtlas(std::string fileName);

    // The type's animations keyed without the type name ("00_Walking_North"); the records
    // stay owned here.
    std::unordered_map<std::string, TotalAnimation*> getAnimationsOfObject(std::string typeName) const;
    // The number of variants of the type; 0 (entered) for a type without animations.
    int getVarianceCount(const std::string& typeName);

    void setAnimationFile(const std::string& fileName) { m_sAnimationFile = fileName; }
    const std::unordered_map<std::string, TotalAnimation*>& getAnimations() const { return m_mAnimations; }

private:
    std::unordered_map<std::string, TotalAnimation*> m_mAnimations;
    std::unordered_map<std::string, int> m_mVarianceCounts;
    const TextureNumbers* m_pTextureNumbers;
    std::string m_sAnimationFile;
    EventSubscriptions m_subscriptions;
};

// Splits an animation key at its second "_": the type name (the object part without its
// two-digit variant) and the variant. False when the key has no such form.
bool splitAnimationKey(const std::string& key, std::string& typeName, int& variant, size_t& variantPosition);
