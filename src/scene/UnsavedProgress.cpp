/*
 * Compares the treasury's tax and pay levels with those kept at the last clear, beside the mark;
 * without a treasury, clear keeps 0 and isPending weighs only the mark.
 */
#include "scene/UnsavedProgress.h"

#include "scene/MoneyManager.h"

UnsavedProgress* g_unsavedProgress = nullptr;

void markUnsavedProgress() {
    if (g_unsavedProgress) g_unsavedProgress->mark();
}

void UnsavedProgress::clear(const MoneyManager* money) {
    m_bMarked = false;
    m_iTaxIndex = money ? money->taxIndex : 0;
    m_iPayIndex = money ? money->payIndex : 0;
}

bool UnsavedProgress::isPending(const MoneyManager* money) const {
    return m_bMarked || (money && (money->taxIndex != m_iTaxIndex || money->payIndex != m_iPayIndex));
}
