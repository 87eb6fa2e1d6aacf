/*
 * Fills the monument tab with the state of each wonder and a text on the inventor's and artists'
 * workshops. refresh looks up the last object of each wonder type and lets stateText choose
 * between not built, finished and a percentage from percentDone. Nothing is kept between calls:
 * the texts are rebuilt from the scene's objects each time.
 */
#include "gui/stats/StatMonument.h"

#include "building/GlobalMonument.h"
#include "building/InventorWorkshop.h"
#include "building/Monument.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <algorithm>
#include <numeric>

namespace {
std::string figure(int value) { return "[colour='FFB2AA97']" + std::to_string(value) + "[colour='FFC8B89C']"; }

// The object of the type met last in index order, null when the city has none.
Object* lastOfType(const ObjectManager& objects, const std::string& type) {
    const ObjectManager::TypeTable& table = objects.objectsOfType(type);
    return table.empty() ? nullptr : table.rbegin()->second;
}
} // namespace

// Adds the steps of the levels already passed to those of the current one. With levelStep 10, 20,
// 30, a wonder at level 1 and step 5 has 10 + 5 of 60 steps, so 25 percent. Fractions are cut, so
// 99.9 still shows as 99.
int StatMonument::percentDone(const Monument& wonder) {
    const GlobalMonument* d = wonder.getMonumentDescriptor();
    if (!d) return 0;
    const std::vector<int32_t>& steps = d->levelStep;
    // Clamping the level keeps the end of the sum inside levelStep.
    const int below = std::min(std::max(wonder.getLevel(), 0), int(steps.size()));
    const long long done = std::accumulate(steps.begin(), steps.begin() + below, 0LL) + wonder.getStep();
    const long long all = std::accumulate(steps.begin(), steps.end(), 0LL);
    // A wonder without any steps counts as 0 percent and avoids a division by zero.
    if (all <= 0) return 0;
    return int(float(done) / float(all) * 100.f);
}

std::vector<std::string> StatMonument::ownChildren() const {
    std::vector<std::string> paths{std::string(kTexts) + "Text_Inventor"};
    for (const Wonder& w : kWonders) {
        paths.push_back(std::string(kTexts) + w.panel + "/Text_Monument");
        paths.push_back(std::string(kTexts) + w.state);
    }
    return paths;
}

void StatMonument::setTexts() {
    StatTab::setTexts();
    for (const Wonder& w : kWonders)
        setChildText(getText("BotBar", w.type), std::string(kPanel) + kTexts + w.panel + "/Text_Monument");
}

void StatMonument::refresh() {
    if (!m_pObjectManager) return;
    for (const Wonder& w : kWonders)
        setChildText(stateText(dynamic_cast<const Monument*>(lastOfType(*m_pObjectManager, w.type))),
                     std::string(kPanel) + kTexts + w.state);
    setChildText(workshopsText(), std::string(kPanel) + kTexts + "Text_Inventor");
}

std::string StatMonument::stateText(const Monument* wonder) const {
    if (!wonder) return getText({"Stat", "Monument", "NotBuilt"});
    const GlobalMonument* d = wonder->getMonumentDescriptor();
    // Levels count from 0, so the last is levelCount - 1. Without a descriptor the wonder is shown
    // as in construction at 0 percent.
    if (d && wonder->getLevel() == d->levelCount - 1) return getText({"Stat", "Monument", "Finished"});
    return getTextWithParams({"Stat", "Monument", "InConstruction"}, {"percentageFinish"},
                             {"[colour='FFB2AA97']" + std::to_string(percentDone(*wonder)) + "[colour='FFC8B89C']"});
}

std::string StatMonument::workshopsText() const {
    std::string text = "[padding='l:0 t:8 r:0 b:8'][colour='FFC8B89C']";
    auto* inventor = dynamic_cast<InventorWorkshop*>(lastOfType(*m_pObjectManager, "Building_InventorWorkshop"));
    if (!inventor) {
        text += getText({"Stat", "Monument", "NoInventor"}) + "\n";
    } else {
        text += getText({"Stat", "Monument", "InventorBuilt"}) + "\n";
        const int resource = inventor->getResType();
        // The resource is an index into g_resourceNames, so it is checked at both ends before use;
        // if it fails, or the workshop cannot produce, the sponsor line is left out.
        if (inventor->canProduce() && resource >= 0 && resource < int(g_resourceNames.size()))
            text += "    " +
                    getTextWithParams({"Stat", "Monument", "InventorState"}, {"nbMecene", "resourceSpecial"},
                                      {figure(inventor->getSponsor()),
                                       getText({"Stat", "Monument", "Res" + g_resourceNames[size_t(resource)]})}) +
                    "\n"; // its own line, before the artists'
    }
    // Artists' workshops are counted over the whole city, while the inventor's part above
    // describes a single workshop.
    const int artists = int(m_pObjectManager->objectsOfType("Building_ArtistWorkshop").size());
    text += "[colour='FFC8B89C']" +
            getTextWithParams({"Stat", "Monument", "ArtistWorkshop"}, {"nbWorkshop"}, {figure(artists)});
    return text;
}
