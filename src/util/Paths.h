#pragma once
#include <string>

// The one place that decides where a file of the game lives. Shipped files are read from the
// game folder (the working directory, read-only); the player's files (settings, key bindings,
// saves, thumbnails, profile, screenshot, log, statistics) live in the user folder:
// $GEARHAVEN_HOME when set, else $XDG_DATA_HOME/Gearhaven, else ~/.local/share/Gearhaven.
class Paths {
public:
    static std::string userFolder();
    static std::string gameFolder();

    // True when the name is one of the player's files.
    static bool isPlayerFile(const std::string& name);
    // True for a relative name that stays inside the folder it is resolved in: no absolute
    // path, no "..", no backslash, no control character. Names read from the player's own
    // files are checked with it before they are resolved.
    static bool isContainedName(const std::string& name);
    // Marks one more name (the settings file, its key-binding file) as the player's.
    static void registerPlayerFile(const std::string& name);

    // The path to open for a relative name. For a player's file this is in the user folder,
    // whose missing parent folders are created and which receives a copy of the shipped
    // default the first time it is asked for.
    static std::string resolve(const std::string& name);
    // The shipped copy of a name in the game folder.
    static std::string shipped(const std::string& name);

    // Forgets registered names (tests start each game afresh).
    static void reset();
};
