#ifndef TAVREL_PARAMETER_H
#define TAVREL_PARAMETER_H

/// @file
/// Values of a surface's parameter space: a scalar parameter, and the 2-D (u, v) vector,
/// direction and point.
///
/// MKParVector, MKParPosition and MKParDirection each hold two doubles u, v, contiguous,
/// read through u() and v() (a double from a const object, a double& otherwise). They are
/// three unrelated classes: a direction becomes a vector through MKParVector's converting
/// constructor, and a vector a direction through MKParDirection's normalising one. A
/// direction built by normalising has length 1 (to rounding) or is exactly (0, 0), which
/// stands for "no direction"; the only global read here is MK_RESNOR, by that rule.
///
/// Arithmetic is evaluated as written (two-term sums in the order u, v; true divisions);
/// nothing guards a zero divisor, which gives IEEE 754 infinities or NaN.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <tavrel/detail/arithmetic_operand.h>

class MKParDirection;

/// A scalar parameter value. It converts to double implicitly, which is also how two
/// parameters are compared for equality (there is no operator== of its own). The mixed
/// operators take double; integer and other arithmetic operands are converted to double
/// first, so MKParameter(1) < 2 is the same test as MKParameter(1) < 2.0.
class TAVREL_EXPORT MKParameter {
public:
    /// 0.0 by default; otherwise the value as given.
    ///@{
    constexpr MKParameter() : m_value(0.0) {}
    constexpr MKParameter(double value) : m_value(value) {}
    ///@}
    /// Copy construction and assignment, member by member.
    ///@{
    MKParameter(const MKParameter&) = default;
    MKParameter& operator=(const MKParameter&) = default;
    ///@}

    /// The value; also what equality of two parameters compares.
    constexpr operator double() const { return m_value; }

    /// The negated value (-0 for 0).
    MKParameter operator-() const;

    /// Each updates the value in place and returns a separate copy of the updated
    /// parameter, not a reference: changing the result leaves this one alone.
    ///@{
    MKParameter operator+=(double d);
    MKParameter operator-=(double d);
    MKParameter operator*=(double d);
    MKParameter operator/=(double d);
    ///@}

private:
    double m_value;
};

/// Arithmetic on the two values, left operand first; the result is a plain double.
///@{
TAVREL_EXPORT double operator+(const MKParameter& a, const MKParameter& b);
TAVREL_EXPORT double operator+(const MKParameter& a, double b);
TAVREL_EXPORT double operator+(double a, const MKParameter& b);
TAVREL_EXPORT double operator-(const MKParameter& a, const MKParameter& b);
TAVREL_EXPORT double operator-(const MKParameter& a, double b);
TAVREL_EXPORT double operator-(double a, const MKParameter& b);
TAVREL_EXPORT double operator*(const MKParameter& a, const MKParameter& b);
TAVREL_EXPORT double operator*(const MKParameter& a, double b);
TAVREL_EXPORT double operator*(double a, const MKParameter& b);
TAVREL_EXPORT double operator/(const MKParameter& a, const MKParameter& b);
TAVREL_EXPORT double operator/(const MKParameter& a, double b);
TAVREL_EXPORT double operator/(double a, const MKParameter& b);
///@}

/// Ordinary comparisons of the two values, without tolerance: 1 or 0, and 0 whenever a
/// NaN is involved.
///@{
TAVREL_EXPORT int operator<(const MKParameter& a, const MKParameter& b);
TAVREL_EXPORT int operator<(const MKParameter& a, double b);
TAVREL_EXPORT int operator<(double a, const MKParameter& b);
TAVREL_EXPORT int operator>(const MKParameter& a, const MKParameter& b);
TAVREL_EXPORT int operator>(const MKParameter& a, double b);
TAVREL_EXPORT int operator>(double a, const MKParameter& b);
TAVREL_EXPORT int operator<=(const MKParameter& a, const MKParameter& b);
TAVREL_EXPORT int operator<=(const MKParameter& a, double b);
TAVREL_EXPORT int operator<=(double a, const MKParameter& b);
TAVREL_EXPORT int operator>=(const MKParameter& a, const MKParameter& b);
TAVREL_EXPORT int operator>=(const MKParameter& a, double b);
TAVREL_EXPORT int operator>=(double a, const MKParameter& b);
///@}

