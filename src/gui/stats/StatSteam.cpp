#include "gui/stats/StatSteam.h"

#include "building/Capacitor.h"
#include "building/GlobalResProdBuilding.h"
#include "gui/stats/StatText.h"
#include "object/Object.h"
#include "object/ObjectLoader.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <iterator>

namespace {
// The buildings that may burn steam, in the order of their lines.
constexpr const char* kConsumers[] = {"Building_MineCopper", "Building_MineIron", "Building_MineGold",
                                      "Building_PublicBath", "Building_AutomatonFactory"};

int steamType() {
    const auto found = std::find(g_resourceNames.begin(), g_resourceNames.end(), "Steam");
    return found == g_resourceNames.end() ? -1 : int(found - g_resourceNames.begin());
}
} // namespace

int StatSteam::perMonth(float perCycle, int daysToProd) {
    // A type without a production cycle never makes or burns anything.
    if (daysToProd <= 0) return 0;
    return int(perCycle * 30.f / float(daysToProd));
}

int StatSteam::steamNeed(const GlobalObject* descriptor, int steamType) {
    const auto* producer = dynamic_cast<const GlobalResProdBuilding*>(descriptor);
    if (!producer || !producer->resNeeded) return 0;
    float quantity = 0.f;
    for (const auto& [type, amount] : *producer->resNeeded)
        if (type == steamType) quantity = amount;
    return perMonth(quantity, producer->daysToProd);
}

void StatSteam::refresh() {
    if (!m_pObjectManager) return;
    std::string text = "[colour = 'FFC8B89C'][padding='l:0 t:8 r:0 b:8']";

    int production = 0;
    const ObjectManager::TypeTable& capacitors = m_pObjectManager->objectsOfType("Building_Capacitor");
    const char* capacitorKey = "CapacitorIsNotPresent";
    if (!capacitors.empty()) {
        auto* capacitor = dynamic_cast<Capacitor*>(capacitors.begin()->second);
        const auto* descriptor =
            capacitor ? dynamic_cast<const GlobalResProdBuilding*>(capacitor->getDescriptor()) : nullptr;
        if (capacitor && capacitor->isWorking()) {
            capacitorKey = "CapacitorWorks";
            // Shown per 30 days at full staff, beside the needs, which are per 30 days too.
            if (descriptor)
                production = perMonth(float(int(descriptor->productionSize) * capacitor->getConnections()),
                                      descriptor->daysToProd);
        } else {
            capacitorKey = "CapacitorNotWorks";
        }
    }
    text += "- " + getText({"Stat", "Steam", capacitorKey}) + "\n";

    // Every object held counts, placed or being placed; a type's need is that of its prototype,
    // whose descriptor every building of the type shares.
    const int steam = steamType();
    int needs[std::size(kConsumers)] = {};
    for (size_t i = 0; i < std::size(kConsumers); ++i)
        if (Object* prototype = m_pObjectManager->getLoader().getPrototype(kConsumers[i]))
            needs[i] = steamNeed(prototype->getDescriptor(), steam);
    int extractors = 0;
    int counts[std::size(kConsumers)] = {};
    const std::vector<Object*> registry = m_pObjectManager->getRegistry();
    for (const Object* object : registry) {
        const std::string& type = object->getTypeName();
        if (type == "Building_Extractor") ++extractors;
        for (size_t i = 0; i < std::size(kConsumers); ++i)
            if (type == kConsumers[i]) ++counts[i];
    }

    using statText::figure;
    text += "- " +
            getTextWithParams({"Stat", "Steam", "Extractors"}, {"nbExtractor", "steamProduction"},
                              {figure(extractors), figure(production)}) +
            "\n";
    text += "- " + getText({"Stat", "Steam", "CityHave"}) + "\n";
    for (size_t i = 0; i < std::size(kConsumers); ++i) {
        // A kind whose needs hold no steam gets a line that says so, not a figure of 0 burnt.
        const std::string line =
            needs[i] > 0 ? getTextWithParams({"Stat", "Steam", "Consumption"}, {"nbBuilding", "id", "nbSteam"},
                                             {figure(counts[i]), kConsumers[i], figure(counts[i] * needs[i])})
                         : getTextWithParams({"Stat", "Steam", "NoConsumption"}, {"nbBuilding", "id"},
                                             {figure(counts[i]), kConsumers[i]});
        text += "       - " + line + "\n";
    }
    setChildText(text, std::string(kPanel) + Paths::Text);
}
