#pragma once
#include "util/ISerializable.h"
#include "scene/UnsavedProgress.h"
#include "util/int2.h"

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

template <class T>
class SaveFields;

template <class T>
class SaveFields;

class Employer;
class HistoricManager;
class LuaManager;
class MoneyManager;
class Object;
class ObjectManager;
class World;
class WorkingPlace;

// 0 for "Building_HousePoor", 1 for every other house type.
enum HouseKind : int { HouseKind_Poor = 0, HouseKind_Rich = 1 };

// The people of one house kind.
class Inhabitants : public ISerializable {
public:
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<Inhabitants>& saveFields();

    int inhabitant = 0;
    int maxInhabitant = 0;
    // Moved in and out since the last daily sample.
    int migrant = 0;
    int emigrant = 0;
};

// A building type of a labour category (its priority is kept and saved, not used).
struct CategoryBuilding {
    std::string name;
    float priority = 0.f;
};

// A labour category: its building types in the script's order, its priority (0 is served
// first) and its staff at the last count.
struct CategoryPrio {
    std::vector<CategoryBuilding> buildings;
    float priority = 0.f;
    int workers = 0;
    int workersMax = 0;
    // The jobs of the workplaces that would hire but that no road reaches: no one can walk to
    // them, so they are kept apart from the jobs offered (workersMax).
    int jobsWithoutRoad = 0;
    static constexpr std::uint32_t kNoNote = UINT32_MAX;
    // A workplace the labour count found, with what it still lacks as the hiring begins when
    // the count could tell it (-1 when the hiring must ask) and its full staff.
    struct HiringPlace {
        Object* object;
        Employer* employer;
        int lacking = -1;
        int staff = 0;
        // Its note of the day in the labour office, when the count read that.
        std::uint32_t note = kNoNote;
        // Else the note it is given once hired, for the next day's hiring to compare with.
        std::uint32_t unread = kNoNote;
    };
    // For each of its building types, the placed workplaces the last labour count found that
    // count in its pool, in the type's order: the day's hiring rounds take them from here.
    std::vector<std::vector<HiringPlace>> hiring;
};

// A happiness term that lasts a number of days.
struct HappinessModifier {
    float daysLeft = 0.f;
    float value = 0.f;
};

// The city's population and labour office. It counts the people and the room of the two
// house kinds, turns the workers' houses into a pool of workers and the automaton factories'
// output into a pool of automata, and each game day hands them out to the working places by
// category priority. It also keeps the city's happiness, its rebellion and its sponsors.
class InhabitantManager : public ISerializable {
public:
    using CategoryMap = std::map<std::string, std::map<std::string, CategoryPrio>>;

    explicit InhabitantManager(LuaManager* lua);
    ~InhabitantManager() override = default;
    InhabitantManager(const InhabitantManager&) = delete;
    InhabitantManager& operator=(const InhabitantManager&) = delete;

    static int houseKindIndex(const std::string& typeName);
    void addInhabitants(int n, const std::string& houseTypeName);
    void removeInhabitants(int n, const std::string& houseTypeName);
    void addCapacity(int n, const std::string& houseTypeName);
    int getInhabitants(const std::string& houseTypeName) const;
    int getMaxInhabitants(const std::string& houseTypeName) const;
    const Inhabitants& getRecord(int kind) const { return m_vInhabitants[size_t(kind)]; }

    // Labour. Every figure a screen shows comes from the day's hiring, so that the screens
    // agree with each other and with the staff of the workplaces whenever they are read.
    // The people of working age counted by the day's hiring (its pool of workers).
    int getWorkingAge() const { return m_iWorkingAge; }
    // The workers the day's hiring placed: the staff of the workplaces, summed by category.
    int getEmployedWorkers() const;
    // Jobs minus the people of working age (negative when there are more people than jobs).
    int getLabourMissing() const;
    // The jobs the day's hiring left empty: the jobs minus the employed, never below 0.
    int getJobsUnfilled() const;
    // The jobs the pool's categories offered at the day's count.
    int getLabourDemand(const std::string& pool) const;
    // The jobs of the pool left out of its demand at the day's count: no road reaches them.
    int getJobsWithoutRoad(const std::string& pool) const;
    int getWorkersLeft(const std::string& pool) const;
    int getCategoryWorkersMax(const std::string& bigCategory, const std::string& category) const;
    int getCategoryWorkers(const std::string& bigCategory, const std::string& category) const;
    const CategoryMap& getAllCategoriesPrio() const { return m_mAllCategoriesPrio; }
    void changeCategoryPriority(const std::string& bigCategory, const std::string& category, int delta);
    void setInactiveIDs(const std::vector<std::string>& names) {
        m_vFilterInactiveID = names;
        m_standing.valid = false;
    }
    void setReactiveIDs(const std::vector<std::string>& names);
    const std::vector<std::string>& getInactiveIDs() const { return m_vFilterInactiveID; }
    int countAutomatons(ObjectManager* objects) const;
    void setTimerNoWorker(int days) { m_iTimerNoWorker = days; }
    int getTimerNoWorker() const { return m_iTimerNoWorker; }
    float getUnemployment() const { return m_fPercentUnemployement; }
    // Takes a share of the population (bounded to 0..1) away from random houses.
    void killPercentPop(float factor);

