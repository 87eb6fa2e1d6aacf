#include "scene/Tile.h"
