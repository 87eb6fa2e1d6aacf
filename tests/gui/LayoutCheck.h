#pragma once
#include <CEGUI/ForwardRefs.h>

#include <functional>
#include <map>
#include <string>
#include <vector>

struct Frame;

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

    // Measures what the shown windows draw. Every visible text (window texts, list items and
    // cells, header segments) against what lies behind it, from the frame as drawn and one drawn
    // with that text hidden, nothing else changed: "contrast" below 4.5:1 (3:1 for large text),
    // "unseen" when hiding it changes almost no pixel. Every text line lies whole inside the
    // clipping area of its window and its ancestors ("clipped", scrolled views excepted where
    // their scrollbar shows) and under no later-drawn window that draws there ("covered").
    // draw: draws a whole frame and reads it back. covering: false for windows shown as loaded,
    // before their manager chooses which of their pages and panels show.
    void checkDrawn(const std::vector<std::pair<CEGUI::Window*, std::string>>& roots,
                    const std::function<Frame()>& draw, bool covering = true);

    const std::vector<LayoutFault>& faults() const { return m_vFaults; }

private:
    void checkWindow(const CEGUI::Window* w, const std::string& layout);
    void checkText(const CEGUI::Window* w, const std::string& layout);
    void checkList(const CEGUI::Window* w, const std::string& layout);
    void checkPlace(const CEGUI::Window* w, const std::string& layout);
    void addFault(const std::string& layout, const CEGUI::Window* w, const std::string& text,
                  const std::string& problem);
    void addFault(const std::string& layout, const std::string& path, const std::string& text,
                  const std::string& problem);

    float m_fWidth, m_fHeight;
    std::vector<LayoutFault> m_vFaults;
};

// The path of a window below the GUI root ("root/" left out).
std::string guiPath(const CEGUI::Window* w);
