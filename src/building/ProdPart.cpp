#include "building/ProdPart.h"

#include <cmath>
#include <tinyxml2.h>

using namespace tinyxml2;

bool ProdPart::save(XMLDocument&, XMLElement* element) {
    element->SetAttribute("workers", workers);
    element->SetAttribute("progressBar", progressBar);
    element->SetAttribute("progressBarMax", progressBarMax);
    element->SetAttribute("daysToProd", daysToProd);
    return true;
}

bool ProdPart::load(XMLDocument&, XMLElement* element) {
    element->QueryIntAttribute("workers", &workers);
    element->QueryFloatAttribute("progressBar", &progressBar);
    element->QueryIntAttribute("progressBarMax", &progressBarMax);
    element->QueryIntAttribute("daysToProd", &daysToProd);
    // A save is the player's file: the growth stays within its scale.
    if (!std::isfinite(progressBar) || progressBar < 0.f) progressBar = 0.f;
    if (workers < 0) workers = 0;
    return true;
}

std::string ProdPart::getStage() const {
    if (progressBar <= 0.f) return "-1";
    if (progressBar < 25.f) return "0";
    if (progressBar < 50.f) return "1";
    if (progressBar < 75.f) return "2";
    return "3";
}

void ProdPart::grow() {
    if (workers <= 0 || workersPerPart <= 0) return;
    if (progressBar < float(progressBarMax))
        progressBar += float(workers) / float(workersPerPart) * (float(progressBarMax) / float(daysToProd < 1 ? 1 : daysToProd));
    else progressBar = float(progressBarMax);
}
