#ifndef TAVREL_TESTS_FUZZ_BOX_LAWS_H
#define TAVREL_TESTS_FUZZ_BOX_LAWS_H

// What the box and parameter box harnesses share: bitwise comparison of boxes and points,
// and the checks of the operation forms both box types offer, absent operands included.

#include <tavrel/box.h>
#include <tavrel/interval.h>
#include <tavrel/parameter.h>
#include <tavrel/vector.h>

#include "fuzz/fuzz_input.h"
#include "fuzz/geometry_input.h"

namespace tavrel_fuzz {

inline bool same(const MKBox& a, const MKBox& b)
{
    return same(a.x_range(), b.x_range()) && same(a.y_range(), b.y_range()) &&
           same(a.z_range(), b.z_range());
}
inline bool same(const MKParBox& a, const MKParBox& b)
{
    return same(a.u_range(), b.u_range()) && same(a.v_range(), b.v_range());
}
inline bool same(const MKPosition& p, const MKPosition& q)
{
    return same(p.x(), q.x()) && same(p.y(), q.y()) && same(p.z(), q.z());
}
inline bool same(const MKParPosition& p, const MKParPosition& q)
{
    return same(p.u(), q.u()) && same(p.v(), q.v());
}

inline bool plain(const MKBox& b)
{
    return plain(b.x_range()) && plain(b.y_range()) && plain(b.z_range());
}
inline bool plain(const MKParBox& b) { return plain(b.u_range()) && plain(b.v_range()); }

// The range an absent box answers, and whose product is the whole space or plane.
inline MKInterval whole_line() { return MKInterval(MK_INTERVAL_INFINITE, nullptr, nullptr); }

// The checks on a pair of boxes both box harnesses make, for op 0 to 3: runs the one op names
// and answers true, or answers false for any other op.
template <class Harness, class Box>
bool run_pair_check(Harness& h, unsigned op, const Box& a, const Box& b)
{
    switch (op) {
    case 0:
        h.check_access(a, b);
        return true;
    case 1:
        h.check_hull(a, b);
        return true;
    case 2:
        h.check_intersection(a, b);
        return true;
    case 3:
        h.check_overlap_and_containment(a, b);
        return true;
    default:
        return false;
    }
}

// r is a | b; the assignment form must give it, and when both boxes hold points and no stored
// value is NaN the hull must contain both.
template <class Box>
void check_hull_forms(const Box& a, const Box& b, const Box& r, bool both_hold_points)
{
    Box c = a;
    FUZZ_CHECK(&(c |= b) == &c && same(c, r));
    if (both_hold_points && plain(a) && plain(b))
        FUZZ_CHECK((r >> a) == 1 && (r >> b) == 1);
}

// r is a & b; every other form of the intersection must give it, and an absent operand
// must give a copy of the other (the whole space or plane for two).
template <class Box>
void check_intersection_forms(const Box& a, const Box& b, const Box& r, const Box& whole)
{
    const Box* const absent = nullptr;
    Box c = a;
    FUZZ_CHECK(&(c &= b) == &c && same(c, r));
    c = a;
    FUZZ_CHECK(&(c &= &b) == &c && same(c, r));
    FUZZ_CHECK(&(c &= absent) == &c && same(c, r));
    FUZZ_CHECK(same(a & &b, r) && same(&a & b, r) && same(Box::intersection(&a, &b), r));
    FUZZ_CHECK(same(a & absent, a) && same(absent & b, b));
    FUZZ_CHECK(same(Box::intersection(&a, absent), a) && same(Box::intersection(absent, &b), b));
    FUZZ_CHECK(same(Box::intersection(absent, absent), whole));
}

// o is what a && b must be, in = a >> p and c = a >> b, range by range.
template <class Box, class Point>
void check_overlap_and_containment_forms(const Box& a, const Box& b, const Point& p, int o, int in,
                                         int c)
{
    const Box* const absent = nullptr;
    FUZZ_CHECK((a && b) == o && (a && &b) == o && (&a && b) == o && Box::overlap(&a, &b) == o);
    FUZZ_CHECK((a && absent) == 1 && (absent && b) == 1 && Box::overlap(absent, absent) == 1);
    FUZZ_CHECK((a >> p) == in && (p << a) == in && (&a >> p) == in && (p << &a) == in);
    FUZZ_CHECK((absent >> p) == 1 && (p << absent) == 1);
    FUZZ_CHECK((a >> b) == c && (b << a) == c && (a >> &b) == c && (b << &a) == c &&
               (&a >> b) == c);
    FUZZ_CHECK(Box::contains(&a, &b) == c && (&b << a) == c);
    FUZZ_CHECK((a >> absent) == 0 && (a << absent) == 1 && (absent >> b) == 1 &&
               (absent << b) == 0);
    FUZZ_CHECK(Box::contains(absent, &b) == 1 && Box::contains(&a, absent) == 0 &&
               Box::contains(absent, absent) == 1);
}

}  // namespace tavrel_fuzz

#endif  // TAVREL_TESTS_FUZZ_BOX_LAWS_H
