#pragma once
#include "events/EventBus.h"

#include <map>
#include <memory>
#include <string>
#include <vector>

class Event_SceneLoading;
class PartialAnimation;
class TextureNumbers;
class TotalAnimation;

// The partial animations of the scene, keyed by object type name, "_" and part name, with
// their frames read from the texture atlases the file lists.
class PartialAnimationManager {
public:
    explicit PartialAnimationManager(const TextureNumbers* textureNumbers = nullptr);
    ~PartialAnimationManager();
    PartialAnimationManager(const PartialAnimationManager&) = delete;
    PartialAnimationManager& operator=(const PartialAnimationManager&) = delete;

    void onSceneLoading(const Event_SceneLoading& event);
    void loadPartialAnimations();
    void loadTextureAtlas(std::string fileName);
    // The type's parts by part name; the records stay owned here.
    std::map<std::string, PartialAnimation*> getPartialAnimationsOfObject(std::string typeName) const;
    void clear();

    void setPartialAnimationFile(const std::string& fileName) { m_sPartialAnimationFile = fileName; }

private:
    std::map<std::string, PartialAnimation*> m_mParts;
    std::map<std::string, int> m_mFrameCounts;
    std::vector<TotalAnimation*> m_vFrameLists; // every frame list read, owned
    const TextureNumbers* m_pTextureNumbers;
    std::string m_sPartialAnimationFile;
    EventSubscriptions m_subscriptions;
};

// "Invisible" 0, "FirstFrame" 1, "RunningOnce" 2, "RunningLoop" 3; any other text 0.
int animationStateFromString(const char* text);
