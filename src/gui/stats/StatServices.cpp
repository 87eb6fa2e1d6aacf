/*
 * Writes the services tab as a single formatted text. A refresh first resets and recounts the
 * buildings and house coverage into two maps, one for the services of poor houses and one for
 * those of rich houses, then turns each map into a section of graded lines. A last section covers
 * exorcists and maintenance, whose counts are kept outside the maps. The maps' keys are fixed by
 * the constructor and decide which services are counted and listed, so counting has to come before
 * the lines are built.
 */
#include "gui/stats/StatServices.h"

#include "gui/GUIManager.h"
#include "gui/stats/StatText.h"
#include "object/Building.h"
#include "object/Gauge.h"
#include "object/Object.h"
#include "script/ScriptReaders.h"
#include "script/TextLookup.h"
#include "world/ObjectManager.h"

#include <iterator>

namespace {
// The gauge each service fills in the houses it serves.
const std::map<std::string, int> kServiceGauges = {
    {"Building_Well", Need_Well},           {"Building_Wash", Need_Wash},   {"Building_Theater", Need_Theater},
    {"Building_Herbalist", Need_Herbalist}, {"Building_Kiosk", Need_Kiosk}, {"Building_PublicBath", Need_PublicBath},
    {"Building_Cafe", Need_Coffee},
};
// Line and phrase openings differ by the padding: the phrase continues a line whose padding is
// already set.
constexpr const char* kLineOpening = "[colour = 'FFC8B89C'][font = 'QRNVelmeRegular-12'][padding='l:0 t:10 r:0 b:10']";
constexpr const char* kPhraseOpening = "[colour = 'FFC8B89C'][font = 'QRNVelmeRegular-12']";

// Takes the pair as (covered, counted), so 3 houses served out of 8 give "3/8".
std::string coverageText(std::pair<int, int> coveredCounted) {
    return std::to_string(coveredCounted.first) + "/" + std::to_string(coveredCounted.second);
}

std::string sectionHead(const char* key) {
    return std::string("[colour = 'FFFFFFFF'][padding='l:0 t:0 r:0 b:0']") +
           "[vert-alignment='top'][image = 'GuiButton/separation_stat']\n" +
           "[colour = 'FFC8B89C'][font = 'QRNVelmeRegular-16']" + "[vert-alignment='centre']" +
           getText({"Stat", "Services", key}) + "\n" + "[colour = 'FFFFFFFF'][vert-alignment='top']" +
           "[image = 'GuiButton/separation_stat']\n";
}

std::string lineOpening(const char* type) {
    return std::string(kLineOpening) + "- " + labelled(getText("BotBar", type));
}
} // namespace

// Seeds the maps with the service types, which later code looks up but never extends. A type added
// here also needs an entry in kServiceGauges, because at() throws for a missing key.
StatServices::StatServices(GUIManager* gui, StatManager* manager) : StatTab(gui, manager) {
    for (const char* type :
         {"Building_Well", "Building_Wash", "Building_Theater", "Building_Herbalist", "Building_Kiosk"})
        m_mPoorServices[type] = {};
    for (const char* type : {"Building_PublicBath", "Building_Cafe"}) m_mRichServices[type] = {};
}

// Empties the records but keeps the keys, since without them countBuildings would find no service
// to count.
void StatServices::resetServiceCounts() {
    for (ServiceMap* services : {&m_mPoorServices, &m_mRichServices})
        for (auto& [type, record] : *services) record = {};
}

// Four ascending thresholds split the shares into five grades. With 0.2, 0.4, 0.6 and 0.8, a share
// of 0.4 fails the "Few" range, which ends below 0.4, and gives "Medium"; 0.8 and above falls
// through the loop to "Perfect".
const char* StatServices::gradeKey(float share, const float (&thresholds)[4]) {
    // One key per threshold: entry i is the grade for shares below threshold i, so the two arrays
    // have to keep the same length.
    static constexpr const char* kGrades[] = {"Ridiculous", "Few", "Medium", "VeryGood"};
    if (share < thresholds[0]) return kGrades[0];
    for (size_t i = 1; i < std::size(thresholds); ++i)
        if (share >= thresholds[i - 1] && share < thresholds[i]) return kGrades[i];
    return "Perfect";
}

