#pragma once
#include "object/GlobalHouse.h"

// The poor house's type values. Its goods, alcohol and utensils per 30 days at each level,
// are the house tables alcoholDec and utensilDec, which every house type reads.
class GlobalHousePoor : public GlobalHouse {};
