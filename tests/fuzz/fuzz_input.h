#ifndef TAVREL_TESTS_FUZZ_FUZZ_INPUT_H
#define TAVREL_TESTS_FUZZ_FUZZ_INPUT_H

// What every harness shares: reading the fuzzer's bytes as numbers, and the check that
// ends the run (as a finding) when the library and its reference disagree.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace tavrel_fuzz {

// The bytes of one input, read front to back. Past the end every read gives zeros, so a
// short input is a valid one.
class FuzzInput {
public:
    FuzzInput(const std::uint8_t* data, std::size_t size) : m_data(data), m_size(size) {}

    bool done() const { return m_pos >= m_size; }
    std::uint8_t byte() { return done() ? 0 : m_data[m_pos++]; }
    bool flag() { return (byte() & 1) != 0; }
    // A number in 0 .. n - 1 for n >= 1: one byte for n up to 256, two beyond.
    unsigned below(unsigned n)
    {
        if (n <= 256)
            return byte() % n;
        const unsigned hi = byte();
        return ((hi << 8) | byte()) % n;
    }
    std::uint64_t bits64()
    {
        std::uint64_t v = 0;
        for (int k = 0; k < 8; ++k) v |= static_cast<std::uint64_t>(byte()) << (8 * k);
        return v;
    }
    // Any bit pattern, NaNs and infinities included.
    double raw_double()
    {
        const std::uint64_t v = bits64();
        double d;
        std::memcpy(&d, &v, sizeof d);
        return d;
    }

private:
    const std::uint8_t* m_data;
    std::size_t m_size;
    std::size_t m_pos = 0;
};

// What the harness was doing, for the report of a failed check.
inline const char*& current_operation()
{
    static const char* what = "setup";
    return what;
}

// Starts an operation: names it for the report, and prints it when the environment sets
// TAVREL_FUZZ_TRACE (to follow a reproducer step by step).
inline void begin(const char* what, int subject = 0)
{
    static const bool trace = std::getenv("TAVREL_FUZZ_TRACE") != nullptr;
    current_operation() = what;
    if (trace)
        std::fprintf(stderr, "[%d] %s\n", subject, what);
}

[[noreturn]] inline void check_failed(const char* condition, const char* file, int line)
{
    std::fprintf(stderr, "%s:%d: check failed during %s: %s\n", file, line, current_operation(),
                 condition);
    std::abort();
}

// Runs a harness, a class made from the input that has run(), over one input.
template <class Harness>
int run_harness(const std::uint8_t* data, std::size_t size)
{
    FuzzInput in(data, size);
    Harness harness(in);
    harness.run();
    return 0;
}

}  // namespace tavrel_fuzz

// Aborts, which the fuzzer records as a finding with its input, unless `condition` holds.
#define FUZZ_CHECK(condition)                                                                      \
    ((condition) ? static_cast<void>(0)                                                            \
                 : ::tavrel_fuzz::check_failed(#condition, __FILE__, __LINE__))

#endif  // TAVREL_TESTS_FUZZ_FUZZ_INPUT_H
