#pragma once
#include "building/ResProdBuilding.h"

template <class T>
class SaveFields;

class Monument;

// The workshop that makes a wonder's unique resource. It serves the first unfinished wonder
// of its receiver types, takes from it the resource, the days one production takes and the
// sponsors needed, and works only while the player has granted it that many sponsors. Its
// product goes to the wonder by carrier.
class InventorWorkshop : public ResProdBuilding {
public:
    InventorWorkshop(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    static const SaveFields<InventorWorkshop>& saveFields();
    void dailyUpdate() override;
    Object* clone(Object* into = nullptr) override;
    void onLinkedRemoved(int index) override;
    void onRemoved(int argument) override;
    BuildingWindowInfo fillInfoPanel() override;
    void productionTick() override;
    bool canProduce() override;
    bool onProductionDone() override;
    void loseSponsor() override;

    // One more sponsor from the city, while the target needs more and the city has some.
    void addSponsor();
    // One sponsor back to the city.
    void removeSponsor();
    // Drops the target: parts off, bar and stock emptied, sponsors back to the city.
    void resetTarget();

    int getTarget() const { return m_iTarget; }
    int getSponsor() const { return m_iSponsor; }
    int getSponsorNeeded() const { return m_iSponsorNeeded; }
    // The resource and the days of a production, those of the served wonder.
    int getResType() const { return m_iResType; }
    int getDaysToProd() const { return m_iDaysToProd; }

protected:
    bool choosesProductAtRunTime() const override { return true; }

private:
    // The most sponsors a wonder of the receiver types needs, by the wonders' tables.
    int mostSponsorsNeeded() const;
    void chooseTarget();
    void keepTarget();
    void showWork(bool on);
    // The window's line on the work for the served wonder.
    std::string workLine(const class Monument& wonder, const std::string& style);
    class Monument* targetWonder() const;

    int m_iTarget = -1;
    int m_iSponsor = 0;
    int m_iSponsorNeeded = 0;
    // Kept by each workshop: two workshops may serve two wonders.
    int m_iResType = -1;
    int m_iDaysToProd = 0;
};