/// A displacement in parameter space. Trivially copyable.
class TAVREL_EXPORT MKParVector {
public:
    /// (0, 0) by default; otherwise the components as given.
    ///@{
    constexpr MKParVector() : m_uv{0.0, 0.0} {}
    constexpr MKParVector(double u, double v) : m_uv{u, v} {}
    ///@}
    /// Copies the first two elements of `uv`.
    explicit MKParVector(double* const uv) : m_uv{uv[0], uv[1]} {}
    /// The direction's u and v, unchanged.
    MKParVector(const MKParDirection& d);
    /// Copy construction and assignment, member by member.
    ///@{
    MKParVector(const MKParVector&) = default;
    MKParVector& operator=(const MKParVector&) = default;
    ///@}

    /// The components; the non-const forms return references that write through.
    ///@{
    double u() const { return m_uv[0]; }
    double v() const { return m_uv[1]; }
    double& u() { return m_uv[0]; }
    double& v() { return m_uv[1]; }
    ///@}

    /// sqrt(u * u + v * v).
    double len() const;

    /// In place, component by component; each returns this vector.
    ///@{
    const MKParVector& operator+=(const MKParVector& d);
    const MKParVector& operator-=(const MKParVector& d);
    const MKParVector& operator*=(double s);
    ///@}
    /// True divisions u / s and v / s.
    const MKParVector& operator/=(double s);

private:
    double m_uv[2];
};

/// A point of parameter space; not an MKParVector. Trivially copyable.
class TAVREL_EXPORT MKParPosition {
public:
    /// (0, 0) by default; otherwise the coordinates as given.
    ///@{
    constexpr MKParPosition() : m_uv{0.0, 0.0} {}
    constexpr MKParPosition(double u, double v) : m_uv{u, v} {}
    ///@}
    /// Copies the first two elements of `uv`.
    explicit MKParPosition(double* const uv) : m_uv{uv[0], uv[1]} {}
    /// Copy construction and assignment, member by member.
    ///@{
    MKParPosition(const MKParPosition&) = default;
    MKParPosition& operator=(const MKParPosition&) = default;
    ///@}

    /// The coordinates; the non-const forms return references that write through.
    ///@{
    double u() const { return m_uv[0]; }
    double v() const { return m_uv[1]; }
    double& u() { return m_uv[0]; }
    double& v() { return m_uv[1]; }
    ///@}

    /// The point moved by `d` (+=) or by -`d` (-=), in place; each returns this point.
    ///@{
    const MKParPosition& operator+=(const MKParVector& d);
    const MKParPosition& operator-=(const MKParVector& d);
    ///@}

private:
    double m_uv[2];
};

/// A direction of parameter space: length 1 (to rounding) or (0, 0) for none.
///
/// The normalising rule: L = sqrt(u * u + v * v); when MK_RESNOR > L strictly the result
/// is (0, 0), otherwise (u / L, v / L). A length of exactly MK_RESNOR still normalises; a
/// NaN length gives NaN components. Writes through u() and v() and negation do not
/// renormalise. The conversion from MKParVector is implicit and normalises.
class TAVREL_EXPORT MKParDirection {
public:
    /// (0, 0), no direction, by default; otherwise (u, v) or `d` by the normalising rule.
    ///@{
    constexpr MKParDirection() : m_uv{0.0, 0.0} {}
    MKParDirection(double u, double v);
    MKParDirection(const MKParVector& d);
    ///@}
    /// Normalises the first two elements of `uv`.
    explicit MKParDirection(double* const uv);
    /// Copy construction and assignment, member by member.
    ///@{
    MKParDirection(const MKParDirection&) = default;
    MKParDirection& operator=(const MKParDirection&) = default;
    ///@}

