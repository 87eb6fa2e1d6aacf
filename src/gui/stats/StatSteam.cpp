#include "gui/stats/StatSteam.h"

#include "building/Capacitor.h"
#include "building/GlobalResProdBuilding.h"
#include "gui/stats/StatText.h"
#include "object/Object.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <iterator>

namespace {
// The buildings that burn steam, in the order of their lines; the bath's need is per cycle.
struct Consumer {
    const char* type;
    bool perMonth;
};
constexpr Consumer kConsumers[] = {
    {"Building_MineCopper", true},  {"Building_MineIron", true},         {"Building_MineGold", true},
    {"Building_PublicBath", false}, {"Building_AutomatonFactory", true},
};

int steamType() {
    const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), "Steam");
    return found == g_resourceNames.end() ? -1 : int(found - g_resourceNames.begin());
}
} // namespace

int StatSteam::steamNeed(const GlobalObject* descriptor, bool perMonth, int steamType) {
    const auto* producer = dynamic_cast<const GlobalResProdBuilding*>(descriptor);
    if (!producer || !producer->resNeeded) return 0;
    float quantity = 0.f;
    for (const auto& [type, amount] : *producer->resNeeded)
        if (type == steamType) quantity = amount;
    if (!perMonth) return int(quantity);
    // A type without a production cycle never burns its steam.
    if (producer->daysToProd <= 0) return 0;
    return int(quantity * 30.f / float(producer->daysToProd));
}

void StatSteam::refresh() {
    if (!m_pObjectManager) return;
    std::string text = "[colour = 'FF887968'][padding='l:0 t:8 r:0 b:8']";

    int production = 0;
    const ObjectManager::TypeTable& capacitors = m_pObjectManager->objectsOfType("Building_Capacitor");
    const char* capacitorKey = "CapacitorIsNotPresent";
    if (!capacitors.empty()) {
        auto* capacitor = dynamic_cast<Capacitor*>(capacitors.begin()->second);
        const auto* descriptor =
            capacitor ? dynamic_cast<const GlobalResProdBuilding*>(capacitor->getDescriptor()) : nullptr;
        if (capacitor && capacitor->isWorking()) {
            capacitorKey = "CapacitorWorks";
            production = (descriptor ? int(descriptor->productionSize) : 0) * capacitor->getConnections();
        } else {
            capacitorKey = "CapacitorNotWorks";
        }
    }
    text += "- " + getText({"Stat", "Steam", capacitorKey}) + "\n";

    // Every object held counts, placed or being placed; a type's need is read once.
    const int steam = steamType();
    int extractors = 0;
    int counts[std::size(kConsumers)] = {};
    int totals[std::size(kConsumers)] = {};
    int needs[std::size(kConsumers)] = {};
    bool needKnown[std::size(kConsumers)] = {};
    const std::vector<Object*> registry = m_pObjectManager->getRegistry();
    for (Object* object : registry) {
        const std::string& type = object->getTypeName();
        if (type == "Building_Extractor") {
            ++extractors;
            continue;
        }
        for (size_t i = 0; i < std::size(kConsumers); ++i) {
            if (type != kConsumers[i].type) continue;
            if (!needKnown[i]) {
                needs[i] = steamNeed(object->getDescriptor(), kConsumers[i].perMonth, steam);
                needKnown[i] = true;
            }
            ++counts[i];
            totals[i] += needs[i];
        }
    }

    using statText::figure;
    text += "- " +
            getTextWithParams({"Stat", "Steam", "Extractors"}, {"nbExtractor", "steamProduction"},
                              {figure(extractors), figure(production)}) +
            "\n";
    text += "- " + getText({"Stat", "Steam", "CityHave"}) + "\n";
    for (size_t i = 0; i < std::size(kConsumers); ++i)
        text += "       - " +
                getTextWithParams({"Stat", "Steam", "Consumption"}, {"nbBuilding", "id", "nbSteam"},
                                  {figure(counts[i]), kConsumers[i].type, figure(totals[i])}) +
                "\n";
    setChildText(text, std::string(kPanel) + Paths::Text);
}
