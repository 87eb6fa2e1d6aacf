/*
 * Checks the files kept for a player: which save names are accepted, how the save folder is
 * listed, how thumbnails are written, and how the profile of scores is read and repaired. Listing
 * works on paths relative to the user folder, which an environment variable redirects to a
 * temporary one, so that redirection has to stay alive while a test scans. Thumbnails and profiles
 * take full paths and need no redirection. A recurring rule is that bad input leaves the caller's
 * data as it was or is brought into range.
 */
#include "app/Profile.h"
#include "app/SaveGame.h"
#include "app/SaveInfos.h"
#include "support/GameHarness.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <functional>

#include <sys/stat.h>

namespace fs = std::filesystem;

namespace {
// A user folder of its own for the player's files.
struct UserFolder {
    // Declared before home, whose initializer reads its path. Destruction runs the other way
    // round, so the variable is dealt with before the folder goes.
    TempFolder folder;
    ScopedEnvironmentVariable home{"GEARHAVEN_HOME", folder.path()};
    UserFolder() { fs::create_directories(folder.file("Save")); }
    void save(const std::string& file, const std::string& content) const {
        writeTextFile(folder.file("Save/" + file), content);
    }
};

// A minimal save with its whole header on the first line, which listing requires. The date must
// end in a space, because extra follows it directly.
std::string header(const std::string& date, const std::string& extra = "") {
    return "<header index=\"2\" name=\"ironValley\" map=\"campaign_1.tmx\" time=\"12.5\" pop=\"120\" "
           "difficulty=\"1\" " +
           date + extra + "/>\n<game/>\n<lua code=\"\"/>\n";
}
const std::string kDate = "year=\"2016\" month=\"3\" day=\"5\" hour=\"9\" min=\"7\" ";
} // namespace

TEST(SaveNames, OnlyBareNamesAreAccepted) {
    // Spaces, accented letters and a single dot inside the name are allowed.
    for (const char* good : {"quicksave", "my city 2", "newSave_2016-3-5-9-7", "ville d'été", "a.b"})
        EXPECT_TRUE(SaveGame::isBareName(good)) << good;
    // Refused are an empty name, a leading dot, either kind of slash, two dots in a row even in
    // the middle, and control characters.
    for (const char* bad : {"", ".hidden", "../escape", "a/b", "a\\b", "x..y", "tab\there", "line\nbreak"})
        EXPECT_FALSE(SaveGame::isBareName(bad)) << bad;
    // The limit is inclusive: exactly kMaxNameLength characters pass, one more does not.
    EXPECT_TRUE(SaveGame::isBareName(std::string(SaveGame::kMaxNameLength, 'a')));
    EXPECT_FALSE(SaveGame::isBareName(std::string(SaveGame::kMaxNameLength + 1, 'a')));
}

TEST(SaveNames, DefaultNameHasNoLeadingZeros) {
    std::tm t{};
    // std::tm counts years from 1900 and months from 0, so 116 and 2 mean March 2016.
    t.tm_year = 116, t.tm_mon = 2, t.tm_mday = 5, t.tm_hour = 9, t.tm_min = 7;
    EXPECT_EQ(SaveGame::defaultName(t), "newSave_2016-3-5-9-7");
}

