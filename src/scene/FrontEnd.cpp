/*
 * Defines the shared front-end pointer, null until one is installed.
 */
#include "scene/FrontEnd.h"

FrontEnd* g_frontEnd = nullptr;
