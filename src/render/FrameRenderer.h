#pragma once

// Clears the frame to the game's background colour (colour buffer only).
void beginFrame();

// A frame that is not shown is still drawn, since the GUI lays out the windows set in its
// formatted texts while it draws, but fills no pixel: between these two calls every primitive
// is discarded before it is rasterized.
void beginUnshownFrame();
void endUnshownFrame();