    // The day's step, after the season's taxes and pay.
    void dailyUpdate(ObjectManager* objects, HistoricManager* history, MoneyManager* money, World* world);
    void updateTopBar(ObjectManager* objects);
    // A workplace's day notes what the day's labour count and hiring ask of it while its fields
    // are at hand, so that they need not reach it again: the hiring reads the notes and writes
    // back only the staff and switches it changed. Its switch or months turned later in the
    // day note it again; a note taken before the ground changed, on another date or before the
    // last hiring is not read.
    void noteWorkplace(WorkingPlace& workplace);

    // Happiness, rebellion and sponsors.
    void computeHappiness(ObjectManager* objects, MoneyManager* money);
    // The top bar's face and its tooltip for the mood in m_fHappiness.
    void showHappiness(const std::string& tooltip);
    // The face and the total alone, until the next day tells the parts.
    void showMoodOnly();
    void updateSponsorLimit(ObjectManager* objects, World* world);
    void checkRebellion(ObjectManager* objects);
    bool canAddSponsor() const { return int(m_vSponsors.size()) < m_iSponsorAuthorized; }
    void addSponsor(int where) {
        markUnsavedProgress();
        m_vSponsors.push_back(where);
    }
    // Removes up to n entries equal to key, the last ones first; n = -1 removes them all.
    void releaseSponsors(int key, int n);
    const std::vector<int>& getSponsors() const { return m_vSponsors; }
    int getSponsorAuthorized() const { return m_iSponsorAuthorized; }
    float getHappiness() const { return m_fHappiness; }
    void setHappinessActivated(bool on) { m_bHappinessActivated = on; }
    bool isHappinessActivated() const { return m_bHappinessActivated; }
    void addHappinessModifier(float days, float value) { m_vHappinessModif.push_back({days, value}); }
    const std::vector<HappinessModifier>& getHappinessModifiers() const { return m_vHappinessModif; }
    bool isRebellion() const { return m_bRebellion; }
    // The rebel leading the running rebellion, an object index; -1 when none.
    int getRebel() const { return m_iRebel; }
    // A rebel has gone: the rebellion ends when it was the one leading it. Answers whether
    // it ended.
    bool endRebellion(int rebel);
    // The last texts given to the top bar, for those who show them elsewhere.
    const std::string& getHappinessTooltip() const { return m_sHappinessTooltip; }
    const std::string& getPopulationTooltip() const { return m_sPopulationTooltip; }
    const std::string& getAutomatonTooltip() const { return m_sAutomatonTooltip; }
    int getHappinessIcon() const { return m_iHappinessIcon; }
    // Who raises the rebel; by default the object manager. Answers its start tile and sets
    // the rebel's object index, or answers (-1, -1) when none could be raised.
    using RebelSpawner = std::function<int2(ObjectManager*, int& rebel)>;
    void setRebelSpawner(RebelSpawner spawner) { m_rebelSpawner = std::move(spawner); }

    // Element "inhabitantManager" under the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "inhabitantManager" child of the parent; a missing or out-of-range value
    // refuses the save.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<InhabitantManager>& saveFields();

private:
    void readCategories(LuaManager& lua);
    // Answers the workplaces listed, and whether each one placed was read from its note or
    // will be noted once hired.
    std::pair<size_t, bool> computeLabourDemand(ObjectManager* objects);
    // Hires for the pool from the workplaces the last labour count found.
    bool allocateWorkers(ObjectManager* objects, const std::string& pool);
    // Gives the noted workplaces the staff and switch the hiring left them, where they changed.
    void settleHiring();
    // Whether a placed working place of the type takes part in the pool (the wonder rule).
    static bool countsIn(const std::string& typeName, const Employer& employer, const std::string& pool);
    // Whether no workplace can be listed twice for hiring: no type stands in two categories,
    // but a wonder, which counts in one pool only.
    bool typesListedOnce() const;
    int workerPool() const;
    // The working places among the type's objects in the type-table order, placed or not: the
    // casts are made once for each list of the type's objects.
    struct TypeEmployers {
        std::shared_ptr<const std::vector<Object*>> objects;
        std::vector<std::pair<Object*, Employer*>> employers;
        // Where the notes of its workplaces begin, one for each employer in order; kNoNote for
        // a type whose workplaces take none (the wonders).
        std::uint32_t notes = CategoryPrio::kNoNote;
    };
    // What a workplace's day told of it, for the labour count and the hiring that follows.
    // A workplace writes its note without reading it first (the note's line is seldom at
    // hand): only its own workplace writes a note of a type's current block.
    struct LabourNote {
        // The low bits of the ground changes' count: the hiring follows within the day.
        std::uint32_t groundChanges = 0;
        std::uint32_t hiring = 0;
        int date = 0;
        int staff = 0;
        // Its staff and switch as its day left them, then as the hiring sets them.
        int workers = 0;
        int hired = 0;
        bool active = false;
        bool hiredActive = false;
        bool forcedActive = false;
        bool monthActive = false;
        bool inSeason = false;
        bool road = false;
        // Whether it asks for workers with none on its staff.
        bool needs = false;
    };
    // The note of the employer, when its day took it for this hiring and it still holds.
    LabourNote* freshNote(const TypeEmployers& type, size_t k, int date);
    // What the workplace tells now, for this hiring; what is hired left to the caller.
    LabourNote readNote(const WorkingPlace& workplace) const;
    // Gives the type's workplaces a block of notes of their own at the end of the notes.
    void assignNotes(TypeEmployers& type);
    static int dateKey(int day, int month, int year) { return (year * 16 + month) * 32 + day; }
    const TypeEmployers& employersOfType(ObjectManager& objects, const std::string& typeName);

