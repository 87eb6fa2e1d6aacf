/*
 * Takes notices from a request to a destroyed pop-up window. A request is shown at once when a row
 * is free and nothing waits; otherwise it goes to a queue that update empties one notice at a
 * time. Each pop-up passes through the states 1 (fading in), 2 (held), 3 (fading out) and 0
 * (finished), driven by its own timer. The fades and slides are CEGUI animations found by name, so
 * init has to run before the first notice. The shown list is ordered newest first, and the slide
 * upwards relies on that order.
 */
#include "gui/MessageManager.h"

#include "app/FpsManager.h"
#include "app/Game.h"
#include "gui/GUIManager.h"
#include "gui/TopbarManager.h"
#include "gui/WindowManager.h"
#include "scene/Scene.h"
#include "script/TextLookup.h"
#include "util/Coordinates.h"
#include "visual/Camera.h"

#include <CEGUI/CEGUI.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>

namespace {
// Registers a one-shot animation with one affector and two key frames, at time 0 and at end.
// Definitions live in CEGUI's global manager, so a name already present is left alone and init can
// run again.
void defineAnimation(const char* name, float duration, const char* property, const char* interpolator,
                     CEGUI::Affector::ApplicationMethod method, const char* from, float end, const std::string& to,
                     CEGUI::KeyFrame::Progression progression) {
    auto& manager = CEGUI::AnimationManager::getSingleton();
    if (manager.isAnimationPresent(name)) return;
    CEGUI::Animation* animation = manager.createAnimation(name);
    animation->setDuration(duration);
    animation->setReplayMode(CEGUI::Animation::RM_Once);
    CEGUI::Affector* affector = animation->createAffector(property, interpolator);
    affector->setApplicationMethod(method);
    affector->createKeyFrame(0.f, from);
    affector->createKeyFrame(end, toGui(to), progression);
}
} // namespace

MessageManager::MessageManager(GUIManager* gui, TopbarManager* topbar) : m_pGUI(gui), m_pTopbar(topbar) {}

MessageManager::~MessageManager() { clear(); }

void MessageManager::init() {
    using CEGUI::Affector;
    using CEGUI::KeyFrame;
    defineAnimation("FadeInMessage", kFadeIn, "Alpha", "float", Affector::AM_Absolute, "0.0", kFadeIn, "1.0",
                    KeyFrame::P_QuadraticDecelerating);
    // The duration is kFadeIn but the last key frame sits at kFadeOutEnd. Both are 0.5, and they
    // must stay equal for the fade to reach 0 just as the animation ends.
    defineAnimation("FadeOutMessage", kFadeIn, "Alpha", "float", Affector::AM_Absolute, "1.0", kFadeOutEnd, "0.0",
                    KeyFrame::P_QuadraticAccelerating);
    // Minus one row. The animation is relative, so it adds this to the position held when it
    // starts and serves a pop-up in whichever row it lies.
    const std::string upMove = "{{0,0},{" + floatToString(-kRowHeight) + "," + floatToString(-kRowOffset) + "}}";
    defineAnimation("GoUpMessage", kFadeIn, "Position", "UVector2", Affector::AM_Relative, "{{0,0},{0,0}}", kFadeIn,
                    upMove, KeyFrame::P_Linear);
    defineAnimation("FastFadeOutMessage", kFastFadeOut, "Alpha", "float", Affector::AM_Absolute, "1.0", kFastFadeOut,
                    "0.0", KeyFrame::P_Linear);
}

void MessageManager::addMessage(const std::string& text, int2 tile) {
    // The tile (-1, -1) stands for a notice without a place; such a notice is not kept and cannot
    // be clicked.
    if (tile != int2(-1, -1)) keep(text, tile);
    // Waiting notices go first, so a new one never overtakes them.
    if (int(m_dShown.size()) < kMaxShown && m_dQueue.empty()) {
        createPopUp(text, tile, false);
        return;
    }
    for (Waiting& waiting : m_dQueue)
        if (waiting.text == text && waiting.tile == tile) {
            // Returning here keeps repeats of a waiting notice out of m_iUntold, even when the
            // queue is full.
            ++waiting.times;
            return;
        }
    // Once one is counted, the later ones are too: the count is told after every kept notice,
    // where they would have come.
    if (m_iUntold > 0 || m_dQueue.size() >= kMaxQueued) ++m_iUntold;
    else m_dQueue.push_back({text, tile});
}

