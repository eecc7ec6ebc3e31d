#ifndef TAVREL_TESTS_DETERMINISM_RECORDER_H
#define TAVREL_TESTS_DETERMINISM_RECORDER_H

// Records a seeded workload operation by operation, hashes every result bit, and either
// checks the hashes against the golden file or writes a new one.
//
// Golden file (golden.inc, one C++ string literal per line, so that it is compiled in and
// needs no file access at run time, under Wine neither):
//   "F <family> <operations> <hash>"          one per family, then its blocks:
//   "B <hash after the block> <checks>"       one per block of 64 operations
// Each operation's results (doubles by their bits, any NaN as one canonical NaN; ints;
// text) give a 64-bit hash; its check is one character of it (6 bits), and the family hash
// chains the operation hashes. A mismatch is located exactly to its block by the chained
// hashes; within it, the first operation whose check differs is reported. Its result
// surely differs; an earlier one of the same block could differ with an equal check (a
// chance of 1 in 64 for each).

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include <tavrel/box.h>
#include <tavrel/interval.h>
#include <tavrel/matrix.h>
#include <tavrel/parameter.h>
#include <tavrel/transform.h>
#include <tavrel/vector.h>

namespace tavrel_determinism {

constexpr int kBlock = 64;

inline std::uint64_t mix(std::uint64_t z)
{
    z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9u;
    z = (z ^ (z >> 27)) * 0x94d049bb133111ebu;
    return z ^ (z >> 31);
}

inline std::uint64_t bits(double x)
{
    if (x != x)
        return 0x7ff8000000000000u;  // every NaN alike: its sign and payload are not fixed
    std::uint64_t u;
    std::memcpy(&u, &x, sizeof u);
    return u;
}

const char kCheckDigits[] = "0123456789abcdefghijklmnopqrstuvwxyzABCDEFGHIJKLMNOPQRSTUVWXYZ+/";

struct FamilyGolden {
    std::string name;
    long operations = 0;
    std::string hash;
    std::vector<std::string> block_hashes;
    std::string checks;
};

std::vector<FamilyGolden> parse_golden(const char* const* lines, std::size_t count);

class Recorder;

// One operation: its inputs (kept for the report) and its results (hashed).
class Operation {
public:
    Operation& in(double x) { return put_in(&x, 1); }
    Operation& in(int i) { return in(static_cast<double>(i)); }
    Operation& in(const MKVector& v) { return put_in(v.get_coords(), 3); }
    Operation& in(const MKPosition& p) { return put_in(p.get_coords(), 3); }
    Operation& in(const MKMatrix& m);
    Operation& in(const MKTransf& t);
    Operation& in(const MKInterval& i);
    Operation& in(const MKBox& b) { return in(b.x_range()).in(b.y_range()).in(b.z_range()); }
    Operation& in(const MKParVector& v) { return put_in2(v.u(), v.v()); }
    Operation& in(const MKParPosition& p) { return put_in2(p.u(), p.v()); }
    Operation& in(const MKParDirection& d) { return put_in2(d.u(), d.v()); }
    Operation& in(const MKParBox& b) { return in(b.u_range()).in(b.v_range()); }
    Operation& in_null() { return put_in(nullptr, 0); }

    Operation& out(double x) { return word(bits(x)); }
    Operation& out(int i)
    {
        return word(static_cast<std::uint64_t>(static_cast<std::int64_t>(i)) ^ 0x1f);
    }
    Operation& out(const MKVector& v) { return out(v.x()).out(v.y()).out(v.z()); }
    Operation& out(const MKPosition& p) { return out(p.x()).out(p.y()).out(p.z()); }
    Operation& out(const MKMatrix& m);
    Operation& out(const MKTransf& t);
    Operation& out(const MKInterval& i)
    {
        return out(i.low()).out(i.high()).out(static_cast<int>(i.type()));
    }
    Operation& out(const MKBox& b) { return out(b.x_range()).out(b.y_range()).out(b.z_range()); }
    Operation& out(const MKParVector& v) { return out(v.u()).out(v.v()); }
    Operation& out(const MKParPosition& p) { return out(p.u()).out(p.v()); }
    Operation& out(const MKParDirection& d) { return out(d.u()).out(d.v()); }
    Operation& out(const MKParBox& b) { return out(b.u_range()).out(b.v_range()); }
    Operation& out(const std::string& text);

private:
    friend class Recorder;
    Operation& put_in(const double* x, int n);
    Operation& put_in2(double a, double b)
    {
        const double uv[2] = {a, b};
        return put_in(uv, 2);
    }
    Operation& word(std::uint64_t w)
    {
        m_hash = mix(m_hash ^ w) + 0x9e3779b97f4a7c15u;
        return *this;
    }

    const char* m_name = "";
    std::vector<double> m_inputs;
    std::vector<int> m_input_sizes;
    std::uint64_t m_hash = 0;
};

class Recorder {
public:
    // Checks against `golden`, or, when it is null, collects a new golden file.
    explicit Recorder(const std::vector<FamilyGolden>* golden) : m_golden(golden) {}

    void begin_family(const char* name);
    // Finishes the previous operation and starts one.
    Operation& op(const char* name);
    void end_family();

    // Summary and mismatch report; 0 when every family matched.
    int finish();
    void write_golden(std::FILE* out) const;
    long total_operations() const { return m_total; }

private:
    void finish_op();
    void finish_block();
    std::string describe_op() const;

    const std::vector<FamilyGolden>* m_golden;
    const FamilyGolden* m_expected = nullptr;
    FamilyGolden m_current;
    std::vector<FamilyGolden> m_written;
    Operation m_op;
    bool m_open = false;
    std::uint64_t m_family_hash = 0;
    long m_index = 0;
    long m_total = 0;
    int m_failures = 0;
    bool m_reported = false;
    std::string m_pending;  // the first operation of the open block whose check differs
};

}  // namespace tavrel_determinism

#endif  // TAVREL_TESTS_DETERMINISM_RECORDER_H
