/*
 * Shows the credits as five pages the player turns with two buttons. A page is a list of windows
 * from the layout, gathered in init, and turning means hiding the windows of all pages and then
 * showing those of the current one. The portraits take their pictures and names from one list of
 * cast keys, while the last page is a single long text built here. The pages exist only after
 * init, whereas the texts are set during the base init and so reach their windows by path.
 */
#include "gui/menus/CreditWindowManager.h"

#include "gui/GUIManager.h"
#include "platform/SteamManager.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>

namespace {
// Who each portrait shows, by image in the "Portraits" set and text key.
const char* const kCast[CreditWindowManager::kPortraits] = {"Engineer", "Governor",   "Porter",   "Seller",
                                                            "Settler",  "Caravaneer", "Collector"};
// A font tag holds for the text after it until the next one, so a heading has to be followed by
// kBody or kSmall.
const char* const kHeading = "[font = 'QRNVelmeRegular-22']";
const char* const kBody = "[font = 'QRNVelmeRegular-18']";
const char* const kSmall = "[font = 'QRNVelmeRegular-12']";
} // namespace

CreditWindowManager::CreditWindowManager(GUIManager* gui) : WindowManager(gui) {}

// Portraits count from 1, as the layout names them; the matching entry of kCast is at n - 1.
std::string CreditWindowManager::portraitPath(int n) { return "Portrait_" + std::to_string(n); }

std::vector<std::string> CreditWindowManager::requiredChildren() const {
    std::vector<std::string> paths = declaredPaths(ChildPaths::all);
    // The empty part stands for the portrait window itself: for n = 1 this adds "Portrait_1",
    // "Portrait_1/Image_Portrait", "Portrait_1/Text_Name" and "Portrait_1/Text_Role". A new part
    // used in setTexts belongs here too.
    for (int n = 1; n <= kPortraits; ++n)
        for (const char* part : {"", "/Image_Portrait", "/Text_Name", "/Text_Role"})
            paths.push_back(portraitPath(n) + part);
    return paths;
}

std::string CreditWindowManager::creditsText() {
    std::string text;
    // The std::string is needed because two character pointers cannot be added. This text is fixed
    // in English and does not pass through getText.
    text += kHeading + std::string("Additional Credits") + kBody + "\n\n";
    text += "Design, code and data: the Gearhaven developers\n";
    text += "Art, music, maps and film: the game's own tools\n";
    text += kSmall;
    text +=
        "\nBuilt with SDL2 and SDL2_mixer (zlib licence), GLEW (modified BSD and MIT licences), CEGUI 0.8 "
        "with its TaharezLook skin (MIT licence), Lua 5.1 (MIT licence), TinyXML-2 (zlib licence), PhysicsFS "
        "(zlib licence), FreeImage (FreeImage Public Licence), libVLC (LGPL 2.1 or later), Ogg and Vorbis "
        "(BSD licence), and the DejaVu and WenQuanYi Micro Hei fonts (Bitstream Vera and Apache 2.0 licences).\n";
    text +=
        "Made with GCC (GPL 3), CMake (BSD licence), FFmpeg (LGPL 2.1 or later; GPL 2 or later as Debian "
        "builds it), GoogleTest (BSD licence), Google Benchmark (Apache 2.0), clang-format (Apache 2.0 with "
        "LLVM exception), Xvfb (MIT licence) and Info-ZIP (Info-ZIP licence), on Debian.\n\n";
    // Also ends the small print: kBody at the end of this line brings the larger font back for the
    // thanks.
    text += kHeading + std::string("Special Thanks") + kBody + "\n";
    text += "To our families and friends, for their patience\n";
    text += "To everyone behind the free software above\n";
    text += "To the volunteers who translate the city\n";
    return text;
}

void CreditWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    setChildText(creditsText(), ChildPaths::Text);
    CEGUI::Window* team = findChild(ChildPaths::Team);
    CEGUI::Window* studio = findChild(ChildPaths::Studio);
    auto portrait = [this](int n) { return findChild(portraitPath(n)); };
    // The first three pages share the team and studio windows, so those appear in three lists. A
    // page whose windows are missing stays as an empty list, which keeps the count at five and the
    // page numbers unchanged.
    m_vPages = {{portrait(1), portrait(2), team, studio},
                {portrait(3), portrait(4), team, studio},
                {portrait(5), portrait(6), team, studio},
                {portrait(7)},
                {findChild(ChildPaths::Text)}};
    // A layout that lacks a window is named by the start-up check; the pages keep what exists.
    for (auto& page : m_vPages) page.erase(std::remove(page.begin(), page.end(), nullptr), page.end());
    // Hides the root alone; which pages are shown below it is a separate matter.
    setVisible(false);
}

void CreditWindowManager::subscribeButtons() {
    for (const char* path : {ChildPaths::Left, ChildPaths::Right, ChildPaths::Return})
        subscribePress(path, &CreditWindowManager::onButton);
}

void CreditWindowManager::setTexts() {
    setChildText(getText("Menu", "Credit"), ChildPaths::Title);
    setChildText(getText("Menu", "Return"), ChildPaths::Return);
    for (int n = 1; n <= kPortraits; ++n) {
        // One key serves as both image name and text key: the first portrait uses
        // "Portraits/Engineer" and the texts under Credits, Engineer. A new entry needs both.
        const std::string who = kCast[n - 1];
        setChildImage("Portraits/" + who, portraitPath(n) + "/Image_Portrait");
        setChildText(getText({"Credits", who, "Name"}), portraitPath(n) + "/Text_Name");
        setChildText(getText({"Credits", who, "Role"}), portraitPath(n) + "/Text_Role");
    }
}

bool CreditWindowManager::onButton(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    // With five pages this is 4, the highest index Right can reach.
    const int last = int(m_vPages.size()) - 1;
    if (name == leafName(ChildPaths::Left)) {
        // Left on the first page stays there: max(0, -1) is 0.
        m_iCurrentPage = std::max(0, m_iCurrentPage - 1);
        // Hiding has to come before showing. In the other order, hiding the page just left would
        // also hide the team and studio windows the new page shares with it.
        hideAllPages();
        showCurrentPage();
    } else if (name == leafName(ChildPaths::Right)) {
        m_iCurrentPage = std::min(last, m_iCurrentPage + 1);
        // Runs when Right leads to the last page, and again if it is pressed there, since min(4,
        // 5) is still 4. The pointer may be null, and then nothing is told.
        if (m_iCurrentPage == last && g_steamManager) g_steamManager->onCreditsFinished();
        hideAllPages();
        showCurrentPage();
    } else if (name == leafName(ChildPaths::Return)) {
        goBack();
    }
    // A press counts as handled whichever button it came from.
    return true;
}

void CreditWindowManager::goBack() { m_pGUI->showOnly("MainMenu"); }

void CreditWindowManager::showFirstPage() {
    hideAllPages();
    m_iCurrentPage = 0;
}

// A shared window is hidden more than once here, which changes nothing.
void CreditWindowManager::hideAllPages() {
    for (const auto& page : m_vPages)
        for (CEGUI::Window* w : page) w->hide();
}

void CreditWindowManager::showCurrentPage() {
    // The range test also covers a call before init, when there are no pages. Nulls were removed
    // in init, so the windows need no test.
    if (m_iCurrentPage >= 0 && m_iCurrentPage < int(m_vPages.size()))
        for (CEGUI::Window* w : m_vPages[size_t(m_iCurrentPage)]) w->show();
}
