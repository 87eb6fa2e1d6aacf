#pragma once
#include <array>
#include <map>
#include <memory>
#include <string>
#include <vector>

class Object;
class Sprite;
class SubSprite;
class SubSpriteCatalog;

// Small named pictures laid over an object (a farm's crop, a store's stock, a road's pipe),
// whose images the owner switches through the sub-sprite catalog. Owns its sub-sprites.
class SubSpriteComponent {
public:
    using SubSprites = std::map<std::string, std::array<SubSprite*, 4>>;

    explicit SubSpriteComponent(SubSpriteCatalog* catalog) : m_pCatalog(catalog) {}
    ~SubSpriteComponent();
    SubSpriteComponent(const SubSpriteComponent&) = delete;
    SubSpriteComponent& operator=(const SubSpriteComponent&) = delete;

    SubSprites copyFrom() const;
    // Takes over the map and gives every name the catalog set name + "_" + the type's word.
    void setSubSprites(SubSprites subSprites, const std::string& typeName);
    void setImagesByName(bool visible, const std::string& name, const std::string& prefix, const std::string& code,
                         const std::string& typeName);
    void setVisible(const std::string& name, bool visible);
    void updateDepths(Object* object);
    std::shared_ptr<std::vector<Sprite*>> getSprites(Object* object);
    // As getSprites, appended to the list.
    void appendSprites(Object* object, std::vector<Sprite*>& list);

    const SubSprites& getSubSprites() const { return m_mSubSprites; }
    SubSpriteCatalog* getCatalog() const { return m_pCatalog; }

private:
    SubSprites m_mSubSprites;
    // The records in the map's order, walked every frame without the map's nodes.
    std::vector<std::array<SubSprite*, 4>> m_vRecords;
    SubSpriteCatalog* m_pCatalog;
};
