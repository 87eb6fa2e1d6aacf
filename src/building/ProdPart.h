#pragma once
#include "util/ISerializable.h"

#include <string>

template <class T>
class SaveFields;

// One field of a farm: its workers and its growth.
class ProdPart : public ISerializable {
public:
    ProdPart() = default;
    ProdPart(int workersPerPart, int daysToProd) : workersPerPart(workersPerPart), daysToProd(daysToProd) {}

    // Attributes of the "prodPart" element itself.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<ProdPart>& saveFields();

    // The growth stage the field shows: "-1" bare, then "0" to "3" by quarters.
    std::string getStage() const;
    // One day with its workers: growth of (workers / workersPerPart) x (max / daysToProd).
    void grow();

    int workers = 0;
    int workersPerPart = 0;
    float progressBar = 0.f;
    int progressBarMax = 100;
    int daysToProd = 0;
};
