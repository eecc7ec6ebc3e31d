// Spatial boxes: every operation applies the interval operation to the x, y and z ranges
// independently; only equality reads MK_RESABS, through point equality of the corners.

#include <tavrel/box.h>

namespace {

// What an absent box answers for each of its ranges: the whole line.
MKInterval whole_line() { return MKInterval(MK_INTERVAL_INFINITE, nullptr, nullptr); }

}  // namespace

MKBox::MKBox(const MKInterval& x, const MKInterval& y, const MKInterval& z)
    : m_x(x), m_y(y), m_z(z)
{
}

MKBox::MKBox(const MKPosition& p) : m_x(p.x()), m_y(p.y()), m_z(p.z()) {}

// The corners may come in either order on each axis, since the two-number interval constructor
// sorts its ends: x values 5 and 2 give the x range [2, 5].
MKBox::MKBox(const MKPosition& a, const MKPosition& b)
    : m_x(a.x(), b.x()), m_y(a.y(), b.y()), m_z(a.z(), b.z())
{
}

MKPosition MKBox::low() const { return MKPosition(m_x.low(), m_y.low(), m_z.low()); }
MKPosition MKBox::high() const { return MKPosition(m_x.high(), m_y.high(), m_z.high()); }
MKPosition MKBox::mid() const { return MKPosition(m_x.mid_pt(), m_y.mid_pt(), m_z.mid_pt()); }

// A null box answers with the whole line, so callers can treat "no box" as all of space. The range
// comes back by value; changing it does not change the box.
MKInterval MKBox::x_range(const MKBox* b) { return b ? b->m_x : whole_line(); }
MKInterval MKBox::y_range(const MKBox* b) { return b ? b->m_y : whole_line(); }
MKInterval MKBox::z_range(const MKBox* b) { return b ? b->m_z : whole_line(); }

void MKBox::x_setrange(MKInterval& r) { m_x = r; }
void MKBox::y_setrange(MKInterval& r) { m_y = r; }
void MKBox::z_setrange(MKInterval& r) { m_z = r; }

// One empty range is enough to make the box empty, whatever the other two hold. A null box is all
// of space, so the static form answers 0 for it.
int MKBox::empty() const { return m_x.empty() || m_y.empty() || m_z.empty(); }
int MKBox::empty(const MKBox* b) { return b ? b->empty() : 0; }

// Gives the hull, which can cover points in neither operand. Emptiness is handled per axis: a box
// empty only in x still adds its y and z ranges to the result.
MKBox& MKBox::operator|=(const MKBox& b)
{
    m_x |= b.m_x;
    m_y |= b.m_y;
    m_z |= b.m_z;
    return *this;
}

// All three axes are always intersected, even when the boxes already miss each other on x.
MKBox& MKBox::operator&=(const MKBox& b)
{
    m_x &= b.m_x;
    m_y &= b.m_y;
    m_z &= b.m_z;
    return *this;
}

MKBox& MKBox::operator&=(const MKBox* b) { return b ? *this &= *b : *this; }

int MKBox::operator>>(const MKPosition& p) const
{
    return (m_x >> p.x()) && (m_y >> p.y()) && (m_z >> p.z());
}

// An empty range of b counts as contained on its own axis only; the other axes must still pass.
// Each comparison allows the fixed interval tolerance of 1e-6.
int MKBox::operator>>(const MKBox& b) const
{
    return (m_x >> b.m_x) && (m_y >> b.m_y) && (m_z >> b.m_z);
}

// Null means all of space on either side of the test. No box is said to contain it, not even one
// with three infinite ranges, while every box lies within it.
int MKBox::operator>>(const MKBox* b) const { return b ? *this >> *b : 0; }
int MKBox::operator<<(const MKBox& b) const { return b >> *this; }
int MKBox::operator<<(const MKBox* b) const { return b ? *b >> *this : 1; }

int MKBox::operator==(const MKBox& b) const { return high() == b.high() && low() == b.low(); }

MKBox& MKBox::operator+=(const MKVector& v)
{
    m_x += v.x();
    m_y += v.y();
    m_z += v.z();
    return *this;
}

