/*
 * Sets up a notice window that starts hidden behind the others, and carries its visibility to and
 * from XML. One table of fields describes the saved element for both directions.
 */
#include "gui/RebellionWindowManager.h"

#include "script/TextLookup.h"
#include "util/SaveFields.h"

#include <CEGUI/CEGUI.h>

void RebellionWindowManager::init(const std::string& layout) {
    // Has to run first, as the lines below work on m_pRoot.
    WindowManager::init(layout);
    // The notice stays up under every menu and window the player opens: they draw over it,
    // and the clicks it would catch reach them or the city beneath.
    m_pRoot->setAlwaysOnTop(false);
    m_pRoot->moveToBack();
    m_pRoot->hide();
}

void RebellionWindowManager::setTexts() { setChildText(getText("Menu", "Rebellion"), ChildPaths::Text); }

const SaveFields<RebellionWindowManager>& RebellionWindowManager::saveFields() {
    using F = SaveFields<RebellionWindowManager>;
    // Built once, on the first call. It holds no window of its own: the accessors get the instance
    // to read or change.
    static const F fields("rebellionWindow", "The rebellion window.", [](F& f) {
        f.child("windowVisible", [](F& c) {
            c.computed<bool>(
                "value", [](RebellionWindowManager& w) { return w.isVisible(); },
                [](RebellionWindowManager& w, bool visible) { w.setVisible(visible); });
        });
    });
    return fields;
}

bool RebellionWindowManager::save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* root = document.NewElement("rebellionWindow");
    saveFields().save(*this, root);
    parent->InsertEndChild(root);
    return true;
}

bool RebellionWindowManager::load(tinyxml2::XMLDocument&, tinyxml2::XMLElement* parent) {
    tinyxml2::XMLElement* root = parent ? parent->FirstChildElement("rebellionWindow") : nullptr;
    // A parent without this element is no error; the window keeps its present visibility.
    if (!root) return true;
    saveFields().load(*this, root);
    return true;
}
