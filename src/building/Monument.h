#pragma once
#include "object/WorkingPlace.h"

template <class T>
class SaveFields;

class GlobalMonument;

// A wonder, raised level by level. Each level is built in steps: a step waits for its share
// of the level's resources (brought by carriers, the unique resource by an inventor
// workshop), then its automata advance the construction bar to the step's threshold; a full
// bar moves the wonder to its next level. At its last level the wonder is complete and its
// effect applies.
class Monument : public WorkingPlace {
public:
    Monument(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    static const SaveFields<Monument>& saveFields();
    void dailyUpdate() override;
    void frameUpdate() override;
    Object* clone(Object* into = nullptr) override;
    // Null for a type without levels or with a level of no step: such a type is refused.
    GlobalObject* loadDescriptor(GlobalObject* into) override;
    void onAddedToMap(bool loading) override;
    void onRemoved(int argument) override;
    BuildingWindowInfo fillInfoPanel() override;
    bool canProduce() override;
    bool onProductionDone() override;
    // The staff of the current level, kept by each wonder.
    int getNbWorkers() const override { return m_iWorkersMax; }
    bool isWonderFinished() const override;
    float getEffectValue() const override;

    // Moves to the level (nothing beyond the last one): allure, needs, staff, image, step 0.
    void setLevel(int level);
    // The delivered goods are used up and the next step begins.
    void nextStep();
    // The switches of the current step on the image.
    void applyStepVisuals();
    // Every step switched so far, level by level, so the image matches the whole history.
    void replayStepVisuals();

    GlobalMonument* getMonumentDescriptor() const;
    int getLevel() const { return m_iLevel; }
    int getStep() const { return m_iStep; }
    int getStepMax() const { return m_iStepMax; }
    int getLastLevel() const;
    // Whether every resource of the current step has been delivered.
    bool isStepDelivered() const;

private:
    // Staff, steps and per-step needs of the level; every slot emptied.
    void prepareLevel(int level);
    void applyAllure(int level, bool add);
    void applySwitches(const std::vector<std::pair<std::string, bool>>& anim,
                       const std::vector<std::pair<std::string, bool>>& subSprites, bool replayAnim,
                       bool replaySprites);
    std::string constructionBody(bool delivered, std::vector<std::string>& names) const;
    std::string completeBody() const;

    int m_iLevel = 0;
    int m_iStep = 0;
    int m_iStepMax = 0;
    int m_iWorkersMax = 0;
};
