#pragma once
#include "util/ISerializable.h"

class Date;
class HistoricManager;
class MoneyManager;
class ObjectManager;

// The foreign cities and the caravans between them. Not built yet: there is no city to
// trade with, and it saves and loads nothing.
class World : public ISerializable {
public:
    World() = default;
    ~World() override = default;
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    void dailyUpdate(const Date&, ObjectManager*, MoneyManager*, HistoricManager*) {}

    bool save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
    bool load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
};
