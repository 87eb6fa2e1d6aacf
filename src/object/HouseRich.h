#pragma once
#include "object/GlobalHouseRich.h"
#include "object/House.h"

template <class T>
class SaveFields;

// The notables' mansion: it uses jewels and elegant outfits and is served by the café and
// the public bath.
class HouseRich : public House {
public:
    HouseRich(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<HouseRich>& saveFields();
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    std::pair<float, float> getIndicatorValue(std::string key) override;
    void consumeDailyGoods(std::uint64_t held) override;
    void applyLevel() override;

    float getJewelDec() const { return m_fJewelDec; }
    float getElegantOutfitDec() const { return m_fElegantOutfitDec; }

private:
    GlobalHouseRich* getRichDescriptor() const;
    void applyGoodsOfLevel();

    float m_fJewelDec = 0.f;
    float m_fElegantOutfitDec = 0.f;
};
