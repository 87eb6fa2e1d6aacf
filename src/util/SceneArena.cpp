#include "util/SceneArena.h"

#include <atomic>
#include <cstdint>
#include <cstdlib>
#include <new>

#include <sys/mman.h>

#if defined(__SANITIZE_ADDRESS__)
#define GEARHAVEN_HEAP_ONLY 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define GEARHAVEN_HEAP_ONLY 1
#endif
#endif

namespace {
// One address range is reserved for all arenas, cut into slots: a pointer's arena is found
// from its address alone, and an address outside the range is the heap's.
constexpr int kSlotBits = 31; // 2 GB of addresses each; a large city's records take about 150 MB
constexpr int kSlots = 32;
constexpr uintptr_t kRegion = uintptr_t(kSlots) << kSlotBits;
// Each slab holds records of one size class, so a record's size is known from its address.
constexpr int kSlabBits = 16;
constexpr size_t kSlab = size_t(1) << kSlabBits;
constexpr size_t kCommitStep = size_t(4) << 20;
constexpr size_t kLargePage = size_t(2) << 20;
constexpr size_t kLargest = 1024; // larger records go to the heap
constexpr size_t kGrain = 16;     // every record aligned as the heap aligns them

std::atomic<uintptr_t> g_base{0};
// The thread each slot's arena takes for, null for a slot free or abandoned: other threads
// read it to leave that arena alone, and never touch the arena itself.
std::atomic<const void*> g_slotOwner[kSlots];
SceneArena* g_slotArena[kSlots];
unsigned char g_slabClass[kRegion >> kSlabBits];
int g_nextSlot = 0;
// The pages of the arena released last, moved to the slot the next arena takes: a city loaded
// in place of another reuses its memory instead of having the system clear it anew.
int g_spareSlot = -1;
size_t g_spareBytes = 0;

thread_local SceneArena* tl_current = nullptr;
// Its address tells one thread from another.
thread_local char tl_thread = 0;

char* slotBegin(int slot) {
    return reinterpret_cast<char*>(g_base.load(std::memory_order_relaxed) + (uintptr_t(slot) << kSlotBits));
}

bool reserveRegion() {
    if (g_base.load(std::memory_order_relaxed)) return true;
    // Aligned to a large page, so that the system can back the arenas with large pages.
    void* region = mmap(nullptr, kRegion + kLargePage, PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (region == MAP_FAILED) return false;
    const uintptr_t base = (reinterpret_cast<uintptr_t>(region) + kLargePage - 1) & ~uintptr_t(kLargePage - 1);
    g_base.store(base, std::memory_order_relaxed);
    return true;
}

void* fromHeap(size_t size) {
    for (;;) {
        if (void* pointer = std::malloc(size ? size : 1)) return pointer;
        std::new_handler handler = std::get_new_handler();
        if (!handler) throw std::bad_alloc();
        handler();
    }
}
} // namespace

SceneArena::SceneArena() {
#ifndef GEARHAVEN_HEAP_ONLY
    if (!reserveRegion()) return;
    // The slot used longest ago is taken: a record wrongly kept past its arena's end then
    // meets unreadable pages rather than another scene's records.
    for (int tried = 0; tried < kSlots; ++tried) {
        const int slot = (g_nextSlot + tried) % kSlots;
        if (g_slotArena[slot]) continue;
        m_iSlot = slot;
        g_nextSlot = (slot + 1) % kSlots;
        break;
    }
    if (m_iSlot < 0) return;
    m_pBegin = slotBegin(m_iSlot);
    m_pNext = m_pCommitted = m_pBegin;
    m_pEnd = m_pBegin + (size_t(1) << kSlotBits);
    if (m_iSlot == g_spareSlot) {
        m_pCommitted += g_spareBytes;
        g_spareSlot = -1;
    }
    // A large city's records take tens of thousands of pages: fewer faults, and fewer misses
    // of the address cache in the day's pass. Only a hint: the system may say no.
    madvise(m_pBegin, size_t(m_pEnd - m_pBegin), MADV_HUGEPAGE);
    m_pOwner = &tl_thread;
    g_slotArena[m_iSlot] = this;
    g_slotOwner[m_iSlot].store(m_pOwner, std::memory_order_release);
#endif
}

SceneArena::~SceneArena() {
    if (m_iSlot < 0) return;
    if (tl_current == this) tl_current = nullptr;
    g_slotOwner[m_iSlot].store(nullptr, std::memory_order_release);
    g_slotArena[m_iSlot] = nullptr;
    // The pages move on to the next arena's slot when they can, else go back to the system;
    // either way this range stays reserved, unreadable.
    const size_t committed = size_t(m_pCommitted - m_pBegin);
    if (committed > 0 && g_spareSlot < 0 && g_nextSlot != m_iSlot && !g_slotArena[g_nextSlot] &&
        mremap(m_pBegin, committed, committed, MREMAP_MAYMOVE | MREMAP_FIXED | MREMAP_DONTUNMAP,
               slotBegin(g_nextSlot)) != MAP_FAILED) {
        g_spareSlot = g_nextSlot;
        g_spareBytes = committed;
    }
    mmap(m_pBegin, size_t(m_pEnd - m_pBegin), PROT_NONE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE | MAP_FIXED, -1,
         0);
}

SceneArena::Scope::Scope(SceneArena* arena) : m_pPrevious(tl_current) {
    if (arena && arena->active() && arena->m_pOwner == &tl_thread) tl_current = arena;
}

SceneArena::Scope::~Scope() { tl_current = m_pPrevious; }

SceneArena::Outside::Outside() : m_pPrevious(tl_current) { tl_current = nullptr; }

SceneArena::Outside::~Outside() { tl_current = m_pPrevious; }

bool SceneArena::holds(const void* pointer) {
    const uintptr_t base = g_base.load(std::memory_order_relaxed);
    return base && reinterpret_cast<uintptr_t>(pointer) - base < kRegion;
}

char* SceneArena::newSlab(int sizeClass) {
    if (m_pNext + kSlab > m_pEnd) return nullptr;
    if (m_pNext + kSlab > m_pCommitted) {
        if (mprotect(m_pCommitted, kCommitStep, PROT_READ | PROT_WRITE) != 0) return nullptr;
        m_pCommitted += kCommitStep;
    }
    char* slab = m_pNext;
    m_pNext += kSlab;
    g_slabClass[(reinterpret_cast<uintptr_t>(slab) - g_base.load(std::memory_order_relaxed)) >> kSlabBits] =
        static_cast<unsigned char>(sizeClass);
    return slab;
}

void* SceneArena::take(size_t size) {
    const int sizeClass = size == 0 ? 0 : int((size - 1) / kGrain);
    const size_t block = size_t(sizeClass + 1) * kGrain;
    SizeClass& c = m_classes[sizeClass];
    if (void* pointer = c.free) {
        c.free = *static_cast<void**>(pointer);
        return pointer;
    }
    if (size_t(c.end - c.next) < block) {
        char* slab = newSlab(sizeClass);
        if (!slab) return fromHeap(size);
        c.next = slab;
        c.end = slab + kSlab;
    }
    void* pointer = c.next;
    c.next += block;
    return pointer;
}

void SceneArena::give(void* pointer) noexcept {
    const uintptr_t offset = reinterpret_cast<uintptr_t>(pointer) - g_base.load(std::memory_order_relaxed);
    SizeClass& c = m_classes[g_slabClass[offset >> kSlabBits]];
    *static_cast<void**>(pointer) = c.free;
    c.free = pointer;
}

void* SceneArena::allocate(size_t size) {
    SceneArena* arena = tl_current;
    if (arena && size <= kLargest) return arena->take(size);
    return fromHeap(size);
}

void SceneArena::release(void* pointer) noexcept {
    const uintptr_t base = g_base.load(std::memory_order_relaxed);
    const uintptr_t offset = reinterpret_cast<uintptr_t>(pointer) - base;
    if (!base || offset >= kRegion) {
        std::free(pointer);
        return;
    }
    // Freed on the arena's own thread while its scene stands, the record is kept for reuse;
    // otherwise it waits for its arena's end.
    const int slot = int(offset >> kSlotBits);
    if (g_slotOwner[slot].load(std::memory_order_acquire) != &tl_thread) return;
    SceneArena* arena = g_slotArena[slot];
    if (arena && !arena->m_bAbandoned) arena->give(pointer);
}

#ifndef GEARHAVEN_HEAP_ONLY
// The game's records all pass here, so that the arena's are known when they are freed.
void* operator new(std::size_t size) { return SceneArena::allocate(size); }
void* operator new[](std::size_t size) { return SceneArena::allocate(size); }
void* operator new(std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return SceneArena::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void* operator new[](std::size_t size, const std::nothrow_t&) noexcept {
    try {
        return SceneArena::allocate(size);
    } catch (...) {
        return nullptr;
    }
}
void operator delete(void* pointer) noexcept { SceneArena::release(pointer); }
void operator delete[](void* pointer) noexcept { SceneArena::release(pointer); }
void operator delete(void* pointer, std::size_t) noexcept { SceneArena::release(pointer); }
void operator delete[](void* pointer, std::size_t) noexcept { SceneArena::release(pointer); }
void operator delete(void* pointer, const std::nothrow_t&) noexcept { SceneArena::release(pointer); }
void operator delete[](void* pointer, const std::nothrow_t&) noexcept { SceneArena::release(pointer); }
#endif
