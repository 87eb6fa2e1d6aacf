#include "object/Object.h"
