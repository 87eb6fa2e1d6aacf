#pragma once
#include "building/ResProdBuilding.h"

template <class T>
class SaveFields;

// The store of the steam network: its output grows with the extractors joined to it by
// pipeline, and it powers the automaton factories joined to it.
class Capacitor : public ResProdBuilding {
public:
    Capacitor(const std::string& typeName, const std::vector<float2>& directionOffsets, int miniMapType);

    void write(savefields::SaveOut& out) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* element) override;
    static const SaveFields<Capacitor>& saveFields();
    void dailyUpdate() override;
    Object* clone(Object* into = nullptr) override;
    bool isWorking() override;
    // productionSize per joined extractor, in whole hundreds.
    float productionAmount() override;

    // Placed extractors joined to this capacitor by pipeline.
    int countLinkedExtractors() const;
    int getConnections() const { return m_iConnections; }
    void setConnections(int connections) { m_iConnections = connections; }

private:
    int m_iConnections = 0;
};
