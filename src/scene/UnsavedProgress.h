#pragma once

class MoneyManager;

// Whether replacing the running city would lose something of the player's: a game day has
// passed, or the player built, demolished, traded or changed a setting, since the city was
// launched, saved or loaded. The core's operations mark it where they happen; a launch, a save
// or a load clears it.
class UnsavedProgress {
public:
    void mark() { m_bMarked = true; }
    // The tax and pay levels are plain fields the player writes: they count as changed when
    // they differ from the ones of the last clear.
    void clear(const MoneyManager* money);
    bool isPending(const MoneyManager* money) const;

private:
    bool m_bMarked = false;
    int m_iTaxIndex = 0;
    int m_iPayIndex = 0;
};

// The running scene's record, or null while none runs.
extern UnsavedProgress* g_unsavedProgress;
// Marks the running city's record; without a running city nothing is there to lose.
void markUnsavedProgress();
