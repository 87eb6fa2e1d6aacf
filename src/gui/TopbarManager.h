#pragma once

// The top bar. Not built yet: it shows nothing.
class TopbarManager {
public:
    // Pauses time, shows the in-game menu alone and grabs the save thumbnail.
    void openInGameMenu() {}
    // The date's animation at the start of a new year.
    void playDateAnimation() {}
};
