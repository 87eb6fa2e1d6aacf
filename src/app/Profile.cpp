/*
 * Loads and saves the best scores and the chosen difficulty as XML, and updates the scores in
 * memory. The caller owns the table and the difficulty, and must fill them with defaults before
 * read(), which may leave both untouched. Rows that come out of read() or recordScore() have a
 * slot for each difficulty, so they can be indexed by a clamped difficulty and written out as they
 * are.
 */
#include "app/Profile.h"

#include "util/FileHelpers.h"
#include "util/XmlNumbers.h"

#include <tinyxml2.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <iostream>

// With three difficulties, -1 becomes 0 and 7 becomes 2.
int Profile::clampDifficulty(int difficulty) { return std::clamp(difficulty, 0, kDifficulties - 1); }

void Profile::read(const std::string& path, std::vector<std::vector<float>>& table, int& difficulty,
                   std::size_t maxMissions) {
    // The error_code form does not throw. The link itself is looked at, not its target, so a
    // dangling link counts as present and goes on to the parser.
    std::error_code ec;
    if (!std::filesystem::exists(std::filesystem::symlink_status(path, ec))) return;
    // The player's file: only a small regular file is read (a pipe would block the start).
    tinyxml2::XMLDocument doc;
    std::string problem;
    if (!parsePlayerXml(doc, path, kSettingsFileLimit, problem)) {
        // Set aside or not, the table and the difficulty stay as the caller passed them.
        const std::string broken = setAsideBroken(path);
        if (broken.empty())
            std::cerr << "The profile could not be read, nor set aside; it is left as it is." << std::endl;
        else std::cerr << "The profile could not be read; it is set aside as " << broken << std::endl;
        return;
    }
    const tinyxml2::XMLElement* score = doc.FirstChildElement("score");
    if (!score) return;
    int chosen = 0;
    if (score->QueryIntAttribute("difficulty", &chosen) == tinyxml2::XML_SUCCESS) difficulty = clampDifficulty(chosen);
    // Cleared only once the root is found, so the returns above keep the caller's scores. A root
    // without missions leaves an empty table.
    table.clear();
    // Positions decide, not the index attributes.
    for (const tinyxml2::XMLElement* mission = score->FirstChildElement("mission");
         mission && table.size() < maxMissions; mission = mission->NextSiblingElement("mission")) {
        std::vector<float> entry;
        for (const tinyxml2::XMLElement* d = mission->FirstChildElement("difficulty");
             d && entry.size() < kDifficulties; d = d->NextSiblingElement("difficulty")) {
            // A missing or non-numeric score reads as 0, just like a negative, infinite or NaN
            // one.
            float value = d->FloatAttribute("score", 0.f);
            entry.push_back(std::isfinite(value) && value > 0.f ? value : 0.f);
        }
        // A mission with the single score 40 becomes {40, 0, 0}.
        entry.resize(kDifficulties, 0.f);
        table.push_back(std::move(entry));
    }
}

bool Profile::write(const std::string& path, const std::vector<std::vector<float>>& table, int difficulty) {
    tinyxml2::XMLDocument doc;
    tinyxml2::XMLElement* score = doc.NewElement("score");
    doc.InsertEndChild(score);
    // Here the index is the number of missions; read() does not look at it.
    score->SetAttribute("index", std::to_string(table.size()).c_str());
    score->SetAttribute("difficulty", std::to_string(difficulty).c_str());
    for (std::size_t i = 0; i < table.size(); ++i) {
        tinyxml2::XMLElement* mission = doc.NewElement("mission");
        score->InsertEndChild(mission);
        mission->SetAttribute("indexMission", std::to_string(i).c_str());
        for (std::size_t d = 0; d < table[i].size(); ++d) {
            tinyxml2::XMLElement* entry = doc.NewElement("difficulty");
            mission->InsertEndChild(entry);
            entry->SetAttribute("difficulty", std::to_string(d).c_str());
            entry->SetAttribute("score", formatFloat(table[i][d]).c_str());
        }
    }
    return saveXmlAtomically(doc, path);
}

void Profile::recordScore(std::vector<std::vector<float>>& table, unsigned row, int difficulty, float total) {
    // The row counts from 0: row 4 in a table of two grows it to five. Widening before the + 1
    // keeps the largest unsigned value from wrapping to 0 where size_t is wider.
    if (table.size() <= row) table.resize(std::size_t(row) + 1);
    // Rows just added are empty, so this must run before the indexing below.
    for (std::vector<float>& entry : table)
        if (entry.size() < kDifficulties) entry.resize(kDifficulties, 0.f);
    float& best = table[row][std::size_t(clampDifficulty(difficulty))];
    // An infinite total would beat every later score, so it is turned away.
    if (std::isfinite(total) && total > best) best = total;
}
