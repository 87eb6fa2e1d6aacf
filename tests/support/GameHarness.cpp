#include "support/GameHarness.h"

#include "app/Game.h"
#include "app/Program.h"
#include "app/Ticks.h"
#include "gui/GUIManager.h"
#include "gui/NullLogger.h"
#include "gui/TutorialWindowManager.h"
#include "render/RenderHelpers.h"
#include "util/Paths.h"

#include <CEGUI/CEGUI.h>

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <dlfcn.h>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <stdexcept>

namespace fs = std::filesystem;

namespace {
std::string& currentHome() {
    static std::string home;
    return home;
}

std::string makeTempFolder() {
    std::string pattern = (fs::temp_directory_path() / "gearhaven-test-XXXXXX").string();
    if (!::mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder like " + pattern);
    return pattern;
}

std::uint32_t* g_harnessTicks = nullptr;

// Tests share one virtual display, so the X server may also report the real pointer, moved by
// another test's window. Pushed pointer events carry no window; the real ones name ours. Only
// the pushed ones reach the game, which sees just the input its test gives it. The harness
// marks the window entries it pushes itself.
constexpr std::int32_t kInjected = 0x7E57;

int SDLCALL dropForeignPointerEvents(void*, SDL_Event* e) {
    switch (e->type) {
    case SDL_MOUSEMOTION: return e->motion.windowID == 0;
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return e->button.windowID == 0;
    case SDL_MOUSEWHEEL: return e->wheel.windowID == 0;
    case SDL_WINDOWEVENT:
        if (e->window.event == SDL_WINDOWEVENT_ENTER || e->window.event == SDL_WINDOWEVENT_LEAVE)
            return e->window.windowID == 0 || e->window.data1 == kInjected;
        return 1;
    default: return 1;
    }
}
} // namespace

GameHarness::GameHarness(PlayerHome home)
    : m_playerHome(home ? std::move(home) : std::make_shared<const TempFolder>()) {
    currentHome() = m_playerHome->path();
    m_home.emplace("GEARHAVEN_HOME", currentHome());
    m_workingFolder.emplace(GEARHAVEN_RUN_DIR);
    Paths::reset();
    // Keep the GL driver loaded until the process ends, so that leak reports inside it can be
    // attributed to it (and suppressed) instead of to an unknown unloaded module.
    static const bool driverPinned = [] {
        for (const char* lib : {"libGLX_mesa.so.0", "/usr/lib/x86_64-linux-gnu/dri/swrast_dri.so"})
            dlopen(lib, RTLD_NOW | RTLD_GLOBAL | RTLD_NODELETE);
        return true;
    }();
    (void)driverPinned;
    // CEGUI keeps one logger for the process.
    static NullLogger logger;
    // The game mounts its own archives; rules tests of the same process may have left PhysFS
    // with fixture folders of theirs in front.
    programShutdown();
    programStartup("gearhaven");
    std::srand(1);
    g_harnessTicks = &m_iTicks;
    setTickSource([] { return *g_harnessTicks; });
    m_pGame = new Game("gameloader.xml");
    // The introduction film would hold every test for its length; the player's own tests play
    // a short clip of their own.
    m_pGame->setIntroFilm("");
    m_pGame->setFramesPerDrawing(kFramesPerDrawing);
    g_game = m_pGame;
}

GameHarness::~GameHarness() {
    SDL_SetEventFilter(nullptr, nullptr);
    m_pGame->shutdown();
    delete m_pGame;
    g_game = nullptr;
    setTickSource({});
    g_harnessTicks = nullptr;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {}
    programShutdown();
    // The names the game registered as the player's files were of this game only.
    Paths::reset();
    if (currentHome() == m_playerHome->path()) currentHome().clear();
}

void GameHarness::init() {
    m_pGame->init();
    SDL_SetEventFilter(&dropForeignPointerEvents, nullptr);
}

Scene* GameHarness::launchMission(int missionIndex) {
    frame();
    m_pGame->launchMission(missionIndex, true);
    return m_pGame->getScene();
}

void GameHarness::frame() {
    m_iTicks += m_iFrameTime;
    m_pGame->frame();
    if (m_bTurnTutorialPages && !m_bTurningPage) turnTutorialPage();
}

void GameHarness::turnTutorialPage() {
    GUIManager* gui = m_pGame->getGUIManager();
    TutorialWindowManager* tutorial = gui ? gui->getTutorialWindow() : nullptr;
    const CEGUI::Window* next = tutorial ? tutorial->findChild(TutorialWindowManager::ChildPaths::Next) : nullptr;
    if (!next || !tutorial->isVisible()) return;
    // The reader goes back to where the pointer was, so that a test's map tile under it stays.
    const CEGUI::Vector2f pointer = CEGUI::System::getSingleton().getDefaultGUIContext().getMouseCursor().getPosition();
    m_bTurningPage = true;
    for (int page = 0; tutorial->isVisible() && page < kMaxTutorialPages; ++page) {
        // A part's last page may open a waiting part at its first page: both tell a turn.
        const int turnedPart = tutorial->getPart(), turned = tutorial->getCurrentPage();
        const CEGUI::Rectf r = next->getUnclippedOuterRect().get();
        click(int((r.left() + r.right()) / 2.f), int((r.top() + r.bottom()) / 2.f));
        // A window over the pages takes the click: the test closes that one first.
        if (tutorial->isVisible() && tutorial->getPart() == turnedPart && tutorial->getCurrentPage() == turned) break;
    }
    moveTo(int(pointer.d_x), int(pointer.d_y));
    m_bTurningPage = false;
}

void GameHarness::frames(int count) {
    for (int i = 0; i < count; ++i) frame();
}

int GameHarness::runUntilQuit(int limit) {
    int n = 0;
    while (!m_pGame->isQuit() && n < limit) {
        frame();
        ++n;
    }
    return n;
}

void GameHarness::pushQuit() {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
}

void GameHarness::pushKey(SDL_Scancode scancode, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.key.keysym.scancode = scancode;
    e.key.keysym.sym = SDL_GetKeyFromScancode(scancode);
    SDL_PushEvent(&e);
}

// Tests share one virtual display, so another test's window may take the pointer from ours
// at any time; every injected mouse event first brings the pointer back into the window.
static void pushPointerEnter() {
    SDL_Event e{};
    e.type = SDL_WINDOWEVENT;
    e.window.event = SDL_WINDOWEVENT_ENTER;
    e.window.data1 = kInjected;
    if (SDL_Window* window = SDL_GL_GetCurrentWindow()) e.window.windowID = SDL_GetWindowID(window);
    SDL_PushEvent(&e);
}

void GameHarness::pushMouseMotion(int x, int y) {
    pushPointerEnter();
    SDL_Event e{};
    e.type = SDL_MOUSEMOTION;
    e.motion.x = x;
    e.motion.y = y;
    SDL_PushEvent(&e);
}

void GameHarness::pushMouseButton(int x, int y, std::uint8_t button, bool down) {
    pushPointerEnter();
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.button = button;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.x = x;
    e.button.y = y;
    e.button.clicks = 1;
    SDL_PushEvent(&e);
}

void GameHarness::pushWheel(int notches) {
    pushPointerEnter();
    SDL_Event e{};
    e.type = SDL_MOUSEWHEEL;
    e.wheel.y = notches;
    e.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
    SDL_PushEvent(&e);
}

void GameHarness::pushText(const std::string& utf8) {
    SDL_Event e{};
    e.type = SDL_TEXTINPUT;
    std::snprintf(e.text.text, sizeof(e.text.text), "%s", utf8.c_str());
    SDL_PushEvent(&e);
}

void GameHarness::moveTo(int x, int y) {
    pushMouseMotion(x, y);
    frame();
}

void GameHarness::click(int x, int y, std::uint8_t button) {
    moveTo(x, y);
    pushMouseButton(x, y, button, true);
    frame();
    pushMouseButton(x, y, button, false);
    frame();
}

void GameHarness::doubleClick(int x, int y) {
    moveTo(x, y);
    for (int press = 0; press < 2; ++press) {
        pushMouseButton(x, y, SDL_BUTTON_LEFT, true);
        pushMouseButton(x, y, SDL_BUTTON_LEFT, false);
    }
    frame();
}

void GameHarness::pressKey(SDL_Scancode scancode) {
    pushKey(scancode, true);
    frame();
    pushKey(scancode, false);
    frame();
}

void GameHarness::typeText(const std::string& text) {
    for (std::size_t i = 0; i < text.size();) {
        // One UTF-8 sequence per character.
        std::size_t len = 1;
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 0xF0) len = 4;
        else if (c >= 0xE0) len = 3;
        else if (c >= 0xC0) len = 2;
        const std::string ch = text.substr(i, len);
        SDL_Scancode code = SDL_SCANCODE_UNKNOWN;
        if (len == 1) code = SDL_GetScancodeFromKey(SDL_Keycode(std::tolower(c)));
        if (code != SDL_SCANCODE_UNKNOWN) pushKey(code, true);
        pushText(ch);
        if (code != SDL_SCANCODE_UNKNOWN) pushKey(code, false);
        frame();
        i += len;
    }
}

