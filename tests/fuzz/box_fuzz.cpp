// MKBox and the box algorithms on arbitrary values. A box is its three ranges, so every
// operation must give, to the bit, what the interval operations give axis by axis (the
// interval harness holds those to their rules), and the algorithms what their stated
// construction from corners, dot products, projections and interval sums gives. Laws on
// top, under the conditions they need: the hull contains both boxes and a box of points
// contains its points when no stored value is NaN; the farthest corner is at least as far
// as every corner; a projected box is finite on every axis; absent boxes mean the whole
// space in every form that takes one.

#include <cmath>
#include <cstddef>
#include <cstdint>

#include <tavrel/box.h>
#include <tavrel/constants.h>
#include <tavrel/matrix.h>
#include <tavrel/vector.h>

#include "fuzz/box_laws.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/geometry_input.h"

namespace {

using namespace tavrel_fuzz;

// The pointer type is spelled out so that calls such as MKBox::empty(kAbsent) select the overload
// for a box pointer; a bare nullptr carries no box type to choose by.
const MKBox* const kAbsent = nullptr;
// Takes the place of each range of an absent box when an expected value is built, so
// check_farthest and check_projection need no separate path for one.
const MKInterval kWholeLine = whole_line();

// The box whose ranges are f applied to the matching ranges.
template <class F>
MKBox per_axis(const MKBox& a, F f)
{
    // f also gets the axis number, 0 to 2, so that check_moves can pick the matching vector
    // component; scaling ignores it.
    return MKBox(f(a.x_range(), 0), f(a.y_range(), 1), f(a.z_range(), 2));
}
template <class F>
MKBox per_axis(const MKBox& a, const MKBox& b, F f)
{
    return MKBox(f(a.x_range(), b.x_range()), f(a.y_range(), b.y_range()),
                 f(a.z_range(), b.z_range()));
}
// The chain of && yields exactly 0 or 1. The forms in box_laws.h compare against it with ==, so a
// box operator that answers true with another nonzero value fails.
template <class F>
int all_axes(const MKBox& a, const MKBox& b, F f)
{
    return f(a.x_range(), b.x_range()) && f(a.y_range(), b.y_range()) &&
           f(a.z_range(), b.z_range());
}

// An axis other than 0 or 1 reads z; callers pass 0 to 2.
double coordinate(const MKPosition& p, int axis)
{
    return axis == 0 ? p.x() : axis == 1 ? p.y() : p.z();
}
double component(const MKVector& v, int axis)
{
    return axis == 0 ? v.x() : axis == 1 ? v.y() : v.z();
}

// The eight corners in the documented order.
void corners(const MKInterval& x, const MKInterval& y, const MKInterval& z, MKPosition out[8])
{
    // Each corner differs from the one before it in a single coordinate. The order matters beyond
    // documentation: check_farthest resolves ties by the lowest index, so swapping two entries
    // would change which corner it expects.
    const double xl = x.low(), xh = x.high(), yl = y.low(), yh = y.high(), zl = z.low(),
                 zh = z.high();
    out[0] = MKPosition(xl, yl, zl);
    out[1] = MKPosition(xh, yl, zl);
    out[2] = MKPosition(xh, yh, zl);
    out[3] = MKPosition(xl, yh, zl);
    out[4] = MKPosition(xl, yh, zh);
    out[5] = MKPosition(xl, yl, zh);
    out[6] = MKPosition(xh, yl, zh);
    out[7] = MKPosition(xh, yh, zh);
}

// Decodes the input into a sequence of checks. m_raw supplies the choices (operation, flags, small
// counts) and m_in the geometric values, both from the same input. No box survives from one step
// to the next.
class Harness {
public:
    explicit Harness(FuzzInput& raw) : m_raw(raw), m_in(raw) {}

