#ifndef TAVREL_TESTS_SCOPED_GLOBAL_H
#define TAVREL_TESTS_SCOPED_GLOBAL_H

// Sets a global of the library (a tolerance, say) for the lifetime of the object and
// restores the old value afterwards, even when an assertion ends the test early.
template <class T>
class ScopedGlobal {
public:
    ScopedGlobal(T& global, T value) : m_global(global), m_saved(global) { m_global = value; }
    ~ScopedGlobal() { m_global = m_saved; }
    ScopedGlobal(const ScopedGlobal&) = delete;
    ScopedGlobal& operator=(const ScopedGlobal&) = delete;

private:
    T& m_global;
    T m_saved;
};

#endif  // TAVREL_TESTS_SCOPED_GLOBAL_H
