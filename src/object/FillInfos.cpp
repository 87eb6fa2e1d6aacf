#include "object/FillInfos.h"

#include "inventory/InventorySystem.h"

#include <tinyxml2.h>

using namespace tinyxml2;

FillInfos::~FillInfos() { delete limit; }

FillInfos::FillInfos(const FillInfos& other)
    : needType(other.needType), objFrom(other.objFrom), limit(other.limit ? other.limit->clone() : nullptr) {}

FillInfos& FillInfos::operator=(const FillInfos& other) {
    if (this == &other) return *this;
    delete limit;
    needType = other.needType;
    objFrom = other.objFrom;
    limit = other.limit ? other.limit->clone() : nullptr;
    return *this;
}

bool FillInfos::save(XMLDocument& document, XMLElement* element) {
    XMLElement* xNeed = document.NewElement("needType");
    xNeed->SetAttribute("needType", needType);
    element->InsertEndChild(xNeed);
    if (needType != 8) return true;
    XMLElement* xFrom = document.NewElement("objFrom");
    xFrom->SetAttribute("objFrom", objFrom);
    element->InsertEndChild(xFrom);
    if (limit) {
        XMLElement* xLimit = document.NewElement("limit");
        limit->save(document, xLimit);
        element->InsertEndChild(xLimit);
    }
    return true;
}

bool FillInfos::load(XMLDocument& document, XMLElement* element) {
    XMLElement* xNeed = element->FirstChildElement("needType");
    if (!xNeed) return true;
    needType = 0;
    xNeed->QueryIntAttribute("needType", &needType);
    if (needType != 8) return true;
    if (XMLElement* xFrom = element->FirstChildElement("objFrom")) xFrom->QueryIntAttribute("objFrom", &objFrom);
    if (XMLElement* xLimit = element->FirstChildElement("limit")) {
        delete limit;
        limit = new InventorySystem();
        limit->load(document, xLimit);
    }
    return true;
}
