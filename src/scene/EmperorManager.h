#pragma once
#include "util/ISerializable.h"

#include <string>
#include <vector>

template <class T>
class SaveFields;

class LuaManager;
class MoneyManager;
class ObjectManager;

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
    // The amount a request's text key asks ("<key>_<days>_<amount>_<met>"); 0 when it gives none.
    static int requestAmount(const std::string& text);
    // Whether the city holds what the request shown asks: the amount in the treasury
    // (resource -1) or in the stocks of the resource.
    static bool isRequestCovered(const ObjectManager& objects, const MoneyManager& money, int resource, int amount);
    // Entry i of both lists makes one demanded resource of a tribute; a list longer than the
    // other has no pair for its last entries.
    static bool isTributeCovered(const ObjectManager& objects, const std::vector<int>& resources,
                                 const std::vector<float>& quantities);
    // Sends tribute number `index` when the stocks cover it: the goods leave only once the
    // script has recorded the payment. Answers whether it was paid.
    static bool payTribute(LuaManager& lua, ObjectManager& objects, int index, const std::vector<int>& resources,
                           const std::vector<float>& quantities);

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
