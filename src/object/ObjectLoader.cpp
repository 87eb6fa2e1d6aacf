/*
 * Builds the prototype of each object type from the XML object files, the script's constants and
 * the loaded textures. LoadObjectType prepares the textures and the sub-sprite catalog first, then
 * passes every object element to loadObjectElement, which picks the class through the factory,
 * loads the descriptor and attaches images and components according to the element's flags. At the
 * end the finished set is compared with the types the script declares. The loader owns the
 * prototypes, keyed by type name, and frees their descriptors with them.
 */
#include "object/ObjectLoader.h"

#include "object/ComponentAnimation.h"
#include "object/ComponentPartialAnimation.h"
#include "object/DescriptorReaders.h"
#include "object/GlobalObject.h"
#include "object/Object.h"
#include "object/ObjectFactory.h"
#include "object/RectangularComponent.h"
#include "script/LuaManager.h"
#include "util/Checks.h"
#include "util/GameStop.h"
#include "util/FileHelpers.h"
#include "util/Paths.h"
#include "visual/ObjectTextureDataManager.h"
#include "visual/PartialAnimation.h"
#include "visual/PartialAnimationManager.h"
#include "visual/RectangularManager.h"
#include "visual/RectangularPart.h"
#include "visual/SubSprite.h"
#include "visual/SubSpriteCatalog.h"
#include "visual/SubSpritesManager.h"
#include "visual/TotalAnimationManager.h"

#include <lua.hpp>
#include <tinyxml2.h>

#include <cstdio>

using namespace tinyxml2;

namespace {
// "<ID>_<level>_<variant>_<direction>": the three fields after the type name, or false.
bool splitImageName(const std::string& name, const std::string& typeName, std::string& level, std::string& variant,
                    std::string& direction) {
    // The length test comes first, so the underscore can be read at its index and something is
    // left after it. Comparing the whole type name as a prefix lets that name contain underscores
    // itself.
    if (name.size() <= typeName.size() + 1 || name.compare(0, typeName.size(), typeName) != 0 ||
        name[typeName.size()] != '_')
        return false;
    const std::string rest = name.substr(typeName.size() + 1);
    const size_t a = rest.find('_');
    if (a == std::string::npos) return false;
    const size_t b = rest.find('_', a + 1);
    // Exactly two underscores must remain. For type "Farm", "Farm_0_1_North" gives "0", "1" and
    // "North", while "Farm_0_1" and "Farm_0_1_2_North" are refused. The output strings are written
    // only on success.
    if (b == std::string::npos || rest.find('_', b + 1) != std::string::npos) return false;
    level = rest.substr(0, a);
    variant = rest.substr(a + 1, b - a - 1);
    direction = rest.substr(b + 1);
    return true;
}

// A missing offsets element, a missing attribute and an unreadable number all count as 0, so a
// type need only list the offsets it uses.
float offsetValue(const XMLElement* xOffsets, const char* name) {
    float value = 0.f;
    if (xOffsets && xOffsets->QueryFloatAttribute(name, &value) != XML_SUCCESS) value = 0.f;
    return value;
}

// The order is fixed: north, east, south, west, then the four diagonals from north-east round to
// north-west. Eight entries are returned even without an offsets element, which suits the object's
// eight-entry offset array.
std::vector<float2> readOffsets(const XMLElement* xObj) {
    const XMLElement* xOffsets = xObj->FirstChildElement("offsets");
    const float se = offsetValue(xOffsets, "southEastX"), sw = offsetValue(xOffsets, "southWestX"),
                nw = offsetValue(xOffsets, "northWestX");
    return {float2(offsetValue(xOffsets, "northX"), offsetValue(xOffsets, "northY")),
            float2(offsetValue(xOffsets, "eastX"), offsetValue(xOffsets, "eastY")),
            float2(offsetValue(xOffsets, "southX"), offsetValue(xOffsets, "southY")),
            float2(offsetValue(xOffsets, "westX"), offsetValue(xOffsets, "westY")),
            float2(offsetValue(xOffsets, "northEastX"), offsetValue(xOffsets, "northEastY")),
            float2(se, se),
            float2(sw, sw),
            float2(nw, nw)};
}
} // namespace

// The four managers passed in are borrowed and may be null, in which case the parts they supply
// are left out. The texture data and the catalog are made here and freed by the destructor.
ObjectLoader::ObjectLoader(TotalAnimationManager* animations, SubSpritesManager* subSprites,
                           RectangularManager* rectangulars, PartialAnimationManager* partialAnimations,
                           const TextureNumbers* textureNumbers)
    : m_pAnimations(animations), m_pSubSprites(subSprites), m_pRectangulars(rectangulars),
      m_pPartialAnimations(partialAnimations), m_pTextureData(new ObjectTextureDataManager(textureNumbers)),
      m_pCatalog(new SubSpriteCatalog()) {}

