#pragma once
#include <string>
#include <utility>
#include <vector>

class ObjectManager;

// The bottom bar's building categories: the category button that opens the bar holding each
// of these types. Roads, bridges and decorations sit elsewhere on the bar.
inline const std::pair<const char*, std::vector<const char*>> kBuildingCategories[] = {
    {"CategoryAdministration", {"Building_Exorcist", "Building_Maintenance", "Building_Taxman", "Building_Townhall"}},
    {"CategoryFood",
     {"Building_Abbey", "Building_Bakery", "Building_Distillery", "Building_Fishery", "Building_Poacher",
      "Building_Windmill"}},
    {"CategoryHouse", {"Building_HousePoor", "Building_HouseRich"}},
    {"CategoryStockage",
     {"Building_Commerce", "Building_Emporium", "Building_Granary", "Building_Store", "Building_Warehouse"}},
    {"CategoryIndustry",
     {"Building_Greenhouse", "Building_Hardware", "Building_Jewelery", "Building_SilkwormsRanch", "Building_Tailor"}},
    {"CategoryService",
     {"Building_Cafe", "Building_Herbalist", "Building_Kiosk", "Building_PublicBath", "Building_Theater",
      "Building_Wash", "Building_Well"}},
    {"CategorySteam", {"Building_Capacitor", "Building_Extractor", "Building_Pipeline"}},
};

// The wonders, which the monument category holds.
inline const char* const kWonders[] = {"Building_WorldExpo", "Building_Observatory", "Building_ZeppelinHangar",
                                       "Building_RoyalGreenHouse"};

// The category of kBuildingCategories holding the type, "CategoryMonument" for a wonder, and
// an empty text for a type in neither.
std::string barCategoryOf(const std::string& type);
// A wonder stands unfinished: while it does, the bar offers no wonder.
bool isWonderUnderWay(const ObjectManager& objects);
