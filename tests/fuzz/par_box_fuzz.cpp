// MKParBox on arbitrary values: every operation must give, to the bit, what the interval
// operations give on the u and the v range, and the extent along a direction the interval
// sum (U * d.u) + (V * d.v); absent parameter boxes mean the whole plane in every form that
// takes one. On top, the hull contains both operands when no stored value is NaN.

#include <cstddef>
#include <cstdint>

#include <tavrel/box.h>
#include <tavrel/parameter.h>

#include "fuzz/box_laws.h"
#include "fuzz/fuzz_input.h"
#include "fuzz/geometry_input.h"

namespace {

using namespace tavrel_fuzz;

const MKInterval kWholeLine = whole_line();

// Applies f to the two u ranges and then to the two v ranges. The expected box is therefore built
// from interval operations alone, without using the box operator under test.
template <class F>
MKParBox per_axis(const MKParBox& a, const MKParBox& b, F f)
{
    return MKParBox(f(a.u_range(), b.u_range()), f(a.v_range(), b.v_range()));
}

// One empty range is enough to make the box empty, even when the other range is not.
bool empty(const MKParBox& b) { return b.u_range().empty() || b.v_range().empty(); }

// Each step draws an operation and two boxes, then hands them to run_pair_check, which calls back
// into the public check methods. What it declines comes back to step. The boxes check themselves
// against their ranges while they are being drawn, so a constructor fault shows before any
// operation runs.
class Harness {
public:
    // The harness keeps a reference to raw, so raw must outlive it.
    explicit Harness(FuzzInput& raw) : m_raw(raw), m_in(raw) {}

    void run()
    {
        while (!m_raw.done()) step();
    }

private:
    MKParPosition position() { return MKParPosition(m_in.number(), m_in.number()); }
    // A normalised direction, or any two components.
    MKParDirection direction()
    {
        // The two declarators are evaluated in order, so u is read from the input before v.
        const double u = m_in.number(), v = m_in.number();
        if (m_raw.flag())
            return MKParDirection(u, v);
        // Writing through the accessors stores the numbers as drawn, without passing through the
        // two-argument constructor.
        MKParDirection d;
        d.u() = u;
        d.v() = v;
        return d;
    }
    MKParBox box()
    {
        // Values 3, 4 and 5 all reach the default case, so half of the six choices give a box of
        // two ranges.
        switch (m_raw.below(6)) {
        case 0:
            return MKParBox();
        case 1: {
            const MKParPosition p = position();
            const MKParBox b(p);
            begin("point box");
            FUZZ_CHECK(same(b.u_range(), Iv{p.u(), p.u(), MK_INTERVAL_FINITE}));
            FUZZ_CHECK(same(b.v_range(), Iv{p.v(), p.v(), MK_INTERVAL_FINITE}));
            return b;
        }
        case 2: {
            const MKParPosition p = position();
            const MKParPosition q = position();
            const MKParBox b(p, q);
            begin("box of two corners");
            // The corners come in no particular order. With u values 5 and 2, the box must hold
            // exactly what MKInterval(5, 2) gives.
            FUZZ_CHECK(same(b, MKParBox(MKInterval(p.u(), q.u()), MKInterval(p.v(), q.v()))));
            return b;
        }
        default: {
            const MKInterval u = m_in.interval(), v = m_in.interval();
            const MKParBox b(u, v);
            begin("box of two ranges");
            FUZZ_CHECK(same(b.u_range(), u) && same(b.v_range(), v));
            return b;
        }
        }
    }

