#pragma once
#include <functional>
#include <optional>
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
// Shows what a C_* function asks on the player's side, when there is one. What the interface
// cannot show (a window or an image it does not know) is reported as a script failure is,
// naming the function, and the game goes on without it: what is shown is never the city.
void showOnFrontEnd(const char* function, const std::function<void(FrontEnd&)>& show);

// A resource index of the script's resource list; throws naming the function otherwise.
int requireResource(const char* function, int resource);
// A finite, non-negative quantity; throws naming the function otherwise.
float requireQuantity(const char* function, float quantity);
// A number the script sets that a save keeps, cut to [min, max], the range the load takes
// back, so that whatever the script sets can be saved and loaded again. Nothing for a NaN,
// which has no place in a range: the caller leaves what it had. Either change is written to
// the log, naming the function and the value.
std::optional<double> keepInSavedRange(const char* function, double value, double min, double max);
// The same for a whole number, which is never NaN.
int keepWholeInSavedRange(const char* function, int value, int min, int max);
