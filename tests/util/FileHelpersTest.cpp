#include "support/GameHarness.h"

#include "util/FileHelpers.h"

#include <gtest/gtest.h>
#include <tinyxml2.h>

#include <algorithm>
#include <filesystem>

namespace fs = std::filesystem;

TEST(ListFilesWithExtension, KeepsExactSuffixesAndSearchesDotlessFolders) {
    TempFolder dir;
    for (const char* f : {"a.xml", "b.xml.xml", "a.XML", "c.txt", "xml/inner.xml", "sub.d/skip.xml"})
        writeTextFile(dir.file(f), "x");
    fs::create_symlink(dir.path(), dir.file("loop")); // never followed
    auto files = *listFilesWithExtension(dir.path(), ".xml");
    std::sort(files.begin(), files.end());
    EXPECT_EQ(files, (std::vector<std::string>{dir.file("a.xml"), dir.file("b.xml.xml"),
                                               dir.file("xml/inner.xml")}));
    EXPECT_TRUE(listFilesWithExtension(dir.file("missing"), ".xml")->empty());
}

TEST(WriteFileAtomically, ReplacesTheTargetOrLeavesItWhole) {
    TempFolder dir;
    const std::string target = dir.file("Save/game.xml");
    ASSERT_TRUE(writeFileAtomically(target, "first"));
    ASSERT_TRUE(writeFileAtomically(target, "second"));
    EXPECT_EQ(readTextFile(target), "second");
    EXPECT_FALSE(fs::exists(target + ".tmp"));

    // A failed write keeps the previous file.
    fs::create_directories(target + ".tmp/blocker");
    EXPECT_FALSE(writeFileAtomically(target, "third"));
    EXPECT_EQ(readTextFile(target), "second");
}

TEST(SetAsideBroken, RenamesOverAnOlderBrokenCopy) {
    TempFolder dir;
    writeTextFile(dir.file("p.xml.broken"), "old");
    writeTextFile(dir.file("p.xml"), "new");
    EXPECT_EQ(setAsideBroken(dir.file("p.xml")), dir.file("p.xml.broken"));
    EXPECT_EQ(readTextFile(dir.file("p.xml.broken")), "new");
    EXPECT_FALSE(fs::exists(dir.file("p.xml")));
}