TEST(SaveList, EntryTextAndOrder) {
    SaveInfos a;
    a.base = "quicksave", a.year = 2016, a.month = 3, a.day = 5, a.hour = 9, a.min = 7, a.pop = 120;
    // An empty title leaves its line out altogether instead of printing a blank one. The
    // population line keeps a space before its line break.
    EXPECT_EQ(saveEntryText(a, "120 pop", ""), "quicksave\n2016-03-05 - 09:07\n120 pop \n");
    EXPECT_EQ(saveEntryText(a, "120 pop", "Iron valley"), "quicksave\nIron valley\n2016-03-05 - 09:07\n120 pop \n");
    // Months, days, hours and minutes are padded to two digits but the year is not: 16 stays "16",
    // while minute 0 becomes "00".
    a.year = 16, a.min = 0;
    EXPECT_EQ(saveEntryText(a, "120 pop", ""), "quicksave\n16-03-05 - 09:00\n120 pop \n");

    SaveInfos b = a, c = a;
    b.base = "autosave";
    // The name breaks ties, so saves of the same minute still have a definite order.
    EXPECT_TRUE(isNewerSave(a, b)); // same minute: the greater name first
    EXPECT_FALSE(isNewerSave(b, a));
    c.base = "older", c.month = 2;
    EXPECT_TRUE(isNewerSave(b, c));
    // The year outweighs the month: February of 17 is newer than March of 16.
    c.year = 17;
    EXPECT_TRUE(isNewerSave(c, a));
}

TEST(SaveList, ReadsHeadersAndLeavesOutWhatIsNotAValidSave) {
    UserFolder user;
    user.save("good.xml", header(kDate));
    // Only the last extension is cut off, so this one is listed as "save.old".
    user.save("save.old.xml", header("year=\"2015\" month=\"1\" day=\"1\" hour=\"0\" min=\"0\" "));
    user.save("later.xml", header("year=\"2017\" month=\"1\" day=\"1\" hour=\"0\" min=\"0\" "));
    // Not listed: other extensions, a declaration first, a header over two lines, missing or
    // malformed numbers, numbers too large for an int, a truncated or empty file, a foreign
    // document, a folder, a name the save window would refuse.
    user.save("game.XML", header(kDate));
    user.save("game.xml.bak", header(kDate));
    user.save("game", header(kDate));
    user.save("declared.xml", "<?xml version=\"1.0\"?>\n" + header(kDate));
    user.save("split.xml", "<header index=\"1\" name=\"a\" map=\"b\"\n time=\"1\" pop=\"1\" " + kDate + "/>");
    user.save("nopop.xml", "<header index=\"1\" name=\"a\" map=\"b\" time=\"1\" " + kDate + "/>\n");
    user.save("wrongtype.xml", "<header index=\"one\" name=\"a\" map=\"b\" time=\"1\" pop=\"1\" " + kDate + "/>\n");
    user.save("huge.xml",
              "<header index=\"1\" name=\"a\" map=\"b\" time=\"1e99\" pop=\"99999999999999\" " + kDate + "/>\n");
    user.save("truncated.xml", "<header index=\"1\" name=\"a\" map=\"b\" ti");
    user.save("empty.xml", "");
    user.save("foreign.xml", "<settings><width value=\"1\"/></settings>\n");
    user.save(".hidden.xml", header(kDate));
    fs::create_directories(user.folder.file("Save/folder.xml"));
    // Nor a pipe (listing would block on it) or a link, which may point outside the folder.
    ASSERT_EQ(::mkfifo(user.folder.file("Save/pipe.xml").c_str(), 0600), 0);
    // The target is a valid save, so the entry can only be left out for being a link, not for its
    // content.
    fs::create_symlink(user.folder.file("Save/good.xml"), user.folder.file("Save/link.xml"));

    const std::vector<SaveInfos> saves = SaveGame::scanFolder("Save");
    // Stops here on a wrong count, since the lines below index the list. The order is newest
    // first: 2017, 2016, 2015.
    ASSERT_EQ(saves.size(), 3u);
    EXPECT_EQ(saves[0].base, "later");
    EXPECT_EQ(saves[1].base, "good");
    EXPECT_EQ(saves[2].base, "save.old");
    const SaveInfos& good = saves[1];
    // The path stays relative to the user folder and does not contain the temporary location.
    EXPECT_EQ(good.path, "Save/good.xml");
    EXPECT_EQ(good.index, 2);
    EXPECT_EQ(good.name, "ironValley");
    EXPECT_EQ(good.map, "campaign_1.tmx");
    EXPECT_FLOAT_EQ(good.time, 12.5f);
    EXPECT_EQ(good.pop, 120);
    EXPECT_EQ(good.month, 3);
    EXPECT_EQ(good.min, 7);
}

