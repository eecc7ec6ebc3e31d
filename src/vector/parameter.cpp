// Parameter values and the 2-D (u, v) vectors, points and directions. Sums of two terms
// are taken in the order u, v; divisions are true divisions; the only global read is
// MK_RESNOR, by the normalising rule of the direction constructors.

#include <cmath>

#include <tavrel/parameter.h>
#include <tavrel/tolerances.h>

namespace {

// u-term first, then the v-term.
double dot(double au, double av, double bu, double bv) { return au * bu + av * bv; }

// The normalising rule of the direction constructors: (u / L, v / L) into `uv`, unless
// MK_RESNOR > L for the length L of (u, v), which leaves `uv` as it was.
void normalise_into(double (&uv)[2], double u, double v)
{
    // The formula is (u * u + v * v) under the root, so (3, 4) has length 5 and is stored as (0.6,
    // 0.8).
    const double len = std::sqrt(u * u + v * v);
    // The test is strict, so a length equal to MK_RESNOR is still normalised. A NaN length fails
    // the comparison too and reaches the divisions, which store NaN in both components.
    if (MK_RESNOR > len)
        return;  // too short for a direction: stays (0, 0)
    uv[0] = u / len;
    uv[1] = v / len;
}

}  // namespace

MKParameter MKParameter::operator-() const { return MKParameter(-m_value); }

// Like the other three compound operators, this updates the parameter in place but returns a copy
// of it. A further assignment chained onto the result changes only that copy.
MKParameter MKParameter::operator+=(double d)
{
    m_value += d;
    return *this;
}

MKParameter MKParameter::operator-=(double d)
{
    m_value -= d;
    return *this;
}

MKParameter MKParameter::operator*=(double d)
{
    m_value *= d;
    return *this;
}

// The divisor is not checked: under IEEE arithmetic a zero gives an infinity, or NaN for 0 / 0.
MKParameter MKParameter::operator/=(double d)
{
    m_value /= d;
    return *this;
}

// In these arithmetic overloads the result is a plain double, not a parameter. The casts select
// the built-in operator; written as `a + b`, the body would call itself without end.
double operator+(const MKParameter& a, const MKParameter& b) { return double(a) + double(b); }
double operator+(const MKParameter& a, double b) { return double(a) + b; }
double operator+(double a, const MKParameter& b) { return a + double(b); }
double operator-(const MKParameter& a, const MKParameter& b) { return double(a) - double(b); }
double operator-(const MKParameter& a, double b) { return double(a) - b; }
double operator-(double a, const MKParameter& b) { return a - double(b); }
double operator*(const MKParameter& a, const MKParameter& b) { return double(a) * double(b); }
double operator*(const MKParameter& a, double b) { return double(a) * b; }
double operator*(double a, const MKParameter& b) { return a * double(b); }
double operator/(const MKParameter& a, const MKParameter& b) { return double(a) / double(b); }
double operator/(const MKParameter& a, double b) { return double(a) / b; }
double operator/(double a, const MKParameter& b) { return a / double(b); }

// All twelve orderings compare exactly, with no tolerance, and return 1 or 0. When either side is
// NaN they all give 0, so `!(a < b)` cannot stand in for `a >= b`.
int operator<(const MKParameter& a, const MKParameter& b) { return double(a) < double(b); }
int operator<(const MKParameter& a, double b) { return double(a) < b; }
int operator<(double a, const MKParameter& b) { return a < double(b); }
int operator>(const MKParameter& a, const MKParameter& b) { return double(a) > double(b); }
int operator>(const MKParameter& a, double b) { return double(a) > b; }
int operator>(double a, const MKParameter& b) { return a > double(b); }
int operator<=(const MKParameter& a, const MKParameter& b) { return double(a) <= double(b); }
int operator<=(const MKParameter& a, double b) { return double(a) <= b; }
int operator<=(double a, const MKParameter& b) { return a <= double(b); }
int operator>=(const MKParameter& a, const MKParameter& b) { return double(a) >= double(b); }
int operator>=(const MKParameter& a, double b) { return double(a) >= b; }
int operator>=(double a, const MKParameter& b) { return a >= double(b); }

// Takes the components as they stand, so the vector has length 1, or 0 when the direction was too
// short to normalise.
MKParVector::MKParVector(const MKParDirection& d) : m_uv{d.u(), d.v()} {}

double MKParVector::len() const { return std::sqrt(dot(u(), v(), u(), v())); }

const MKParVector& MKParVector::operator+=(const MKParVector& d)
{
    // Each component is finished before the other is touched and neither depends on the other, so
    // adding a vector to itself correctly doubles it.
    u() += d.u();
    v() += d.v();
    return *this;
}