    void run()
    {
        while (!m_raw.done()) step();
    }

private:
    MKPosition position() { return MKPosition(m_in.number(), m_in.number(), m_in.number()); }
    MKVector vector() { return MKVector(m_in.number(), m_in.number(), m_in.number()); }
    // A normalised direction, or any three components.
    MKUnitVector direction()
    {
        // Separate declarators are evaluated left to right, so x, y and z take their numbers from
        // the input in that order.
        const double x = m_in.number(), y = m_in.number(), z = m_in.number();
        if (m_raw.flag())
            return MKUnitVector(x, y, z);
        // Assigning the components one by one avoids the three-argument constructor and its
        // normalisation, so zero vectors and other lengths reach the operations as drawn.
        MKUnitVector u;
        u.x() = x;
        u.y() = y;
        u.z() = z;
        return u;
    }
    MKMatrix matrix()
    {
        MKMatrix m;
        // About a third of the elements are arbitrary and the rest come from the identity. A fully
        // arbitrary matrix would let a few extreme elements swamp the sums in nearly every run.
        for (int i = 0; i < 3; ++i)
            for (int j = 0; j < 3; ++j)
                m.set_element(i, j, m_raw.below(3) == 0 ? m_in.number() : (i == j ? 1.0 : 0.0));
        return m;
    }
    // Five of the eight choices (3 to 7) build from three independent ranges, since only those can
    // mix range kinds between axes at will. The boxes built from arguments are checked here at
    // once, so later checks start from known ranges.
    MKBox box()
    {
        switch (m_raw.below(8)) {
        case 0:
            return MKBox();
        case 1: {
            const MKPosition p = position();
            const MKBox b(p);
            begin("point box");
            for (int k = 0; k < 3; ++k) {
                const double c = coordinate(p, k);
                const MKInterval r = k == 0 ? b.x_range() : k == 1 ? b.y_range() : b.z_range();
                // Holds for a NaN coordinate too: the range is still of the finite kind, with the
                // coordinate at both ends.
                FUZZ_CHECK(same(r, Iv{c, c, MK_INTERVAL_FINITE}));
            }
            return b;
        }
        case 2: {
            const MKPosition p = position();
            const MKPosition q = position();
            const MKBox b(p, q);
            begin("box of two corners");
            // p and q are not sorted first. When p.x() is above q.x(), the box must do whatever
            // the interval constructor does with such a pair.
            FUZZ_CHECK(same(b, MKBox(MKInterval(p.x(), q.x()), MKInterval(p.y(), q.y()),
                                     MKInterval(p.z(), q.z()))));
            return b;
        }
        default: {
            const MKInterval x = m_in.interval(), y = m_in.interval(), z = m_in.interval();
            const MKBox b(x, y, z);
            begin("box of three ranges");
            FUZZ_CHECK(same(b.x_range(), x) && same(b.y_range(), y) && same(b.z_range(), z));
            return b;
        }
        }
    }

    void step()
    {
        // Both boxes are drawn before the dispatch, even for operations that use one or none, so
        // the input is read in the same order whatever the operation. An opcode byte of 25 gives
        // 25 % 12 = 1, the hull.
        const unsigned op = m_raw.byte();
        MKBox a = box();
        const MKBox b = box();
        if (run_pair_check(*this, op % 12, a, b))
            return;
        // Operations 0 to 3 have returned by now, so default stands for 11 alone.
        switch (op % 12) {
        case 4:
            check_equality(a, b);
            break;
        case 5:
            check_moves(a);
            break;
        case 6:
            check_offsets(a);
            break;
        case 7:
            check_matrix(a);
            break;
        case 8:
            check_extent(a);
            break;
        case 9:
            check_points();
            break;
        case 10:
            check_farthest(a);
            break;
        default:
            check_projection(a);
            break;
        }
    }

public:
    // Public for run_pair_check.
    void check_access(MKBox a, const MKBox& b)
    {
        // a is a copy because the setters at the end overwrite it range by range.
        begin("corners, ranges and emptiness");
        FUZZ_CHECK(
            same(a.low(), MKPosition(a.x_range().low(), a.y_range().low(), a.z_range().low())));
        FUZZ_CHECK(
            same(a.high(), MKPosition(a.x_range().high(), a.y_range().high(), a.z_range().high())));
        FUZZ_CHECK(same(a.mid(), MKPosition(a.x_range().mid_pt(), a.y_range().mid_pt(),
                                            a.z_range().mid_pt())));
        const int empty = a.x_range().empty() || a.y_range().empty() || a.z_range().empty();
        // The absent box counts as the whole space, hence 0 for it. The other two answers must
        // equal the 0 or 1 computed from the ranges, not merely be true or false alike.
        FUZZ_CHECK(a.empty() == empty && MKBox::empty(&a) == empty && MKBox::empty(kAbsent) == 0);
        FUZZ_CHECK(same(MKBox::x_range(kAbsent), kWholeLine));
        FUZZ_CHECK(same(MKBox::y_range(kAbsent), kWholeLine));
        FUZZ_CHECK(same(MKBox::z_range(kAbsent), kWholeLine));
        FUZZ_CHECK(same(MKBox::y_range(&a), a.y_range()));
        MKInterval r = b.y_range();
        // The snapshot shows two things after the call: the range arrived unchanged, and the
        // setter left the caller's own interval alone.
        const MKInterval before = r;
        a.y_setrange(r);
        FUZZ_CHECK(same(a.y_range(), before) && same(r, before));
        MKInterval s = b.x_range();
        a.x_setrange(s);
        MKInterval t = b.z_range();
        a.z_setrange(t);
        // y was set first, so this also catches an x or z setter that disturbs another axis.
        FUZZ_CHECK(same(a, b));
    }