TEST(SaveList, AMissingFolderGivesAnEmptyList) {
    // The user folder exists but has no Save folder in it; scanning gives an empty list and does
    // not throw.
    TempFolder folder;
    ScopedEnvironmentVariable home("GEARHAVEN_HOME", folder.path());
    EXPECT_TRUE(SaveGame::scanFolder("Save").empty());
}

TEST(Thumbnails, AreWrittenAsBmpIntoMissingFolders) {
    TempFolder folder;
    // Three bytes for each pixel: 4 × 2 × 3 = 24 bytes.
    const std::vector<unsigned char> pixels(4 * 2 * 3, 200);
    const std::string path = folder.file("SaveImage/city.bmp");
    ASSERT_TRUE(SaveGame::writeBmp(pixels, 4, 2, path));
    const std::string bmp = readTextFile(path);
    EXPECT_EQ(bmp.substr(0, 2), "BM");
    // No temporary file may remain beside the finished picture.
    EXPECT_FALSE(fs::exists(path + ".tmp"));
    // 8 × 8 × 3 = 192 bytes would be needed and 24 are there, so the call must refuse before
    // reading past the end.
    EXPECT_FALSE(SaveGame::writeBmp(pixels, 8, 8, path)); // fewer pixels than the size says
    // The parent here is a file, so the folder cannot be created; the failure comes back as false.
    EXPECT_FALSE(SaveGame::writeBmp(pixels, 4, 2, folder.file("SaveImage/city.bmp/inside.bmp")));
}

TEST(Profile, RoundTripsTheTableAndTheDifficulty) {
    TempFolder folder;
    const std::string path = folder.file("Profil/profil.xml");
    // One row for each mission, one column for each difficulty: 350.7 is the score of mission 0 at
    // difficulty 1.
    std::vector<std::vector<float>> table{{0.f, 350.7f, 0.f}, {12.f, 0.f, 1e6f}};
    ASSERT_TRUE(Profile::write(path, table, 2));
    std::vector<std::vector<float>> read;
    // Starts at a value other than the one written, so the check below proves that it was read.
    int difficulty = 1;
    Profile::read(path, read, difficulty, 10);
    // Exact equality holds because the text keeps enough digits: 350.70001 reads back as the same
    // float as 350.7.
    EXPECT_EQ(read, table);
    EXPECT_EQ(difficulty, 2);
    const std::string text = readTextFile(path);
    EXPECT_NE(text.find("<score index=\"2\" difficulty=\"2\">"), std::string::npos);
    EXPECT_NE(text.find("<mission indexMission=\"1\">"), std::string::npos);
    EXPECT_NE(text.find("<difficulty difficulty=\"1\" score=\"350.70001\"/>"), std::string::npos);
}

