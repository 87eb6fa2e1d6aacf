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

// Whether no type bears the name any more: only a file of before the renames writes it. A file
// that carries no version (key bindings) holding one is of before the renames, and its
// "Building_Store" is the emporium; in a file holding none it is today's market.
inline bool isRetiredTypeName(std::string_view name) {
    bool before = false;
    for (const TypeRename& rename : kTypeRenames) {
        if (name == rename.after) return false;
        before = before || name == rename.before;
    }
    return before;
}
