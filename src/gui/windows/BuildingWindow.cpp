#include "gui/windows/BuildingWindow.h"

#include "gui/GUIManager.h"
#include "object/Building.h"
#include "object/Object.h"
#include "object/WorkingPlace.h"
#include "script/TextLookup.h"
#include "world/NetworkGrids.h"
#include "world/ObjectManager.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <locale>
#include <sstream>

const std::string& infoEntry(const std::vector<std::string>& info, size_t entry) {
    static const std::string none;
    return entry < info.size() ? info[entry] : none;
}

int parseInfoInt(const std::string& text, int fallback) {
    if (text.empty()) return fallback;
    errno = 0;
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 10);
    if (errno != 0 || *end != '\0' || value < std::numeric_limits<int>::min() ||
        value > std::numeric_limits<int>::max())
        return fallback;
    return int(value);
}

float parseInfoFloat(const std::string& text, float fallback) {
    // The lists are written in the classic locale whatever the player's.
    std::istringstream in(text);
    in.imbue(std::locale::classic());
    float value = 0.f;
    in >> value;
    if (in.fail() || !(in >> std::ws).eof() || !std::isfinite(value)) return fallback;
    return value;
}

namespace {
// The fonts a banner steps down through, largest first. Names in some languages are much
// longer than in others, and a centred name wider than its banner loses both ends.
const char* const kBannerFonts[] = {"QRNVelmeBold-16", "QRNVelmeRegular-14", "QRNVelmeRegular-12",
                                    "QRNVelmeRegular-10"};

// The width a static text draws its text in, as its look lays it out.
float textRoom(const CEGUI::Window& w) {
    const CEGUI::WidgetLookFeel& look = CEGUI::WidgetLookManager::getSingleton().getWidgetLook(w.getLookNFeel());
    const CEGUI::String area =
        w.getProperty("FrameEnabled") == "true" ? "WithFrameTextRenderArea" : "NoFrameTextRenderArea";
    if (!look.isNamedAreaDefined(area)) return w.getPixelSize().d_width;
    return look.getNamedArea(area).getArea().getPixelRect(w).getWidth();
}
} // namespace

BuildingWindow::~BuildingWindow() {
    if (!CEGUI::AnimationManager::getSingletonPtr()) return;
    auto& animations = CEGUI::AnimationManager::getSingleton();
    if (m_pFadeIn) animations.destroyAnimationInstance(m_pFadeIn);
    if (m_pFadeOut) animations.destroyAnimationInstance(m_pFadeOut);
}

void BuildingWindow::init(const std::string& layout) {
    WindowManager::init(layout);
    auto& animations = CEGUI::AnimationManager::getSingleton();
    m_pFadeIn = animations.instantiateAnimation("FadeInBuildingWindow");
    m_pFadeIn->setTargetWindow(m_pRoot);
    m_pFadeOut = animations.instantiateAnimation("FadeOutBuildingWindow");
    m_pFadeOut->setTargetWindow(m_pRoot);
    m_pRoot->hide();
}

void BuildingWindow::subscribeButtons() {
    subscribePress(hitArea() + "/" + AreaPaths::Close, &BuildingWindow::onCloseClicked);
    CEGUI::Window* toggle = findChild(togglePath());
    if (!toggle) return;
    toggle->subscribeEvent(CEGUI::ToggleButton::EventSelectStateChanged,
                           CEGUI::Event::Subscriber(&BuildingWindow::onDisableToggled, this));
    m_vSubscribed.push_back(toggle);
}

void BuildingWindow::showName(const std::string& name) {
    CEGUI::Window* banner = findChild(hitArea() + "/" + AreaPaths::Name);
    if (!banner) return;
    banner->setText(toGui(name));
    // The banner's own font first, then the listed fonts smaller than it.
    if (m_sBannerFont.empty()) m_sBannerFont = fromGui(banner->getFont()->getName());
    std::vector<std::string> candidates = {m_sBannerFont};
    const auto own = std::find(std::begin(kBannerFonts), std::end(kBannerFonts), m_sBannerFont);
    for (auto it = own == std::end(kBannerFonts) ? std::begin(kBannerFonts) : own + 1; it != std::end(kBannerFonts);
         ++it)
        candidates.push_back(*it);
    auto& fonts = CEGUI::FontManager::getSingleton();
    const float room = textRoom(*banner);
    bool fits = false;
    for (const std::string& font : candidates) {
        if (!fonts.isDefined(font)) continue;
        banner->setFont(font);
        fits = fonts.get(font).getTextExtent(banner->getText()) <= room;
        if (fits) break;
    }
    banner->setProperty("HorzFormatting", fits ? "CentreAligned" : "WordWrapCentreAligned");
}

std::vector<std::string> BuildingWindow::requiredChildren() const {
    const std::string area = hitArea();
    std::vector<std::string> paths = declaredPaths(AreaPaths::all, area + "/");
    paths.insert(paths.begin(), area);
    if (!togglePath().empty()) paths.push_back(togglePath());
    return paths;
}

