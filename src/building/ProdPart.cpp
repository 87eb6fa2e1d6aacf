/*
 * Grows one field of a farm day by day, turns its progress into a stage to show, and saves it.
 * workersPerPart is not among the saved fields, so it must come from the constructor.
 */
#include "building/ProdPart.h"
#include "util/SaveFields.h"

#include <cmath>
#include <tinyxml2.h>

using namespace tinyxml2;

const SaveFields<ProdPart>& ProdPart::saveFields() {
    static const SaveFields<ProdPart> fields("prodPart", "One field of a farm.", [](SaveFields<ProdPart>& f) {
        f.number("workers", &ProdPart::workers, 0, SaveFields<ProdPart>::kAny)
            .number("progressBar", &ProdPart::progressBar, 0, SaveFields<ProdPart>::kAny)
            .number("progressBarMax", &ProdPart::progressBarMax)
            .number("daysToProd", &ProdPart::daysToProd);
    });
    return fields;
}

bool ProdPart::save(XMLDocument&, XMLElement* element) {
    saveFields().save(*this, element);
    return true;
}

bool ProdPart::load(XMLDocument&, XMLElement* element) {
    saveFields().load(*this, element);
    return true;
}

std::string ProdPart::getStage() const {
    // Limits are fixed points of the bar, not shares of progressBarMax.
    if (progressBar <= 0.f) return "-1";
    if (progressBar < 25.f) return "0";
    if (progressBar < 50.f) return "1";
    if (progressBar < 75.f) return "2";
    return "3";
}

void ProdPart::grow() {
    // With 2 of 4 workers, a maximum of 100 and 50 days, one day adds 0.5 x 2 = 1 point.
    if (workers <= 0 || workersPerPart <= 0) return;
    if (progressBar < float(progressBarMax))
        progressBar +=
            float(workers) / float(workersPerPart) * (float(progressBarMax) / float(daysToProd < 1 ? 1 : daysToProd));
    else progressBar = float(progressBarMax);
}
