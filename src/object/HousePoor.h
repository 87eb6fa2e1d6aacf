#pragma once
#include "object/GlobalHousePoor.h"
#include "object/House.h"

template <class T>
class SaveFields;

// The workers' house: it drinks alcohol and uses utensils, is served by the well, the wash
// house, the theatre, the herbalist, the kiosk and the exorcist, and can be haunted.
class HousePoor : public House {
public:
    HousePoor(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    // The saved fields, run by both save and load.
    static const SaveFields<HousePoor>& saveFields();
    Object* clone(Object* into = nullptr) override;
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    std::pair<float, float> getIndicatorValue(std::string key) override;
    void consumeDailyGoods(std::uint64_t held) override;
    void applyLevel() override;
    bool needSatisfied(const LevelNeed& need) override;

    int getAlcoholVar() const { return m_iAlcoholVar; }
    float getAlcoholDec() const { return m_fAlcoholDec; }
    float getUtensilsDec() const { return m_fUtensilsDec; }

private:
    void applyGoodsOfLevel();

    int m_iAlcoholVar = 0;
    float m_fAlcoholDec = 0.f;
    float m_fUtensilsDec = 0.f;
};
