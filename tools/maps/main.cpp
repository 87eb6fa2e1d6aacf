// Writes the mission maps into <gen dir>/Resources/Gameplay/. With "--preview <dir>" it also
// draws a top view of each map there and prints what each map holds. "--terrain-sample <file>"
// writes instead a small map that shows every tile of the terrain atlas once (the map
// reader's test fixture).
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
        // Two veins south of the entry road, within a street of the first houses, and two on
        // both sides of the entry road where it runs on east of them.
        m.ironVeins = {{24, 41, 45}, {21, 44, 49}, {36, 50, 36}, {36, 50, 40}};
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

// Tile n of the atlas on cell n, a few decorations and every object once.
GeneratedMap terrainSample() {
    GeneratedMap map;
    map.width = 9;
    map.height = (terrain::TileCount + map.width - 1) / map.width;
    const size_t cells = size_t(map.width * map.height);
    map.ground.assign(cells, terrain::pureTile(terrain::Grass, 0));
    map.decoration.assign(cells, -1);
    map.object.assign(cells, -1);
    for (int n = 0; n < terrain::TileCount; ++n) map.ground[size_t(n)] = n;
    for (size_t i = 0; i < cells; i += 5) map.decoration[i] = int(i / 5) % (DecorationKinds * DecorationVariants);
    for (size_t o = 0; o < ObjectNames.size(); ++o) map.object[o * 7 + 3] = int(o);
    map.entryX = 1, map.entryY = 2;
    return map;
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
        std::cerr << "usage: map_generator <gen dir> [--preview <dir>] | --terrain-sample <file>" << std::endl;
        return 2;
    }
    if (std::string(argv[1]) == "--terrain-sample") {
        if (argc < 3 || !writeFile(argv[2], writeTmx(terrainSample()))) {
            std::cerr << "map_generator: cannot write the terrain sample" << std::endl;
            return 1;
        }
        return 0;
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
