#pragma once
#include "util/ISerializable.h"

template <class T>
class SaveFields;

// The service kinds that gauges, service walkers and house needs share.
enum NeedType : int {
    Need_Well = 0,
    Need_Wash = 1,
    Need_Theater = 2,
    Need_Herbalist = 3,
    Need_Kiosk = 4,
    Need_Maintenance = 5,
    Need_Money = 6,
    Need_Ghost = 7,
    Need_Distribution = 8,
    Need_Coffee = 9,
    Need_PublicBath = 10,
};

// One need of a building: it falls every day and a service walker fills it up again. A plain
// value without a virtual table: the day's pass reads every building's gauges, so they take as
// few cache lines as they can.
class Gauge {
public:
    Gauge() = default;
    Gauge(float actual, int needType, float max, float dec) : actual(actual), needType(needType), max(max), dec(dec) {}

    // Writes on its own "gauge" element.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element);
    // A missing or out-of-range attribute refuses the save.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element);
    // The saved fields, run by both save and load.
    static const SaveFields<Gauge>& saveFields();

    float actual = 0.f;
    int needType = 0;
    float max = 100.f;
    float dec = 0.f;
};
