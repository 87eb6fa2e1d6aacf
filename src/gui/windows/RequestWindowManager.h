#pragma once
#include "gui/WindowManager.h"

#include <iterator>
#include <string>
#include <vector>

// The script's three pop-up panels over the map, sharing one layout: the event panel (an
// event, or the end of an emperor's request) with Ok; the emperor panel that introduces a new
// emperor and offers four gifts bought with money; the request panel that announces what the
// emperor asks for, with Pay and Wait. The GUI manager pauses the game before it shows one;
// answering the last panel on screen lets the clock run again.
//
// The script passes each panel a mission number and a string: "<key>" for an event,
// "<key>_<cost 1>_..._<cost 4>" for an emperor, "<key>_<delay>_<amount>_<true|false>" for a
// request (the flag tells whether the player can pay now) and "<key>_<delay>_<amount>" for
// its end. Every text is the script's under {"missions", <mission>, <key>, <part>}.
class RequestWindowManager : public WindowManager {
public:
    explicit RequestWindowManager(GUIManager* gui);
    void init(const std::string& layout) override;

    void showEventWindow(int mission, const std::string& key);
    void showEmperorWindow(int mission, const std::string& text);
    void showRequestFirst(int mission, const std::string& text) { showRequest(mission, text, "firstTime"); }
    void showRequestRecall(int mission, const std::string& text) { showRequest(mission, text, "recall"); }
    void showRequestFailed(int mission, const std::string& text) { showRequestEnd(mission, text, "finish"); }
    void showRequestSuccess(int mission, const std::string& text) { showRequestEnd(mission, text, "success"); }

    bool onButtonClicked(const CEGUI::EventArgs& args);

    // A panel on screen: the map under it takes no click, the camera stands still.
    bool isHit(const CEGUI::Vector2f& point) const override;
    bool isOpen() const;
    // Escape: the open panel's own way back.
    void goBack();
    // A panel waits for its answer (shown, under a newer panel, or hidden under a screen shown
    // alone).
    bool hasPending() const;
    // A new or loaded city: no panel waits.
    void reset();
    const std::vector<int>& getGiftCosts() const { return m_vGiftCosts; }

    std::vector<std::string> requiredChildren() const override { return declaredPaths(ChildPaths::all); }

    struct ChildPaths {
        static constexpr const char* Event = "Decoration_FrameWindow";
        static constexpr const char* EventTitle = "Decoration_FrameWindow/Decoration_RubanTitle/Text_Title";
        static constexpr const char* EventText = "Decoration_FrameWindow/Text_Window";
        static constexpr const char* Ok = "Decoration_FrameWindow/Button_Ok";
        static constexpr const char* Emperor = "Decoration_EmperorWindow";
        static constexpr const char* EmperorTitle = "Decoration_EmperorWindow/Decoration_RubanTitle/Text_Title";
        static constexpr const char* EmperorText = "Decoration_EmperorWindow/Text_Window";
        static constexpr const char* Gifts[] = {
            "Decoration_EmperorWindow/Button_Request_0", "Decoration_EmperorWindow/Button_Request_1",
            "Decoration_EmperorWindow/Button_Request_2", "Decoration_EmperorWindow/Button_Request_3"};
        static constexpr const char* Request = "Decoration_RequestWindow";
        static constexpr const char* RequestTitle = "Decoration_RequestWindow/Decoration_RubanTitle/Text_Title";
        static constexpr const char* RequestText = "Decoration_RequestWindow/Text_Window";
        static constexpr const char* Pay = "Decoration_RequestWindow/Button_Request_Pay";
        static constexpr const char* Wait = "Decoration_RequestWindow/Button_Request_Wait";
        // Each text embeds its own separation line (a window is placed in one text only).
        static constexpr const char* Separations[] = {"Decoration_FrameWindow/Text_Window/Container_Separation",
                                                      "Decoration_EmperorWindow/Text_Window/Container_Separation",
                                                      "Decoration_RequestWindow/Text_Window/Container_Separation"};
        static constexpr const char* all[] = {
            Event,          EventTitle,     EventText,     Ok,      Emperor,      EmperorTitle, EmperorText, Gifts[0],
            Gifts[1],       Gifts[2],       Gifts[3],      Request, RequestTitle, RequestText,  Pay,         Wait,
            Separations[0], Separations[1], Separations[2]};
    };
    static constexpr int kGifts = int(std::size(ChildPaths::Gifts));

protected:
    void subscribeButtons() override;
    void setTexts() override;

private:
    void showPanel(const char* panel);
    bool isWaiting(const char* panel) const;
    // Hides the answered panel; the clock runs again once no panel waits for an answer.
    void closePanel(const char* panel);
    void acknowledgeEvent();
    void showRequest(int mission, const std::string& text, const char* part);
    void showRequestEnd(int mission, const std::string& text, const char* part);
    void buyGift(int gift);
    void payRequest();
    struct EventText {
        std::string title, text;
    };
    void showEvent(const EventText& event);

    std::vector<int> m_vGiftCosts;
    // The panels waiting for an answer, the one drawn last.
    std::vector<std::string> m_vPanelOrder;
    // Events told while another was on screen, oldest first.
    std::vector<EventText> m_vWaitingEvents;
};

// The script's panel strings: the key before the first "_", then the fields after it, in
// order ("roadTax_120_1500_true" gives "roadTax" and {"120", "1500", "true"}).
struct PanelString {
    std::string key;
    std::vector<std::string> fields;
    static PanelString parse(const std::string& text);
};