    void check_hull(const MKBox& a, const MKBox& b)
    {
        begin("hull");
        const MKBox r = a | b;
        FUZZ_CHECK(same(r, per_axis(a, b, [](const MKInterval& p, const MKInterval& q) {
                            return p | q;
                        })));
        // r has just been proved against the intervals, so the other forms can be compared with
        // it. An empty box holds no points to contain, so the containment law is asked for only
        // when neither is empty.
        check_hull_forms(a, b, r, !a.empty() && !b.empty());
    }

    void check_intersection(const MKBox& a, const MKBox& b)
    {
        begin("intersection");
        const MKBox r = a & b;
        FUZZ_CHECK(same(r, per_axis(a, b, [](const MKInterval& p, const MKInterval& q) {
                            return p & q;
                        })));
        check_intersection_forms(a, b, r, MKBox(kWholeLine, kWholeLine, kWholeLine));
    }

    void check_overlap_and_containment(const MKBox& a, const MKBox& b)
    {
        begin("overlap and containment");
        // The && inside the lambda is the interval overlap operator, while all_axes joins the
        // three answers. Boxes that overlap in x and y but lie apart in z give 0.
        const int o = all_axes(a, b,
                               [](const MKInterval& q, const MKInterval& r) { return q && r; });
        // An arbitrary point seldom lands on a face, so the other choice starts from stored ends
        // of a (high x, low y, high z), where containment is decided by the last few bits.
        const MKPosition p = m_raw.flag()
                                 ? position()
                                 : MKPosition(m_in.near(a.high().x()), m_in.near(a.low().y()),
                                              m_in.near(a.high().z()));
        const int in = (a.x_range() >> p.x()) && (a.y_range() >> p.y()) && (a.z_range() >> p.z());
        const int c = all_axes(a, b,
                               [](const MKInterval& q, const MKInterval& r) { return q >> r; });
        // o, in and c are all int, so exchanging them would still compile: overlap first, then the
        // point, then the box.
        check_overlap_and_containment_forms(a, b, p, o, in, c);
    }

    void check_equality(const MKBox& a, const MKBox& b)
    {
        begin("equality");
        // Box equality is defined through the two corners and the position operator, not through
        // the ranges, so the kind of a range counts only as far as low() and high() show it.
        const bool equal = (a.high() == b.high()) && (a.low() == b.low());
        FUZZ_CHECK((a == b) == (equal ? 1 : 0));
        // Corners MK_RESABS apart, give or take a few units in the last place.
        MKBox moved = a;
        // Only y moves, which leaves the outcome to one coordinate. With MK_RESABS at 0.001, a y
        // range of [0, 1] becomes roughly [0.001, 1.001], right at the edge of the tolerance.
        moved += MKVector(0.0, m_in.near(MK_RESABS), 0.0);
        FUZZ_CHECK((a == moved) ==
                   ((a.high() == moved.high()) && (a.low() == moved.low()) ? 1 : 0));
    }