// The answer takes a row at once only if one is free and nothing waits; otherwise it joins the end
// of the queue, where kMaxQueued does not hold it back. Texts alone are compared, so an ordinary
// notice already waiting with the same text stands for the answer too.
void MessageManager::addAnswer(const std::string& text) {
    if (isShowing(text)) return;
    if (int(m_dShown.size()) < kMaxShown && m_dQueue.empty()) return createPopUp(text, int2(-1, -1), true);
    for (const Waiting& waiting : m_dQueue)
        if (waiting.text == text) return;
    m_dQueue.push_back({text, int2(-1, -1), 1, true});
}

// A pop-up in state 3 does not count, so the same answer can be raised again while its earlier
// copy fades out.
bool MessageManager::isShowing(const std::string& text) const {
    return std::any_of(m_dShown.begin(), m_dShown.end(),
                       [&](const PopUp* p) { return (p->popUpState == 1 || p->popUpState == 2) && p->text == text; });
}

// Erasing before appending moves a repeated notice to the newest end. With three kept, A B C
// followed by A gives B C A, and a new D then gives C A D.
void MessageManager::keep(const std::string& text, int2 tile) {
    std::erase_if(m_dKept, [&](const Waiting& kept) { return kept.text == text && kept.tile == tile; });
    m_dKept.push_back({text, tile});
    if (m_dKept.size() > kKept) m_dKept.pop_front();
}

void MessageManager::showKeptAgain() {
    // The loop walks a copy because addMessage calls keep, which erases from and appends to
    // m_dKept.
    const std::deque<Waiting> kept = m_dKept;
    for (const Waiting& notice : kept) {
        const bool onScreen = std::any_of(m_dShown.begin(), m_dShown.end(), [&](const PopUp* p) {
            return (p->popUpState == 1 || p->popUpState == 2) && p->text == notice.text && p->tile == notice.tile;
        });
        if (!onScreen) addMessage(notice.text, notice.tile);
    }
}

// Builds the window, places it in the first row below those shown and starts its fade. The number
// of rows is not checked here: callers make sure that one is free.
void MessageManager::createPopUp(const std::string& text, int2 tile, bool overWindows) {
    // Notices shown directly restart this clock as well, so the queue keeps its spacing after them
    // too.
    m_fElapsed = 0.f;
    auto& windows = CEGUI::WindowManager::getSingleton();
    auto& animations = CEGUI::AnimationManager::getSingleton();
    auto* popUp = new PopUp();
    // Children of one CEGUI window need distinct names, hence the running counter.
    popUp->window = windows.createWindow("TestButtonGUI/StaticText", "Decoration_" + std::to_string(m_iWindowCounter));
    popUp->tile = tile;
    popUp->text = text;
    popUp->overWindows = overWindows;
    popUp->fadeIn = animations.instantiateAnimation("FadeInMessage");
    popUp->fadeOut = animations.instantiateAnimation("FadeOutMessage");
    popUp->fastFadeOut = animations.instantiateAnimation("FastFadeOutMessage");
    popUp->goUp = animations.instantiateAnimation("GoUpMessage");
    for (CEGUI::AnimationInstance* a : {popUp->fadeIn, popUp->fadeOut, popUp->fastFadeOut, popUp->goUp})
        a->setTargetWindow(popUp->window);
    popUp->fadeIn->start(true);

    CEGUI::Window* w = popUp->window;
    // Over the windows, it lies beside the top bar (which spans the screen as well) in front of
    // them all; see-through, it keeps no click and hides nothing from the other notices' test.
    CEGUI::Window* bar = m_pTopbar->getRoot();
    CEGUI::Window* layer = overWindows && bar->getParent() ? bar->getParent() : bar;
    layer->addChild(w);
    if (overWindows) {
        w->setAlwaysOnTop(true);
        w->setMousePassThroughEnabled(true);
    }
    w->setVisible(true);
    // Starts transparent, so the notice does not flash at full strength before the fade's first
    // step.
    w->setAlpha(0.f);
    w->setFont("QRNVelmeRegular-12");
    // The text colours multiply the markup's colour: white keeps the notice's own colour.
    w->setProperty("TextColours", "FFFFFFFF");
    const std::string colour = "[colour = 'FFF0E2C0']";
    setMarkupText(w, colour + text, colour + escapeMarkup(text), "C_PopUp");
    if (tile != int2(-1, -1))
        w->subscribeEvent(CEGUI::Window::EventMouseButtonDown,
                          CEGUI::Event::Subscriber(&MessageManager::onMessageClicked, this));
    // A notice wider than the screen (a refusal quoting its file) wraps inside it instead.
    const float extent = std::strtof(w->getProperty("HorzExtent").c_str(), nullptr);
    // On a bar 1920 pixels wide the room is 1840, so with the 40 pixels of padding a text wider
    // than 1800 wraps.
    const float room = m_pTopbar->getRoot()->getPixelSize().d_width - 2.f * kScreenMargin;
    const bool wraps = extent + 40.f > room;
    w->setSize(CEGUI::USize(CEGUI::UDim(0.f, wraps ? room : extent + 40.f), CEGUI::UDim(kRowHeight, kRowOffset)));
    w->setHorizontalAlignment(CEGUI::HA_CENTRE);
    // The pop-ups already shown fill rows 0 to n - 1. With two shown in a parent 1080 pixels high,
    // the top lies at 136 + 2 * 62 = 260 pixels.
    const float n = float(m_dShown.size());
    w->setPosition(
        CEGUI::UVector2(CEGUI::UDim(0.0078125f, 0.f), CEGUI::UDim(n * kRowHeight, kFirstRowTop + n * kRowOffset)));
    // Width and wrapping must be set before VertExtent is read, since they decide how many lines
    // the text takes.
    w->setProperty("HorzFormatting", wraps ? "WordWrapCentreAligned" : "CentreAligned");
    if (wraps) {
        // As tall as its lines, reaching into the row below rather than losing a line.
        const float lines = std::strtof(w->getProperty("VertExtent").c_str(), nullptr);
        const float row = kRowHeight * m_pTopbar->getRoot()->getPixelSize().d_height + kRowOffset;
        // With a row of 62 pixels, lines of 50 pixels ask for 56 and keep the row's 62, while
        // lines of 75 get 81.
        w->setHeight(CEGUI::UDim(0.f, std::max(row, std::ceil(lines) + kWrapPadding)));
    }
    w->setProperty("VertFormatting", "BottomAligned");
    m_dShown.push_front(popUp);
    ++m_iWindowCounter;
    m_pGUI->playSound("PopUp");
}

