// Spatial boxes: every operation applies the interval rule to the x, y and z ranges
// independently (box_ops.h, shared with the parameter boxes); only equality reads
// MK_RESABS, through point equality of the corners.

#include <tavrel/box.h>

#include "box/box_ops.h"

namespace rules = tavrel::detail;

using rules::load;
using rules::make_box;
using rules::store;

// Operators and set functions on boxes, nearly all built the same way: load copies the operands
// into plain ranges, a rule computes new ranges, and the result goes back into the same box
// through store or into a new one through make_box. Compound forms change the box and return it,
// while binary forms leave their operands alone. Where a box is passed by pointer to a query or an
// intersection, null stands for the whole space, so such calls need no check beforehand.
MKBox::MKBox(const MKInterval& x, const MKInterval& y, const MKInterval& z) : m_x(x), m_y(y), m_z(z)
{}

MKBox::MKBox(const MKPosition& p) : m_x(p.x()), m_y(p.y()), m_z(p.z()) {}

// The corners are not sorted here: each axis hands a's coordinate, then b's, to the two-value
// constructor of MKInterval, which decides what a.x() > b.x() means.
MKBox::MKBox(const MKPosition& a, const MKPosition& b)
    : m_x(a.x(), b.x()), m_y(a.y(), b.y()), m_z(a.z(), b.z())
{}

MKPosition MKBox::low() const { return MKPosition(m_x.low(), m_y.low(), m_z.low()); }
MKPosition MKBox::high() const { return MKPosition(m_x.high(), m_y.high(), m_z.high()); }

MKPosition MKBox::mid() const
{
    return MKPosition(rules::mid_pt(load(m_x)), rules::mid_pt(load(m_y)), rules::mid_pt(load(m_z)));
}

MKInterval MKBox::x_range(const MKBox* b) { return b ? b->m_x : rules::whole_line_interval(); }
MKInterval MKBox::y_range(const MKBox* b) { return b ? b->m_y : rules::whole_line_interval(); }
MKInterval MKBox::z_range(const MKBox* b) { return b ? b->m_z : rules::whole_line_interval(); }

void MKBox::x_setrange(MKInterval& r) { m_x = r; }
void MKBox::y_setrange(MKInterval& r) { m_y = r; }
void MKBox::z_setrange(MKInterval& r) { m_z = r; }
void MKBox::x_setrange(const MKInterval& r) { m_x = r; }
void MKBox::y_setrange(const MKInterval& r) { m_y = r; }
void MKBox::z_setrange(const MKInterval& r) { m_z = r; }

int MKBox::empty() const
{
    // One empty axis is enough to make the box empty, however large the other two are.
    return rules::is_empty(load(m_x)) || rules::is_empty(load(m_y)) || rules::is_empty(load(m_z));
}

// Null is the whole space, hence not empty.
int MKBox::empty(const MKBox* b) { return b ? b->empty() : 0; }

MKBox& MKBox::operator|=(const MKBox& b)
{
    // Both operands are copied before the store, so b may be this box. The hull also covers any
    // gap: x ranges 0..2 and 5..6 give 0..6.
    store(*this, rules::hull(load(*this), load(b)));
    return *this;
}

// For a count of 0 or less the box stays as it is and boxes is not read. Two or three boxes go
// through |= one at a time; from four on, hull_with_runs works on a copy that is stored once at
// the end.
MKBox& MKBox::hull_with(const MKBox* boxes, int count)
{
    // One box: the body of |= (the box is then read field by field, as |= wrote it), with
    // no set-up of the array form.
    if (count != 1)
        return rules::hull_with_array(*this, boxes, count);
    store(*this, rules::hull(load(*this), load(boxes[0])));
    return *this;
}

MKBox& MKBox::operator&=(const MKBox& b)
{
    store(*this, rules::intersection(load(*this), load(b)));
    return *this;
}

MKBox& MKBox::operator&=(const MKBox* b) { return b ? *this &= *b : *this; }

int MKBox::operator>>(const MKPosition& p) const { return rules::contains_point(this, p); }
int MKBox::operator>>(const MKBox& b) const { return rules::contains_of(this, &b); }
// A null b gives 0 even if this box is itself unbounded on every axis, because contains_of answers
// before looking at the ranges.
int MKBox::operator>>(const MKBox* b) const { return rules::contains_of(this, b); }
// Containment with the operands swapped: this box lies in b.
int MKBox::operator<<(const MKBox& b) const { return rules::contains_of(&b, this); }
int MKBox::operator<<(const MKBox* b) const { return rules::contains_of(b, this); }

