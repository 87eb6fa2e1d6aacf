// Writes the GUI data that is not hand-made into <gen dir>/datafiles/: the "GuiButton",
// "GuiButton2", "Portraits" and "Tutorial" image sets drawn here, and the CEGUI skins and fonts the game
// takes from the system's CEGUI data, the DejaVu fonts and, for Chinese, the WenQuanYi Micro Hei font.
#include "GuiPainter.h"
#include "ImagesetWriter.h"
#include "Portraits.h"
#include "TopBarArt.h"
#include "TradeArt.h"
#include "TutorialArt.h"

#include <cmath>
#include <exception>
#include <filesystem>
#include <iostream>

namespace fs = std::filesystem;

namespace {
const char* const kCeguiData = "/usr/share/cegui-0.8.7";
const char* const kDejaVu = "/usr/share/fonts/truetype/dejavu";
// Holds Latin letters and digits beside the CJK glyphs, so one face draws a whole Chinese line.
const char* const kWenQuanYi = "/usr/share/fonts/truetype/wqy/wqy-microhei.ttc";

// The script's resource names, in its order; one icon each.
const char* const kResources[] = {"Potato", "Wheat",    "Barley",         "Pumpkin", "Jewels", "Wood",     "Stone",
                                  "Iron",   "Utensils", "Copper",         "Gold",    "Beer",   "Absinthe", "Bread",
                                  "Fish",   "Silk",     "ElegantOutfits", "Coal",    "Steam",  "Tools",    "Flour",
                                  "Lens",   "Orchid",   "Clockwork",      "Gasbag"};

void copyInto(const fs::path& from, const fs::path& dir) {
    if (!fs::exists(from)) throw std::runtime_error("missing system file " + from.string());
    fs::create_directories(dir);
    fs::copy_file(from, dir / from.filename(), fs::copy_options::overwrite_existing);
}

Canvas cursor(bool destruction) {
    Canvas c(32, 32);
    const std::vector<Point> arrow = {{2, 2}, {2, 24}, {8, 18}, {13, 28}, {17, 26}, {12, 17}, {20, 17}};
    std::vector<Point> shadow = arrow;
    for (Point& p : shadow) p = {p.x + 1.5f, p.y + 1.5f};
    c.fillPolygon(shadow, Colour(0, 0, 0, 0.5f));
    c.fillPolygon(arrow, gui::kBrassDark);
    std::vector<Point> inner = {{4, 6}, {4, 20}, {8.5f, 15.5f}, {13.5f, 25}, {15, 24.3f}, {10, 15}, {16, 15}};
    c.fillPolygon(inner, destruction ? Colour(0.9f, 0.3f, 0.2f) : gui::kBrassLight);
    if (destruction) {
        // A hammer head at the tip's side says "demolish".
        c.fillPolygon({{18, 4}, {30, 4}, {30, 10}, {18, 10}}, Colour(0.55f, 0.55f, 0.6f));
        c.fillPolygon({{23, 10}, {26, 10}, {26, 22}, {23, 22}}, Colour(0.5f, 0.33f, 0.18f));
    }
    return c;
}

Canvas coin() {
    Canvas c = medallion(16, Colour(0.95f, 0.78f, 0.3f));
    c.fillRect(7, 4, 2, 8, gui::kBrassDark);
    return c;
}

Canvas separation() {
    Canvas c(240, 8);
    for (int x = 0; x < 240; ++x) {
        const float t = std::fabs(float(x) - 120.f) / 120.f;
        const Colour col = gui::kBrass.withAlpha(1.f - t * t);
        c.set(x, 3, col);
        c.set(x, 4, col.scaled(0.7f).withAlpha(col.a));
    }
    return c;
}

// The -/+ buttons of a warehouse's maximum stock: a brass stud with its sign.
Canvas stepButton(bool plus) {
    Canvas c = medallion(16, gui::kBrass);
    c.fillRect(4, 7, 8, 2, gui::kIvory);
    if (plus) c.fillRect(7, 4, 2, 8, gui::kIvory);
    return c;
}

// The highlight under the chosen line of a drop list.
Canvas selectionBrush() {
    Canvas c(8, 8);
    for (int y = 0; y < 8; ++y)
        for (int x = 0; x < 8; ++x) c.set(x, y, gui::kBrassLight.withAlpha(0.55f));
    return c;
}

// The small brass ornaments on each side of a walker's name.
Canvas flourish(bool right) {
    Canvas c(24, 12);
    const float tip = right ? 22.f : 2.f, base = right ? 6.f : 18.f;
    c.fillPolygon({{base, 6.f}, {tip, 2.f}, {tip, 10.f}}, gui::kBrass);
    c.fillEllipse({base, 6.f}, 3.f, 3.f, gui::kBrassLight);
    return c;
}

// The building windows' progress bar: a dark groove and a brass fill stretched over it.
Canvas progressTrack() { return framedPanel(64, 18, Colour(0.12f, 0.09f, 0.07f, 0.95f), gui::kBrassDark, 6); }

Canvas progressFill() {
    Canvas c(64, 12);
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 64; ++x) {
            const float t = std::fabs(float(y) - 5.5f) / 6.f;
            c.set(x, y, Colour::mix(gui::kBrassLight, gui::kBrass.scaled(0.8f), t));
        }
    return c;
}

