#pragma once
#include <CEGUI/ForwardRefs.h>

#include <initializer_list>
#include <string>
#include <vector>

// Pieces of the statistics tabs' formatted texts.
namespace statText {
// The running text's colour.
inline constexpr const char* kRunning = "[colour='FFC8B89C']";
// A figure inside a sentence, in its own colour, the running colour after it.
std::string figure(const std::string& value);
std::string figure(long long value);
// A name for a new child of the parent made from base: kept to letters, digits, "_" and "-"
// so that it stays one name in a window path and in a text's "[window = ...]" markup, with a
// number after it when the parent already has a child of that name.
std::string freeChildName(const CEGUI::Window* parent, const std::string& base);
// The paths of a prototype's children, added to paths, for a tab's start-up check.
std::vector<std::string> withChildren(std::vector<std::string> paths, const std::string& prototype,
                                      std::initializer_list<const char*> children);
// The markup that places the named child window in its text's flow.
std::string windowTag(const std::string& name);
} // namespace statText
