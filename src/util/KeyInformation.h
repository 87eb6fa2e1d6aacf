#pragma once
#include <map>
#include <string>

// One key binding of the key-binding file.
class KeyInformation {
public:
    KeyInformation() = default;
    KeyInformation(int scancode, std::string name, std::string action, std::string standardAction)
        : m_iScancode(scancode), m_sName(std::move(name)), m_sAction(std::move(action)),
          m_sStandardAction(std::move(standardAction)) {}
    virtual ~KeyInformation() = default;

    int m_iScancode = 0;
    std::string m_sName;           // display name
    std::string m_sAction;         // what the key does
    std::string m_sStandardAction; // its default action, for the options window
};

// Scancode -> binding; shared between the settings and the keyboard.
using KeyMap = std::map<int, KeyInformation>;