void BuildingWindow::openForObject(float2 point, Object* object) {
    if (!m_pRoot) return;
    if (m_pGUI->m_bBuildingWindowOpen && isHit(CEGUI::Vector2f(point.x, point.y))) return;
    if (object && !m_pGUI->m_bBuildToolChosen) {
        // The object manager's own object, not the click's copy of the pointer.
        Object* shown = g_objectManager ? g_objectManager->getObjectByIndex(object->getIndex()) : nullptr;
        if (shown) {
            const BuildingWindowInfo info = shown->fillInfoPanel();
            if (info) fillFromInfo(*info);
        }
        m_pRoot->show();
        m_pGUI->m_bBuildingWindowOpen = true;
        return;
    }
    fadeOutAndRelease();
}

bool BuildingWindow::fillFromInfo(const std::vector<std::string>& info) {
    if (info.empty()) return false;
    // A list of another family would put other things at the fixed positions.
    if (info.size() > 1 && info[1] != kindTag()) return false;
    m_vInfo = info;
    const std::string area = hitArea();
    m_sTypeName = info[0];
    showName(infoEntry(info, 2));
    m_iObjectIndex = parseInfoInt(infoEntry(info, 3), -1);
    // The steam buildings say whether a pipeline joins them, and every building that wears
    // tells its upkeep under its own page.
    std::string body = pageNote() + infoEntry(info, 4);
    // The pipeline's line stands on a line of its own, after a page that may end mid-line.
    if (const std::string pipeline = pipelineLine(); !pipeline.empty())
        body += (body.empty() || body.back() == '\n' ? "" : "\n") + pipeline;
    if (auto* building =
            g_objectManager ? dynamic_cast<Building*>(g_objectManager->getObjectByIndex(m_iObjectIndex)) : nullptr)
        if (const std::string upkeep = building->upkeepLine(); !upkeep.empty()) body += "\n" + upkeep;
    setChildText(body, area);
    setChildText(infoEntry(info, 5), area + "/" + AreaPaths::RightClick);
    fitNotes(area, AreaPaths::RightClick, false);
    return true;
}

void BuildingWindow::fitNotes(const std::string& area, const std::string& notesPath, bool shrink) {
    CEGUI::Window* panel = findChild(area);
    CEGUI::Window* notes = findChild(area + "/" + notesPath);
    if (!panel || !notes || !panel->isPropertyPresent("NotesHeight")) return;
    CEGUI::URect place = notes->getArea();
    // The gap the page keeps above the notes, as the layout leaves it at the first fill.
    if (m_fNotesTop == 0.f) {
        m_fNotesTop = -place.d_min.d_y.d_offset;
        m_fNotesGap = CEGUI::PropertyHelper<float>::fromString(panel->getProperty("NotesHeight")) - m_fNotesTop;
    }
    // What the notes' look keeps around its text.
    const float bottom = -place.d_max.d_y.d_offset;
    float margins = 0.f;
    const CEGUI::WidgetLookFeel& look = CEGUI::WidgetLookManager::getSingleton().getWidgetLook(notes->getLookNFeel());
    const char* textArea =
        notes->getProperty("FrameEnabled") == "true" ? "WithFrameTextRenderArea" : "NoFrameTextRenderArea";
    if (look.isNamedAreaDefined(textArea))
        margins =
            notes->getPixelSize().d_height - look.getNamedArea(textArea).getArea().getPixelRect(*notes).getHeight();
    const float lines = std::ceil(std::strtof(notes->getProperty("VertExtent").c_str(), nullptr));
    const float needed = bottom + lines + margins;
    const float top = shrink ? needed : std::max(m_fNotesTop, needed);
    place.d_min.d_y = CEGUI::UDim(1.f, -top);
    notes->setArea(place);
    panel->setProperty("NotesHeight", CEGUI::PropertyHelper<float>::toString(top + m_fNotesGap));
}

std::string BuildingWindow::pipelineLine() const {
    static const char* const kSteamTypes[] = {"Building_Extractor", "Building_Capacitor", "Building_AutomatonFactory",
                                              "Building_PublicBath"};
    if (std::find(std::begin(kSteamTypes), std::end(kSteamTypes), m_sTypeName) == std::end(kSteamTypes)) return {};
    const Object* building = g_objectManager ? g_objectManager->getObjectByIndex(m_iObjectIndex) : nullptr;
    const NetworkGrids* grids = g_objectManager ? g_objectManager->getNetworkGrids() : nullptr;
    if (!building || !grids) return {};
    const bool joined = grids->isPipeJoined(building);
    const char* key = joined ? "joined" : "notJoined";
    // A pipe beside an extractor carries its steam only as far as a capacitor it reaches.
    if (joined && m_sTypeName == "Building_Extractor") key = capacitorReached(*grids);
    const bool good = key == std::string("joined") || key == std::string("toCapacitor");
    return std::string("[font='QRNVelmeRegular-12'][padding='l:0 t:0 r:0 b:0']") +
           (good ? "[colour='FF859748']" : "[colour='FFCE4141']") + getText("pipeline", key) + "\n";
}

