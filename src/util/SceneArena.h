#pragma once

#include <cstddef>

// A scene's small records, those of the objects read from a save or made in play, come from one
// arena of its own
// instead of the heap: they are made by bumping a pointer, lie next to each other in the order
// they were made (so the day's pass streams through them), and go all at once with the scene
// instead of being freed one by one (a large city holds over a million of them).
//
// Only the thread that made the arena takes from it, and only while a Scope is open on it. A
// record of the arena freed on that thread is kept for the next one of its size; freed on
// another thread, or once the scene is being torn down, it is left where it is until the arena
// goes. Whatever a Scope makes must therefore belong to the scene: a record outliving its
// arena would point into memory given back. A released arena's pages are made unreadable and
// its address range is the last one reused, so such a record fails at once where it is read.
class SceneArena {
public:
    SceneArena();
    ~SceneArena();
    SceneArena(const SceneArena&) = delete;
    SceneArena& operator=(const SceneArena&) = delete;

    // While it is open, the small records this thread makes come from the arena (from the heap
    // for no arena).
    class Scope {
    public:
        explicit Scope(SceneArena* arena);
        ~Scope();
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

    private:
        SceneArena* m_pPrevious;
    };

    // While it is open, this thread's records come from the heap whatever scope is open: for
    // what outlives any scene (caches, tables made once, scratch lists kept between calls)
    // and may first be made while a scene is read.
    class Outside {
    public:
        Outside();
        ~Outside();
        Outside(const Outside&) = delete;
        Outside& operator=(const Outside&) = delete;

    private:
        SceneArena* m_pPrevious;
    };

    // The scene is being torn down: its records' frees are no longer worth keeping.
    void abandon() { m_bAbandoned = true; }

    // False when no address range could be reserved (or under the sanitizers, which must see
    // every record): the records then come from the heap as any other.
    bool active() const { return m_iSlot >= 0; }
    // Whether the pointer lies in any arena's address range.
    static bool holds(const void* pointer);

    // The operator new and delete of the game.
    static void* allocate(size_t size);
    static void release(void* pointer) noexcept;

private:
    static constexpr int kClasses = 64;
    void* take(size_t size);
    void give(void* pointer) noexcept;
    char* newSlab(int sizeClass);

    int m_iSlot = -1;
    bool m_bAbandoned = false;
    const void* m_pOwner = nullptr;
    char* m_pBegin = nullptr;
    char* m_pNext = nullptr;      // the first byte no slab holds yet
    char* m_pCommitted = nullptr; // the first byte not yet readable and writable
    char* m_pEnd = nullptr;
    struct SizeClass {
        void* free = nullptr;
        char* next = nullptr;
        char* end = nullptr;
    } m_classes[kClasses];
};
