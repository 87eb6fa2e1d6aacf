#pragma once
#include "object/WorkingPlace.h"

class GlobalResProdBuilding;

// The workplace that turns inputs into a resource: each cycle consumes its inputs and puts
// the cycle's amount, in whole hundreds, into its stock, from where carriers take it to the
// receiving buildings.
class ResProdBuilding : public WorkingPlace {
public:
    ResProdBuilding(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void dailyUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    BuildingWindowInfo fillInfoPanel() override;
    bool canProduce() override;
    bool onProductionDone() override;

    // New operation: the amount the current progress yields.
    virtual float productionAmount();

    GlobalResProdBuilding* getProdDescriptor() const;

    // floor((progress / progressMax + 0.001) x size / 100) x 100, at least 0.
    static float wholeHundreds(float progress, float progressMax, float size);

protected:
    // A type whose product is chosen while it plays (the inventor's workshop) declares no
    // product of its own.
    virtual bool choosesProductAtRunTime() const { return false; }
    // The good each stock slot keeps: the last slot the product's, the others shared out among
    // the inputs in turn. Empty for a stock that needs no such rule (no inputs, no product, or
    // slots of fixed goods already).
    std::vector<int> stockLayout(const GlobalResProdBuilding* descriptor) const;
    // The stock's slots kept per good, as stockLayout says.
    void keepStockSlots(const GlobalResProdBuilding* descriptor);
    // The inputs the stock cannot give for a cycle: warning lines, each with a separator.
    std::string missingInputLines() const;
    // A warning line, with its separator, when the product in stock has no receiver to go to:
    // it waits here and is no part of the city's stock.
    std::string noReceiverLine();
    // Stock of the type over the capacity for it, as the pages write it.
    std::string stockOverCapacity(int type) const;
    // Production history, Steam counter and stock for the amount of a cycle.
    void recordProduction(float recorded, float stored, int type);
    // The "Production" page's list around its page and notes texts; `icons` holds the three
    // input icon names and then the product's.
    BuildingWindowInfo productionInfo(const std::string& page, const std::string& notes, bool progressBar,
                                      const std::vector<std::string>& icons) const;
};
