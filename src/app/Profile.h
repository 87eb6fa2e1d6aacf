#pragma once
#include <string>
#include <vector>

// The player profile "Profil/profil.xml": the chosen difficulty and the best score of every
// mission per difficulty. Entry i of the table belongs to mission number i + 1 and always
// holds one score per difficulty, so an edited or short file can never index past it.
class Profile {
public:
    static constexpr int kDifficulties = 3;

    // Reads the file into the table and the difficulty. A missing file, or one without
    // "score", keeps both as they are; an unreadable file is set aside. Entries beyond
    // maxMissions are dropped; scores are padded to three, non-finite or negative ones read 0,
    // and the difficulty is clamped to 0..2.
    static void read(const std::string& path, std::vector<std::vector<float>>& table, int& difficulty,
                     std::size_t maxMissions);
    static bool write(const std::string& path, const std::vector<std::vector<float>>& table, int difficulty);
    // Stores total as the best score of the row at the difficulty when it beats it, growing the
    // table with zero entries as needed.
    static void recordScore(std::vector<std::vector<float>>& table, unsigned row, int difficulty, float total);
    static int clampDifficulty(int difficulty);
};
