#pragma once

// Clears the frame to the game's background colour (colour buffer only).
void beginFrame();
