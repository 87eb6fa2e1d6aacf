#pragma once
#include <string>
#include <vector>

// The object model's script constants, read once by initObjectConstants.
extern float carrierSlotSize;
extern float carrierHalfSlotSize;
// Stored divided by 100.
extern float minWorkerToBeActive;
// Per resource type, the storage type that holds it.
extern std::vector<std::string> resLocation;
// Types whose objects a placement may clear away.
extern std::vector<std::string> destructableTypes;
extern std::vector<int> foodResources;
extern std::vector<int> alcoholResources;

void initObjectConstants();
