// The generated object art tells things apart: every building type's picture, every level of a
// house and every resource's stock pile differ from each other by a clear share of their
// pixels, as drawn at the default zoom (one atlas pixel to one screen pixel).
#include <FreeImage.h>
#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <regex>
#include <string>
#include <vector>

namespace {
const std::filesystem::path kGen = std::filesystem::path(GEARHAVEN_RUN_DIR).parent_path() / "gen" / "Resources";

struct Picture {
    int width = 0, height = 0;
    std::vector<std::uint32_t> rgba; // rows from the top
    std::uint32_t at(int x, int y) const { return rgba[size_t(y * width + x)]; }
};

using Page = std::unique_ptr<FIBITMAP, decltype(&FreeImage_Unload)>;

// The pictures of the object atlas whose names match, by the name's two bracketed parts
// ("<first> <second>"); a first part given in skip is left out.
std::map<std::string, Picture> atlasPictures(const std::regex& name, const std::string& skip = "") {
    std::map<std::string, Picture> pictures;
    for (const auto& entry : std::filesystem::directory_iterator(kGen / "XML" / "atlas")) {
        const std::string file = entry.path().filename().string();
        if (file.rfind("objects_", 0) != 0) continue;
        tinyxml2::XMLDocument atlas;
        if (atlas.LoadFile(entry.path().c_str()) != tinyxml2::XML_SUCCESS) continue;
        const tinyxml2::XMLElement* root = atlas.FirstChildElement("TextureAtlas");
        const std::string image = (kGen / "Image" / root->Attribute("imagePath")).string();
        // The conversion is a copy: the loaded page is freed as well.
        const Page loaded(FreeImage_Load(FIF_PNG, image.c_str()), &FreeImage_Unload);
        if (!loaded) continue;
        Page page(FreeImage_ConvertTo32Bits(loaded.get()), &FreeImage_Unload);
        if (!page) continue;
        const int pageHeight = int(FreeImage_GetHeight(page.get()));
        for (const tinyxml2::XMLElement* s = root->FirstChildElement("sprite"); s;
             s = s->NextSiblingElement("sprite")) {
            std::smatch m;
            const std::string n = s->Attribute("n");
            if (!std::regex_match(n, m, name) || m[1] == skip) continue;
            Picture p;
            p.width = s->IntAttribute("w");
            p.height = s->IntAttribute("h");
            const int x0 = s->IntAttribute("x"), y0 = s->IntAttribute("y");
            for (int y = 0; y < p.height; ++y) {
                // FreeImage keeps the bottom row first.
                const BYTE* row = FreeImage_GetScanLine(page.get(), pageHeight - 1 - (y0 + y));
                for (int x = 0; x < p.width; ++x) {
                    const BYTE* px = row + (x0 + x) * 4;
                    p.rgba.push_back(std::uint32_t(px[FI_RGBA_RED]) << 24 | std::uint32_t(px[FI_RGBA_GREEN]) << 16 |
                                     std::uint32_t(px[FI_RGBA_BLUE]) << 8 | px[FI_RGBA_ALPHA]);
                }
            }
            pictures[m[1].str() + " " + m[2].str()] = std::move(p);
        }
    }
    return pictures;
}

// The share of the two pictures' joint area (both standing on the same bottom middle point)
// where they look different: a pixel only one of them covers, or colours apart.
double differingShare(const Picture& a, const Picture& b) {
    const int width = std::max(a.width, b.width), height = std::max(a.height, b.height);
    auto sample = [&](const Picture& p, int x, int y) -> std::uint32_t {
        const int px = x - (width - p.width) / 2, py = y - (height - p.height);
        return px < 0 || py < 0 || px >= p.width || py >= p.height ? 0u : p.at(px, py);
    };
    long covered = 0, differing = 0;
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const std::uint32_t pa = sample(a, x, y), pb = sample(b, x, y);
            const bool inA = (pa & 0xFF) > 64, inB = (pb & 0xFF) > 64;
            if (!inA && !inB) continue;
            ++covered;
            if (inA != inB) ++differing;
            else
                for (int shift : {8, 16, 24})
                    if (std::abs(int(pa >> shift & 0xFF) - int(pb >> shift & 0xFF)) > 24) {
                        ++differing;
                        break;
                    }
        }
    return covered ? double(differing) / double(covered) : 0.0;
}
} // namespace

TEST(ObjectArt, EveryBuildingTypeAndEveryHouseLevelLooksDifferent) {
    // Every "Building_<type>_<level>_0_North" picture, by type and level.
    const std::map<std::string, Picture> pictures =
        atlasPictures(std::regex("Building_([A-Za-z0-9]+)_([0-9]+)_0_North"), "Invisible1x1");
    ASSERT_GT(pictures.size(), 40u);
    for (const char* house : {"HousePoor 10", "HouseRich 5"}) EXPECT_TRUE(pictures.count(house)) << house;
    for (auto a = pictures.begin(); a != pictures.end(); ++a)
        for (auto b = std::next(a); b != pictures.end(); ++b) {
            // The levels of a type other than a house (a wonder's stages) are its own business.
            const std::string typeA = a->first.substr(0, a->first.find(' '));
            const std::string typeB = b->first.substr(0, b->first.find(' '));
            const bool house = typeA.rfind("House", 0) == 0;
            if (typeA == typeB && !house) continue;
            EXPECT_GT(differingShare(a->second, b->second), 0.05) << a->first << " and " << b->first;
        }
}

// A storage shows what it holds: in each storage and at each fill stage, the pile of every
// resource differs from every other's over most of its pixels. The piles share their shape, so
// this is their colour.
TEST(ObjectArt, EveryResourcesStockPileLooksDifferent) {
    for (const char* storage : {"Granary", "Warehouse"})
        for (const char* stage : {"Half", "Full"}) {
            SCOPED_TRACE(std::string(storage) + " " + stage);
            const std::map<std::string, Picture> piles = atlasPictures(
                std::regex(std::string("Subsprite_Ressource_([A-Za-z]+)_(") + storage + ")_" + stage + "_North"));
            ASSERT_EQ(piles.size(), 25u);
            for (auto a = piles.begin(); a != piles.end(); ++a)
                for (auto b = std::next(a); b != piles.end(); ++b)
                    EXPECT_GT(differingShare(a->second, b->second), 0.5) << a->first << " and " << b->first;
        }
}