    void step()
    {
        // Both boxes are drawn whatever the operation, though translation and extent use only a. A
        // byte of 10 gives 10 % 6 = 4, a translation.
        const unsigned op = m_raw.byte();
        const MKParBox a = box();
        const MKParBox b = box();
        if (run_pair_check(*this, op % 6, a, b))
            return;
        switch (op % 6) {
        case 4:
            check_translation(a);
            break;
        default:
            check_extent(a);
            break;
        }
    }

public:
    // Public for run_pair_check.
    void check_access(MKParBox a, const MKParBox& b)
    {
        // The box a is taken by value because the setters below change it.
        begin("corners and ranges");
        FUZZ_CHECK(same(a.low(), MKParPosition(a.u_range().low(), a.v_range().low())));
        FUZZ_CHECK(same(a.high(), MKParPosition(a.u_range().high(), a.v_range().high())));
        FUZZ_CHECK(same(a.mid(), MKParPosition(a.u_range().mid_pt(), a.v_range().mid_pt())));
        // Copied before the setter runs, to show that setting u leaves v alone.
        const MKInterval v = a.v_range();
        a.SetURange(b.u_range());
        FUZZ_CHECK(same(a.u_range(), b.u_range()) && same(a.v_range(), v));
        a.SetVRange(b.v_range());
        FUZZ_CHECK(same(a, b));
    }

    void check_hull(const MKParBox& a, const MKParBox& b)
    {
        begin("hull");
        const MKParBox r = a | b;
        FUZZ_CHECK(same(r, per_axis(a, b, [](const MKInterval& p, const MKInterval& q) {
                            return p | q;
                        })));
        // The last argument tells whether both operands are non-empty.
        check_hull_forms(a, b, r, !empty(a) && !empty(b));
    }

    void check_intersection(const MKParBox& a, const MKParBox& b)
    {
        begin("intersection");
        const MKParBox r = a & b;
        FUZZ_CHECK(same(r, per_axis(a, b, [](const MKInterval& p, const MKInterval& q) {
                            return p & q;
                        })));
        check_intersection_forms(a, b, r, MKParBox(kWholeLine, kWholeLine));
    }

    void check_overlap_and_containment(const MKParBox& a, const MKParBox& b)
    {
        begin("overlap and containment");
        // The boxes overlap only if both axes do: u 0..2 with 1..3 overlaps, but v 0..1 with 5..6
        // does not, so o is 0.
        const int o = (a.u_range() && b.u_range()) && (a.v_range() && b.v_range());
        // The second choice takes a point near the corner of high u and low v, where containment
        // is about to change.
        const MKParPosition p = m_raw.flag() ? position()
                                             : MKParPosition(m_in.near(a.high().u()),
                                                             m_in.near(a.low().v()));
        const int in = (a.u_range() >> p.u()) && (a.v_range() >> p.v());
        const int c = (a.u_range() >> b.u_range()) && (a.v_range() >> b.v_range());
        check_overlap_and_containment_forms(a, b, p, o, in, c);
    }

    void check_translation(const MKParBox& a)
    {
        begin("translation");
        const MKParVector d(m_in.number(), m_in.number());
        const MKParBox plus(a.u_range() + d.u(), a.v_range() + d.v());
        const MKParBox minus(a.u_range() - d.u(), a.v_range() - d.v());
        FUZZ_CHECK(same(a + d, plus) && same(d + a, plus) && same(a - d, minus));
        MKParBox c = a;
        // Comparing addresses shows that the operator returns the object itself and not a copy.
        FUZZ_CHECK(&(c += d) == &c && same(c, plus));
        // c holds the sum by now, so it must start from a again.
        c = a;
        FUZZ_CHECK(&(c -= d) == &c && same(c, minus));
    }

    void check_extent(const MKParBox& a)
    {
        begin("extent along a direction");
        const MKParDirection d = direction();
        // For u 1..2, v 0..1 and direction (3, -1), the terms are 3..6 and -1..0, and the extent
        // is 2..6.
        const MKInterval expected = (a.u_range() * d.u()) + (a.v_range() * d.v());
        FUZZ_CHECK(same(d % a, expected) && same(a % d, expected));
    }

private:
    // Choices are drawn through m_raw and numbers through m_in, so reordering draws changes what a
    // saved input tests.
    FuzzInput& m_raw;
    GeometryInput m_in;
};

}  // namespace

// The replay main also calls this, with null data and size 0 for an empty file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    return tavrel_fuzz::run_harness<Harness>(data, size);
}
