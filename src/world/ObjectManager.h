#pragma once
#include <string>

class ConstructionTool;

// Every object of a running mission. Not built yet: it holds no object and keeps only the
// map filter and resource overlay that the bottom bar chooses.
class ObjectManager {
public:
    int countPlacedObjects(const std::string&) const { return 0; }
    // Whether the first placed object of a wonder type has reached its last construction step.
    bool isFirstWonderFinished(const std::string&) const { return true; }
    // The quantity of a resource over the slots of the city inventory.
    float getCityStock(int) const { return 0.f; }
    void removeResource(int, float) {}

    void setMapFilter(const std::string& name) { m_sMapFilter = name; }
    void setResourceFilter(const std::string& name) { m_sResourceFilter = name; }
    void clearFilterSelection() {}
    const std::string& getMapFilter() const { return m_sMapFilter; }
    const std::string& getResourceFilter() const { return m_sResourceFilter; }

    ConstructionTool* getConstructionTool() const { return nullptr; }

private:
    std::string m_sMapFilter;
    std::string m_sResourceFilter = "None";
};

extern ObjectManager* g_objectManager;
