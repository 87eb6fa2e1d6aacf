// Writes the mission maps into <gen dir>/Resources/Gameplay/. With "--preview <dir>" it also
// draws a top view of each map there and prints what each map holds.
#include "MapGenerator.h"
#include "Preview.h"
#include "TmxWriter.h"

#include <filesystem>
#include <fstream>
#include <iostream>

namespace {
// The maps the missions of the game script name, one per mission.
std::vector<MapSpec> missionMaps() {
    std::vector<MapSpec> maps;
    { // A gentle valley: a lake fed by a stream, a few hills.
        MapSpec m{"tutorial.tmx", 64, 1851};
        m.lakes = 1, m.rivers = 1, m.rock = 0.3f, m.forest = 0.3f, m.entrySide = West;
        maps.push_back(m);
    }
    { // Iron country: high rocky hills, two rivers meeting in a lake.
        MapSpec m{"campaign_1.tmx", 96, 1852};
        m.lakes = 1, m.rivers = 2, m.rock = 0.34f, m.forest = 0.3f, m.entrySide = West, m.ironBias = 6;
        maps.push_back(m);
    }
    { // A coast with beaches in the east, rivers running to the sea.
        MapSpec m{"campaign_2.tmx", 128, 1856};
        m.seaSide = East, m.seaWidth = 0.16f, m.lakes = 1, m.rivers = 2, m.rock = 0.25f, m.forest = 0.32f;
        m.entrySide = West;
        maps.push_back(m);
    }
    { // Room for a great city: a southern sea, lakes, rivers and hills.
        MapSpec m{"sandbox.tmx", 256, 1850};
        m.seaSide = South, m.seaWidth = 0.12f, m.lakes = 4, m.rivers = 3, m.rock = 0.27f, m.forest = 0.3f;
        m.entrySide = North;
        maps.push_back(m);
    }
    return maps;
}

bool writeFile(const std::filesystem::path& path, const std::string& text) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    return bool(out.flush());
}

void describe(const MapSpec& spec, const GeneratedMap& map) {
    int types[16] = {}, objects = 0;
    for (int y = 0; y < map.height; ++y)
        for (int x = 0; x < map.width; ++x) ++types[map.tileType(x, y)];
    for (int o : map.object) objects += o >= 0;
    const float total = float(map.width * map.height) / 100.f;
    std::cout << spec.file << ": " << map.width << "x" << map.height << " entry (" << map.entryX << ", " << map.entryY
              << ") reachable " << float(map.reachableTiles()) / total << "% objects " << objects << "\n  ";
    for (int t = 0; t < 16; ++t)
        if (types[t]) std::cout << " type " << t << ": " << float(types[t]) / total << "%";
    std::cout << std::endl;
}
} // namespace

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: map_generator <gen dir> [--preview <dir>]" << std::endl;
        return 2;
    }
    const std::filesystem::path folder = std::filesystem::path(argv[1]) / "Resources" / "Gameplay";
    const std::string preview = argc >= 4 && std::string(argv[2]) == "--preview" ? argv[3] : "";
    std::filesystem::create_directories(folder);
    if (!preview.empty()) std::filesystem::create_directories(preview);
    if (!writeObjectMarkers((folder / "objects.png").string())) {
        std::cerr << "map_generator: cannot write objects.png" << std::endl;
        return 1;
    }
    for (const MapSpec& spec : missionMaps()) {
        const GeneratedMap map = generateMap(spec);
        if (!writeFile(folder / spec.file, writeTmx(map))) {
            std::cerr << "map_generator: cannot write " << spec.file << std::endl;
            return 1;
        }
        if (!preview.empty()) {
            describe(spec, map);
            writePreview(map, (std::filesystem::path(preview) / (spec.file + ".png")).string());
        }
    }
    return 0;
}
