#pragma once
#include "util/int2.h"

#include <CEGUI/ForwardRefs.h>
#include <CEGUI/Vector.h>

#include <cstddef>
#include <deque>
#include <memory>
#include <string>
#include <utility>

class GUIManager;
class TopbarManager;

// The short notices the script raises, shown as pop-ups under the top bar: at most three at
// once, each fading in, holding eight seconds and fading out while the newer ones slide up.
// Notices that find no free row wait in arrival order: one the same as a waiting one (text and
// tile) joins it and shows how many times it came; those beyond the waiting room are counted and
// told in one notice after the others. The latest notices that point at a place (a collapse, a
// rebellion) are kept, so that the top bar's messages button can show them again.
class MessageManager {
public:
    MessageManager(GUIManager* gui, TopbarManager* topbar);
    ~MessageManager();
    MessageManager(const MessageManager&) = delete;
    MessageManager& operator=(const MessageManager&) = delete;

    // The four animation definitions.
    void init();
    void addMessage(const std::string& text, int2 tile);
    // A notice answering what the player just did (a refused key): it shows over the windows
    // at once rather than waiting behind them, and not again while the same one is on screen.
    void addAnswer(const std::string& text);
    void update();
    // Advances the pop-ups by a given time, as update does with the last frame's duration.
    void update(float seconds);
    bool isHit(const CEGUI::Vector2f& point) const;
    bool onMessageClicked(const CEGUI::EventArgs& args);
    void clear();
    // Whether a notice that points at a place was told in this city.
    bool hasKept() const { return !m_dKept.empty(); }
    // The kept notices again, oldest first; one still on screen is not doubled.
    void showKeptAgain();

    std::size_t getShownCount() const { return m_dShown.size(); }
    std::size_t getQueuedCount() const { return m_dQueue.size(); }
    // Distinct notices that found the waiting room full, told once the room is served.
    int getUntoldCount() const { return m_iUntold; }
    // The window of the shown pop-up at an index (0 the newest), or null.
    CEGUI::Window* getShownWindow(std::size_t index) const;
    int getShownState(std::size_t index) const;

    static constexpr float kFadeIn = 0.5f;
    static constexpr float kFadeOutEnd = 0.5f;
    static constexpr float kFastFadeOut = 0.5f;
    static constexpr float kHold = 8.0f;
    static constexpr float kQueueSpacing = 0.5f;
    static constexpr float kRowHeight = 0.0574074f;
    static constexpr float kRowOffset = 0.f;
    // Top of the first row, in pixels: under the speed indicator and its text (which end at
    // 128 pixels), so a notice never hides the game speed.
    static constexpr float kFirstRowTop = 136.f;
    static constexpr int kMaxShown = 3;
    // Pixels kept free on each side of the screen by a notice that has to wrap.
    static constexpr float kScreenMargin = 40.f;
    // Pixels between a wrapped notice's lines and its edges.
    static constexpr float kWrapPadding = 6.f;
    // Distinct notices waiting at most: more would only lengthen the wait for each (three show
    // every nine seconds); the ones beyond are counted, not kept.
    static constexpr std::size_t kMaxQueued = 50;
    // Notices with a place kept for the messages button: as many as show at once.
    static constexpr std::size_t kKept = kMaxShown;

private:
    struct PopUp {
        float timer = 0.f;
        CEGUI::Window* window = nullptr;
        CEGUI::AnimationInstance* fadeIn = nullptr;
        CEGUI::AnimationInstance* fadeOut = nullptr;
        CEGUI::AnimationInstance* goUp = nullptr;
        CEGUI::AnimationInstance* fastFadeOut = nullptr;
        int pendingGoUps = 0;
        int popUpState = 1;
        int2 tile{-1, -1};
        std::string text;
        bool overWindows = false;
    };
    struct Waiting {
        std::string text;
        int2 tile;
        int times = 1;
        bool overWindows = false;
    };
    void createPopUp(const std::string& text, int2 tile, bool overWindows);
    // Whether a notice of that text is fading in or held on screen.
    bool isShowing(const std::string& text) const;
    void destroyPopUp(PopUp* popUp);
    void showQueuedMessage();
    void keep(const std::string& text, int2 tile);

    GUIManager* m_pGUI;
    TopbarManager* m_pTopbar;
    float m_fElapsed = 0.f;
    int m_iWindowCounter = 0;
    std::deque<PopUp*> m_dShown;
    std::deque<Waiting> m_dQueue;
    int m_iUntold = 0;
    // The latest notices with a place, oldest first.
    std::deque<Waiting> m_dKept;
};
