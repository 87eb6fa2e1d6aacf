#include "util/SceneArena.h"

#include <gtest/gtest.h>

#include <sys/resource.h>

#include <array>
#include <memory>
#include <set>
#include <string>
#include <thread>
#include <vector>

namespace {
// The sanitized build keeps every record on the heap, where the sanitizers see it.
#define SKIP_WITHOUT_ARENA(arena) \
    if (!(arena).active()) GTEST_SKIP() << "no arena in this build"

TEST(SceneArena, RecordsMadeInItsScopeLieInItAndAFreedOneServesTheNextOfItsSize) {
    SceneArena arena;
    SKIP_WITHOUT_ARENA(arena);
    std::vector<int*> inside;
    inside.reserve(1001);
    int* outside = nullptr;
    {
        const SceneArena::Scope scope(&arena);
        for (int i = 0; i < 1000; ++i) inside.push_back(new int(i));
        // A record too large for the arena's size classes is the heap's.
        auto large = std::make_unique<char[]>(4096);
        EXPECT_FALSE(SceneArena::holds(large.get()));
        {
            // A scope opened inside another hands the outer one back where it closes.
            SceneArena other;
            const SceneArena::Scope nested(&other);
            auto* record = new int(1);
            EXPECT_TRUE(SceneArena::holds(record));
            delete record;
        }
        inside.push_back(new int(1000));
    }
    outside = new int(7);
    EXPECT_FALSE(SceneArena::holds(outside));
    delete outside;
    for (int* record : inside) EXPECT_TRUE(SceneArena::holds(record));
    for (int i = 0; i <= 1000; ++i) EXPECT_EQ(*inside[size_t(i)], i);
    // Made one after the other, the records of one size lie side by side.
    EXPECT_EQ(reinterpret_cast<char*>(inside[1]) - reinterpret_cast<char*>(inside[0]), 16);
    EXPECT_EQ(reinterpret_cast<char*>(inside[1000]) - reinterpret_cast<char*>(inside[999]), 16);

    int* freed = inside[500];
    delete freed;
    {
        const SceneArena::Scope scope(&arena);
        // A string's text of the same size class takes the freed record's place.
        auto* again = new long long(5);
        EXPECT_EQ(static_cast<void*>(again), static_cast<void*>(freed));
        delete again;
        auto* text = new std::string(40, 'x');
        EXPECT_TRUE(SceneArena::holds(text));
        EXPECT_EQ(*text, std::string(40, 'x'));
        delete text;
    }
}

TEST(SceneArena, ARecordFreedOnAnotherThreadOrOnceTheSceneGoesIsNeverHandedOutAgain) {
    SceneArena arena;
    SKIP_WITHOUT_ARENA(arena);
    std::vector<int*> made;
    {
        const SceneArena::Scope scope(&arena);
        for (int i = 0; i < 64; ++i) made.push_back(new int(i));
    }
    // Another thread frees half of them while this one keeps making records of that size:
    // none of its frees may reach the arena's lists, which only this thread touches.
    std::thread other([&] {
        for (size_t i = 0; i < made.size(); i += 2) delete made[i];
    });
    std::vector<int*> meanwhile;
    {
        const SceneArena::Scope scope(&arena);
        for (int i = 0; i < 10000; ++i) meanwhile.push_back(new int(-1));
    }
    other.join();
    {
        const SceneArena::Scope scope(&arena);
        for (int i = 0; i < 1000; ++i) meanwhile.push_back(new int(-1));
    }
    const std::set<int*> handed(meanwhile.begin(), meanwhile.end());
    EXPECT_EQ(handed.size(), meanwhile.size());
    for (size_t i = 0; i < made.size(); i += 2) EXPECT_EQ(handed.count(made[i]), 0u) << i;
    for (size_t i = 1; i < made.size(); i += 2) EXPECT_EQ(*made[i], int(i));

    // Once abandoned, the arena keeps its freed records to itself too.
    arena.abandon();
    int* last = made[1];
    delete last;
    const SceneArena::Scope scope(&arena);
    int* next = new int(3);
    EXPECT_NE(next, last);
}

// The minor page faults of this process so far: memory the system gave it afresh.
long pagesGiven() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_minflt;
}

TEST(SceneArena, TheNextArenaTakesOverTheMemoryOfTheOneReleasedBeforeIt) {
    constexpr int kRecords = 1 << 16; // 16 MB of 256-byte records
    const auto fill = [&](SceneArena& arena) {
        const long before = pagesGiven();
        const SceneArena::Scope scope(&arena);
        for (int i = 0; i < kRecords; ++i) {
            auto* record = new std::array<char, 256>;
            (*record)[0] = char(i);
        }
        return pagesGiven() - before;
    };
    auto first = std::make_unique<SceneArena>();
    SKIP_WITHOUT_ARENA(*first);
    const long fresh = fill(*first);
    first.reset();
    SceneArena second;
    const long reused = fill(second);
    EXPECT_GT(fresh, 0);
    EXPECT_LT(reused, fresh / 2 + 1) << "fresh " << fresh << ", reused " << reused;
}

TEST(SceneArenaDeathTest, ARecordReadAfterItsArenaWentFailsWhereItIsRead) {
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    auto arena = std::make_unique<SceneArena>();
    SKIP_WITHOUT_ARENA(*arena);
    // Kept where the compiler cannot see it, so that the read below is a read.
    int* volatile record = nullptr;
    {
        const SceneArena::Scope scope(arena.get());
        record = new int(42);
    }
    EXPECT_EQ(*record, 42);
    arena.reset();
    EXPECT_DEATH({ [[maybe_unused]] volatile int value = *record; }, "");
}
} // namespace
