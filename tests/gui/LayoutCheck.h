#pragma once
#include <CEGUI/ForwardRefs.h>

#include <map>
#include <string>
#include <vector>

// One window whose text or place a player would stumble on.
struct LayoutFault {
    std::string layout;  // layout file, e.g. "ProductionWindow.layout"
    std::string path;    // window path below the GUI root, e.g. "ProductionWindow/ProductionBuildingWindow"
    std::string text;    // the text that does not fit (empty for a fault of place)
    std::string problem; // what is wrong, with the measures
};

// The layout file each root window of the GUI comes from, read from the shipped layout folder
// (the name of the first window of each file).
std::map<std::string, std::string> layoutFilesByRoot(const std::string& layoutFolder);

// Measures a shown window tree with CEGUI's own text extents: every text must fit the area its
// look draws it in (wrapped where the window wraps; a scrolled text or list passes when its
// scrollbar shows), and every window must lie on the screen.
class LayoutChecker {
public:
    LayoutChecker(float screenWidth, float screenHeight) : m_fWidth(screenWidth), m_fHeight(screenHeight) {}

    // Checks the effectively visible windows of the tree under root.
    void check(const CEGUI::Window* root, const std::string& layout);
    // A window that should have closed and did not.
    void add(const std::string& layout, const CEGUI::Window* window, const std::string& problem);

    const std::vector<LayoutFault>& faults() const { return m_vFaults; }

private:
    void checkWindow(const CEGUI::Window* w, const std::string& layout);
    void checkText(const CEGUI::Window* w, const std::string& layout);
    void checkList(const CEGUI::Window* w, const std::string& layout);
    void checkPlace(const CEGUI::Window* w, const std::string& layout);
    void addFault(const std::string& layout, const CEGUI::Window* w, const std::string& text,
                  const std::string& problem);

    float m_fWidth, m_fHeight;
    std::vector<LayoutFault> m_vFaults;
};

// The path of a window below the GUI root ("root/" left out).
std::string guiPath(const CEGUI::Window* w);