void MessageManager::update() {
    // The factor 0.001 turns the frame time into the seconds the timers count in. Without an
    // FpsManager the step is zero and no timer advances.
    const float dt = g_fpsManager ? float(g_fpsManager->getFrameTime()) * 0.001f : 0.f;
    update(dt);
}

void MessageManager::update(float dt) {
    m_fElapsed += dt;
    // A slide still owed starts only when the running one has ended, so a pop-up always climbs by
    // whole rows.
    for (PopUp* p : m_dShown)
        if (!p->goUp->isRunning() && p->pendingGoUps > 0) {
            p->goUp->start(true);
            --p->pendingGoUps;
        }

    // Finished pop-ups are collected first and erased after the loop, which keeps the indices
    // valid while it runs.
    std::vector<PopUp*> finished;
    const std::size_t count = m_dShown.size();
    for (std::size_t i = 0; i < count; ++i) {
        PopUp* p = m_dShown[i];
        switch (p->popUpState) {
        case 0: finished.push_back(p); break;
        case 1:
            p->timer += dt;
            // The timer is not reset between states, so the limits add up: 0.5 seconds here, 8.5
            // for the end of the hold and 9.0 for the end of the fade.
            if (p->timer >= kFadeIn) p->popUpState = 2;
            break;
        case 2:
            p->timer += dt;
            if (p->timer >= kHold + kFadeIn) {
                // Lower indices are newer pop-ups in lower rows. When the one at index 2 leaves,
                // those at 0 and 1 each climb one row, and one that is already sliding notes the
                // climb for later.
                for (std::size_t j = 0; j < i; ++j) {
                    PopUp* newer = m_dShown[j];
                    if (!newer->goUp->isRunning()) newer->goUp->start(true);
                    else ++newer->pendingGoUps;
                }
                // The pop-up at the end of the list fades evenly, the others with an accelerating
                // fade; both take half a second.
                p->popUpState = 3;
                (i + 1 == count ? p->fastFadeOut : p->fadeOut)->start(true);
            }
            break;
        case 3:
            p->timer += dt;
            if (p->timer >= kHold + kFadeIn + kFadeOutEnd) {
                p->popUpState = 0;
                // Hidden now and destroyed by the next update, which finds state 0. The visibility
                // pass below skips that state, so the window is not shown again in between.
                p->window->hide();
                p->timer = 0.f;
            }
            break;
        }
    }
    for (PopUp* p : finished) {
        m_dShown.erase(std::find(m_dShown.begin(), m_dShown.end(), p));
        destroyPopUp(p);
    }
    // A notice under a window the player opened (a menu, a dialog) would show half through it:
    // it waits hidden behind the window, its time running on.
    if (m_pGUI)
        for (PopUp* p : m_dShown)
            if (p->popUpState != 0)
                p->window->setVisible(
                    p->overWindows ||
                    !m_pGUI->isAreaOverWindow(p->window->getUnclippedOuterRect().get(), m_pTopbar->getRoot()));
    // Comes after the erasing, so a row freed in this update can be filled at once.
    showQueuedMessage();
}