ObjectLoader::~ObjectLoader() {
    // Descriptors go first because they are reached through the prototypes, and deletePrototypes
    // frees only the objects. The catalog and texture data outlast both, since image maps and
    // sub-sprite components refer to them.
    for (auto& entry : m_mPrototypes) delete entry.second->getDescriptor();
    deletePrototypes();
    delete m_pCatalog;
    delete m_pTextureData;
}

void ObjectLoader::deletePrototypes() {
    for (auto& entry : m_mPrototypes) delete entry.second;
    m_mPrototypes.clear();
}

Object* ObjectLoader::getPrototype(const std::string& typeName) const {
    const auto found = m_mPrototypes.find(typeName);
    return found == m_mPrototypes.end() ? nullptr : found->second;
}

void ObjectLoader::LoadObjectType(ObjectManager*, LuaManager* lua) {
    // Both steps must precede the object files: loadObjectElement takes its images from the
    // texture data and hands the catalog to sub-sprite components.
    m_pTextureData->loadTexturesData();
    m_pCatalog->build(m_pTextureData->getSubspriteSprites());

    std::shared_ptr<std::vector<std::string>> pFiles = listFilesWithExtension(Paths::resolve(kObjectFolder), ".xml");
    SOFT_CHECK(pFiles->size() > 0, "LoadObjectType in Object Loader, no XML file for object finded...");
    if (pFiles->empty() || !lua) return;

    XMLDocument file;
    // Files are taken from the back of the list, so when two files define the same type, the one
    // nearer the front is read later and wins.
    while (!pFiles->empty()) {
        const DataFileScope dataFile(pFiles->back());
        FATAL_CHECK(file.LoadFile(pFiles->back().c_str()) == XML_SUCCESS,
                    "file.LoadFile(pFiles->back().c_str()) == XML_SUCCESS");
        XMLElement* xObj = file.FirstChildElement("object");
        FATAL_CHECK(xObj != nullptr, "xObj != nullptr");
        // One file may hold several object elements side by side at its top level. They belong to
        // the document, which the next LoadFile clears, so nothing may keep a pointer to them.
        for (; xObj; xObj = xObj->NextSiblingElement("object")) loadObjectElement(xObj, *lua);
        pFiles->pop_back();
    }
    requireDeclaredTypes(*lua);
}

void ObjectLoader::requireDeclaredTypes(LuaManager& lua) const {
    // An object file cut short still parses; the types it lost would leave their buttons and
    // keys doing nothing, so the install is damaged.
    lua_State* L = lua.getState();
    std::string lacking;
    int count = 0;
    LuaRef::global(L, "Logic")["objConstants"].push();
    if (lua_istable(L, -1)) {
        // lua_next needs the previous key on top of the stack, so each round pops only the value,
        // also after a continue. The key's type is tested before lua_tostring, which would turn a
        // number key into a string in place and upset the traversal.
        for (lua_pushnil(L); lua_next(L, -2) != 0; lua_pop(L, 1)) {
            if (lua_type(L, -2) != LUA_TSTRING || getPrototype(lua_tostring(L, -2))) continue;
            // All missing types are counted but only five are named: with seven missing, the
            // message says 7, lists five and ends in ", ...".
            if (++count <= 5) lacking += std::string(count > 1 ? ", " : "") + lua_tostring(L, -2);
        }
    }
    // Removes the pushed global value, table or not, to leave the stack as it was found.
    lua_pop(L, 1);
    if (count > 0)
        stopOnDamagedFile(kObjectFolder, "its object files lack " + std::to_string(count) +
                                             " types of the script: " + lacking + (count > 5 ? ", ..." : ""));
}

