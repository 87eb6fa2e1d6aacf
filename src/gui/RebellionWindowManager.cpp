#include "gui/RebellionWindowManager.h"

#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

void RebellionWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    m_pRoot->hide();
}

void RebellionWindowManager::setTexts() {
    setChildText(getText("Menu", "Rebellion"), ChildPaths::Text);
}

bool RebellionWindowManager::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* root = document.NewElement("rebellionWindow");
    tinyxml2::XMLElement* visible = document.NewElement("windowVisible");
    visible->SetAttribute("value", isVisible() ? 1 : 0);
    root->InsertEndChild(visible);
    parent->InsertEndChild(root);
    return true;
}

bool RebellionWindowManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    const tinyxml2::XMLElement* root = parent ? parent->FirstChildElement("rebellionWindow") : nullptr;
    if (!root) return true;
    bool visible = false;
    if (const tinyxml2::XMLElement* element = root->FirstChildElement("windowVisible"))
        if (element->QueryBoolAttribute("value", &visible) != tinyxml2::XML_SUCCESS) visible = false;
    setVisible(visible);
    return true;
}
