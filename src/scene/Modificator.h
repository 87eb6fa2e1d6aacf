#pragma once
#include "scene/Price.h"

// A foreign city's price factors: its own price table, its attitude towards the player and
// whether it is rich.
class Modificator : public ISerializable {
public:
    Modificator() = default;
    Modificator(bool rich, unsigned attitude, Price price) : rich(rich), attitude(attitude), price(std::move(price)) {}

    // attitude ratio x rich ratio x the city's own price, for the resource and direction. A
    // friendly city (high attitude) asks more for what it sells and pays more for what it buys.
    float getFactor(int resource, int dir) const;

    // Appends "modificator" (attributes "rich", "attitude", child "price") to the parent.
    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    // Reads the "modificator" element itself.
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    static const SaveFields<Modificator>& saveFields();

    bool rich = false;
    unsigned attitude = 0;
    Price price;
};

// The attitude as an index of the attitude ratios: clamped to the table, 0 when it is empty.
unsigned clampAttitude(long long attitude);
