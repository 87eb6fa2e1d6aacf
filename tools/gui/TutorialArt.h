#pragma once
#include <string>

// The "Tutorial" image set: one small isometric scene per tutorial part, named after it
// ("Tutorial/Roads", "Tutorial/Houses", ...).
void paintTutorialPictures(const std::string& dir);
