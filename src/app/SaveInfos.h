#pragma once
#include <string>

// One save as the save lists know it: its file and the attributes of its header line.
struct SaveInfos {
    int index = 0;
    std::string path; // "<folder>/<file name>", the file a delete removes
    std::string name; // the mission's name as stored
    std::string base; // the file name up to its last '.': the save's name for the player
    std::string map;
    float time = 0.f;
    int pop = 0;
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int min = 0;
    // The game's calendar at saving; 0 in a save made before the header kept it.
    int gameDay = 0;
    int gameMonth = 0;
    int gameYear = 0;
};

// Sort order of the lists: newest first; saves of the same minute by descending name.
bool isNewerSave(const SaveInfos& a, const SaveInfos& b);

// The save's date as the lists show it: "2016-03-05 - 09:07".
std::string saveDateText(const SaveInfos& save);
// When in the game the save was made, in the player's language ("15 August 1851"); for a save
// whose header does not keep the game's date, the computer's date said as such.
std::string saveGameDateText(const SaveInfos& save);
// The title of the mission a save is of, in the player's language; the stored name for a save
// of a mission the game script no longer has.
std::string saveMissionTitle(const SaveInfos& save);

// The three lines of a list entry: the name with the mission's title ("quicksave (Iron
// valley)"), the date "2016-03-05 - 09:07", and the population as the player's language words
// it ("120 pop"). An empty title leaves the name alone.
std::string saveEntryText(const SaveInfos& save, const std::string& population, const std::string& mission);
