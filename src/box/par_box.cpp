// Parameter boxes: the interval rules applied to the u and v ranges independently, by the
// same box rules (box_ops.h) that spatial boxes use on three axes.

#include <tavrel/box.h>

#include "box/box_ops.h"

namespace rules = tavrel::detail;

using rules::load;
using rules::make_box;
using rules::store;

MKParBox::MKParBox(const MKInterval& u, const MKInterval& v) : m_u(u), m_v(v) {}

MKParBox::MKParBox(const MKParPosition& p) : m_u(p.u()), m_v(p.v()) {}

// The two points may be any opposite corners, since each range orders its own pair: (4, 1) and (2,
// 3) give u from 2 to 4 and v from 1 to 3.
MKParBox::MKParBox(const MKParPosition& a, const MKParPosition& b)
    : m_u(a.u(), b.u()), m_v(a.v(), b.v())
{}

// The corners are the stored values, whatever the kinds, so for an open range the coordinate on
// its missing side is not a bound.
MKParPosition MKParBox::low() const { return MKParPosition(m_u.low(), m_v.low()); }
MKParPosition MKParBox::high() const { return MKParPosition(m_u.high(), m_v.high()); }

// As with the corners, no kind is checked; the point is meaningful only when both ranges are
// finite and non-empty.
MKParPosition MKParBox::mid() const
{
    return MKParPosition(rules::mid_pt(load(m_u)), rules::mid_pt(load(m_v)));
}

void MKParBox::SetURange(MKInterval r) { m_u = r; }
void MKParBox::SetVRange(MKInterval r) { m_v = r; }

// The result is computed from loaded copies and then written in place, so b may be this same box.
MKParBox& MKParBox::operator|=(const MKParBox& b)
{
    store(*this, rules::hull(load(*this), load(b)));
    return *this;
}

// Counts other than 1, zero included, go to the array form.
MKParBox& MKParBox::hull_with(const MKParBox* boxes, int count)
{
    // One box: the body of |= (the box is then read field by field, as |= wrote it), with
    // no set-up of the array form.
    if (count != 1)
        return rules::hull_with_array(*this, boxes, count);
    // boxes[0] is read without a null test, so a count of 1 needs a valid pointer.
    store(*this, rules::hull(load(*this), load(boxes[0])));
    return *this;
}

MKParBox& MKParBox::operator&=(const MKParBox& b)
{
    store(*this, rules::intersection(load(*this), load(b)));
    return *this;
}

// A null box sets no limit, so intersecting with it leaves this one unchanged.
MKParBox& MKParBox::operator&=(const MKParBox* b) { return b ? *this &= *b : *this; }

// The containment operators share helpers that take the container first and by address, which lets
// the pointer overloads hand over their argument without dereferencing it. The << forms therefore
// only exchange the two arguments.
int MKParBox::operator>>(const MKParPosition& p) const { return rules::contains_point(this, p); }
int MKParBox::operator>>(const MKParBox& b) const { return rules::contains_of(this, &b); }
int MKParBox::operator>>(const MKParBox* b) const { return rules::contains_of(this, b); }
int MKParBox::operator<<(const MKParBox& b) const { return rules::contains_of(&b, this); }
int MKParBox::operator<<(const MKParBox* b) const { return rules::contains_of(b, this); }

MKParBox& MKParBox::operator+=(const MKParVector& d)
{
    store(*this, rules::translated(load(*this), rules::coordinates(d)));
    return *this;
}

MKParBox& MKParBox::operator-=(const MKParVector& d)
{
    store(*this, rules::translated_back(load(*this), rules::coordinates(d)));
    return *this;
}

// Two pointers cannot use an overloaded operator, as C++ requires an operand of class type, so
// these static functions are the way to combine two boxes that are both held by pointer.
MKParBox MKParBox::intersection(const MKParBox* a, const MKParBox* b)
{
    return rules::intersection_of(a, b);
}

int MKParBox::overlap(const MKParBox* a, const MKParBox* b) { return rules::overlap_of(a, b); }
int MKParBox::contains(const MKParBox* a, const MKParBox* b) { return rules::contains_of(a, b); }

MKParBox operator|(const MKParBox& a, const MKParBox& b)
{
    return make_box<MKParBox>(rules::hull(load(a), load(b)));
}

// The accumulation starts from a default-constructed box, so the result is the hull of the array
// alone only as long as that box adds nothing to a hull.
MKParBox GetHullOfParBoxes(const MKParBox* boxes, int count)
{
    return make_box<MKParBox>(rules::hull_with(load(MKParBox()), boxes, count));
}

// The mixed overloads pass addresses to one helper, so a reference and a pointer to the same box
// give the same result.
MKParBox operator&(const MKParBox& a, const MKParBox& b) { return rules::intersection_of(a, b); }
MKParBox operator&(const MKParBox& a, const MKParBox* b) { return rules::intersection_of(&a, b); }
MKParBox operator&(const MKParBox* a, const MKParBox& b) { return rules::intersection_of(a, &b); }

// With a box on either side, && is an overlap test and evaluates both operands. A pointer on the
// left is therefore not a null guard for the expression on the right.
int operator&&(const MKParBox& a, const MKParBox& b) { return rules::overlap_of(&a, &b); }
int operator&&(const MKParBox& a, const MKParBox* b) { return rules::overlap_of(&a, b); }
int operator&&(const MKParBox* a, const MKParBox& b) { return rules::overlap_of(a, &b); }

int operator>>(const MKParBox* a, const MKParPosition& p) { return rules::contains_point(a, p); }
int operator>>(const MKParBox* a, const MKParBox& b) { return rules::contains_of(a, &b); }
int operator<<(const MKParBox* a, const MKParBox& b) { return rules::contains_of(&b, a); }
int operator<<(const MKParPosition& p, const MKParBox& b) { return rules::contains_point(&b, p); }
int operator<<(const MKParPosition& p, const MKParBox* b) { return rules::contains_point(b, p); }

// Addition is offered in both operand orders with the same result; subtraction exists only as box
// minus vector.
MKParBox operator+(const MKParBox& b, const MKParVector& d)
{
    return make_box<MKParBox>(rules::translated(load(b), rules::coordinates(d)));
}

MKParBox operator+(const MKParVector& d, const MKParBox& b)
{
    return make_box<MKParBox>(rules::translated(load(b), rules::coordinates(d)));
}

MKParBox operator-(const MKParBox& b, const MKParVector& d)
{
    return make_box<MKParBox>(rules::translated_back(load(b), rules::coordinates(d)));
}

// Both operand orders make the same call, so d % b and b % d give the same interval.
MKInterval operator%(const MKParDirection& d, const MKParBox& b)
{
    return rules::make_interval(rules::extent(load(b), rules::coordinates(d)));
}

MKInterval operator%(const MKParBox& b, const MKParDirection& d)
{
    return rules::make_interval(rules::extent(load(b), rules::coordinates(d)));
}