// The on/off switch of a workplace: a lever in a slot, green and to the right when on.
Canvas lever(bool on, bool lit) {
    Canvas c = framedPanel(48, 24, on ? Colour(0.22f, 0.36f, 0.16f) : Colour(0.36f, 0.14f, 0.12f),
                           lit ? gui::kBrassLight : gui::kBrass, 10);
    const float x = on ? 34.f : 14.f;
    c.fillEllipse({x + 1.f, 13.f}, 8.f, 8.f, Colour(0.f, 0.f, 0.f, 0.4f));
    c.fillEllipse({x, 12.f}, 8.f, 8.f, lit ? gui::kBrassLight : gui::kBrass);
    c.fillEllipse({x - 2.f, 10.f}, 3.f, 3.f, gui::kIvory.withAlpha(0.8f));
    return c;
}

// A skyline of chimneys and a zeppelin under a dusk sky, for the loading screen and the menu.
Canvas cityscape(int w, int h, int seed) {
    Canvas c(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const float t = float(y) / float(h);
            c.set(x, y, Colour::mix(Colour(0.18f, 0.16f, 0.28f), Colour(0.85f, 0.55f, 0.32f), t));
        }
    c.fillEllipse({float(w) * 0.72f, float(h) * 0.5f}, float(h) * 0.12f, float(h) * 0.12f,
                  Colour(1.f, 0.85f, 0.55f, 0.9f));
    for (int i = 0; i < 24; ++i) {
        const float bx = float(w) * float(i) / 24.f;
        const float bh = float(h) * (0.2f + 0.35f * hashNoise(i, 0, seed));
        const float bw = float(w) / 24.f + 4.f;
        c.fillRect(int(bx), int(float(h) - bh), int(bw), int(bh), Colour(0.12f, 0.09f, 0.08f));
        if (hashNoise(i, 1, seed) > 0.5f) {
            const float cx = bx + bw * 0.3f, ch = bh + float(h) * 0.12f;
            c.fillRect(int(cx), int(float(h) - ch), int(bw * 0.2f), int(ch), Colour(0.1f, 0.07f, 0.06f));
            for (int k = 0; k < 4; ++k)
                c.fillEllipse({cx + float(k) * 6.f, float(h) - ch - 8.f - float(k) * 9.f}, 6.f + float(k) * 3.f,
                              5.f + float(k) * 2.f, Colour(0.8f, 0.75f, 0.7f, 0.35f));
        }
        for (int k = 0; k < 6; ++k)
            if (hashNoise(i, k + 5, seed) > 0.6f)
                c.fillRect(int(bx + 3.f + float(k % 3) * bw / 3.f), int(float(h) - bh + 6.f + float(k / 3) * 14.f), 4,
                           6, Colour(1.f, 0.8f, 0.4f));
    }
    c.fillEllipse({float(w) * 0.3f, float(h) * 0.25f}, float(w) * 0.09f, float(h) * 0.06f, Colour(0.55f, 0.45f, 0.4f));
    c.fillRect(int(float(w) * 0.28f), int(float(h) * 0.3f), int(float(w) * 0.04f), int(float(h) * 0.03f),
               Colour(0.35f, 0.25f, 0.2f));
    return c;
}