    void check_moves(const MKBox& a)
    {
        begin("translation and scaling");
        const MKVector v = vector();
        const double s = m_in.number();
        const MKBox plus = per_axis(a, [&](const MKInterval& r, int k) {
            return r + component(v, k);
        });
        const MKBox minus = per_axis(a, [&](const MKInterval& r, int k) {
            return r - component(v, k);
        });
        FUZZ_CHECK(same(a + v, plus) && same(v + a, plus) && same(a - v, minus));
        const MKBox times = per_axis(a, [&](const MKInterval& r, int) { return r * s; });
        // s may be zero or NaN; no case is left out, because the box has to repeat whatever the
        // interval division gives.
        const MKBox divided = per_axis(a, [&](const MKInterval& r, int) { return r / s; });
        FUZZ_CHECK(same(a * s, times) && same(s * a, times) && same(a / s, divided));
        MKBox c = a;
        // The address comparison proves that the operator returns the object itself. It stands
        // left of &&, so c has been changed before its value is compared; c is then restored from
        // a for the next operator.
        FUZZ_CHECK(&(c += v) == &c && same(c, plus));
        c = a;
        FUZZ_CHECK(&(c -= v) == &c && same(c, minus));
        c = a;
        FUZZ_CHECK(&(c *= s) == &c && same(c, times));
        c = a;
        FUZZ_CHECK(&(c /= s) == &c && same(c, divided));
    }

    void check_offsets(const MKBox& a)
    {
        begin("offset and expand");
        const double d = m_in.number();
        // Both ends are computed from r, not w, so nothing set_low does can leak into the new high
        // end. With d = 2, [0, 10] becomes [-2, 12]; a negative d shrinks the range and can carry
        // the low end past the high one.
        const auto widened = [d](const MKInterval& r, int) {
            MKInterval w = r;
            w.set_low(r.low() - d);
            w.set_high(r.high() + d);
            return w;
        };
        const MKBox expected = per_axis(a, widened);
        MKBox c = a;
        c.offset(d);
        FUZZ_CHECK(same(c, expected));
        c = a;
        c.expand(d);
        FUZZ_CHECK(same(c, expected));
        c = a;
        c.offset_along_x(d);
        // Only the named axis may take the widened range; the other two must stay as they were in
        // a.
        FUZZ_CHECK(same(c, MKBox(expected.x_range(), a.y_range(), a.z_range())));
        c = a;
        c.offset_along_y(d);
        FUZZ_CHECK(same(c, MKBox(a.x_range(), expected.y_range(), a.z_range())));
        c = a;
        c.offset_along_z(d);
        FUZZ_CHECK(same(c, MKBox(a.x_range(), a.y_range(), expected.z_range())));
    }

    void check_matrix(const MKBox& a)
    {
        begin("box times matrix");
        const MKMatrix m = matrix();
        // Points are row vectors, so column j of the matrix gives coordinate j of the result. The
        // brackets fix the order of addition, x and y first, because floating-point sums depend on
        // it and the comparison is exact. A point (2, 3, 5) with column (1, -1, 0) gives 2 - 3 + 0
        // = -1.
        const auto column = [&](int j) {
            return ((a.x_range() * m.element(0, j)) + (a.y_range() * m.element(1, j))) +
                   (a.z_range() * m.element(2, j));
        };
        const MKBox expected(column(0), column(1), column(2));
        FUZZ_CHECK(same(a * m, expected) && same(a * &m, expected));
        // A null matrix acts as the identity: the product is a copy of a, and the assignment form
        // leaves its box alone.
        const MKMatrix* const no_matrix = nullptr;
        FUZZ_CHECK(same(a * no_matrix, a));
        MKBox c = a;
        FUZZ_CHECK(&(c *= m) == &c && same(c, expected));
        c = a;
        FUZZ_CHECK(&(c *= no_matrix) == &c && same(c, a));
    }

    void check_extent(const MKBox& a)
    {
        begin("extent along a direction");
        const MKUnitVector u = direction();
        // The dot product with intervals in place of coordinates, added in the same fixed order as
        // in check_matrix. u need not have unit length, and the result is not rescaled for it.
        const MKInterval expected = ((a.x_range() * u.x()) + (a.y_range() * u.y())) +
                                    (a.z_range() * u.z());
        FUZZ_CHECK(same(u % a, expected) && same(a % u, expected));
    }