void ObjectLoader::loadObjectElement(XMLElement* xObj, LuaManager& lua) {
    const char* id = xObj->Attribute("ID");
    SOFT_CHECK(id != nullptr, "an object element without ID is skipped");
    if (!id) return;
    const std::string sID = id;
    const std::vector<float2> offsets = readOffsets(xObj);
    bool animated = false, partiallyAnimated = false, subSprites = false, rectangular = false;
    int miniMapType = 0;
    // A query leaves its variable alone when the attribute is absent, so the defaults above stand
    // for attributes not given.
    xObj->QueryBoolAttribute("animated", &animated);
    xObj->QueryBoolAttribute("partiallyAnimated", &partiallyAnimated);
    xObj->QueryBoolAttribute("subSprites", &subSprites);
    xObj->QueryBoolAttribute("rectangular", &rectangular);
    xObj->QueryIntAttribute("miniMapType", &miniMapType);

    const std::string creator = getObjConstantStringChecked(sID, "creator", lua);
    // The new object is held by this pointer alone until it enters the map, so an early exit has
    // to delete it.
    Object* prototype = createObjectByCreator(creator, sID, offsets, miniMapType);
    if (Object* previous = getPrototype(sID)) {
        // The type defined again replaces the earlier prototype, which is freed.
        std::fprintf(stderr, "Object type %s is defined twice; the later definition is used\n", sID.c_str());
        // The descriptor is fetched through the prototype, so it must go first. From here until
        // the entry is erased or overwritten below, the map still holds the freed pointer, and
        // nothing in between may look this type up.
        delete previous->getDescriptor();
        delete previous;
    }
    GlobalObject* descriptor = prototype->loadDescriptor(nullptr);
    // A class that finds its type's values unusable answers no descriptor (and has said why):
    // the type is left out, so nothing of it can be built or loaded.
    if (!descriptor) {
        // After a redefinition the entry would still point at the freed prototype. For a type met
        // the first time there is nothing to erase.
        m_mPrototypes.erase(sID);
        delete prototype;
        return;
    }
    m_mPrototypes[sID] = prototype;
    prototype->setDescriptor(descriptor);
    // Each prototype starts with an empty map of its own, which its clones then share.
    prototype->setImageMap(std::make_shared<ImageMap>());

    if (animated) {
        // A wholly animated type takes its pictures from animation records and registers no still
        // images. Without an animation manager it gets a variance count of 1 and no records.
        auto* animation = new ComponentAnimation(m_pAnimations ? m_pAnimations->getVarianceCount(sID) : 1);
        if (m_pAnimations)
            for (const auto& [name, record] : m_pAnimations->getAnimationsOfObject(sID))
                animation->insert(name, record);
        prototype->setAnimationComponent(animation);
    } else {
        // Image names that do not split into level, variant and direction are passed over.
        // Registration comes before building the map and counting variants, and the image is
        // chosen last, for level 0 and variant 0.
        for (const auto& [name, image] : m_pTextureData->getBuildingSpritesOfObject(sID)) {
            std::string level, variant, direction;
            if (splitImageName(name, sID, level, variant, direction))
                prototype->registerImage(level, variant, direction, image);
        }
        prototype->buildImageMap();
        prototype->countVariants();
        prototype->setLevelAndVariant(int2(0, 0));
        prototype->updateImage();
    }

    if (partiallyAnimated) {
        // The component pointer is null until this call, so it must come before the inserts. Each
        // part is cloned, leaving the manager's own untouched.
        prototype->createPartialAnimationComponent();
        if (m_pPartialAnimations)
            for (const auto& [name, part] : m_pPartialAnimations->getPartialAnimationsOfObject(sID))
                prototype->getPartialAnimationComponent()->insert(name, part->clone());
    }

    if (subSprites) {
        prototype->createSubSpriteComponent(m_pCatalog);
        SubSpriteMap copies;
        if (m_pSubSprites)
            for (const auto& [name, list] : m_pSubSprites->getSubSpritesOfObject(sID)) {
                std::array<SubSprite*, 4> copy{};
                // A direction without a sub-sprite stays null, so the four positions keep their
                // meaning.
                for (size_t i = 0; i < 4; ++i) copy[i] = list[i] ? list[i]->clone() : nullptr;
                copies.emplace(name, copy);
            }
        prototype->setSubSprites(copies);
    }

    if (rectangular) {
        prototype->createRectangularComponent();
        RectangularComponent::Pieces copies;
        if (m_pRectangulars)
            for (const auto& [name, pieces] :
                 m_pRectangulars->getRectangularsOfObject(sID, m_pTextureData->getRectangularSpritesOfObject(sID))) {
                std::array<RectangularPart*, 4> copy{};
                for (size_t i = 0; i < 4; ++i) copy[i] = pieces[i] ? pieces[i]->clone() : nullptr;
                copies.emplace(name, copy);
            }
        prototype->getRectangularComponent()->setPieces(copies);
        int2 iObjectFragmentSize;
        // A rectangular type must state both fragment sizes, unlike the offset below, which may be
        // absent and then counts as 0.
        FATAL_CHECK(xObj->QueryIntAttribute("objectFragmentSizeX", &iObjectFragmentSize.x) == XML_SUCCESS,
                    "xObj->QueryIntAttribute(\"objectFragmentSizeX\",&iObjectFragmentSize.x) == "
                    "tinyxml2::XMLError::XML_NO_ERROR");
        FATAL_CHECK(xObj->QueryIntAttribute("objectFragmentSizeY", &iObjectFragmentSize.y) == XML_SUCCESS,
                    "xObj->QueryIntAttribute(\"objectFragmentSizeY\",&iObjectFragmentSize.y) == "
                    "tinyxml2::XMLError::XML_NO_ERROR");
        prototype->setFragmentSize(iObjectFragmentSize);
        int ox = 0;
        if (xObj->QueryIntAttribute("objectFragmentOffsetX", &ox) != XML_SUCCESS) ox = 0;
        // One attribute serves both axes. With 10, the first row of shifts is (0,0), (10,0),
        // (10,0), (0,0) and the second (0,10), (0,10), (0,0), (0,0); the third and fourth rows
        // repeat them.
        const int oy = ox;
        const int2 z(0, 0), x(ox, 0), y(0, oy);
        prototype->setFragmentOffsets(FragmentOffsets{{{z, x, x, z}, {y, y, z, z}, {z, x, x, z}, {y, y, z, z}}});
    }
}