// Moves the oldest waiting notice into a free row once more than kQueueSpacing seconds have passed
// since the last pop-up was made.
void MessageManager::showQueuedMessage() {
    // At most one per update: creating a pop-up resets the spacing clock.
    if ((m_dQueue.empty() && m_iUntold == 0) || int(m_dShown.size()) >= kMaxShown || m_fElapsed <= kQueueSpacing)
        return;
    if (m_dQueue.empty()) {
        createPopUp(getTextWithParams({"PopUp", "MoreNotices"}, {"count"}, {std::to_string(m_iUntold)}), int2(-1, -1),
                    false);
        m_iUntold = 0;
        return;
    }
    // A copy, because pop_front destroys the entry whose text is used next.
    const Waiting next = m_dQueue.front();
    m_dQueue.pop_front();
    createPopUp(next.times == 1 ? next.text
                                : getTextWithParams({"PopUp", "Repeated"}, {"text", "count"},
                                                    {next.text, std::to_string(next.times)}),
                next.tile, next.overWindows);
}

// Frees the animation instances before the window they target. The entry in m_dShown is left to
// the caller, which must drop it.
void MessageManager::destroyPopUp(PopUp* p) {
    auto& animations = CEGUI::AnimationManager::getSingleton();
    for (CEGUI::AnimationInstance* a : {p->fadeIn, p->fadeOut, p->goUp, p->fastFadeOut})
        animations.destroyAnimationInstance(a);
    CEGUI::WindowManager::getSingleton().destroyWindow(p->window);
    delete p;
}

bool MessageManager::isHit(const CEGUI::Vector2f& point) const {
    // Effective visibility takes the parents into account, so a notice on a hidden bar is not hit.
    // The false argument leaves out disabled windows.
    for (const PopUp* p : m_dShown)
        if (p->window->isEffectiveVisible() && p->window->isHit(point, false)) return true;
    return false;
}

bool MessageManager::onMessageClicked(const CEGUI::EventArgs& args) {
    const CEGUI::Window* clicked = eventWindow(args);
    for (const PopUp* p : m_dShown) {
        if (p->tile == int2(-1, -1) || p->window != clicked) continue;
        Scene* scene = g_game ? g_game->getScene() : nullptr;
        Camera* camera = scene ? scene->getCamera() : nullptr;
        if (camera) {
            // The tile is stored in map coordinates and has to be turned to the current view
            // before it is projected.
            const int2 v = rotateToView(p->tile, g_viewRotation);
            const float w = float(camera->getScreenSize().x), h = float(camera->getScreenSize().y);
            // Projects the tile with half-steps of 64 by 32 and scales each axis by (w + h) over
            // its screen size. On a 1920 by 1080 screen, v = (10, 4) gives x = -(3000 * 384) /
            // 1920 = -600 and y = (3000 * 448) / 1080, about 1244.
            camera->m_fCameraPosition =
                float2(-((w + h) * float((v.x - v.y) * 64)) / w, -((w + h) * float(-(v.x + v.y) * 32)) / h);
        }
        return true;
    }
    return false;
}

// Drops shown, waiting, kept and counted notices without any fade. The window counter may restart
// at 0 because the windows that bore the earlier names are gone.
void MessageManager::clear() {
    for (PopUp* p : m_dShown) destroyPopUp(p);
    m_dShown.clear();
    m_dQueue.clear();
    m_dKept.clear();
    m_iUntold = 0;
    m_iWindowCounter = 0;
}

CEGUI::Window* MessageManager::getShownWindow(std::size_t index) const {
    return index < m_dShown.size() ? m_dShown[index]->window : nullptr;
}

int MessageManager::getShownState(std::size_t index) const {
    // The state is 0 to 3 as update sets it; -1 marks an index past the shown list.
    return index < m_dShown.size() ? m_dShown[index]->popUpState : -1;
}
