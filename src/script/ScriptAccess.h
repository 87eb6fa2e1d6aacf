#pragma once
#include <string>

class GUIManager;
class Scene;

// The running scene the C_* functions work on. A call made without one throws, which the
// binding layer turns into a script error naming the function, so the script never reaches
// a scene that is not there.
Scene& requireScene(const char* function);
// The game's interface; null in a game without windows, where what would be shown is
// simply not shown.
GUIManager* findGui();

// A resource index of the script's resource list; throws naming the function otherwise.
int requireResource(const char* function, int resource);
// A finite, non-negative quantity; throws naming the function otherwise.
float requireQuantity(const char* function, float quantity);