TEST(Profile, AShortOrEditedProfileIsPaddedAndClamped) {
    TempFolder folder;
    const std::string path = folder.file("profil.xml");
    // Difficulty 7 is clamped to 2. The first mission claims index 5, yet its 40 lands in entry 0.
    // In the second, a negative score, "nan" and "x" become 0, and the fourth score, 99, is
    // dropped. Five missions against a limit of 4 leave four entries.
    writeTextFile(path,
                  "<score index=\"9\" difficulty=\"7\">"
                  "<mission indexMission=\"5\"><difficulty score=\"40\"/></mission>"
                  "<mission><difficulty score=\"-3\"/><difficulty score=\"nan\"/><difficulty score=\"x\"/>"
                  "<difficulty score=\"99\"/></mission>"
                  "<mission/><mission/><mission/></score>");
    std::vector<std::vector<float>> table;
    int difficulty = 1;
    Profile::read(path, table, difficulty, 4);
    EXPECT_EQ(difficulty, 2);
    // Positions decide; every entry holds three scores; no more entries than missions.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0], (std::vector<float>{40.f, 0.f, 0.f}));
    EXPECT_EQ(table[1], (std::vector<float>{0.f, 0.f, 0.f}));
    for (const auto& entry : table) EXPECT_EQ(entry.size(), 3u);

    // Writing a score past a short table grows it instead of writing past its end.
    std::vector<std::vector<float>> shortTable{{5.f}};
    // The arguments are mission, difficulty and score. Mission 2 needs three rows, so two are
    // added, and the short first row is filled up with zeros to three scores.
    Profile::recordScore(shortTable, 2, 2, 80.f);
    EXPECT_EQ(shortTable, (std::vector<std::vector<float>>{{5.f, 0.f, 0.f}, {0.f, 0.f, 0.f}, {0.f, 0.f, 80.f}}));
    Profile::recordScore(shortTable, 2, 2, 60.f); // a lower score never replaces a higher one
    Profile::recordScore(shortTable, 0, 9, 7.f);  // a difficulty out of range is clamped
    EXPECT_EQ(shortTable[2][2], 80.f);
    // Difficulty 9 was clamped to 2, and 7 replaced the 0 that padding had put there.
    EXPECT_EQ(shortTable[0][2], 7.f);
}

TEST(Profile, AnUnreadableProfileIsSetAsideAndKeepsTheTable) {
    TempFolder folder;
    const std::string path = folder.file("profil.xml");
    // Both elements are left open, so the text does not parse. Its difficulty of 0 must not come
    // through either.
    writeTextFile(path, "<score difficulty=\"0\"><mission>");
    std::vector<std::vector<float>> table{{1.f, 2.f, 3.f}};
    int difficulty = 1;
    Profile::read(path, table, difficulty, 10);
    EXPECT_EQ(table.size(), 1u);
    EXPECT_EQ(difficulty, 1);
    EXPECT_TRUE(fs::exists(path + ".broken"));
    // A missing file is no error: table and difficulty keep the values they came in with.
    Profile::read(folder.file("missing.xml"), table, difficulty, 10);
    EXPECT_EQ(table.size(), 1u);
}

// A profile that is a link, a pipe or a huge file is set aside unread; the start goes on.
TEST(Profile, LinksPipesAndHugeFilesAreSetAsideUnread) {
    TempFolder folder, elsewhere;
    const std::string path = folder.file("profil.xml");
    writeTextFile(elsewhere.file("other.xml"), "<score difficulty=\"2\"/>");
    // The link's target and the large file both say difficulty 2, so a result of 1 shows that
    // neither was read. The large one is well-formed and is refused for its size alone, with 2 <<
    // 20 = 2097152 spaces of padding.
    const std::function<void()> plants[] = {
        [&] { fs::create_symlink(elsewhere.file("other.xml"), path); },
        [&] { ASSERT_EQ(::mkfifo(path.c_str(), 0600), 0); },
        [&] { writeTextFile(path, "<score difficulty=\"2\">" + std::string(2u << 20, ' ') + "</score>"); },
    };
    for (const auto& plant : plants) {
        // Both names must be free before each round: creating a link or a pipe fails on an
        // existing entry, and an old ".broken" would make the check below pass by itself. Removing
        // a name that is not there does no harm.
        fs::remove(path);
        fs::remove(path + ".broken");
        plant();
        std::vector<std::vector<float>> table{{1.f, 2.f, 3.f}};
        int difficulty = 1;
        testing::internal::CaptureStderr();
        Profile::read(path, table, difficulty, 10);
        testing::internal::GetCapturedStderr();
        EXPECT_EQ(difficulty, 1);
        // symlink_status looks at the entry itself, so a link that was moved aside counts as such
        // without being followed to its target.
        EXPECT_TRUE(fs::exists(fs::symlink_status(path + ".broken")));
    }
    // Setting the link aside must move the link and leave the file it points to unchanged.
    EXPECT_EQ(readTextFile(elsewhere.file("other.xml")), "<score difficulty=\"2\"/>");
}
