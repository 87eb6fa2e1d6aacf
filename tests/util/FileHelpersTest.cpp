/*
 * Runs the file helpers against real temporary folders and checks what is on disk afterwards. The
 * cases cover listing by suffix, replacing a file in one step and renaming a broken file out of
 * the way.
 */
#include "support/GameHarness.h"

#include "util/FileHelpers.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

TEST(ListFilesWithExtension, KeepsExactSuffixesAndSearchesDotlessFolders) {
    TempFolder dir;
    // The suffix is matched by case, so a.XML drops out, while b.xml.xml still ends in it. The
    // folder xml is searched, but sub.d has a dot in its name and is passed over.
    for (const char* f : {"a.xml", "b.xml.xml", "a.XML", "c.txt", "xml/inner.xml", "sub.d/skip.xml"})
        writeTextFile(dir.file(f), "x");
    fs::create_symlink(dir.path(), dir.file("loop")); // never followed
    auto files = *listFilesWithExtension(dir.path(), ".xml");
    // A directory is listed in no fixed order, so the result is sorted before comparing.
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{dir.file("a.xml"), dir.file("b.xml.xml"), dir.file("xml/inner.xml")}));
    EXPECT_TRUE(listFilesWithExtension(dir.file("missing"), ".xml")->empty());
}

TEST(WriteFileAtomically, ReplacesTheTargetOrLeavesItWhole) {
    TempFolder dir;
    const std::string target = dir.file("Save/game.xml");
    ASSERT_TRUE(writeFileAtomically(target, "first"));
    ASSERT_TRUE(writeFileAtomically(target, "second"));
    EXPECT_EQ(readTextFile(target), "second");
    // No temporary file is left behind.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("Save")), fs::directory_iterator()), 1);

    // A write that cannot take the target's place leaves what is there and no temporary file.
    const std::string folder = dir.file("Save/folder.xml");
    // The child keeps the folder from being empty, and a rename cannot replace a folder that holds
    // something.
    fs::create_directories(folder + "/inside");
    EXPECT_FALSE(writeFileAtomically(folder, "third"));
    EXPECT_TRUE(fs::is_directory(folder + "/inside"));
    // The two entries are game.xml and folder.xml.
    EXPECT_EQ(std::distance(fs::directory_iterator(dir.file("Save")), fs::directory_iterator()), 2);
}

TEST(SetAsideBroken, RenamesOverAnOlderBrokenCopy) {
    TempFolder dir;
    writeTextFile(dir.file("p.xml.broken"), "old");
    writeTextFile(dir.file("p.xml"), "new");
    EXPECT_EQ(setAsideBroken(dir.file("p.xml")), dir.file("p.xml.broken"));
    EXPECT_EQ(readTextFile(dir.file("p.xml.broken")), "new");
    EXPECT_FALSE(fs::exists(dir.file("p.xml")));
}
