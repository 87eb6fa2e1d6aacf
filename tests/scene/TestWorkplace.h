/*
 * Answers the Employer questions from public fields, so a test sets a workplace's state directly
 * and reads back what the rules wrote into it. The staffing figure comes from the game script when
 * a LuaManager exists. TestWorkplaces holds the swap that makes the listed creators return this
 * class, so it has to be alive before the objects under test are created.
 */
#pragma once
// A stand-in working place for the city managers' tests: the labour and happiness rules
// reach working places only through the Employer interface, which this class answers
// plainly. While a test runs, the workplace creators build it.
#include "object/Building.h"
#include "object/ObjectFactory.h"
#include "scene/Employer.h"
#include "script/LuaManager.h"
#include "support/CreatorSwap.h"

#include <array>
#include <string>
#include <vector>

class TestWorkplace : public Building, public Employer {
public:
    TestWorkplace(const std::string& typeName, const std::vector<float2>& offsets, int miniMapType)
        : Building(typeName, offsets, miniMapType) {
        // With no script manager, or no numeric nbWorkers for the type, the figure keeps its
        // default of 0.
        if (g_luaManager) {
            const LuaRef staff = g_luaManager->getObjConstants(typeName, "nbWorkers");
            if (staff.isNumber()) nbWorkers = staff.toInt();
        }
    }
    Object* clone(Object* into = nullptr) override {
        // The copy must itself be a TestWorkplace, so it is made before Building::clone gets it.
        // No field below is copied here: a new copy starts from the script's figure and the
        // defaults.
        if (!into) into = new TestWorkplace(m_sTypeName, m_vDirectionOffsets, m_iMiniMapType);
        return Building::clone(into);
    }

    int getNbWorkers() const override { return nbWorkers; }
    int getWorkers() const override { return workers; }
    void setWorkers(int value) override { workers = value; }
    bool isActive() const override { return active; }
    void setActive(bool value) override { active = value; }
    bool isForcedActive() const override { return forcedActive; }
    // Months run from 1 to 12: month 1 reads months[0] and month 12 reads months[11].
    bool isMonthActive(int month) const override { return months[size_t(month - 1)]; }
    bool needsWorkers() override { return workers < nbWorkers && forcedActive && inSeason; }
    bool isActiveThisMonth() const override { return forcedActive; }
    bool isInSeason() const override { return inSeason; }
    int getAutomatonCount() const override { return automatons; }
    bool isWonderFinished() const override { return finished; }
    float getEffectValue() const override { return effect; }
    void loseSponsor() override { ++sponsorsLost; }

    int nbWorkers = 0;
    int workers = 0;
    bool active = false;
    bool forcedActive = true;
    std::array<bool, 12> months{true, true, true, true, true, true, true, true, true, true, true, true};
    bool inSeason = true;
    int automatons = 0;
    bool finished = false;
    float effect = 0.f;
    int sponsorsLost = 0;
};

// The workplace creators build TestWorkplace for the life of the object, then their own
// classes again.
class TestWorkplaces {
public:
    TestWorkplaces() {
        for (const char* creator : kCreators)
            m_swap.replace(creator, [](const std::string& type, const std::vector<float2>& offsets, int miniMap) {
                // The cast fixes the lambda's return type as Object* rather than TestWorkplace*.
                return static_cast<Object*>(new TestWorkplace(type, offsets, miniMap));
            });
    }

private:
    static constexpr const char* kCreators[] = {
        "WorkingPlace",      "Farm",     "Storage",          "ResProdBuilding", "AutomatonFactory",
        "Capacitor",         "Monument", "InventorWorkshop", "Market",          "UnitProdBuilding",
        "CollectorBuilding", "Commerce"};
    CreatorSwap m_swap;
};
