#pragma once
#include <vector>

class MoneyManager;
class Object;
class ObjectManager;
class Scene;

// A building's stock of one resource; 0 when the building is gone or keeps no stock.
float stockOf(Object* object, int type);

// What the placed houses owe at a season's start by the tax rule: a house the collector has
// passed (its money gauge is not empty) pays inhabitants / room x its level's tax x the
// factor of the tax level in force; any other house pays nothing. payers counts them.
float owedByHouses(ObjectManager& objects, const MoneyManager& money, int* payers);

// One season's books: what the houses owed, what came in and what went out.
struct SeasonBooks {
    float owed = 0.f;
    int payers = 0;
    int moneyBefore = 0, moneyAfterTaxes = 0, moneyAfterPay = 0;
    float taxes = 0.f, pay = 0.f;
};

// Keeps the books of every season that begins while it lives, from the scene's day steps.
class SeasonLedger {
public:
    explicit SeasonLedger(Scene& scene);
    ~SeasonLedger();
    SeasonLedger(const SeasonLedger&) = delete;
    SeasonLedger& operator=(const SeasonLedger&) = delete;

    const std::vector<SeasonBooks>& seasons() const { return m_seasons; }
    // Each season took what the visited houses owed and paid the workers; most seasons
    // brought taxes in, and at least one paid wages.
    void expectTaxedAndPaid() const;

private:
    Scene& m_scene;
    std::vector<SeasonBooks> m_seasons;
};
