// Parameter boxes: the interval operations applied to the u and v ranges independently,
// exactly as spatial boxes do on three axes.

#include <tavrel/box.h>

namespace {

// An absent parameter box stands for the whole plane: both ranges the whole line.
MKInterval whole_line() { return MKInterval(MK_INTERVAL_INFINITE, nullptr, nullptr); }

}  // namespace

MKParBox::MKParBox(const MKInterval& u, const MKInterval& v) : m_u(u), m_v(v) {}

MKParBox::MKParBox(const MKParPosition& p) : m_u(p.u()), m_v(p.v()) {}

// Any two opposite corners will do, since each range sorts its ends: (0.8, 0.1) and (0.2, 0.5)
// give u in [0.2, 0.8] and v in [0.1, 0.5].
MKParBox::MKParBox(const MKParPosition& a, const MKParPosition& b)
    : m_u(a.u(), b.u()), m_v(a.v(), b.v())
{
}

MKParPosition MKParBox::low() const { return MKParPosition(m_u.low(), m_v.low()); }
MKParPosition MKParBox::high() const { return MKParPosition(m_u.high(), m_v.high()); }
MKParPosition MKParBox::mid() const { return MKParPosition(m_u.mid_pt(), m_v.mid_pt()); }

void MKParBox::SetURange(MKInterval r) { m_u = r; }
void MKParBox::SetVRange(MKInterval r) { m_v = r; }

// Gives the enclosing rectangle, not the exact union: the unit square joined with [2, 3] by [2, 3]
// becomes [0, 3] by [0, 3], which includes (0, 3) from neither.
MKParBox& MKParBox::operator|=(const MKParBox& b)
{
    m_u |= b.m_u;
    m_v |= b.m_v;
    return *this;
}

MKParBox& MKParBox::operator&=(const MKParBox& b)
{
    m_u &= b.m_u;
    m_v &= b.m_v;
    return *this;
}

// A null box is the whole plane, so intersecting with it leaves this box unchanged.
MKParBox& MKParBox::operator&=(const MKParBox* b) { return b ? *this &= *b : *this; }

// Each range accepts values up to 1e-6 beyond its bounds, so a point just outside an edge still
// counts as inside.
int MKParBox::operator>>(const MKParPosition& p) const { return (m_u >> p.u()) && (m_v >> p.v()); }
int MKParBox::operator>>(const MKParBox& b) const { return (m_u >> b.m_u) && (m_v >> b.m_v); }
// No box contains the absent one, which stands for the whole plane; the mirrored test below
// answers 1 for the same reason.
int MKParBox::operator>>(const MKParBox* b) const { return b ? *this >> *b : 0; }
int MKParBox::operator<<(const MKParBox& b) const { return b >> *this; }
int MKParBox::operator<<(const MKParBox* b) const { return b ? *b >> *this : 1; }

MKParBox& MKParBox::operator+=(const MKParVector& d)
{
    m_u += d.u();
    m_v += d.v();
    return *this;
}

MKParBox& MKParBox::operator-=(const MKParVector& d)
{
    m_u -= d.u();
    m_v -= d.v();
    return *this;
}

MKParBox MKParBox::intersection(const MKParBox* a, const MKParBox* b)
{
    // Null operands are skipped, so the whole plane comes back only when both are null.
    if (a && b)
        return *a & *b;
    if (a)
        return *a;
    if (b)
        return *b;
    return MKParBox(whole_line(), whole_line());
}

int MKParBox::overlap(const MKParBox* a, const MKParBox* b) { return a && b ? *a && *b : 1; }

// A null a contains everything, including a null b; a real a never contains a null b.
int MKParBox::contains(const MKParBox* a, const MKParBox* b) { return a ? *a >> b : 1; }

MKParBox operator|(const MKParBox& a, const MKParBox& b) { return MKParBox(a) |= b; }
MKParBox operator&(const MKParBox& a, const MKParBox& b) { return MKParBox(a) &= b; }
MKParBox operator&(const MKParBox& a, const MKParBox* b) { return b ? a & *b : a; }
MKParBox operator&(const MKParBox* a, const MKParBox& b) { return a ? *a & b : b; }

int operator&&(const MKParBox& a, const MKParBox& b)
{
    // Ranges that overlap in both u and v mean that the rectangles overlap. Each range test lets a
    // gap below 1e-6 pass.
    return (a.u_range() && b.u_range()) && (a.v_range() && b.v_range());
}

int operator&&(const MKParBox& a, const MKParBox* b) { return b ? a && *b : 1; }
int operator&&(const MKParBox* a, const MKParBox& b) { return a ? *a && b : 1; }

int operator>>(const MKParBox* a, const MKParPosition& p) { return a ? *a >> p : 1; }
int operator>>(const MKParBox* a, const MKParBox& b) { return a ? *a >> b : 1; }
// The null box is on the contained side here, hence 0 rather than 1.
int operator<<(const MKParBox* a, const MKParBox& b) { return a ? b >> *a : 0; }
int operator<<(const MKParPosition& p, const MKParBox& b) { return b >> p; }
int operator<<(const MKParPosition& p, const MKParBox* b) { return b ? *b >> p : 1; }

MKParBox operator+(const MKParBox& b, const MKParVector& d) { return MKParBox(b) += d; }
MKParBox operator+(const MKParVector& d, const MKParBox& b) { return MKParBox(b) += d; }
MKParBox operator-(const MKParBox& b, const MKParVector& d) { return MKParBox(b) -= d; }

// Gives the range of u * d.u() + v * d.v() over the box. A negative component exchanges the ends
// of its term: u in [0, 2], v in [1, 3] and components (1, -1) give [0, 2] + [-3, -1] = [-3, 1].
// If either range is empty, so is the result.
MKInterval operator%(const MKParDirection& d, const MKParBox& b)
{
    return (b.u_range() * d.u()) + (b.v_range() * d.v());
}

MKInterval operator%(const MKParBox& b, const MKParDirection& d) { return d % b; }