const MKParVector& MKParVector::operator-=(const MKParVector& d)
{
    u() -= d.u();
    v() -= d.v();
    return *this;
}

const MKParVector& MKParVector::operator*=(double s)
{
    u() *= s;
    v() *= s;
    return *this;
}

const MKParVector& MKParVector::operator/=(double s)
{
    // Divides each component directly; multiplying by 1 / s would round twice and could change the
    // last bits.
    u() /= s;
    v() /= s;
    return *this;
}

const MKParPosition& MKParPosition::operator+=(const MKParVector& d)
{
    u() += d.u();
    v() += d.v();
    return *this;
}

const MKParPosition& MKParPosition::operator-=(const MKParVector& d)
{
    u() -= d.u();
    v() -= d.v();
    return *this;
}

// The zeros must be set first, because normalise_into() writes nothing for a short input. Without
// them such a direction would hold indeterminate values instead of (0, 0).
MKParDirection::MKParDirection(double u, double v) : m_uv{0.0, 0.0} { normalise_into(m_uv, u, v); }

MKParDirection::MKParDirection(const MKParVector& d) : m_uv{0.0, 0.0}
{
    normalise_into(m_uv, d.u(), d.v());
}

// `uv` must point to two readable doubles, u then v; they are read here and the pointer is not
// kept.
MKParDirection::MKParDirection(double* const uv) : m_uv{0.0, 0.0}
{
    normalise_into(m_uv, uv[0], uv[1]);
}

MKParVector operator+(const MKParVector& a, const MKParVector& b)
{
    return MKParVector(a.u() + b.u(), a.v() + b.v());
}

MKParPosition operator+(const MKParPosition& a, const MKParVector& b)
{
    return MKParPosition(a.u() + b.u(), a.v() + b.v());
}

MKParPosition operator+(const MKParVector& a, const MKParPosition& b)
{
    return MKParPosition(a.u() + b.u(), a.v() + b.v());
}

MKParVector operator-(const MKParVector& a, const MKParVector& b)
{
    return MKParVector(a.u() - b.u(), a.v() - b.v());
}

// The difference of two points is the displacement from b to a, hence a vector, while a point less
// a vector (below) is again a point.
MKParVector operator-(const MKParPosition& a, const MKParPosition& b)
{
    return MKParVector(a.u() - b.u(), a.v() - b.v());
}

MKParPosition operator-(const MKParPosition& a, const MKParVector& b)
{
    return MKParPosition(a.u() - b.u(), a.v() - b.v());
}

MKParVector operator-(const MKParVector& d) { return MKParVector(-d.u(), -d.v()); }

MKParDirection operator-(const MKParDirection& d)
{
    MKParDirection negated;  // set directly: a negated direction is not renormalised
    // Both components are assigned, so what the default constructor left there does not matter.
    // Changing signs is exact and keeps the length; dividing again could only add rounding.
    negated.u() = -d.u();
    negated.v() = -d.v();
    return negated;
}

MKParVector operator*(const MKParVector& d, double s) { return MKParVector(s * d.u(), s * d.v()); }

MKParVector operator*(double s, const MKParVector& d) { return MKParVector(s * d.u(), s * d.v()); }

MKParVector operator/(const MKParVector& d, double s) { return MKParVector(d.u() / s, d.v() / s); }

// The 2-D cross product, a scalar: positive when b lies counter-clockwise from a, zero when they
// are parallel. (1, 0) * (0, 1) gives 1, and swapping the operands flips the sign, so their order
// matters.
double operator*(const MKParVector& a, const MKParVector& b)
{
    return a.u() * b.v() - a.v() * b.u();
}

// The dot product, as opposed to `*` above: (1, 2) % (3, 4) is 3 + 8 = 11.
double operator%(const MKParVector& a, const MKParVector& b)
{
    return dot(a.u(), a.v(), b.u(), b.v());
}

// The point counts as the vector from the origin to it, so the result depends on where the origin
// lies.
double operator%(const MKParPosition& a, const MKParVector& b)
{
    return dot(a.u(), a.v(), b.u(), b.v());
}

double operator%(const MKParVector& a, const MKParPosition& b)
{
    return dot(a.u(), a.v(), b.u(), b.v());
}

// As b has unit length, this is the signed distance of the point from the origin measured along b;
// a (0, 0) direction gives 0 for finite points.
double operator%(const MKParPosition& a, const MKParDirection& b)
{
    return dot(a.u(), a.v(), b.u(), b.v());
}

double operator%(const MKParDirection& a, const MKParPosition& b)
{
    return dot(a.u(), a.v(), b.u(), b.v());
}
