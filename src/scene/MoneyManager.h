#pragma once
#include "util/ISerializable.h"

#include <vector>

template <class T>
class SaveFields;

class EmperorManager;
class HistoricManager;
class LuaManager;
class ObjectManager;

// The city's treasury. Whoever spends checks canSpend and pays through pay (receives through
// receive), which writes the same whole sum into the history series of its line of the money
// tab. At the start of every season the houses' taxes (and a finished observatory's
// income) come in and the workers of the season just ended are paid; a treasury that is
// negative at the end of a day takes the emperor's one loan, or loses the game.
class MoneyManager : public ISerializable {
public:
    explicit MoneyManager(LuaManager* lua);
    ~MoneyManager() override;
    MoneyManager(const MoneyManager&) = delete;
    MoneyManager& operator=(const MoneyManager&) = delete;

    // Element "moneyManager" under the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "moneyManager" child of the parent.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // The saved fields, run by both save and load.
    static const SaveFields<MoneyManager>& saveFields();

    // Writes the treasury into the top bar.
    void showMoney();
    // money + maxNegativeAuthorized - cost >= 0.
    bool canSpend(long long cost) const;
    // payIndex := min(payIndex, number of pay levels - 1).
    void clampPayIndex();
    // One press of a level's minus (-1) or plus (+1) button, kept within the level tables.
    void stepTaxLevel(int step);
    void stepPayLevel(int step);
    // The employed workers of a day of the season, index 0..89 (others are ignored).
    void setDailyLabour(int day, int workers);

    // The end-of-day check of a negative treasury: the loan while the city may still borrow
    // and the emperor's standing allows it, else the defeat.
    void dailyUpdate(LuaManager* lua, EmperorManager* emperor);
    // The season's taxes of every placed house whose tax collector passed (a townhall must
    // stand), plus a finished observatory's income.
    void collectTaxes(ObjectManager* objects, HistoricManager* history);
    // The wages of the employed workers of each day of the season just ended.
    void payWorkers(HistoricManager* history);
    // Adds (or with a negative amount takes) money, kept within the treasury's bounds so
    // that no sum can overflow. It records nothing: money that comes or goes in play goes
    // through receive or pay.
    void addMoney(long long amount);
    // The history the treasury's movements are written into (the scene's).
    void setHistory(HistoricManager* history) { m_pHistory = history; }
    // Money coming in or going out on the line of a history series: the treasury and the
    // series move by the same whole sum, and the top bar shows the new treasury.
    void receive(long long amount, int series);
    void pay(long long amount, int series);

    // The largest treasury, loan or debt the game keeps; sums stop there.
    static constexpr int kMoneyLimit = 1'000'000'000;
    // The most workers of a day and the largest monthly wage a save may hold.
    static constexpr int kLabourLimit = 10'000'000;
    static constexpr int kWageLimit = 1'000'000;

    int money = 0;
    int loan = 0;
    int maxNegativeAuthorized = 0;
    float seasonTaxes = 0.f;
    int taxIndex = 0;
    float seasonPay = 0.f;
    int payIndex = 0;
    int moneyMPay = 0;
    bool canLoan = true;
    std::vector<float> moneyMTaxVariance;
    std::vector<float> moneyMPayVariance;
    // Employed workers on each day of the current season.
    std::vector<int> labor;

private:
    HistoricManager* m_pHistory = nullptr;
    // Both indices inside their tables (a save or a script may give any number).
    void clampIndices();
};

// The running scene's treasury, null without one.
extern MoneyManager* g_moneyManager;
