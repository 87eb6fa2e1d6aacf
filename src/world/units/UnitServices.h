#pragma once
#include <functional>
#include <string>

class Object;

// What walkers ask of the building kinds whose classes live outside the walkers: storages
// and markets. Each entry starts with an answer that holds for plain buildings (the
// market's values come from its type's script entry); the classes that own the real answer
// install theirs when the game starts.
struct UnitServices {
    // A storage lets getters take goods: its active flag is set and it works this month.
    std::function<bool(Object* storage)> isStorageWorking;
    // The fill fraction of a resource below which the market wants it ("percent").
    std::function<float(Object* market, int resType)> marketPercent;
    // The least quantity of a resource that makes a storage worth visiting ("minQtyToGet").
    std::function<float(Object* market, int resType)> marketMinQtyToGet;
    // The market's getter of that type is gone: the market may send one again.
    std::function<void(Object* market, const std::string& getterType)> setGetterAvailable;

    UnitServices();
    // Back to the plain answers.
    void reset();
};

extern UnitServices g_unitServices;
