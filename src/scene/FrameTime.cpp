/*
 * Defines the shared frame-time pointer, null until a provider is installed.
 */
#include "scene/FrameTime.h"

const FrameTime* g_frameTime = nullptr;
