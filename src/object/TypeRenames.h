#pragma once
#include <string>
#include <string_view>

// Object types that took the names the construction bar gives them: the emporium was once
// "Building_Store", the market "Building_Market", the fishery "Building_FishingHut" and the
// abbey "Building_Brewery". Older saves and key-binding files still name them the old way.
struct TypeRename {
    const char* before;
    const char* after;
};
inline constexpr TypeRename kTypeRenames[] = {
    {"Building_Store", "Building_Emporium"},
    {"Building_Market", "Building_Store"},
    {"Building_FishingHut", "Building_Fishery"},
    {"Building_Brewery", "Building_Abbey"},
};

// The name the type has now, given the name a file of before the renames wrote: the renames
// apply at once, so an old "Building_Store" is the emporium, never the market. Any other name
// is answered as it is.
inline std::string typeNameNow(std::string_view before) {
    for (const TypeRename& rename : kTypeRenames)
        if (before == rename.before) return rename.after;
    return std::string(before);
}

// For files that carry no version (key bindings): only the names no type bears any more are
// taken as old ones; "Building_Store" is read as today's market.
inline std::string retiredTypeNameNow(std::string_view name) {
    for (const TypeRename& rename : kTypeRenames) {
        if (name != rename.before) continue;
        for (const TypeRename& other : kTypeRenames)
            if (name == other.after) return std::string(name);
        return rename.after;
    }
    return std::string(name);
}
