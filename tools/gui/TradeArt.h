#pragma once
#include "ImagesetWriter.h"

#include <string>

// The art of the trading post window and the world map: the Import and Export tabs, the order
// buttons, the sponsor portraits, and the region maps with their city markers.
void addTradeImages(ImagesetWriter& guiButton2);
// Writes the "portraitGUI" image set: the sponsors' large portraits and the empty frame.
void paintSponsorPortraits(const std::string& dir);
// Writes the "WorldMap" image set: one map per region, the marker, its ribbon and arrow.
void paintWorldMap(const std::string& dir);
