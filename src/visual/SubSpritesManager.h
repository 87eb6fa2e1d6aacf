#pragma once
#include "events/EventBus.h"

#include <array>
#include <map>
#include <memory>
#include <string>

class Event_SceneLoading;
class SubSprite;

// Four records of one sub-sprite, for the directions North, East, South, West.
using SubSpriteList = std::array<SubSprite*, 4>;

// Where each named sub-sprite of each object type stands, read from the sub-sprites file
// when the scene loads; keyed by object type name, "_" and sub-sprite name.
class SubSpritesManager {
public:
    SubSpritesManager();
    ~SubSpritesManager();
    SubSpritesManager(const SubSpritesManager&) = delete;
    SubSpritesManager& operator=(const SubSpritesManager&) = delete;

    void loadSubSprites(const Event_SceneLoading& event);
    void loadSubSpriteFile(const std::string& fileName);
    // The type's sub-sprites by name; the records stay owned here.
    std::map<std::string, SubSpriteList> getSubSpritesOfObject(std::string typeName) const;

private:
    std::map<std::string, SubSpriteList> m_mSubSprites;
    EventSubscriptions m_subscriptions;
};
