#pragma once
// What the GUI manager's start-up and its mouse routing share: the CEGUI context they inject
// into, and the guard around each injection.
#include "gui/GUIManager.h"

#include <CEGUI/CEGUI.h>

#include <iostream>

namespace GUIManagerDetail {
inline CEGUI::GUIContext& context() { return CEGUI::System::getSingleton().getDefaultGUIContext(); }
} // namespace GUIManagerDetail

template <class F>
bool GUIManager::guarded(const char* what, F&& inject) {
    if (!m_pRenderer) return false;
    try {
        return inject();
    } catch (const CEGUI::Exception& e) {
        std::cerr << "GUI error while handling " << what << ": " << e.getMessage().c_str() << std::endl;
        return true;
    }
}