    std::unordered_map<std::string, TypeEmployers> m_mEmployers;
    std::vector<LabourNote> m_vLabourNotes;
    // The layout of the notes, told apart from every other layout of every office: a
    // workplace given its slot in another writes nothing.
    std::uint32_t m_iNotesLayout = newNotesLayout();
    static std::uint32_t newNotesLayout() {
        static std::uint32_t layouts = 0;
        return ++layouts;
    }
    // The notes of the types' current lists; the others are left behind until the notes are laid anew.
    size_t m_iLiveNotes = 0;
    // The hiring the notes taken now are for: each day's hiring ends it.
    std::uint32_t m_iHiring = 1;
    // A day's hiring is worked out again only when something it reads has changed since the
    // last one: with the same workplaces saying the same, staffed and switched as that hiring
    // left them, and the same pools, priorities and ground, it would hire the same again.
    struct StandingHiring {
        // The last hiring read every placed workplace from its note, and hired.
        bool valid = false;
        size_t places = 0;
        int pool = 0;
        int automatons = 0;
        int month = 0;
        std::uint64_t ground = 0;
    };
    StandingHiring m_standing;
    // The notes taken for this hiring, and whether one of them told something new.
    size_t m_iNotedForHiring = 0;
    bool m_bNotesMoved = false;
    bool hiringStands(ObjectManager* objects, int automatons) const;
    // A workplace in the hiring rounds of a priority, with what it still lacks once known
    // (-1 before); the list is kept from day to day for its room.
    struct HiringCandidate {
        Object* object;
        Employer* employer;
        CategoryPrio* category;
        int lacking = -1;
        // Its full staff, read when it is first found in need.
        int staff = 0;
        std::uint32_t note = CategoryPrio::kNoNote;
    };
    std::vector<HiringCandidate> m_vHiringRound;
    // Hires what every candidate of a round list lacks when each one's need is known and the
    // pool holds it all; false, with nothing hired, otherwise.
    bool fillAtOnce(std::vector<HiringCandidate>& round, int& left);
    // Gives the candidate that many more workers, noted or at once, and turns it on once
    // enough work there.
    void hire(HiringCandidate& candidate, int count);
    CategoryMap m_mAllCategoriesPrio;
    std::vector<Inhabitants> m_vInhabitants;
    std::vector<HappinessModifier> m_vHappinessModif;
    std::vector<float> m_vHappinessGuiStep;
    std::vector<int> m_vSponsors;
    std::vector<std::string> m_vFilterInactiveID;
    std::map<std::string, int> m_mWorkersLeft;
    int m_iWorkingAge = 0;
    int m_iMinInhabHappiness = 0;
    int m_iNbRichPerSponsor = 0;
    int m_iSponsorAuthorized = 0;
    int m_iTimerNoWorker = -1;
    float m_fWorkerRatio = 0.f;
    float m_fPercentUnemployement = 0.f;
    float m_fHappiness = 100.f;
    float m_fMaxHappinessVarFood = 0.f;
    float m_fMaxHappinessVarAlcohol = 0.f;
    float m_fMaxHappinessTax = 0.f;
    float m_fMaxHappinessPay = 0.f;
    float m_fMaxHappinessLevelHouse = 0.f;
    float m_fModifHappinessUnemp = 0.f;
    float m_fStepHappinessUnemp = 0.f;
    float m_fHappinessRebellion = 0.f;
    float m_fInhabMinRebellion = 0.f;
    bool m_bHappinessActivated = true;
    bool m_bRebellion = false;
    int m_iRebel = -1;

    std::string m_sHappinessTooltip;
    std::string m_sPopulationTooltip;
    std::string m_sAutomatonTooltip;
    int m_iHappinessIcon = -1;
    RebelSpawner m_rebelSpawner;
};

// The running scene's population, null without a scene.
extern InhabitantManager* g_inhabitantManager;
