/*
 * Builds the markup and the window names for the statistics tabs' texts, in plain functions that
 * keep no state.
 */
#include "gui/stats/StatText.h"

#include "gui/WindowManager.h"

#include <CEGUI/CEGUI.h>

#include <cctype>

namespace statText {
std::string figure(const std::string& value) { return "[colour='FFB2AA97']" + value + kRunning; }

std::string figure(long long value) { return figure(std::to_string(value)); }

std::string freeChildName(const CEGUI::Window* parent, const std::string& base) {
    std::string safe = base;
    // The cast matters because isalnum is undefined for negative char values, which bytes above
    // 127 can be.
    for (char& c : safe)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_' && c != '-') c = '_';
    std::string name = safe;
    // Numbering starts at 2: with Row and Row_2 taken the result is Row_3. A null parent leaves
    // the name unnumbered.
    for (int n = 2; parent && parent->isChild(toGui(name)); ++n) name = safe + "_" + std::to_string(n);
    return name;
}

std::vector<std::string> withChildren(std::vector<std::string> paths, const std::string& prototype,
                                      std::initializer_list<const char*> children) {
    for (const char* child : children) paths.push_back(prototype + "/" + child);
    return paths;
}

std::string windowTag(const std::string& name) { return "[window = '" + name + "']"; }
} // namespace statText