void GameHarness::turnWheel(int x, int y, int notches) {
    moveTo(x, y);
    pushWheel(notches);
    frame();
}

void GameHarness::drawIfUndrawn() {
    if (!m_pGame->isFrameDrawn()) m_pGame->render();
}

std::uint32_t GameHarness::readPixel(int x, int y) {
    drawIfUndrawn();
    return readFramePixel(x, y);
}

void GameHarness::shot(const std::string& name) {
    drawIfUndrawn();
    const char* dir = std::getenv("GEARHAVEN_SHOT_DIR");
    if (dir && *dir) saveFrameImage((std::string(dir) + "/" + name + ".png").c_str());
}

std::string GameHarness::home() {
    // Without a living harness a path made from it would name a folder at the root.
    if (currentHome().empty()) throw std::logic_error("GameHarness::home() asked with no harness alive");
    return currentHome();
}

TempFolder::TempFolder() : m_sPath(makeTempFolder()) {}

TempFolder::~TempFolder() {
    std::error_code ec;
    fs::remove_all(m_sPath, ec);
}

std::string readTextFile(const std::string& path) {
    std::ifstream in(path);
    std::stringstream ss;
    ss << in.rdbuf();
    return ss.str();
}

void writeTextFile(const std::string& path, const std::string& content) {
    fs::create_directories(fs::path(path).parent_path());
    std::ofstream(path) << content;
}

void writePlayerLanguage(const std::string& language) {
    std::string settings = readTextFile(GEARHAVEN_RUN_DIR "/Resources/settings.xml");
    const std::string english = "<language value=\"English\"/>";
    settings.replace(settings.find(english), english.size(),
                     "<language value=\"" + language + "\"/><firstLaunch Value=\"true\"/>");
    writeTextFile(GameHarness::home() + "/Resources/settings.xml", settings);
}