    void check_points()
    {
        begin("box of points");
        MKPosition points[8];
        // The cast comes before the subtraction so that a draw of 0 gives -1 and cannot wrap
        // around. The largest count, 8, just fills the array.
        const int count = static_cast<int>(m_raw.below(10)) - 1;  // -1 to 8
        for (int k = 0; k < count; ++k) points[k] = position();
        const MKBox b = CreateBoxFromPoints(count > 0 ? points : nullptr, count);
        if (count <= 0) {
            // Without points the answer is the box of the origin alone, not an empty box.
            FUZZ_CHECK(same(b, MKBox(MKPosition(0.0, 0.0, 0.0))));
            return;
        }
        MKInterval ranges[3];
        for (int axis = 0; axis < 3; ++axis) {
            // Every comparison with NaN is false, so its position matters. The values 1, NaN, 2
            // give [1, 2], but NaN, 1, 2 keep NaN at both ends. Strict comparisons also keep
            // whichever of +0 and -0 came first, which the exact comparison below can see.
            double lo = coordinate(points[0], axis), hi = lo;
            for (int k = 0; k < count; ++k) {
                const double c = coordinate(points[k], axis);
                if (lo > c)
                    lo = c;
                if (c > hi)
                    hi = c;
            }
            ranges[axis] = MKInterval(lo, hi);
        }
        FUZZ_CHECK(same(b, MKBox(ranges[0], ranges[1], ranges[2])));
        // A NaN coordinate lies in no range, so containment is required only when there is none.
        bool numbers = true;
        for (int k = 0; k < count; ++k)
            for (int axis = 0; axis < 3; ++axis)
                numbers = numbers && !std::isnan(coordinate(points[k], axis));
        if (numbers)
            for (int k = 0; k < count; ++k) FUZZ_CHECK((b >> points[k]) == 1);
    }

    void check_farthest(const MKBox& a)
    {
        begin("farthest corner");
        const MKUnitVector u = direction();
        const bool absent = m_raw.flag();
        MKPosition c[8];
        corners(absent ? kWholeLine : a.x_range(), absent ? kWholeLine : a.y_range(),
                absent ? kWholeLine : a.z_range(), c);
        // The strict comparison keeps the first of equal corners. For a finite box with zl < zh
        // and u = (0, 0, 1), corners 4 to 7 all give zh, and 4 is chosen. A NaN product at corner
        // 0 is never replaced, and one at a later corner is never chosen.
        int best = 0;
        double best_d = c[0] % u;
        for (int k = 1; k < 8; ++k) {
            const double d = c[k] % u;
            if (d > best_d) {
                best = k;
                best_d = d;
            }
        }
        const MKPosition got = absent ? GetFarthestPointOnBoxAlongDirection(kAbsent, u)
                                      : GetFarthestPointOnBoxAlongDirection(a, u);
        FUZZ_CHECK(same(got, c[best]));
        if (!absent)
            FUZZ_CHECK(same(GetFarthestPointOnBoxAlongDirection(&a, u), c[best]));
        // With a NaN product >= would fail for reasons unrelated to the choice, so the law needs
        // all eight to be numbers. As the library's point already matched c[best], the law holds
        // for it as well.
        bool numbers = !std::isnan(best_d);
        for (int k = 0; k < 8; ++k) numbers = numbers && !std::isnan(c[k] % u);
        if (numbers)
            for (int k = 0; k < 8; ++k) FUZZ_CHECK(best_d >= c[k] % u);
    }

    void check_projection(const MKBox& a)
    {
        begin("projected box");
        const MKPosition p = position();
        const MKUnitVector n = direction();
        const bool absent = m_raw.flag();
        MKPosition c[8];
        corners(absent ? kWholeLine : a.x_range(), absent ? kWholeLine : a.y_range(),
                absent ? kWholeLine : a.z_range(), c);
        // Overwrites the corners in place, keeping their order. CreateBoxFromPoints treats NaN
        // according to position, so projecting in another order could change the expected box.
        for (MKPosition& q : c) q = q.project_on_plane(p, n);
        const MKBox expected = CreateBoxFromPoints(c, 8);
        const MKBox got = absent ? GetProjectedBox(kAbsent, p, n) : GetProjectedBox(a, p, n);
        FUZZ_CHECK(same(got, expected));
        if (!absent)
            FUZZ_CHECK(same(GetProjectedBox(&a, p, n), expected));
        // Asked of absent and unbounded boxes too: the result is rebuilt from eight points, so no
        // unbounded range may carry over from the source.
        FUZZ_CHECK(got.x_range().finite() && got.y_range().finite() && got.z_range().finite());
    }

private:
    // Refers to the caller's reader, which has to outlive the harness.
    FuzzInput& m_raw;
    GeometryInput m_in;
};

}  // namespace

// C linkage keeps the name unmangled, which is how libFuzzer finds its entry point.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tavrel_fuzz::run_harness<Harness>(data, size);
}
