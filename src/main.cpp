#include "app/Game.h"
#include "app/Program.h"
#include "gui/NullLogger.h"

#include <SDL.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>

int main(int argc, char** argv) {
    (void)argc;
    // The game's relative names are relative to its own folder.
    if (char* base = SDL_GetBasePath()) {
        std::error_code ec;
        std::filesystem::current_path(base, ec);
        SDL_free(base);
    }
    programStartup(argv[0]);
    NullLogger logger;
    std::srand(unsigned(std::time(nullptr)));

    g_game = new Game("gameloader.xml");
    g_game->run();
    delete g_game;

    programShutdown();
    return 0;
}
