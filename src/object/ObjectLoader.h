#pragma once
#include <map>
#include <memory>
#include <string>

namespace tinyxml2 {
class XMLElement;
}

class LuaManager;
class Object;
class ObjectManager;
class ObjectTextureDataManager;
class PartialAnimationManager;
class RectangularManager;
class SubSpriteCatalog;
class SubSpritesManager;
class TextureNumbers;
class TotalAnimationManager;

// Builds one prototype object per type from the object type files ("luaFiles/objects/**.xml"
// on the plain file system) and the script's descriptor values, with its images,
// animations and components. Owns the prototypes, their descriptors, the object texture
// data and the sub-sprite catalog.
class ObjectLoader {
public:
    static constexpr const char* kObjectFolder = "luaFiles/objects";

    ObjectLoader(TotalAnimationManager* animations, SubSpritesManager* subSprites, RectangularManager* rectangulars,
                 PartialAnimationManager* partialAnimations, const TextureNumbers* textureNumbers);
    ~ObjectLoader();
    ObjectLoader(const ObjectLoader&) = delete;
    ObjectLoader& operator=(const ObjectLoader&) = delete;

    void LoadObjectType(ObjectManager* objectManager, LuaManager* lua);
    void deletePrototypes();

    const std::map<std::string, Object*>& getPrototypes() const { return m_mPrototypes; }
    // The prototype of a type, null for an unknown type.
    Object* getPrototype(const std::string& typeName) const;
    ObjectTextureDataManager* getTextureData() const { return m_pTextureData; }
    SubSpriteCatalog* getCatalog() const { return m_pCatalog; }

private:
    void loadObjectElement(tinyxml2::XMLElement* xObj, LuaManager& lua);
    // Every type the script declares has its object type; otherwise the game stops.
    void requireDeclaredTypes(LuaManager& lua) const;

    std::map<std::string, Object*> m_mPrototypes;
    TotalAnimationManager* m_pAnimations;
    SubSpritesManager* m_pSubSprites;
    RectangularManager* m_pRectangulars;
    PartialAnimationManager* m_pPartialAnimations;
    ObjectTextureDataManager* m_pTextureData;
    SubSpriteCatalog* m_pCatalog;
};