int MKBox::operator==(const MKBox& b) const { return high() == b.high() && low() == b.low(); }

MKBox& MKBox::operator+=(const MKVector& v)
{
    store(*this, rules::translated(load(*this), rules::coordinates(v)));
    return *this;
}

MKBox& MKBox::operator-=(const MKVector& v)
{
    store(*this, rules::translated_back(load(*this), rules::coordinates(v)));
    return *this;
}

MKBox& MKBox::operator*=(double s)
{
    // Scaling is about the origin, so it moves the box as well as resizing it: 2..3 times 2
    // becomes 4..6.
    store(*this, rules::scaled(load(*this), s));
    return *this;
}

MKBox& MKBox::operator/=(double s)
{
    store(*this, rules::divided(load(*this), s));
    return *this;
}

// Both ends move by d, so a finite range grows by 2d: 0..10 with d = 1 becomes -1..11.
void MKBox::offset(double d) { store(*this, rules::widened(load(*this), d)); }
void MKBox::expand(double d) { store(*this, rules::widened(load(*this), d)); }
// The index picks the axis to widen (0 is x); the other two ranges pass through unchanged.
void MKBox::offset_along_x(double d) { store(*this, rules::widened(load(*this), 0, d)); }
void MKBox::offset_along_y(double d) { store(*this, rules::widened(load(*this), 1, d)); }
void MKBox::offset_along_z(double d) { store(*this, rules::widened(load(*this), 2, d)); }

MKBox MKBox::intersection(const MKBox* a, const MKBox* b) { return rules::intersection_of(a, b); }
int MKBox::overlap(const MKBox* a, const MKBox* b) { return rules::overlap_of(a, b); }
int MKBox::contains(const MKBox* a, const MKBox* b) { return rules::contains_of(a, b); }

MKBox operator|(const MKBox& a, const MKBox& b)
{
    return make_box<MKBox>(rules::hull(load(a), load(b)));
}

MKBox GetHullOfBoxes(const MKBox* boxes, int count)
{
    // The default box is the starting value, and is the result when count is 0 or less. Its ranges
    // take part in the hull, so they must add nothing to it.
    return make_box<MKBox>(rules::hull_with(load(MKBox()), boxes, count));
}

MKBox operator&(const MKBox& a, const MKBox& b) { return rules::intersection_of(a, b); }
MKBox operator&(const MKBox& a, const MKBox* b) { return rules::intersection_of(&a, b); }
MKBox operator&(const MKBox* a, const MKBox& b) { return rules::intersection_of(a, &b); }

// An overlap test, not a logical and: being overloaded, it evaluates both operands, with no short
// circuit.
int operator&&(const MKBox& a, const MKBox& b) { return rules::overlap_of(&a, &b); }
int operator&&(const MKBox& a, const MKBox* b) { return rules::overlap_of(&a, b); }
int operator&&(const MKBox* a, const MKBox& b) { return rules::overlap_of(a, &b); }

int operator>>(const MKBox* a, const MKPosition& p) { return rules::contains_point(a, p); }
int operator>>(const MKBox* a, const MKBox& b) { return rules::contains_of(a, &b); }
// A null a is the whole space, which no present box is taken to contain, so the answer is 0.
int operator<<(const MKBox* a, const MKBox& b) { return rules::contains_of(&b, a); }
int operator<<(const MKPosition& p, const MKBox& b) { return rules::contains_point(&b, p); }
// Every point lies in a null box, so the answer is then 1.
int operator<<(const MKPosition& p, const MKBox* b) { return rules::contains_point(b, p); }

MKBox operator+(const MKBox& b, const MKVector& v)
{
    return make_box<MKBox>(rules::translated(load(b), rules::coordinates(v)));
}

MKBox operator+(const MKVector& v, const MKBox& b)
{
    return make_box<MKBox>(rules::translated(load(b), rules::coordinates(v)));
}

MKBox operator-(const MKBox& b, const MKVector& v)
{
    return make_box<MKBox>(rules::translated_back(load(b), rules::coordinates(v)));
}

MKBox operator*(const MKBox& b, double s) { return make_box<MKBox>(rules::scaled(load(b), s)); }
MKBox operator*(double s, const MKBox& b) { return make_box<MKBox>(rules::scaled(load(b), s)); }
MKBox operator/(const MKBox& b, double s) { return make_box<MKBox>(rules::divided(load(b), s)); }
