#pragma once
#include "Canvas.h"
#include "ImagesetWriter.h"

#include <string>
#include <vector>

// The GUI's palette: dark wood panels framed in brass.
namespace gui {
const Colour kWood(0.20f, 0.15f, 0.11f, 0.94f);
const Colour kWoodLight(0.30f, 0.22f, 0.16f, 0.96f);
const Colour kBrass(0.78f, 0.58f, 0.26f);
const Colour kBrassDark(0.45f, 0.31f, 0.13f);
const Colour kBrassLight(0.96f, 0.84f, 0.52f);
const Colour kIvory(0.93f, 0.88f, 0.76f);
} // namespace gui

// A rounded rectangle framed with a brass rim; `fill` inside.
Canvas framedPanel(int w, int h, const Colour& fill, const Colour& rim, int corner);
// Adds the panel as nine images "<name>_TL", "_T", "_TR", "_L", "_C", "_R", "_BL", "_B", "_BR"
// for a frame component; the corner images are `corner` pixels square.
void addNineSlice(ImagesetWriter& set, const std::string& name, const Canvas& panel, int corner);
// A round brass medallion that icons are drawn on.
Canvas medallion(int size, const Colour& face);

// The icons of the GUI, by image name; false when the name has no icon.
bool paintIcon(const std::string& name, Canvas& c);
// Every icon name paintIcon knows, in a fixed order.
std::vector<std::string> iconNames();
// One icon per resource name.
Canvas resourceIcon(const std::string& name, int index);
