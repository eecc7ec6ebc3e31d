#ifndef TAVREL_BOX_RANGE_STORE_OPS_H
#define TAVREL_BOX_RANGE_STORE_OPS_H

// How results of the interval rules (interval_ops.h) are written into intervals and boxes:
// in one pass over the whole value, in the widths in which the fields are most likely read
// next. The padding after a kind is written as zero bytes, where it is the value's own.
// Private to the library (this header is not installed).

#include <cstddef>
#include <cstring>
#include <type_traits>

#include <tavrel/interval.h>

#include "base/platform.h"
#include "box/interval_ops.h"

namespace tavrel::detail {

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

#endif  // TAVREL_BOX_RANGE_STORE_OPS_H
