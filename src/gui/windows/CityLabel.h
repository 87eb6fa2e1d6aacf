#pragma once
#include <CEGUI/ForwardRefs.h>

#include <cstddef>
#include <string>

// No real city's name is this long; longer ones are cut, which keeps a label that words cannot
// wrap to a few hundred pixels at most.
inline constexpr std::size_t kShownCityNameLength = 32;

// A foreign city as a window shows it. Its name comes from a save as well as from the script,
// so it may hold anything: the label is the name in the player's language (the name itself
// when the texts do not know it), cut to that many characters with an ellipsis, and escaped,
// so that it reads as written in any markup. A tag placed right after it needs a blank in
// between: a name may end in the markup's escape character.
std::string cityLabel(const std::string& name, std::size_t length = kShownCityNameLength);

// Sets the window's one-line text to before + the city's label + after, the label cut shorter
// until the line fits the window's width.
void showCityLabel(CEGUI::Window* window, const std::string& name, const std::string& before = "",
                   const std::string& after = "");