    /// The components; writes through the non-const forms are not renormalised.
    ///@{
    double u() const { return m_uv[0]; }
    double v() const { return m_uv[1]; }
    double& u() { return m_uv[0]; }
    double& v() { return m_uv[1]; }
    ///@}

private:
    double m_uv[2];
};

/// Sums and differences follow the types: position - position is a vector, position +
/// vector is a position.
///@{
TAVREL_EXPORT MKParVector operator+(const MKParVector& a, const MKParVector& b);
TAVREL_EXPORT MKParPosition operator+(const MKParPosition& a, const MKParVector& b);
TAVREL_EXPORT MKParPosition operator+(const MKParVector& a, const MKParPosition& b);
TAVREL_EXPORT MKParVector operator-(const MKParVector& a, const MKParVector& b);
TAVREL_EXPORT MKParVector operator-(const MKParPosition& a, const MKParPosition& b);
TAVREL_EXPORT MKParPosition operator-(const MKParPosition& a, const MKParVector& b);
///@}
/// (-u, -v); zeros become -0. A negated direction is not renormalised.
///@{
TAVREL_EXPORT MKParVector operator-(const MKParVector& d);
TAVREL_EXPORT MKParDirection operator-(const MKParDirection& d);
///@}
/// Both components times s, or divided by s (true divisions).
///@{
TAVREL_EXPORT MKParVector operator*(const MKParVector& d, double s);
TAVREL_EXPORT MKParVector operator*(double s, const MKParVector& d);
TAVREL_EXPORT MKParVector operator/(const MKParVector& d, double s);
///@}

/// Scalar cross product a.u * b.v - a.v * b.u: positive when b lies counter-clockwise of a.
TAVREL_EXPORT double operator*(const MKParVector& a, const MKParVector& b);

/// Dot product a.u * b.u + a.v * b.v, not clamped.
///@{
TAVREL_EXPORT double operator%(const MKParVector& a, const MKParVector& b);
TAVREL_EXPORT double operator%(const MKParPosition& a, const MKParVector& b);
TAVREL_EXPORT double operator%(const MKParVector& a, const MKParPosition& b);
TAVREL_EXPORT double operator%(const MKParPosition& a, const MKParDirection& b);
TAVREL_EXPORT double operator%(const MKParDirection& a, const MKParPosition& b);
///@}

/// @cond
// Integer and other non-double operands of the mixed MKParameter operators: converted to
// double, then as above. Without these, MKParameter(1) < 2 would be ambiguous between the
// double overload and the built-in comparison after the conversion to double. The class notes
// of MKParameter state the rule for the reference.
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
double operator+(const MKParameter& a, T b)
{
    return a + static_cast<double>(b);
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
double operator+(T a, const MKParameter& b)
{
    return static_cast<double>(a) + b;
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
double operator-(const MKParameter& a, T b)
{
    return a - static_cast<double>(b);
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
double operator-(T a, const MKParameter& b)
{
    return static_cast<double>(a) - b;
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
double operator*(const MKParameter& a, T b)
{
    return a * static_cast<double>(b);
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
double operator*(T a, const MKParameter& b)
{
    return static_cast<double>(a) * b;
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
double operator/(const MKParameter& a, T b)
{
    return a / static_cast<double>(b);
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
double operator/(T a, const MKParameter& b)
{
    return static_cast<double>(a) / b;
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
int operator<(const MKParameter& a, T b)
{
    return a < static_cast<double>(b);
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
int operator<(T a, const MKParameter& b)
{
    return static_cast<double>(a) < b;
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
int operator>(const MKParameter& a, T b)
{
    return a > static_cast<double>(b);
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
int operator>(T a, const MKParameter& b)
{
    return static_cast<double>(a) > b;
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
int operator<=(const MKParameter& a, T b)
{
    return a <= static_cast<double>(b);
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
int operator<=(T a, const MKParameter& b)
{
    return static_cast<double>(a) <= b;
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
int operator>=(const MKParameter& a, T b)
{
    return a >= static_cast<double>(b);
}
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
int operator>=(T a, const MKParameter& b)
{
    return static_cast<double>(a) >= b;
}
/// @endcond

#endif  // TAVREL_PARAMETER_H
