#ifndef TAVREL_BOX_INTERVAL_OPS_H
#define TAVREL_BOX_INTERVAL_OPS_H

// The interval rules as inline functions on stored values, private to the library (this
// header is not installed). The exported interval operations and every box and parameter
// box operation are built from these, so that a box operation runs in one function body:
// no call per axis, the ranges in registers, and one copy of each rule.
//
// A rule reads its operands as `range` values (the three stored fields) and returns the
// stored fields of its result, which are then written in one pass over the whole value,
// in the widths in which they are most likely read next (see "Writing results" below). The
// padding after a kind is written as zero bytes, where it is the value's own.
//
// Every rule performs exactly the IEEE operations and comparisons of the interval rules,
// in their order; the `fast_` forms are the same rules for operands known to be finite and
// non-empty (kind MK_INTERVAL_FINITE and not low > high), where the kind tests fall away.

#include <cstring>
#include <type_traits>

#include <tavrel/interval.h>

#include "base/platform.h"

// The rules are small and run in loops over many boxes: each is inlined into its caller
// whatever the compiler's size heuristics say, so that no range goes through memory.

namespace tavrel::detail {

// The stored fields of an interval, in the order and with the meaning of MKInterval's.
struct range {
    double low;
    double high;
    eMKIntervalType kind;
};

TAVREL_ALWAYS_INLINE range load(const MKInterval& a) { return {a.low(), a.high(), a.type()}; }

TAVREL_ALWAYS_INLINE bool has_low(eMKIntervalType kind)
{
    return kind == MK_INTERVAL_FINITE || kind == MK_INTERVAL_FINITE_BELOW;
}

TAVREL_ALWAYS_INLINE bool has_high(eMKIntervalType kind)
{
    return kind == MK_INTERVAL_FINITE || kind == MK_INTERVAL_FINITE_ABOVE;
}

TAVREL_ALWAYS_INLINE bool is_empty(const range& a)
{
    return a.kind == MK_INTERVAL_FINITE && a.low > a.high;
}

// Finite and non-empty: the operands of the fast forms.
TAVREL_ALWAYS_INLINE bool is_finite_nonempty(const range& a)
{
    return a.kind == MK_INTERVAL_FINITE && !(a.low > a.high);
}

// The kind from the two facts every combining rule decides first.
TAVREL_ALWAYS_INLINE eMKIntervalType compose_kind(bool bounded_below, bool bounded_above)
{
    if (bounded_below)
        return bounded_above ? MK_INTERVAL_FINITE : MK_INTERVAL_FINITE_BELOW;
    return bounded_above ? MK_INTERVAL_FINITE_ABOVE : MK_INTERVAL_INFINITE;
}

// The kind of the mirrored interval: the one-sided kinds exchange, the others stay.
TAVREL_ALWAYS_INLINE eMKIntervalType mirrored_kind(eMKIntervalType kind)
{
    if (kind == MK_INTERVAL_FINITE_BELOW)
        return MK_INTERVAL_FINITE_ABOVE;
    if (kind == MK_INTERVAL_FINITE_ABOVE)
        return MK_INTERVAL_FINITE_BELOW;
    return kind;
}

inline constexpr range canonical_empty = {1.0, 0.0, MK_INTERVAL_FINITE};

// MKInterval(a, b): [a, b] when b >= a, otherwise [b, a].
TAVREL_ALWAYS_INLINE range ordered(double a, double b)
{
    const bool in_order = b >= a;
    return {in_order ? a : b, in_order ? b : a, MK_INTERVAL_FINITE};
}

TAVREL_ALWAYS_INLINE double mid_pt(const range& a) { return (a.high + a.low) * 0.5; }

TAVREL_ALWAYS_INLINE range shifted_up(const range& a, double d)
{
    return {a.low + d, a.high + d, a.kind};
}
TAVREL_ALWAYS_INLINE range shifted_down(const range& a, double d)
{
    return {a.low - d, a.high - d, a.kind};
}

// [low - d, high + d] of the stored values (a box's offset), kind kept.
TAVREL_ALWAYS_INLINE range widened(const range& a, double d)
{
    return {a.low - d, a.high + d, a.kind};
}

TAVREL_ALWAYS_INLINE range negated(const range& a)
{
    if (is_empty(a))
        return a;
    return {-a.high, -a.low, mirrored_kind(a.kind)};
}

// d - a.
TAVREL_ALWAYS_INLINE range subtracted_from(double d, const range& a)
{
    return {d - a.high, d - a.low, mirrored_kind(a.kind)};
}

TAVREL_ALWAYS_INLINE range scaled(const range& a, double s)
{
    if (is_empty(a))
        return a;
    if (s >= 0.0)
        return {a.low * s, a.high * s, a.kind};
    return {a.high * s, a.low * s, mirrored_kind(a.kind)};  // negative or NaN
}

TAVREL_ALWAYS_INLINE range divided(const range& a, double s)
{
    if (is_empty(a))
        return a;
    if (s == 0.0)
        return {a.low, a.high, MK_INTERVAL_INFINITE};
    if (s > 0.0)
        return {a.low / s, a.high / s, a.kind};
    return {a.high / s, a.low / s, mirrored_kind(a.kind)};  // negative or NaN
}

TAVREL_ALWAYS_INLINE range sum(const range& a, const range& b)
{
    if (is_empty(a))
        return a;
    if (is_empty(b))
        return b;
    return {a.low + b.low, a.high + b.high,
            compose_kind(has_low(a.kind) && has_low(b.kind), has_high(a.kind) && has_high(b.kind))};
}

TAVREL_ALWAYS_INLINE range difference(const range& a, const range& b)
{
    if (is_empty(a))
        return a;
    if (is_empty(b))
        return b;
    return {a.low - b.high, a.high - b.low,
            compose_kind(has_low(a.kind) && has_high(b.kind), has_high(a.kind) && has_low(b.kind))};
}

TAVREL_ALWAYS_INLINE range fast_hull(const range& a, const range& b)
{
    return {a.low > b.low ? b.low : a.low, b.high > a.high ? b.high : a.high, MK_INTERVAL_FINITE};
}

TAVREL_ALWAYS_INLINE range hull(const range& a, const range& b)
{
    if (is_empty(a))
        return b;
    if (is_empty(b))
        return a;
    return {a.low > b.low ? b.low : a.low, b.high > a.high ? b.high : a.high,
            compose_kind(has_low(a.kind) && has_low(b.kind), has_high(a.kind) && has_high(b.kind))};
}

// The crossing rule of an intersection whose kind is finite.
TAVREL_ALWAYS_INLINE range crossed(double low, double high)
{
    if (low > high) {
        // Bounds that cross by no more than the tolerance meet at their midpoint.
        if (low - high <= MK_INTERVAL_TOLERANCE)
            low = high = (high + low) * 0.5;
        else
            return canonical_empty;
    }
    return {low, high, MK_INTERVAL_FINITE};
}

TAVREL_ALWAYS_INLINE range fast_intersection(const range& a, const range& b)
{
    return crossed(b.low > a.low ? b.low : a.low, a.high > b.high ? b.high : a.high);
}

TAVREL_ALWAYS_INLINE range intersection(const range& a, const range& b)
{
    if (is_empty(a))
        return a;
    if (is_empty(b))
        return b;
    double low = a.low;
    double high = a.high;
    if (has_low(b.kind) && (!has_low(a.kind) || b.low > a.low))
        low = b.low;
    if (has_high(b.kind) && (!has_high(a.kind) || a.high > b.high))
        high = b.high;
    const eMKIntervalType kind = compose_kind(has_low(a.kind) || has_low(b.kind),
                                              has_high(a.kind) || has_high(b.kind));
    if (kind == MK_INTERVAL_FINITE)
        return crossed(low, high);
    return {low, high, kind};
}

TAVREL_ALWAYS_INLINE bool fast_overlap(const range& a, const range& b)
{
    // The operand that starts lower ends less than the tolerance before the other starts.
    const bool a_first = b.low > a.low;
    const range& first = a_first ? a : b;
    const range& second = a_first ? b : a;
    return first.high + MK_INTERVAL_TOLERANCE > second.low;
}

TAVREL_ALWAYS_INLINE bool overlap(const range& a, const range& b)
{
    if (is_empty(a) || is_empty(b))
        return false;
    if (!has_low(a.kind) && !has_low(b.kind))
        return true;
    // `first` starts lower: an unbounded-below operand, else the lower low (b on a tie).
    const bool a_first = !has_low(a.kind) || (has_low(b.kind) && b.low > a.low);
    const range& first = a_first ? a : b;
    const range& second = a_first ? b : a;
    if (!has_high(first.kind))
        return true;
    return first.high + MK_INTERVAL_TOLERANCE > second.low;
}

TAVREL_ALWAYS_INLINE bool fast_contains(const range& a, const range& b)
{
    return b.low >= a.low - MK_INTERVAL_TOLERANCE && a.high + MK_INTERVAL_TOLERANCE >= b.high;
}

// a >> b. Written as conditions that must hold, so that a NaN bound fails them.
TAVREL_ALWAYS_INLINE bool contains(const range& a, const range& b)
{
    if (is_empty(b))
        return true;
    if (is_empty(a))
        return false;
    if (has_low(a.kind) && !(has_low(b.kind) && b.low >= a.low - MK_INTERVAL_TOLERANCE))
        return false;
    if (has_high(a.kind) && !(has_high(b.kind) && a.high + MK_INTERVAL_TOLERANCE >= b.high))
        return false;
    return true;
}

// a >> x.
TAVREL_ALWAYS_INLINE bool contains(const range& a, double x)
{
    if (is_empty(a))
        return false;
    if (a.kind == MK_INTERVAL_INFINITE)
        return true;
    if (has_low(a.kind) && !(x >= a.low - MK_INTERVAL_TOLERANCE))
        return false;
    if (has_high(a.kind))
        return a.high + MK_INTERVAL_TOLERANCE >= x;
    return true;
}

// Writing results. The layout is MKInterval's: low at byte 0, high at 8, the 32-bit kind at
// 16 and 4 bytes of padding, 24 bytes in all; a box is its intervals end to end. A run of
// ranges is thus a run of 8-byte words: low, high, kind with zero padding, low, ...
//
// Two ways of writing them, each for the reads that most likely follow. A load is served
// quickly from a pending store that covers it alone, fastest when both have the same
// address and a width of at most 8 bytes; a load that spans two or more stores waits
// longer (measured with bench/box_bench.cpp on x86-64):
// - write_value, for a result returned by value (`a | b`): two words per 16-byte store from
//   the start, and a last odd word by itself. The caller copies the returned temporary
//   with 16-byte loads, each served by one store.
// - write_back, for a box that a compound operation changes in place (`acc |= b`): one
//   8-byte store per word. The next operation on it reads its fields, each served by a
//   store of its own address and width; a 16-byte copy of it reads two whole stores.
//   An interval changed in place is written by store(), below.
static_assert(std::is_standard_layout<MKInterval>::value && sizeof(MKInterval) == 24 &&
                  sizeof(eMKIntervalType) == 4,
              "MKInterval is low, high and a 32-bit kind, 24 bytes");

#ifdef TAVREL_HAVE_SSE2

using word = __m128i;  // the low 8 bytes hold the word

TAVREL_ALWAYS_INLINE word low_word(const range& r) { return _mm_castpd_si128(_mm_set_sd(r.low)); }
TAVREL_ALWAYS_INLINE word high_word(const range& r) { return _mm_castpd_si128(_mm_set_sd(r.high)); }
TAVREL_ALWAYS_INLINE word kind_word(const range& r)
{
    return _mm_cvtsi32_si128(static_cast<int>(r.kind));
}

TAVREL_ALWAYS_INLINE void store_two_words(unsigned char* at, word first, word second)
{
    _mm_storeu_si128(reinterpret_cast<__m128i*>(at), _mm_unpacklo_epi64(first, second));
}

// An 8-byte vector store: the compiler does not merge two of these into one wider store,
// as it may do with two adjacent stores of doubles.
TAVREL_ALWAYS_INLINE void store_word(unsigned char* at, word w)
{
    _mm_storel_epi64(reinterpret_cast<__m128i*>(at), w);
}

#else

struct word {
    unsigned char bytes[8];
};

TAVREL_ALWAYS_INLINE word low_word(const range& r)
{
    word w;
    std::memcpy(w.bytes, &r.low, 8);
    return w;
}

TAVREL_ALWAYS_INLINE word high_word(const range& r)
{
    word w;
    std::memcpy(w.bytes, &r.high, 8);
    return w;
}

TAVREL_ALWAYS_INLINE word kind_word(const range& r)
{
    word w = {};
    std::memcpy(w.bytes, &r.kind, sizeof r.kind);
    return w;
}

TAVREL_ALWAYS_INLINE void store_two_words(unsigned char* at, word first, word second)
{
    std::memcpy(at, first.bytes, 8);
    std::memcpy(at + 8, second.bytes, 8);
}

TAVREL_ALWAYS_INLINE void store_word(unsigned char* at, word w) { std::memcpy(at, w.bytes, 8); }

#endif

// Word k of a run of ranges: field k % 3 of range k / 3.
template <std::size_t K, std::size_t N>
TAVREL_ALWAYS_INLINE word word_at(const range (&r)[N])
{
    if constexpr (K % 3 == 0)
        return low_word(r[K / 3]);
    else if constexpr (K % 3 == 1)
        return high_word(r[K / 3]);
    else
        return kind_word(r[K / 3]);
}

// Words K, K + 1, ... of the run, two per store (unrolled at compile time).
template <std::size_t K, std::size_t N>
TAVREL_ALWAYS_INLINE void store_pairs_from(unsigned char* at, const range (&r)[N])
{
    if constexpr (K + 1 < 3 * N) {
        store_two_words(at + 8 * K, word_at<K>(r), word_at<K + 1>(r));
        store_pairs_from<K + 2>(at, r);
    } else if constexpr (K < 3 * N) {
        store_word(at + 8 * K, word_at<K>(r));
    }
}

// Words K, K + 1, ... of the run, one per store.
template <std::size_t K, std::size_t N>
TAVREL_ALWAYS_INLINE void store_words_from(unsigned char* at, const range (&r)[N])
{
    if constexpr (K < 3 * N) {
        store_word(at + 8 * K, word_at<K>(r));
        store_words_from<K + 1>(at, r);
    }
}

// Writes n ranges over the n intervals that start at `to` (an MKInterval or a box).
template <std::size_t N>
TAVREL_ALWAYS_INLINE void write_value(void* to, const range (&r)[N])
{
    store_pairs_from<0>(static_cast<unsigned char*>(to), r);
}

template <std::size_t N>
TAVREL_ALWAYS_INLINE void write_back(void* to, const range (&r)[N])
{
    store_words_from<0>(static_cast<unsigned char*>(to), r);
}

// The interval `to` becomes r, in place, low and high as by write_back but the kind in its
// own 4 bytes: an interval may be a base class or a [[no_unique_address]] member, whose tail
// padding the compiler may give to the next member, so that padding is not the interval's
// to write. (A box's padding is its own: its last range is a whole member.)
TAVREL_ALWAYS_INLINE void store(MKInterval& to, const range& r)
{
    unsigned char* at = reinterpret_cast<unsigned char*>(&to);
    store_word(at, low_word(r));
    store_word(at + 8, high_word(r));
    std::memcpy(at + 16, &r.kind, sizeof r.kind);
}

// A new interval holding r, to be returned by value.
TAVREL_ALWAYS_INLINE MKInterval make_interval(const range& r)
{
    MKInterval a;
    const range one[1] = {r};
    write_value(&a, one);
    return a;
}

}  // namespace tavrel::detail

#endif  // TAVREL_BOX_INTERVAL_OPS_H
