#pragma once
#include <string>
#include <vector>

// A placed object, walker or ghost. Not built yet: only what the GUI asks of a clicked object.
class Object {
public:
    virtual ~Object() = default;
    int getIndex() const { return m_iIndex; }
    const std::string& getTypeName() const { return m_sTypeName; }
    // The information list its building window shows; entry [1] names the window kind.
    virtual std::vector<std::string> fillInfoPanel() { return {}; }

protected:
    int m_iIndex = -1;
    std::string m_sTypeName;
};