std::string StatServices::coverageGrade(int covered, int counted) const {
    LuaManager& lua = *m_pGUI->getLuaManager();
    const float thresholds[4] = {getConstantFloat(lua, "1Percentage"), getConstantFloat(lua, "2Percentage"),
                                 getConstantFloat(lua, "3Percentage"), getConstantFloat(lua, "4Percentage")};
    // No house at the level that asks for the service: nothing is lacking, there is no share to grade.
    if (counted == 0) return getText({"Stat", "Services", "NoHouseNeeds"});
    // The division is done in floats, as integers would turn 3 of 8 into 0 instead of 0.375. The
    // zero test above keeps the divisor positive.
    return getText({"Stat", "Services", gradeKey(float(covered) / float(counted), thresholds)});
}

// Fills the records of both maps and sets the two counters through its parameters. Counts restart
// from zero on each call, so repeated refreshes don't add up.
void StatServices::countBuildings(int& exorcists, int& maintenances) {
    resetServiceCounts();
    exorcists = maintenances = 0;
    const std::vector<Object*> registry = m_pObjectManager->getRegistry();
    for (const Object* object : registry) {
        const std::string& type = object->getTypeName();
        if (object->getPlacementState() == PlacementState::Placed)
            for (ServiceMap* services : {&m_mPoorServices, &m_mRichServices})
                if (const auto found = services->find(type); found != services->end()) ++found->second.count;
        // These two count every building the city holds, being placed or not.
        if (type == "Building_Exorcist") ++exorcists;
        if (type == "Building_Maintenance") ++maintenances;
    }
    for (const auto& [services, houses] :
         {std::pair{&m_mPoorServices, "Building_HousePoor"}, std::pair{&m_mRichServices, "Building_HouseRich"}})
        for (auto& [type, record] : *services)
            record.coverage = coverageText(m_pObjectManager->getHouseGaugeCoverage(houses, kServiceGauges.at(type)));
}

// Takes count and coverage text from the records, so countBuildings has to have run. The coverage
// is queried again because the record keeps it only as text, while the grade needs the two
// numbers. Lines come in the map's alphabetical order of types.
std::string StatServices::serviceLines(const ServiceMap& services, const char* houseType) const {
    using statText::figure;
    std::string lines;
    for (const auto& [type, record] : services) {
        const auto [covered, counted] = m_pObjectManager->getHouseGaugeCoverage(houseType, kServiceGauges.at(type));
        lines += lineOpening(type.c_str()) + kPhraseOpening +
                 getTextWithParams({"Stat", "Services", "BasePhrase"}, {"nbBuilding", "inhabitants"},
                                   {figure(record.count), figure(record.coverage)}) +
                 " " + coverageGrade(covered, counted) + "\n";
    }
    return lines;
}

// Without an object manager the panel keeps its previous text.
void StatServices::refresh() {
    if (!m_pObjectManager) return;
    using statText::figure;
    int exorcists = 0, maintenances = 0;
    countBuildings(exorcists, maintenances);

    std::string text = sectionHead("Workers") + serviceLines(m_mPoorServices, "Building_HousePoor");
    text += sectionHead("Rich") + serviceLines(m_mRichServices, "Building_HouseRich");
    text += sectionHead("Admin");

    // Only poor houses are asked about ghosts, and the result is graded on the same four
    // thresholds as the services.
    const std::pair<int, int> haunted = m_pObjectManager->getHouseGaugeCoverage("Building_HousePoor", Need_Ghost);
    text += lineOpening("Building_Exorcist") + kPhraseOpening +
            getTextWithParams({"Stat", "Services", "ExorcistPhrase"}, {"nbBuilding", "nbHouse"},
                              {figure(exorcists), figure(coverageText(haunted))}) +
            " " + coverageGrade(haunted.first, haunted.second) + "\n";

    // This one answers (counted, covered). A building is at risk from the level at which the
    // collapse roll starts, long before its gauge is empty.
    const auto [counted, covered] = m_pObjectManager->getMaintenanceCoverage(collapseFloor);
    // Shows the buildings at risk as the difference: 12 counted with 9 covered gives 3. Unlike the
    // other lines, this one carries no grade and ends with the days since a collapse.
    text += lineOpening("Building_Maintenance") + kPhraseOpening +
            getTextWithParams({"Stat", "Services", "MaintenancePhrase"},
                              {"nbBuilding", "nbBuildingCollapse", "collapseDay"},
                              {figure(maintenances), figure(counted - covered),
                               figure(std::to_string(m_pObjectManager->getDaysWithoutCollapse()))}) +
            "\n";
    setChildText(text, std::string(kPanel) + Paths::Text);
}
