#pragma once
#include <string>
#include <vector>

// The text of a Tiled map in the subset the map reader takes, drawn from rows of letters:
// '.' free ground, 's' sand, 'w' water (tile type 4), '#' full, 'r' road, 'b' bank (tile
// type 6, where bridges start). Each kind has a
// terrain of its own on all four corners, so every turned view finds its image.
inline std::string testMapText(const std::vector<std::string>& rows, int spawnX, int spawnY) {
    const int width = rows.empty() ? 0 : int(rows[0].size()), height = int(rows.size());
    struct Kind {
        char letter;
        const char* blocker;
        int tileType;
    };
    static const Kind kinds[] = {{'.', "free", 1}, {'s', "sand", 2}, {'w', "water", 4},
                                 {'#', "full", 1}, {'r', "road", 1}, {'b', "full", 6}};
    constexpr int kKinds = int(sizeof(kinds) / sizeof(kinds[0]));
    std::string text =
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<map version=\"1.2\" orientation=\"isometric\" "
        "renderorder=\"right-down\" width=\"" +
        std::to_string(width) + "\" height=\"" + std::to_string(height) +
        "\" tilewidth=\"128\" tileheight=\"64\">\n<properties><property name=\"spawnX\" type=\"int\" "
        "value=\"" +
        std::to_string(spawnX) + "\"/><property name=\"spawnY\" type=\"int\" value=\"" + std::to_string(spawnY) +
        "\"/></properties>\n<tileset firstgid=\"1\" name=\"tiles\" tilewidth=\"128\" tileheight=\"64\" "
        "tilecount=\"" +
        std::to_string(kKinds) + "\" columns=\"" + std::to_string(kKinds) + "\">\n<image source=\"t.png\" width=\"" +
        std::to_string(128 * kKinds) + "\" height=\"64\" value=\"0\"/>\n";
    for (int i = 0; i < kKinds; ++i) {
        const std::string k = std::to_string(i);
        text += "<tile id=\"" + k + "\" terrain=\"" + k + "," + k + "," + k + "," + k +
                "\"><properties>"
                "<property name=\"blocker\" value=\"" +
                kinds[i].blocker +
                "\"/><property name=\"tileType\" type=\"int\" "
                "value=\"" +
                std::to_string(kinds[i].tileType) + "\"/></properties></tile>\n";
    }
    text += "</tileset>\n<layer id=\"1\" name=\"tiles\" width=\"" + std::to_string(width) + "\" height=\"" +
            std::to_string(height) + "\">\n<data>\n";
    for (const std::string& row : rows) {
        for (char c : row) {
            int gid = 1;
            for (int i = 0; i < kKinds; ++i)
                if (kinds[i].letter == c) gid = i + 1;
            text += "<tile gid=\"" + std::to_string(gid) + "\"/>";
        }
        text += "\n";
    }
    text += "</data>\n</layer>\n</map>\n";
    return text;
}

// A map of one kind of ground.
inline std::vector<std::string> plainRows(int width, int height, char ground = '.') {
    return std::vector<std::string>(size_t(height), std::string(size_t(width), ground));
}