Canvas icon(const std::string& name) {
    Canvas c = medallion(40, gui::kWoodLight);
    Canvas glyph(40, 40);
    paintIcon(name, glyph);
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 40; ++x) c.blend(x, y, glyph.get(x, y));
    return c;
}

// A chart bar: brass with a lighter left edge, stretched to the bar's size.
Canvas chartBar() {
    Canvas c(8, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 8; ++x) c.set(x, y, Colour::mix(gui::kBrassLight, gui::kBrassDark, float(x) / 7.f));
    return c;
}

// The dimmed backdrop behind the statistics screen.
Canvas statBackdrop() {
    Canvas c(16, 16);
    for (int y = 0; y < 16; ++y)
        for (int x = 0; x < 16; ++x) c.set(x, y, Colour(0.08f, 0.06f, 0.05f, 0.85f));
    return c;
}

void paintGuiButton(const std::string& dir) {
    ImagesetWriter set("GuiButton", 1024);
    set.add("cursor", cursor(false));
    set.add("curseur_destruction", cursor(true));
    set.add("moneyBuilding", coin());
    set.add("Separation", separation());
    set.add("BuildingWindow_Separation", separation());
    set.add("house_separation_gold", separation());
    set.add("BuildingWindow_Minus", stepButton(false));
    set.add("BuildingWindow_Plus", stepButton(true));
    set.add("BuildingWindow_Background2", selectionBrush());
    set.add("decoration1", flourish(false));
    set.add("decoration2", flourish(true));
    set.add("house_ghost_left", icon("Filter_ghost"));
    set.add("house_ghost_right", icon("Filter_ghost"));
    set.add("ProgressTrack", progressTrack());
    set.add("ProgressFill", progressFill());
    set.add("Stat_Bar", chartBar());
    set.add("Stat_Background", statBackdrop());
    // The rule above and below each section of the services statistics.
    set.add("separation_stat", separation());
    for (bool lit : {false, true}) {
        set.add(std::string("SwitchOff") + (lit ? "Hover" : ""), lever(false, lit));
        set.add(std::string("SwitchOn") + (lit ? "Hover" : ""), lever(true, lit));
    }
    // The resource icons of the building windows.
    int resource = 0;
    for (const char* name : kResources) set.add(std::string("BuildingWindow_") + name, resourceIcon(name, resource++));
    set.add("LoadingArt", cityscape(512, 256, 3));
    set.add("MenuBackground", cityscape(640, 360, 7));
    addNineSlice(set, "Panel", framedPanel(48, 48, gui::kWood, gui::kBrass, 16), 16);
    addNineSlice(set, "PanelLight", framedPanel(48, 48, gui::kWoodLight, gui::kBrassLight, 16), 16);
    addNineSlice(set, "ButtonNormal", framedPanel(36, 36, Colour(0.36f, 0.26f, 0.18f), gui::kBrass, 12), 12);
    addNineSlice(set, "ButtonHover", framedPanel(36, 36, Colour(0.48f, 0.35f, 0.22f), gui::kBrassLight, 12), 12);
    addNineSlice(set, "ButtonPushed", framedPanel(36, 36, Colour(0.24f, 0.17f, 0.12f), gui::kBrassDark, 12), 12);
    addNineSlice(set, "ButtonDisabled",
                 framedPanel(36, 36, Colour(0.25f, 0.24f, 0.23f), Colour(0.45f, 0.43f, 0.4f), 12), 12);
    for (const std::string& name : iconNames()) set.add(name, icon(name));
    if (!set.write(dir)) throw std::runtime_error("cannot write GuiButton");
}

// A round slot of 48 pixels with a plus (add) or a cross (give back) in the mark's colour.
Canvas sponsorSlot(const Colour& rim, const Colour& mark, bool plus) {
    Canvas c = medallion(48, gui::kWood);
    for (int y = 0; y < 48; ++y)
        for (int x = 0; x < 48; ++x) {
            const float d = std::hypot(float(x) - 23.5f, float(y) - 23.5f);
            if (d > 20.f && d <= 24.f) c.set(x, y, rim);
            const float u = float(x) - 23.5f, v = float(y) - 23.5f;
            const bool stroke =
                plus ? (std::fabs(u) < 3.f && std::fabs(v) < 12.f) || (std::fabs(v) < 3.f && std::fabs(u) < 12.f)
                     : (std::fabs(u - v) < 4.f || std::fabs(u + v) < 4.f) && d < 14.f;
            if (stroke) c.set(x, y, mark);
        }
    return c;
}