const char* BuildingWindow::capacitorReached(const NetworkGrids& grids) const {
    Object* extractor = g_objectManager->getObjectByIndex(m_iObjectIndex);
    bool built = false;
    for (const auto& [index, capacitor] : g_objectManager->objectsOfType("Building_Capacitor")) {
        if (capacitor->getPlacementState() != PlacementState::Placed) continue;
        built = true;
        if (grids.arePipeConnected(capacitor, extractor)) return "toCapacitor";
    }
    return built ? "capacitorUnreached" : "noCapacitor";
}

void BuildingWindow::setResourceIcon(const std::string& path, const std::vector<std::string>& info, size_t entry) {
    const std::string& resource = infoEntry(info, entry);
    CEGUI::Window* icon = findChild(path);
    if (!icon) return;
    const std::string image = "GuiButton/BuildingWindow_" + resource;
    if (resource.empty() || !isKnownImage(image)) {
        // A name the game has no picture for hides the icon rather than showing a stale one.
        icon->hide();
        icon->setTooltipText("");
        return;
    }
    icon->show();
    // The wheel over an icon scrolls the page it stands in.
    icon->setMouseInputPropagationEnabled(true);
    icon->setTooltipText(toGui("[colour = 'FFC8B89C']" + getText("ressources", resource)));
    icon->setProperty("Image", image);
}

void BuildingWindow::setProgressBar(const std::string& path, const std::vector<std::string>& info, size_t entry,
                                    size_t shownEntry) {
    auto* bar = dynamic_cast<CEGUI::ProgressBar*>(findChild(path));
    if (!bar) return;
    // CEGUI clamps the value to 0..1; a list without a figure shows no progress.
    bar->setProgress(parseInfoFloat(infoEntry(info, entry), 0.f));
    if (shownEntry != size_t(-1)) bar->setVisible(infoEntry(info, shownEntry) == "true");
}

void BuildingWindow::setToggle(const std::vector<std::string>& info, size_t entry) {
    auto* toggle = dynamic_cast<CEGUI::ToggleButton*>(findChild(togglePath()));
    if (!toggle) return;
    const std::string& state = infoEntry(info, entry);
    if (state != "true" && state != "false") {
        toggle->hide();
        return;
    }
    toggle->show();
    // Raises the select-state event, which writes back the value the object already has.
    toggle->setSelected(state == "true");
}

void BuildingWindow::update() {
    if (!m_pRoot) return;
    if (!m_pRoot->isVisible() || isFadeOutRunning()) return;
    Object* object = g_objectManager ? g_objectManager->getObjectByIndex(m_iObjectIndex) : nullptr;
    if (!object) {
        fadeOutAndRelease();
        return;
    }
    const BuildingWindowInfo panel = object->fillInfoPanel();
    const std::vector<std::string> info = panel ? *panel : std::vector<std::string>();
    // Another type under the index, or a list this window cannot read: the shown building
    // is gone.
    const bool otherType = refreshComparesType() && infoEntry(info, 0) != m_sTypeName;
    if (otherType || infoEntry(info, 1) != kindTag() || !fillFromInfo(info)) fadeOutAndRelease();
}

bool BuildingWindow::isHit(const CEGUI::Vector2f& point) const {
    const CEGUI::Window* area = findChild(hitArea());
    return area && m_pRoot->isEffectiveVisible() && area->isHit(point, false);
}

bool BuildingWindow::onDisableToggled(const CEGUI::EventArgs& args) {
    const auto* toggle = dynamic_cast<const CEGUI::ToggleButton*>(eventWindow(args));
    Object* object = g_objectManager ? g_objectManager->getObjectByIndex(m_iObjectIndex) : nullptr;
    // The switch belongs to workplaces; any other object under the index has none.
    if (auto* workplace = dynamic_cast<WorkingPlace*>(object); workplace && toggle)
        workplace->setForcedActive(toggle->isSelected());
    return true;
}

bool BuildingWindow::onCloseClicked(const CEGUI::EventArgs&) {
    if (m_pRoot && m_pRoot->isVisible() && !m_bFadingOut) fadeOutAndRelease();
    return true;
}

void BuildingWindow::startFadeIn() {
    if (!m_pRoot) return;
    m_pFadeOut->stop();
    m_bFadingOut = false;
    m_pRoot->setAlpha(0.f);
    m_pRoot->show();
    m_pFadeIn->start(true);
}

void BuildingWindow::resetScroll() {
    if (auto* bar = dynamic_cast<CEGUI::Scrollbar*>(findChild(scrolledArea() + "/__auto_vscrollbar__")))
        bar->setScrollPosition(0.f);
}

void BuildingWindow::startFadeOut() {
    if (!m_pRoot) return;
    m_pFadeOut->start(true);
    m_bFadingOut = true;
}

void BuildingWindow::fadeOutAndRelease() {
    startFadeOut();
    m_pGUI->releaseBuildingWindow(this);
}

bool BuildingWindow::isFadeInRunning() const { return m_pFadeIn && m_pFadeIn->isRunning(); }

bool BuildingWindow::isFadeOutRunning() const { return m_pFadeOut && m_pFadeOut->isRunning(); }
