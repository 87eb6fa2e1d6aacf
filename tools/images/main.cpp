// Draws the game's art into <gen dir>/Resources/Image/ (images and the two texture lists)
// and <gen dir>/Resources/XML/ (atlas sprite files, their list and "transitionsData.xml").
#include "AtlasWriter.h"
#include "Painters.h"

#include <FreeImage.h>

#include <exception>
#include <filesystem>
#include <iostream>

namespace {
// Object images per texture array; must equal TEXTURE_PACK of the object shader.
constexpr int kTexturePack = 8;
// Handed to the AtlasWriter below as the size for the object pages.
constexpr int kObjectAtlasSize = 2048;
} // namespace

// Returns 0 on success, 1 when painting or writing fails and 2 when the folder argument is
// missing. Arguments after the first are ignored.
int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: image_generator <gen dir>" << std::endl;
        return 2;
    }
    const std::filesystem::path gen(argv[1]);
    const std::string imageDir = (gen / "Resources" / "Image").string();
    const std::string xmlDir = (gen / "Resources" / "XML").string();
    const std::string atlasDir = (gen / "Resources" / "XML" / "atlas").string();
    try {
        // Both folders must exist before the cleanup loop, because directory_iterator throws on a
        // missing one. Folders that are already there are no error, and creating the atlas folder
        // also creates its parent, the XML folder.
        std::filesystem::create_directories(imageDir);
        std::filesystem::create_directories(atlasDir);
        // Pages of an earlier run must not be packed with this one's.
        for (const std::string& dir : {imageDir, atlasDir})
            for (const auto& entry : std::filesystem::directory_iterator(dir))
                if (entry.path().filename().string().rfind("objects_", 0) == 0 ||
                    entry.path().filename().string().rfind("walkers_", 0) == 0 ||
                    entry.path().filename().string().rfind("parts_", 0) == 0)
                    std::filesystem::remove(entry.path());
        paintTerrain(imageDir);
        paintTransitions(imageDir, xmlDir);
        paintFixedImages(imageDir);

        // One writer is shared by the five painters below, so their sprites have to be added
        // before write() is called. paintBuildings also receives the rectangulars string, which is
        // wrapped in its root element at the end.
        AtlasWriter objects("objects", kObjectAtlasSize);
        std::string rectangulars;
        paintBuildings(objects, rectangulars);
        paintWalkers(objects);
        paintEffects(objects);
        paintObjectSubSprites(objects);
        paintStockAndCrops(objects);
        const auto pages = objects.write(imageDir, atlasDir);
        writeObjectAnimationFiles(objects, pages, xmlDir);

        std::string list =
            "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<textures>\n"
            "    <texturePack value=\"" +
            std::to_string(kTexturePack) + "\"/>\n";
        std::string data = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<texturesData>\n";
        // The position in pages ties the two lists together: page 0 becomes texture index 0 in one
        // and atlas/objects_0.xml in the other.
        for (size_t i = 0; i < pages.size(); ++i) {
            list += "    <texture index=\"" + std::to_string(i) + "\" filename=\"" + pages[i] + "\"/>\n";
            data += "    <textureData filename=\"atlas/objects_" + std::to_string(i) + ".xml\"/>\n";
        }
        list += "</textures>\n";
        data += "</texturesData>\n";
        // The tests stop at the first failure, so later lists are then not written, while files
        // written before it stay on disk.
        if (!writeText(imageDir + "/objecttextures.xml", list) || !writeText(xmlDir + "/texturesData.xml", data) ||
            !writeText(xmlDir + "/rectangulars.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rectangulars>\n" +
                                                         rectangulars + "</rectangulars>\n")) {
            std::cerr << "image_generator: cannot write the texture lists" << std::endl;
            return 1;
        }
    } catch (const std::exception& e) {
        std::cerr << "image_generator: " << e.what() << std::endl;
        return 1;
    }
    return 0;
}