void paintGuiButton2(const std::string& dir) {
    ImagesetWriter set("GuiButton2", 512);
    int index = 0;
    for (const char* name : kResources) set.add(name, resourceIcon(name, index++));
    // Save list entries: the selected one lit, the others plain.
    set.add("sauvegarde_fond", framedPanel(96, 48, gui::kWoodLight, gui::kBrassLight, 12));
    set.add("sauvegarde_fondHover", framedPanel(96, 48, gui::kWood, gui::kBrassDark, 12));
    // The turning decorations of the main menu.
    set.add("MenuGear", medallion(128, gui::kBrassDark));
    addTradeImages(set);
    addTopBarImages(set);
    // The sponsor slots of the inventor's workshop: a portrait per sponsor, the add button in
    // its three states and the hover image of a filled slot, which gives the sponsor back.
    // Eleven portraits, one per sponsor slot of the politics tab's inventor line; the slots past
    // the sixth wear the faces of the first ones again.
    for (int k = 0; k < 11; ++k) set.add("mecene" + std::to_string(k), portrait("Sponsor" + std::to_string(k % 6), 48));
    set.add("monument_portrait_add", sponsorSlot(gui::kBrass, Colour(0.95f, 0.9f, 0.75f), true));
    set.add("monument_portrait_add_hover", sponsorSlot(gui::kBrassLight, Colour(1.f, 1.f, 0.9f), true));
    set.add("monument_portrait_add_disabled",
            sponsorSlot(Colour(0.45f, 0.43f, 0.4f), Colour(0.6f, 0.58f, 0.55f), true));
    set.add("monument_portrait_suppr_hover", sponsorSlot(gui::kBrassLight, Colour(0.85f, 0.25f, 0.2f), false));
    set.add("commerce_portrait_retirer", sponsorSlot(gui::kBrassLight, Colour(0.85f, 0.25f, 0.2f), false));
    if (!set.write(dir)) throw std::runtime_error("cannot write GuiButton2");
}

// The busts the script names "Portraits/<who>" in briefings and notices.
void paintPortraits(const std::string& dir) {
    ImagesetWriter set("Portraits", 256);
    for (const std::string& who : portraitNames()) set.add(who, portrait(who, 80));
    if (!set.write(dir)) throw std::runtime_error("cannot write Portraits");
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: gui_generator <gen dir>" << std::endl;
        return 2;
    }
    const fs::path data = fs::path(argv[1]) / "datafiles";
    try {
        fs::create_directories(data / "imagesets");
        paintGuiButton((data / "imagesets").string());
        paintGuiButton2((data / "imagesets").string());
        paintPortraits((data / "imagesets").string());
        paintSponsorPortraits((data / "imagesets").string());
        paintWorldMap((data / "imagesets").string());
        paintTutorialPictures((data / "imagesets").string());

        const fs::path cegui(kCeguiData);
        copyInto(cegui / "schemes" / "TaharezLook.scheme", data / "schemes");
        copyInto(cegui / "schemes" / "Generic.scheme", data / "schemes");
        copyInto(cegui / "looknfeel" / "TaharezLook.looknfeel", data / "looknfeel");
        copyInto(cegui / "looknfeel" / "Generic.looknfeel", data / "looknfeel");
        copyInto(cegui / "imagesets" / "TaharezLook.imageset", data / "imagesets");
        copyInto(cegui / "imagesets" / "TaharezLook.png", data / "imagesets");
        // The CEGUI skins name DejaVuSans-12 in either language.
        for (const char* fonts : {"fonts", "fontsChinese"}) {
            copyInto(cegui / "fonts" / "DejaVuSans-12.font", data / fonts);
            copyInto(fs::path(kDejaVu) / "DejaVuSans.ttf", data / fonts);
        }
        for (const char* ttf : {"DejaVuSerif.ttf", "DejaVuSerif-Italic.ttf", "DejaVuSerif-Bold.ttf"})
            copyInto(fs::path(kDejaVu) / ttf, data / "fonts");
        copyInto(kWenQuanYi, data / "fontsChinese");
    } catch (const std::exception& e) {
        std::cerr << "gui_generator: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
