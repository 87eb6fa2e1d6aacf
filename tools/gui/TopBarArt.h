#pragma once
#include "ImagesetWriter.h"

// The top bar's figures' icons: the inhabitants, the automata, and the happiness face in as
// many moods as the script's happiness steps ("Happiness_0", the unhappiest, to "Happiness_4").
void addTopBarImages(ImagesetWriter& guiButton2);