MKBox& MKBox::operator-=(const MKVector& v)
{
    m_x -= v.x();
    m_y -= v.y();
    m_z -= v.z();
    return *this;
}

// Scales about the origin, not the middle of the box, so the box also moves: [1, 2] times -2
// becomes [-4, -2].
MKBox& MKBox::operator*=(double s)
{
    m_x *= s;
    m_y *= s;
    m_z *= s;
    return *this;
}

// With s equal to zero no division takes place: each range that is not empty becomes infinite.
MKBox& MKBox::operator/=(double s)
{
    m_x /= s;
    m_y /= s;
    m_z /= s;
    return *this;
}

// Moves both ends outward by d, so a finite range grows by 2d: [0, 10] with d = 1 becomes [-1,
// 11]. A negative d shrinks it.
void MKBox::offset(double d)
{
    offset_along_x(d);
    offset_along_y(d);
    offset_along_z(d);
}

void MKBox::expand(double d) { offset(d); }

void MKBox::offset_along_x(double d)
{
    m_x.set_low(m_x.low() - d);
    m_x.set_high(m_x.high() + d);
}

void MKBox::offset_along_y(double d)
{
    m_y.set_low(m_y.low() - d);
    m_y.set_high(m_y.high() + d);
}

void MKBox::offset_along_z(double d)
{
    m_z.set_low(m_z.low() - d);
    m_z.set_high(m_z.high() + d);
}

MKBox MKBox::intersection(const MKBox* a, const MKBox* b)
{
    // A null operand places no limit, so it drops out and the other box is returned as it is.
    if (a && b)
        return *a & *b;
    if (a)
        return *a;
    if (b)
        return *b;
    return MKBox(whole_line(), whole_line(), whole_line());
}

// A null box overlaps everything, even an empty box, because the ranges are not looked at.
int MKBox::overlap(const MKBox* a, const MKBox* b) { return a && b ? *a && *b : 1; }

// A null a contains everything. With a given and b null, the pointer form of >> answers 0.
int MKBox::contains(const MKBox* a, const MKBox* b) { return a ? *a >> b : 1; }

MKBox operator|(const MKBox& a, const MKBox& b) { return MKBox(a) |= b; }
MKBox operator&(const MKBox& a, const MKBox& b) { return MKBox(a) &= b; }
MKBox operator&(const MKBox& a, const MKBox* b) { return b ? a & *b : a; }
MKBox operator&(const MKBox* a, const MKBox& b) { return a ? *a & b : b; }

int operator&&(const MKBox& a, const MKBox& b)
{
    // The && inside each pair of parentheses is the interval overlap test; those joining the pairs
    // are the built-in ones, so testing stops at the first axis on which the boxes are apart.
    return (a.x_range() && b.x_range()) && (a.y_range() && b.y_range()) &&
           (a.z_range() && b.z_range());
}

int operator&&(const MKBox& a, const MKBox* b) { return b ? a && *b : 1; }
int operator&&(const MKBox* a, const MKBox& b) { return a ? *a && b : 1; }

int operator>>(const MKBox* a, const MKPosition& p) { return a ? *a >> p : 1; }
int operator>>(const MKBox* a, const MKBox& b) { return a ? *a >> b : 1; }
// Here the null box is the one being contained, so the answer is 0; where null is the container,
// as in the lines around, it is 1.
int operator<<(const MKBox* a, const MKBox& b) { return a ? b >> *a : 0; }
int operator<<(const MKPosition& p, const MKBox& b) { return b >> p; }
int operator<<(const MKPosition& p, const MKBox* b) { return b ? *b >> p : 1; }

MKBox operator+(const MKBox& b, const MKVector& v) { return MKBox(b) += v; }
MKBox operator+(const MKVector& v, const MKBox& b) { return MKBox(b) += v; }
MKBox operator-(const MKBox& b, const MKVector& v) { return MKBox(b) -= v; }
MKBox operator*(const MKBox& b, double s) { return MKBox(b) *= s; }
MKBox operator*(double s, const MKBox& b) { return MKBox(b) *= s; }
MKBox operator/(const MKBox& b, double s) { return MKBox(b) /= s; }
