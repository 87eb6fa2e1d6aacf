#pragma once
#include "util/ISerializable.h"

class LuaManager;

// The emperor's reputation and requests. Not built yet: he asks for nothing, and it saves
// and loads nothing.
class EmperorManager : public ISerializable {
public:
    explicit EmperorManager(LuaManager*) {}
    ~EmperorManager() override = default;
    EmperorManager(const EmperorManager&) = delete;
    EmperorManager& operator=(const EmperorManager&) = delete;

    void dailyUpdate(LuaManager*) {}

    bool save(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
    bool load(tinyxml2::XMLDocument&, tinyxml2::XMLElement*) override { return true; }
};
