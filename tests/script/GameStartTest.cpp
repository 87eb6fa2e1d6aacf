#include "app/Game.h"
#include "script/LuaManager.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

// The game starts its script: InitGame with the settings' language, then the resource list.
TEST(GameStart, RunsTheScriptAndReadsTheResourceNames) {
    GameHarness harness;
    harness.init();
    ASSERT_EQ(getResourceNames().size(), 25u);
    EXPECT_EQ(getResourceNames()[0], "Potato");
    EXPECT_EQ(getResourceNames()[16], "ElegantOutfits");
    EXPECT_EQ(g_luaManager, harness.game().getLuaManager());
    EXPECT_EQ(getText("Menu", "Return"), "Return");
    harness.frames(2);
}
