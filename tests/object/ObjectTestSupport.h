/*
 * Builds a working object loader for tests from one game folder and undoes its global effects
 * afterwards. The constructor enters the folder, mounts the archive, opens a Lua state, reads the
 * visual tables and only then fills the loader, which is handed plain pointers to those tables and
 * the script. The working folder, the PhysFS search path and g_resourceNames belong to the whole
 * process, so they stay changed while an instance lives. Two instances alive at once must be
 * destroyed in reverse order, or the wrong values come back.
 */
#pragma once
#include "object/ObjectLoader.h"
#include "script/LuaManager.h"
#include "script/ScriptApi.h"
#include "script/ScriptReaders.h"
#include "visual/PartialAnimationManager.h"
#include "visual/RectangularManager.h"
#include "visual/SubSpritesManager.h"
#include "visual/TotalAnimationManager.h"

#include <gtest/gtest.h>
#include <physfs.h>

#include <filesystem>
#include <memory>
#include <string>

// A game folder whose script and object files come from the given folder, the visual data
// mounted from the given archive folder (or archive), and the loader filled once.
class LoadedObjects {
public:
    LoadedObjects(const std::string& gameFolder, const std::string& xmlMount, const std::string& textureData,
                  const std::string& animations, const std::string& partialAnimations, const std::string& rectangulars,
                  const std::string& subSprites)
        : m_previous(std::filesystem::current_path()) {
        std::filesystem::current_path(gameFolder);
        // PhysFS is initialised once per process. The destructor only unmounts, so a second
        // instance finds the library running and must not start it again.
        if (!PHYSFS_isInit()) PHYSFS_init(nullptr);
        // A null mount point means the root, and 0 puts the archive at the front of the search
        // path, ahead of earlier mounts.
        PHYSFS_mount(xmlMount.c_str(), nullptr, 0);
        m_sMount = xmlMount;
        m_pState = luaL_newstate();
        luaL_openlibs(m_pState);
        registerScriptApi(m_pState);
        m_pLua = std::make_unique<LuaManager>(m_pState);
        // Copied before the script's list replaces it, so that the destructor can put the old
        // names back.
        m_vSavedNames = g_resourceNames;
        g_resourceNames = *getConstantStringVector(*m_pLua, "resName", false);

        m_pAnimations = std::make_unique<TotalAnimationManager>();
        m_pAnimations->setAnimationFile(animations);
        m_pAnimations->loadAnimations();
        m_pPartial = std::make_unique<PartialAnimationManager>();
        m_pPartial->setPartialAnimationFile(partialAnimations);
        m_pPartial->loadPartialAnimations();
        m_pRectangulars = std::make_unique<RectangularManager>();
        m_pRectangulars->loadRectangularFile(rectangulars);
        m_pSubSprites = std::make_unique<SubSpritesManager>();
        m_pSubSprites->loadSubSpriteFile(subSprites);
        m_pLoader = std::make_unique<ObjectLoader>(m_pAnimations.get(), m_pSubSprites.get(), m_pRectangulars.get(),
                                                   m_pPartial.get(), nullptr);
        m_pLoader->getTextureData()->setTextureDataFile(textureData);
        m_pLoader->LoadObjectType(nullptr, m_pLua.get());
    }
    ~LoadedObjects() {
        // The loader goes first because it was given pointers to the managers below. The resets
        // are explicit because members are destroyed only after this body, when lua_close would
        // already have freed the state that LuaManager was built on.
        m_pLoader.reset();
        m_pSubSprites.reset();
        m_pRectangulars.reset();
        m_pPartial.reset();
        m_pAnimations.reset();
        m_pLua.reset();
        lua_close(m_pState);
        g_resourceNames = m_vSavedNames;
        PHYSFS_unmount(m_sMount.c_str());
        std::filesystem::current_path(m_previous);
    }

    ObjectLoader& loader() { return *m_pLoader; }
    Object* prototype(const std::string& typeName) { return m_pLoader->getPrototype(typeName); }
    LuaManager& lua() { return *m_pLua; }
    TotalAnimationManager& animations() { return *m_pAnimations; }

private:
    std::filesystem::path m_previous;
    std::string m_sMount;
    lua_State* m_pState;
    std::unique_ptr<LuaManager> m_pLua;
    std::vector<std::string> m_vSavedNames;
    std::unique_ptr<TotalAnimationManager> m_pAnimations;
    std::unique_ptr<PartialAnimationManager> m_pPartial;
    std::unique_ptr<RectangularManager> m_pRectangulars;
    std::unique_ptr<SubSpritesManager> m_pSubSprites;
    std::unique_ptr<ObjectLoader> m_pLoader;
};

inline std::unique_ptr<LoadedObjects> loadFixtureObjects() {
    return std::make_unique<LoadedObjects>(GEARHAVEN_FIXTURES_DIR "/objects/game",
                                           GEARHAVEN_FIXTURES_DIR "/objects/xml", "textureData.xml", "animations.xml",
                                           "partialanimations.xml", "rectangulars.xml", "subsprites.xml");
}
