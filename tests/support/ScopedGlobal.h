#pragma once
#include <utility>

// Sets a process-wide variable for the life of the guard and puts the old value back, so a
// test that stops early leaves nothing of its own behind for the next test of the binary.
template <class T>
class ScopedGlobal {
public:
    ScopedGlobal(T& global, T value) : m_global(global), m_saved(std::move(global)) { m_global = std::move(value); }
    ScopedGlobal(const ScopedGlobal&) = delete;
    ScopedGlobal& operator=(const ScopedGlobal&) = delete;
    ~ScopedGlobal() { m_global = std::move(m_saved); }

private:
    T& m_global;
    T m_saved;
};
