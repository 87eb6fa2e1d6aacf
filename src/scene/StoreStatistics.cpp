/*
 * Defines the global pointer to the statistics, null until one is installed.
 */
#include "scene/StoreStatistics.h"

StoreStatistics* g_storeStatistics = nullptr;
