#pragma once
#include "gui/stats/StatTab.h"
#include "util/ISerializable.h"

#include <map>
#include <string>
#include <vector>

template <class T>
class SaveFields;

class InventorWorkshop;

// Statistics tab: politics. The emperor's name and mood, the trade partners, the emperor's
// running request with a button that sends it, the tribute the script demands with a button
// that pays it, and the patrons: the rich who sponsor the inventor's workshop or a partner
// city. The request and the tribute are fed while the tab is hidden, live on between showings
// and are saved with the game.
class StatPolitic : public StatTab, public ISerializable {
public:
    using StatTab::StatTab;
    ~StatPolitic() override;

    void refresh() override;

    // The Pay button follows the city's stock every frame, shown or not.
    void updatePayButton();
    // A tribute's Pay button, here or on the top bar: enabled when the stock covers it, its
    // tooltip saying what it pays or what is missing and, while the emperor's next request is
    // still to come, that the tribute is not that request.
    void showPayButton(CEGUI::Window* button, bool covered);
    // A new request of the emperor; text is "<key>_<delay>_<amount>_<met>".
    void showResourceRequest(int resource, const std::string& text);
    void showMoneyRequest(const std::string& text);
    void showNoRequest();
    // The request texts from the kept resource and value (after a load).
    void restoreRequest();
    bool isRequestRunning() const;
    int getRequestResource() const { return m_iRequestRes; }
    int getRequestValue() const { return m_iRequestValue; }

    // The script's demand: the index, both lists replaced, and the tribute row rebuilt.
    void setTribute(int index, const std::vector<int>& resources, const std::vector<float>& quantities);
    void setTributeResources(const std::vector<int>& resources) { m_vTributeRes = resources; }
    void setTributeQuantities(const std::vector<float>& quantities) { m_vTributeQty = quantities; }
    std::vector<int>& getTributeResources() { return m_vTributeRes; }
    std::vector<float>& getTributeQuantities() { return m_vTributeQty; }
    int getTributeIndex() const { return m_iTributeIndex; }
    void refreshTributes();
    // Pays the demanded tribute when the city holds all of it and the script accepts the
    // payment: the goods leave the storages once and the demand is cleared here and on the
    // top bar. Answers whether it was paid.
    bool payTribute();

    // The patrons: the representatives line, the inventor's sponsor buttons and the partner
    // cities' patron buttons, rebuilt.
    void refreshRich();
    void hidePatronButtons();
    void destroyPatronButtons();
    // The looks of the city buttons after a press, the texts kept.
    void setPatronButtonImages();

    // What an inventor button stands for.
    enum MeceneState { Mecene_Made = 0, Mecene_Closed = 1, Mecene_Next = 2, Mecene_Assigned = 3 };
    int getMeceneState(int slot) const;
    CEGUI::Window* getMeceneButton(int slot) const;
    // The patron button of the city at that place in the world's list, null when not shown.
    CEGUI::Window* getCityButton(int city) const;
    // The index of the last inventor button.
    static constexpr int kMeceneLast = 10;

    bool save(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    bool load(tinyxml2::XMLDocument& document, tinyxml2::XMLElement* parent) override;
    static const SaveFields<StatPolitic>& saveFields();
    // A demanded tribute as saved, one `resource` element per entry, here and on the top bar;
    // loading appends to the lists, an absent type reading -1 and an absent quantity 0.
    static void saveTributeList(tinyxml2::XMLElement* element, const std::vector<int>& resources,
                                const std::vector<float>& quantities);
    static void loadTributeList(tinyxml2::XMLElement* element, std::vector<int>& resources,
                                std::vector<float>& quantities);

    struct Paths {
        static constexpr const char* Emperor = "Decoration_TextRequest/Container_Left/Text_Emperor";
        static constexpr const char* PartnersTitle =
            "Decoration_TextRequest/Container_Left/Container_Commercial/Text_Title";
        static constexpr const char* Partners = "Decoration_TextRequest/Container_Left/Container_Commercial/Label";
        static constexpr const char* IsRequest = "Decoration_TextRequest/Container_Left/Text_IsRequest";
        static constexpr const char* Request = "Decoration_TextRequest/Container_Left/Container_Request";
        static constexpr const char* RequestText =
            "Decoration_TextRequest/Container_Left/Container_Request/Text_Request";
        static constexpr const char* Send =
            "Decoration_TextRequest/Container_Left/Container_Request/Button_SendRequest";
        static constexpr const char* TributeTitle = "Decoration_TextRequest/Container_Right/Text_NbTribut";
        static constexpr const char* Tribute = "Decoration_TextRequest/Container_Right/Text_Tribute/Prototype_Tribute";
        static constexpr const char* Pay =
            "Decoration_TextRequest/Container_Right/Text_Tribute/Prototype_Tribute/Button_Pay";
        static constexpr const char* PatronsTitle = "Decoration_TextRich/Container_Rich/Text_Commerce";
        static constexpr const char* Representatives = "Decoration_TextRich/Container_Rich/Text_Title";
        static constexpr const char* Inventor = "Decoration_TextRich/Container_Rich/Text_Inventor";
        static constexpr const char* InventorPrototype =
            "Decoration_TextRich/Container_Rich/Text_Inventor/Prototype_Mecene";
        static constexpr const char* Separation = "Decoration_TextRich/Container_Rich/Separation_2";
        static constexpr const char* Cities = "Decoration_TextRich/Container_Rich/Text_City";
        static constexpr const char* CityPrototype = "Decoration_TextRich/Container_Rich/Text_City/Prototype_Mecene";
    };

protected:
    void setTexts() override;
    void buildClones() override;
    bool onOwnButton(const std::string& name) override;
    std::vector<std::string> ownButtons() const override { return {Paths::Send, Paths::Pay}; }
    std::vector<std::string> ownChildren() const override;

private:
    // A patron button of the city at that place in the world's list.
    struct CityPatron {
        CEGUI::Window* button = nullptr;
        int state = Mecene_Next;
    };

    void sendRequest();
    void showRequest(int resource, int value);
    bool isTributeCovered() const;
    std::string emperorText() const;
    std::string partnersText() const;
    class InventorWorkshop* findWorkshop() const;
    void drawInventorLine();
    void drawCityLine();
    // The look, state and enabled state of a city's button from its patron flag.
    void applyCityLook(int city, CityPatron& patron);
    bool onPatronClicked(const CEGUI::EventArgs& args);
    void pressInventorSlot(int slot);
    void pressCity(int city);

    // The line added to the Pay tooltips while no request runs and one is still to come (empty
    // otherwise), worked out once a day of a mission.
    const std::string& requestComingNote();
    int m_iNoteDay = -1;
    int m_iNoteMission = -1;
    bool m_bNoteRunning = false;
    std::string m_sRequestComingNote;
    int m_iRequestRes = -1;
    int m_iRequestValue = 0;
    int m_iTributeIndex = -1;
    std::vector<int> m_vTributeRes;
    std::vector<float> m_vTributeQty;

    std::vector<CEGUI::Window*> m_vMeceneButton;
    std::vector<int> m_vMeceneState;
    std::vector<CEGUI::Window*> m_vMeceneCityButton;
    // By the city's place in the world's list, so that no name is read back from a window.
    std::map<int, CityPatron> m_mMeceneCity;
    // The portrait of each patronised city, kept from one rebuild to the next.
    std::map<int, int> m_mMecenePortrait;
};
