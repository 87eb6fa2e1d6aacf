#pragma once
#include "object/Building.h"
#include "scene/Employer.h"
#include "util/Date.h"

#include <array>
#include <cstdint>
#include <string>

template <class T>
class SaveFields;

class GlobalWorkingPlace;

// A building that employs: its staff, the player's switch, its months of activity, a
// production progress that grows each day with the share of staff present, and the carriers
// with which it asks the stores for its inputs and sends its output away. A plain
// WorkingPlace type serves buildings that only employ (the town hall among them).
class WorkingPlace : public Building, public Employer {
public:
    WorkingPlace(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<WorkingPlace>& saveFields();
    void dailyUpdate() override;
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onAddedToMap(bool loading) override;
    void onRemoved(int argument) override;
    BuildingWindowInfo fillInfoPanel() override;

    // New operations, in slot order.
    // Below its staff, switched on, working this month and beside a road.
    bool needsWorkers() override;
    virtual void setForcedActive(bool on);
    // The daily step of the progress.
    virtual void productionTick();
    virtual bool canProduce() { return true; }
    // A full cycle delivers; false keeps the progress full so the next day tries again.
    virtual bool onProductionDone() { return true; }
    // Enough staff and a road beside the building.
    virtual bool isWorking();
    // A farm answers whether today lies in its season; other buildings always work.
    bool isInSeason() const override { return true; }

    GlobalWorkingPlace* getWorkplaceDescriptor() const;
    int getNbWorkers() const override;
    int getWorkers() const final { return m_iWorkers; }
    void setWorkers(int workers) final { m_iWorkers = workers; }
    bool isActive() const final { return m_bActive; }
    void setActive(bool active) final { m_bActive = active; }
    bool isForcedActive() const final { return m_bForcedActive; }
    // The activity flag of a calendar month (1..12); false outside the year.
    bool isMonthActive(int month) const final { return month >= 1 && month <= 12 && m_vMonthsActif[size_t(month - 1)]; }
    void setMonthActive(int month, bool on);
    bool isActiveThisMonth() const final;
    bool hasRoadBeside() const final;
    // Today's date: during its own day, the one that day began with.
    Date today() const;
    // Whether it would ask for workers with none on its staff, as the day's hiring first asks:
    // needsWorkers' rule read without its staff, from its staff, whether it works this month
    // and its road, already read. A kind that adds to needsWorkers adds the same here (the
    // farm its season).
    virtual bool needsWorkersGiven(int staff, bool activeThisMonth, bool road) const {
        return staff > 0 && activeThisMonth && road;
    }
    // Its place among the labour office's notes of the workplaces' days, and the layout of
    // the notes it was given in (none at first).
    struct LabourSlot {
        std::uint32_t slot = UINT32_MAX;
        std::uint32_t layout = 0;
    };
    LabourSlot labourSlot() const { return m_labourSlot; }
    void setLabourSlot(LabourSlot slot) { m_labourSlot = slot; }
    float getProgress() const { return m_fProgress; }
    void setProgress(float progress) { m_fProgress = progress; }
    bool isCarrierDispo() const { return m_bCarrierDispo; }

    // One carrier load of an input from a store.
    void requestResource(int type);
    // One carrier load of the stock to a receiving building.
    void sendOutResource(int type);
    Object* findStorageFor(const std::string& storeType, int type, float amount);
    Object* findReceiverFor(const std::string& receiverType, int type, float amount);

    // The staff block at the head of the workplace pages.
    // breakAfterSeparators: the store page writes a line break after every separator.
    std::string staffBlock(bool forceEmployees = false, bool breakAfterSeparators = false) const;
    // The running-state line (without its line break) for the staff counts.
    std::string runningState() const;
    // What stops while the staff is too small to work, in the player's words.
    std::string idleConsequence() const;
    // The kind whose words say it when the type has none of its own ("idle" texts).
    virtual const char* idleKind() const { return "work"; }

    // A carrier with the amount of the type from one building to the other, along a road
    // path between them; false when no path joins them or no carrier could start.
    static bool sendCarrierBetween(Object* from, Object* to, int type, float amount);

protected:
    // The "UnitProd" page of the building windows: name, index, page text, closing line,
    // switch, then the walkers' names.
    // The stock heading and one line per slot of the stock; the first four slots' resource
    // names go into names.
    void appendStockLines(std::string& page, std::vector<std::string>& names) const;
    BuildingWindowInfo unitProdInfo(const std::string& page, const std::vector<std::string>& names) const;
    // A building at hand in the store searches: placed, active and working this month.
    static bool isServing(Object* object);

    bool m_bCarrierDispo = true;
    float m_fProgress = 0.f;
    bool m_bActive = false;
    bool m_bForcedActive = true;
    int m_iWorkers = 0;
    std::array<bool, 12> m_vMonthsActif;
    LabourSlot m_labourSlot;
};

// The markup of the workplace pages beyond the building's.
namespace WorkplaceMarkup {
extern const char* const heading;
extern const char* const body;
extern const char* const warning;
extern const char* const numberFont;
extern const char* const stateOk;
extern const char* const statePartial;
extern const char* const stateBad;
extern const char* const progressBar;
// The n-th input icon (with the text style that follows it).
std::string inputIcon(int n);
extern const char* const productIcon;
// The closing line: close style + text("globals", "close").
std::string closingText();
// Where the building's walker of that type is, named as the walker's own ("Tax collector: at
// home"), with its style.
std::string walkerState(const std::string& unitType, bool atHome);
// The word for the pay level among that many levels, with its colour: the lowest reads low,
// the highest high, any between (or a single level) middle; nothing for a level not listed.
std::string payLevelWord(int payIndex, size_t levels);
} // namespace WorkplaceMarkup
