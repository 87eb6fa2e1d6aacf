#include "gui/menus/ConfirmWindowManager.h"

#include "gui/GUIManager.h"
#include "gui/menus/QuestionPanel.h"
#include "script/TextLookup.h"

#include <CEGUI/CEGUI.h>

#include <utility>

ConfirmWindowManager::ConfirmWindowManager(GUIManager* gui) : WindowManager(gui) {}

void ConfirmWindowManager::init(const std::string& layout) {
    WindowManager::init(layout);
    m_pRoot->hide();
}

void ConfirmWindowManager::subscribeButtons() {
    subscribePress(ChildPaths::Yes, &ConfirmWindowManager::onButtonClicked);
    subscribePress(ChildPaths::No, &ConfirmWindowManager::onButtonClicked);
    // Enter answers yes wherever the keys go inside the question: the question itself or a
    // button the mouse pressed.
    for (CEGUI::Window* w : {m_pRoot, findChild(ChildPaths::Yes), findChild(ChildPaths::No)}) {
        if (!w) continue;
        w->subscribeEvent(CEGUI::Window::EventKeyDown,
                          CEGUI::Event::Subscriber(&ConfirmWindowManager::onKeyDown, this));
        m_vSubscribed.push_back(w);
    }
}

void ConfirmWindowManager::setTexts() {
    setChildText(getText("Menu", "Yes"), ChildPaths::Yes);
    setChildText(getText("Menu", "No"), ChildPaths::No);
    setChildTooltip(getText("Menu", "ConfirmYesTip"), ChildPaths::Yes);
    setChildTooltip(getText("Menu", "ConfirmNoTip"), ChildPaths::No);
}

void ConfirmWindowManager::ask(const std::string& question, std::function<void()> onYes) {
    m_onYes = std::move(onYes);
    setChildText(question, ChildPaths::Question);
    // A question that names a mission and a date runs to several lines in some languages.
    fitQuestion(findChild(ChildPaths::Question), {findChild(ChildPaths::Panel), findChild(ChildPaths::Backing)},
                QuestionGrowth::FromMiddle);
    m_pGUI->pauseGameTime(GUIManager::kQuestionPause);
    // The question stands where the in-game menu is: the menu steps aside while it is asked,
    // rather than showing through around it.
    WindowManager* menu = m_pGUI->getWindow("MenuInGame");
    m_pSteppedAside = menu && menu->getRoot()->isVisible() ? menu->getRoot() : nullptr;
    if (m_pSteppedAside) m_pSteppedAside->hide();
    m_pRoot->show();
    m_pRoot->moveToFront();
    // The keys go to the question, so that Enter answers it.
    m_pRoot->activate();
}

void ConfirmWindowManager::close() {
    m_pRoot->hide();
    if (m_pSteppedAside) m_pSteppedAside->show();
    m_pSteppedAside = nullptr;
    m_pGUI->resumeGameTime(GUIManager::kQuestionPause);
}

void ConfirmWindowManager::answerYes() {
    if (!isVisible()) return;
    std::function<void()> action = std::move(m_onYes);
    m_onYes = nullptr;
    close();
    if (action) action();
}

void ConfirmWindowManager::answerNo() {
    if (!isVisible()) return;
    m_onYes = nullptr;
    close();
}

bool ConfirmWindowManager::onButtonClicked(const CEGUI::EventArgs& args) {
    const std::string name = eventWindowName(args);
    if (name == leafName(ChildPaths::Yes)) answerYes();
    else if (name == leafName(ChildPaths::No)) answerNo();
    return true;
}

bool ConfirmWindowManager::onKeyDown(const CEGUI::EventArgs& args) {
    const CEGUI::Key::Scan key = static_cast<const CEGUI::KeyEventArgs&>(args).scancode;
    if (key != CEGUI::Key::Return && key != CEGUI::Key::NumpadEnter) return false;
    answerYes();
    return true;
}
