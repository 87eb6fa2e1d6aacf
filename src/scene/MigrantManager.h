#pragma once
#include "util/ISerializable.h"

#include <string>
#include <vector>

template <class T>
class SaveFields;

class LuaManager;
class ObjectManager;

// A house's call for a newcomer: the walker type to send and the house's index.
struct MigrantRequest {
    std::string ID;
    int index = -1;
};

// Decides when newcomers walk into the city. A house with room asks for a migrant; a walker
// of its wealth already on the map without a home is sent there, otherwise the request is
// queued. Each frame the first queued migrant sets out from the map's entry tile once the
// timer has run out and the season's quota, scaled by the city's happiness, the script's
// factor and a finished World Expo, is not used up.
class MigrantManager : public ISerializable {
public:
    // The largest count and factor a save holds (what the rules can use).
    static constexpr int kMaxCount = 1'000'000;
    static constexpr float kMaxFactor = 1e3f;

    explicit MigrantManager(LuaManager* lua);
    ~MigrantManager() override = default;
    MigrantManager(const MigrantManager&) = delete;
    MigrantManager& operator=(const MigrantManager&) = delete;

    void requestMigrant(int houseIndex, const std::string& houseTypeName);
    // Drops every request of the house; answers the queue's length.
    int cancelForHouse(int houseIndex);
    // Every frame, with the game days the frame covers.
    void update(ObjectManager* objects, float frameDays);

    // The migrants allowed this season at a happiness and a World Expo factor.
    int seasonLimit(float happiness, float worldExpo) const;
    // Today's limit for the city: its happiness and its World Expo.
    int currentLimit(const ObjectManager* objects) const;
    // The house's settler waits in the queue because this season's arrivals are used up.
    bool isWaitingForSeason(const ObjectManager* objects, int houseIndex) const;

    const std::vector<MigrantRequest>& getQueue() const { return m_vMigrants; }
    int getPerSeason() const { return nbPerSeason; }
    float getTimer() const { return timer; }
    void setTimer(float value) { timer = value; }
    void setMaxPerSeason(int count) { nbMaxPerSeason = count; }
    void setModificator(float factor) { modificator = factor; }

    // Element "migrantManager" under the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "migrantManager" child of the parent; the queue is replaced.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<MigrantManager>& saveFields();

private:
    // The newcomer of the front request sets out; answers whether one did.
    void release(ObjectManager* objects);

    std::vector<MigrantRequest> m_vMigrants;
    int nb = 0;
    int nbMaxPerSeason = 0;
    int nbPerSeason = 0;
    float minHappiness = 0.f;
    float maxHappiness = 0.f;
    float minMultiplicator = 1.f;
    float maxMultiplicator = 1.f;
    float timerMax = 0.f;
    float timer = 0.f;
    float tandomDelayMin = 0.f;
    float tandomDelayMax = 0.f;
    float modificator = 1.f;
};
