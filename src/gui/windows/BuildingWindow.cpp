#include "gui/windows/BuildingWindow.h"

#include <CEGUI/CEGUI.h>

BuildingWindow::~BuildingWindow() {
    // A GUI that never started (or already shut CEGUI down) has no animations to give back.
    CEGUI::AnimationManager* animations = CEGUI::AnimationManager::getSingletonPtr();
    if (!animations) return;
    if (m_pFadeIn) animations->destroyAnimationInstance(m_pFadeIn);
    if (m_pFadeOut) animations->destroyAnimationInstance(m_pFadeOut);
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

void BuildingWindow::openForObject(float2, Object*) {}

bool BuildingWindow::fillFromInfo(const std::vector<std::string>& info) {
    m_vInfo = info;
    return true;
}

void BuildingWindow::startFadeIn() {
    if (!m_pRoot) return;
    m_pFadeOut->stop();
    m_bFadingOut = false;
    m_pRoot->setAlpha(0.f);
    m_pRoot->show();
    m_pFadeIn->start();
}

void BuildingWindow::startFadeOut() {
    if (!m_pRoot) return;
    m_pFadeOut->start();
    m_bFadingOut = true;
}

bool BuildingWindow::isFadeInRunning() const { return m_pFadeIn && m_pFadeIn->isRunning(); }

bool BuildingWindow::isFadeOutRunning() const { return m_pFadeOut && m_pFadeOut->isRunning(); }
