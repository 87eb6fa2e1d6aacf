#include "app/Game.h"
#include "app/Program.h"
#include "gui/NullLogger.h"
#include "script/LuaManager.h"
#include "script/ScriptException.h"
#include "util/GameStop.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <exception>
#include <filesystem>

namespace {
// Shown on its own, without the game's window: that may be what could not be made. Tests run
// the game under a virtual display where nobody would close the box, and turn it off.
void showStopBox(const std::string& title, const std::string& text) {
    const char* quiet = std::getenv("GEARHAVEN_NO_MESSAGE_BOX");
    if (quiet && *quiet) return;
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, title.c_str(), text.c_str(), nullptr);
}
} // namespace

int main(int argc, char** argv) {
    (void)argc;
    // The game's relative names are relative to its own folder.
    if (char* base = SDL_GetBasePath()) {
        std::error_code ec;
        std::filesystem::current_path(base, ec);
        SDL_free(base);
    }
    setGameStopPresenter(&showStopBox);
    try {
        programStartup(argv[0]);
        NullLogger logger;
        std::srand(unsigned(std::time(nullptr)));

        g_game = new Game("gameloader.xml");
        g_game->run();
        delete g_game;
    } catch (const ScriptException& error) {
        // A script call that failed in play: the script is the game's own file.
        stopOnDamagedFile(LuaManager::kScriptFile, error.what());
    } catch (const std::exception& error) {
        // A resource the machine could not give.
        stopGame(GameStopCause::Internal, error.what());
    }

    programShutdown();
    return 0;
}
