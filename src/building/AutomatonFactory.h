#pragma once
#include "building/ResProdBuilding.h"

class GlobalAutomatonFactory;

// The workplace that makes automata: joined by pipeline to a charged capacitor and fed its
// inputs, it completes a production every working day, and the automata of that day are
// the city's labour pool "Automatons".
class AutomatonFactory : public ResProdBuilding {
public:
    AutomatonFactory(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void dailyUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void productionTick() override;
    bool onProductionDone() override;
    bool isWorking() override;
    BuildingWindowInfo fillInfoPanel() override;
    int getAutomatonCount() const override { return m_iAutomatons; }

    // The charge of the capacitor that powers this factory: the first placed capacitor's
    // joined extractors when a pipeline joins it to this factory, else 0.
    int getCapacitorConnections() const;
    GlobalAutomatonFactory* getFactoryDescriptor() const;

private:
    int m_iAutomatons = 0;
};
