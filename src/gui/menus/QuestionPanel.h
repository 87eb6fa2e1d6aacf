#pragma once
#include <CEGUI/ForwardRefs.h>

#include <vector>

// How a question's panel makes room for a longer question: around its middle (a panel in the
// middle of the screen) or upwards from its bottom (a panel over the buttons it answers for).
enum class QuestionGrowth { FromMiddle, Upwards };

// Fits a question's panel to its text, wrapped at the width the text has: the text's box takes
// the height of its lines and every panel (the question's, and the backing drawn under it) as
// much more, the way growth says; the buttons, placed from the panel's bottom, move with it. A
// question short enough for the layout's box leaves every window as the layout placed it.
void fitQuestion(CEGUI::Window* text, const std::vector<CEGUI::Window*>& panels, QuestionGrowth growth);
