#pragma once
#include "Synth.h"

// The game's music, each a finished mono track at the given rate.
Track composeHymn(int rate);        // main menu anthem
Track composeClockwork(int rate);   // in-game: busy workshop
Track composeCanal(int rate);       // in-game: calm water
Track composeFoundry(int rate);     // in-game: forge and steam
Track composeMarketWaltz(int rate); // in-game: market square
Track composeMissionSuccess(int rate);
Track composeMissionFail(int rate);
Track composeMusette(int rate);    // haunted-house and cheat track
Track composeBalMacabre(int rate); // haunted-house and cheat track
