#pragma once
#include "util/ISerializable.h"

#include <string>

template <class T>
class SaveFields;

class LuaManager;

// 0 running; 1 running, 30 days or fewer left (the script has been told); 2 failed;
// 3 succeeded; 4 no request. 5 is only told to the script, when the player pays.
enum EmperorRequestState : int {
    Request_Running = 0,
    Request_LastDays = 1,
    Request_Failed = 2,
    Request_Succeeded = 3,
    Request_None = 4,
    Request_Paid = 5,
};

// The city's standing with the emperor and his one running request: counted down each day,
// the script warned when 30 days remain, and settled on its deadline, raising the
// reputation when the player met it and lowering it otherwise.
class EmperorManager : public ISerializable {
public:
    // The standing any rule can reach, and the largest request number and days a save holds.
    static constexpr int kRepLimit = 1'000'000;
    static constexpr int kRequestLimit = 1'000'000;

    explicit EmperorManager(LuaManager* lua);
    ~EmperorManager() override = default;
    EmperorManager(const EmperorManager&) = delete;
    EmperorManager& operator=(const EmperorManager&) = delete;

    // The first of the day's steps.
    void dailyUpdate(LuaManager* lua);
    // The player met the request; the script learns it at once, the reputation on the
    // deadline. Nothing without a request, nor a second time.
    void fulfilRequest(LuaManager* lua);
    // The script's first notice of a request: it runs only while the reputation can bear
    // its failure. Answers whether it started.
    bool startRequest(int requestIndex, int delayDays);
    std::string getName() const { return name; }

    // Element "emperorM" under the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "emperorM" child of the parent; a missing or out-of-range value refuses the save.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<EmperorManager>& saveFields();

    bool fulfilled = false;
    int repGainRequest = 0;
    int repLostRequest = 0;
    int repLostLoan = 0;
    int iRep = 2;
    int timer = 0;
    int index = -1;
    int state = Request_None;
    std::string name = " ";
};
