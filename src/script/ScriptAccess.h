#pragma once
#include <string>

class FrontEnd;
class Scene;

// The running scene the C_* functions work on. A call made without one throws, which the
// binding layer turns into a script error naming the function, so the script never reaches
// a scene that is not there.
Scene& requireScene(const char* function);
// The player's side of the game; null in a game without one, where what would be shown is
// simply not shown.
FrontEnd* findFrontEnd();

// A resource index of the script's resource list; throws naming the function otherwise.
int requireResource(const char* function, int resource);
// A finite, non-negative quantity; throws naming the function otherwise.
float requireQuantity(const char* function, float quantity);
