#pragma once
#include <string>

// Reads the scene-loader file, which names the files a mission's managers load, and hands
// them out in one Event_SceneLoading together with the mission's map file.
class SceneLoader {
public:
    explicit SceneLoader(std::string mapName) : m_sMapName(std::move(mapName)) {}

    // The file is read from the mounted archives; a file that does not parse or lacks an
    // element (or its "value") stops the program.
    void load(const std::string& fileName);

    const std::string& getMapName() const { return m_sMapName; }

private:
    std::string m_sMapName;
};
