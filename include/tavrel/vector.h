#ifndef TAVREL_VECTOR_H
#define TAVREL_VECTOR_H

/// @file
/// Free vectors, points and directions of 3-D space.
///
/// MKVector (a displacement), MKPosition (a point) and MKUnitVector (a direction) each hold
/// three doubles x, y, z, contiguous, so get_coords() is the address of an array of three.
/// MKUnitVector derives from MKVector and adds nothing; its normalising constructors leave
/// it of length 1 (to rounding) or exactly (0, 0, 0), the null unit vector that stands for
/// "no direction". Only the normalising constructors, normalise() and normalize() make
/// unit vectors: the inherited MKVector mutators and arithmetic never renormalise.
///
/// Which tolerance decides what: the guide's tolerance model (docs/guide.md). Predicates
/// return int 1 or 0.
///
/// Arithmetic is evaluated in a fixed order (sums of three terms left to right in x, y, z;
/// divisions are true divisions), so every result is reproducible to the last bit. None of
/// it guards a zero divisor: IEEE 754 infinities and NaNs come out instead.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <cassert>

class MKMatrix;
class MKTransf;
class MKUnitVector;

/// A free vector: a displacement with direction and magnitude. Trivially copyable.
class TAVREL_EXPORT MKVector {
public:
    /// (0, 0, 0) by default; otherwise the components as given.
    ///@{
    constexpr MKVector() : m_xyz{0.0, 0.0, 0.0} {}
    constexpr MKVector(double x, double y, double z) : m_xyz{x, y, z} {}
    ///@}
    /// Copies the first three elements of `xyz`.
    explicit MKVector(double* const xyz) : m_xyz{xyz[0], xyz[1], xyz[2]} {}
    /// Copy construction and assignment, member by member.
    ///@{
    MKVector(const MKVector&) = default;
    MKVector& operator=(const MKVector&) = default;
    ///@}

    /// The components; the non-const forms return references that write through.
    ///@{
    double x() const { return m_xyz[0]; }
    double y() const { return m_xyz[1]; }
    double z() const { return m_xyz[2]; }
    double& x() { return m_xyz[0]; }
    double& y() { return m_xyz[1]; }
    double& z() { return m_xyz[2]; }
    void set_x(double v) { m_xyz[0] = v; }
    void set_y(double v) { m_xyz[1] = v; }
    void set_z(double v) { m_xyz[2] = v; }
    ///@}

    /// @name Components by index
    /// Other indices are caught by assert in debug builds and are undefined otherwise.
    ///@{

    /// Component i: 0 is x, 1 is y, 2 is z.
    double component(int i) const
    {
        assert(i >= 0 && i < 3);
        return m_xyz[i];
    }
    double& component(int i)
    {
        assert(i >= 0 && i < 3);
        return m_xyz[i];
    }
    double operator[](int i) const
    {
        assert(i >= 0 && i < 3);
        return m_xyz[i];
    }
    double& operator[](int i)
    {
        assert(i >= 0 && i < 3);
        return m_xyz[i];
    }
    void set_component(int i, double v)
    {
        assert(i >= 0 && i < 3);
        m_xyz[i] = v;
    }
    ///@}

    /// Address of x, followed by y and z. Writes through it change the vector, even one
    /// reached through a const reference.
    double* get_coords() const { return const_cast<double*>(m_xyz); }

    /// sqrt((x * x + y * y) + z * z).
    double len() const;

    /// Unit vector along this one, but with MK_RESABS as the length bound: (0, 0, 0) unless
    /// len() > MK_RESABS strictly (a NaN length also gives (0, 0, 0)). So (0.0005, 0, 0)
    /// has a direction under normalise() but none here. This vector is not changed.
    MKUnitVector normalize() const;

    /// Unsigned angle between this vector and `other`, in [0, pi] radians, as
    /// atan2(|this x other|, this . other). Returns 0 and leaves `result` untouched when
    /// either vector is null (every component strictly inside +/-MK_RESABS); an angle below
    /// MK_RESNOR is stored as exactly 0.
    int angle(const MKVector& other, double& result) const;

    /// Splits this vector as alpha * a + beta * b along two unit axes that need not be
    /// perpendicular. Returns 1 and writes both coefficients on success. Returns 0 and
    /// writes neither when the vector leaves the axes' plane (|this . (a x b)| > MK_RESABS),
    /// when the axes are too close to parallel (|1 - c * c| < MK_RESABS, c their clamped dot
    /// product) and also when the axes point the same way (c >= 1 - MK_RESABS, within about
    /// 2.56 degrees): there is no split to report, so none is claimed.
    int GetComponentsAlongInclinedAxes(const MKUnitVector& a, const MKUnitVector& b, double& alpha,
                                       double& beta) const;

    /// In place, component by component; each returns this vector.
    ///@{
    const MKVector& operator+=(const MKVector& v);
    const MKVector& operator-=(const MKVector& v);
    const MKVector& operator*=(double s);
    ///@}
    /// Divides each component by `s` (a true division, not a multiplication by 1 / s).
    const MKVector& operator/=(double s);
    /// Row-vector product: this becomes this x m, all three new components formed from the
    /// old ones before any is stored.
    const MKVector& operator*=(const MKMatrix& m);
    /// This becomes (this x A) * s for the affine part A and scale s of `t`; the
    /// translation does not apply to a free vector.
    const MKVector& operator*=(const MKTransf& t);

private:
    double m_xyz[3];
};

/// A point of space. Not related to MKVector by inheritance: point - point is a vector,
/// point + vector is a point. Trivially copyable.
class TAVREL_EXPORT MKPosition {
public:
    /// (0, 0, 0) by default; otherwise the coordinates as given.
    ///@{
    constexpr MKPosition() : m_xyz{0.0, 0.0, 0.0} {}
    constexpr MKPosition(double x, double y, double z) : m_xyz{x, y, z} {}
    ///@}
    /// Copies the first three elements of `xyz`.
    explicit MKPosition(double* const xyz) : m_xyz{xyz[0], xyz[1], xyz[2]} {}
    /// Copy construction and assignment, member by member.
    ///@{
    MKPosition(const MKPosition&) = default;
    MKPosition& operator=(const MKPosition&) = default;
    ///@}

    /// The coordinates; the non-const forms return references that write through.
    ///@{
    double x() const { return m_xyz[0]; }
    double y() const { return m_xyz[1]; }
    double z() const { return m_xyz[2]; }
    double& x() { return m_xyz[0]; }
    double& y() { return m_xyz[1]; }
    double& z() { return m_xyz[2]; }
    void set_x(double v) { m_xyz[0] = v; }
    void set_y(double v) { m_xyz[1] = v; }
    void set_z(double v) { m_xyz[2] = v; }
    ///@}

    /// @name Coordinates by index
    /// Other indices are caught by assert in debug builds and are undefined otherwise.
    ///@{

    /// Coordinate i: 0 is x, 1 is y, 2 is z.
    double coordinate(int i) const
    {
        assert(i >= 0 && i < 3);
        return m_xyz[i];
    }
    double& coordinate(int i)
    {
        assert(i >= 0 && i < 3);
        return m_xyz[i];
    }
    double operator[](int i) const
    {
        assert(i >= 0 && i < 3);
        return m_xyz[i];
    }
    double& operator[](int i)
    {
        assert(i >= 0 && i < 3);
        return m_xyz[i];
    }
    void set_coordinate(int i, double v)
    {
        assert(i >= 0 && i < 3);
        m_xyz[i] = v;
    }
    ///@}

    /// Address of x, followed by y and z. Writes through it change the point, even one
    /// reached through a const reference.
    double* get_coords() const { return const_cast<double*>(m_xyz); }

    /// Distance from the origin, sqrt((x * x + y * y) + z * z).
    double len() const;
    /// Length of the vector this - other.
    double distance(const MKPosition& other) const;

    /// Each coordinate with its sign flipped; zeros become -0.
    MKPosition operator-() const;

    /// In place, coordinate by coordinate (a point added as the vector from the origin);
    /// each returns this point.
    ///@{
    const MKPosition& operator+=(const MKVector& v);
    const MKPosition& operator+=(const MKPosition& p);
    const MKPosition& operator-=(const MKVector& v);
    const MKPosition& operator*=(double s);
    ///@}
    /// Row-vector product: this becomes this x m.
    const MKPosition& operator*=(const MKMatrix& m);
    /// This becomes (this x A) * s + t for the affine part A, scale s and translation t.
    const MKPosition& operator*=(const MKTransf& t);

    /// @name Point equality
    /// A NaN coordinate fails. operator&& is the same test under a second name; operator!= is
    /// its negation.
    ///@{

    /// Point equality: every |p_i - q_i| < MK_RESABS, strictly.
    int operator==(const MKPosition& other) const;
    int operator&&(const MKPosition& other) const;
    int operator!=(const MKPosition& other) const;
    ///@}

    /// POSEQ(*this, other, tol).
    int is_pos_within_tol(const MKPosition& other, double tol) const;

    /// Foot of the perpendicular from this point to the line through `on_line` along
    /// `direction` (normalised with normalise()). A direction shorter than MK_RESNOR
    /// gives `on_line` itself.
    MKPosition project(MKPosition on_line, MKVector direction) const;

    /// Foot of the perpendicular from this point to the plane through `on_plane` with
    /// normal `normal`. The normal is normalised again, so any length above MK_RESNOR
    /// serves; a shorter one gives this point itself.
    MKPosition project_on_plane(MKPosition on_plane, MKUnitVector normal) const;

    /// 1 when this point lies on the plane through `on_plane` with normal `normal`: its
    /// projection onto the plane equals it under point equality. The tolerance thus bounds
    /// each coordinate of the offset, not the distance: a point 0.0015 from a plane with
    /// normal (1, 1, 1) is on it. A normal whose components all lie strictly inside
    /// +/-MK_RESABS gives 0, although project_on_plane() still projects along it.
    int is_on_plane(MKPosition on_plane, MKUnitVector normal) const;

    /// 1 when this point lies on the line along `direction` through `on_line`, judged as
    /// is_on_plane() judges. Note the order: direction first, unlike project().
    int is_on_line(MKUnitVector direction, MKPosition on_line) const;

private:
    double m_xyz[3];
};

/// A direction: a vector of length 1 (to rounding) or the null unit vector (0, 0, 0).
///
/// The normalising rule: L = sqrt((x * x + y * y) + z * z); when MK_RESNOR > L strictly the
/// result is (0, 0, 0), otherwise (x / L, y / L, z / L). A length of exactly MK_RESNOR still
/// normalises; a NaN length gives NaN components. The inherited mutators and the MKVector
/// arithmetic do not renormalise: u *= 2.0 leaves a unit vector of length 2.
class TAVREL_EXPORT MKUnitVector : public MKVector {
public:
    MKUnitVector() = default;
    /// Normalises (x, y, z).
    MKUnitVector(double x, double y, double z);
    /// Normalises the first three elements of `xyz`.
    explicit MKUnitVector(double* const xyz);
    /// Copy construction and assignment, member by member.
    ///@{
    MKUnitVector(const MKUnitVector&) = default;
    MKUnitVector& operator=(const MKUnitVector&) = default;
    ///@}

    /// Scaling by a double, matrix products and the other inherited compound assignments
    /// stay available; none of them renormalises.
    using MKVector::operator*=;
    /// This becomes this x A for the affine part A of `t`: neither scaled, translated nor
    /// renormalised, so a unit vector keeps its length under a scaling transform.
    const MKUnitVector& operator*=(const MKTransf& t);
};

/// @name Arithmetic
/// Sums of vectors and points follow the types: point - point is a vector, point + vector
/// and point + point are points. Results of vector-only arithmetic are MKVector, never
/// renormalised, even when the operands are unit vectors.
///@{

/// Sum or difference, component by component.
TAVREL_EXPORT MKVector operator+(const MKVector& a, const MKVector& b);
TAVREL_EXPORT MKPosition operator+(const MKPosition& a, const MKVector& b);
TAVREL_EXPORT MKPosition operator+(const MKVector& a, const MKPosition& b);
TAVREL_EXPORT MKPosition operator+(const MKPosition& a, const MKPosition& b);
TAVREL_EXPORT MKVector operator-(const MKVector& a, const MKVector& b);
TAVREL_EXPORT MKVector operator-(const MKPosition& a, const MKPosition& b);
TAVREL_EXPORT MKPosition operator-(const MKPosition& a, const MKVector& b);
///@}
/// Each component negated; zeros become -0 (which still compares equal to 0).
TAVREL_EXPORT MKVector operator-(const MKVector& v);
/// Each component (or coordinate) times s.
///@{
TAVREL_EXPORT MKVector operator*(const MKVector& v, double s);
TAVREL_EXPORT MKVector operator*(double s, const MKVector& v);
TAVREL_EXPORT MKPosition operator*(const MKPosition& p, double s);
///@}
/// True divisions: x / s, y / s, z / s. Dividing by 0 gives infinities or NaN.
///@{
TAVREL_EXPORT MKVector operator/(const MKVector& v, double s);
TAVREL_EXPORT MKPosition operator/(const MKPosition& p, double s);
///@}

/// Cross product a x b, first operand times second; the point forms take the point as the
/// vector from the origin.
///@{
TAVREL_EXPORT MKVector operator*(const MKVector& a, const MKVector& b);
TAVREL_EXPORT MKPosition operator*(const MKPosition& p, const MKUnitVector& u);
TAVREL_EXPORT MKPosition operator*(const MKUnitVector& u, const MKPosition& p);
///@}

/// Dot product (x-term + y-term) + z-term, not clamped.
///@{
TAVREL_EXPORT double operator%(const MKVector& a, const MKVector& b);
TAVREL_EXPORT double operator%(const MKPosition& p, const MKVector& v);
TAVREL_EXPORT double operator%(const MKVector& v, const MKPosition& p);
TAVREL_EXPORT double operator%(const MKPosition& p, const MKUnitVector& u);
TAVREL_EXPORT double operator%(const MKUnitVector& u, const MKPosition& p);
///@}

/// Dot product of two directions, clamped to [-1, 1] so that rounding never takes it out of
/// the range of acos; a NaN passes through.
TAVREL_EXPORT double operator%(const MKUnitVector& a, const MKUnitVector& b);
/// Each component negated (-0 for a zero one); not renormalised.
TAVREL_EXPORT MKUnitVector operator-(const MKUnitVector& u);

/// Vector equality, for vectors and unit vectors alike: b_i - MK_RESABS < a_i <
/// b_i + MK_RESABS for every component, strictly. There is no operator!= for vectors.
TAVREL_EXPORT int operator==(const MKVector& a, const MKVector& b);

/// The unit vector along `v` by the normalising rule (MK_RESNOR).
TAVREL_EXPORT MKUnitVector normalise(const MKVector& v);

/// @name Perpendicular
/// The dot product is taken on the raw vectors: long vectors must be closer to a right angle
/// than short ones. The second form takes the dot-product bound `tol` instead (0 admits no
/// pair).
///@{

/// 1 when neither vector is null (MK_RESABS band) and |a . b| < MK_RESABS strictly.
TAVREL_EXPORT int perpendicular(const MKVector& a, const MKVector& b);
TAVREL_EXPORT int perpendicular(const MKVector& a, const MKVector& b, double tol);
///@}

/// @name Parallel
/// Compares directions only: both vectors are normalised (MK_RESNOR), so a short vector such
/// as (0.0005, 0, 0) is still parallel to (1, 0, 0). Returns 0 when either has no direction
/// or |ua x ub| is not below MK_RESABS (or `tol` in the second form); otherwise 1 when their
/// clamped dot product lies strictly within MK_RESABS of 1 (same sense), -1 (opposite sense)
/// otherwise.
///@{

/// 1 for the same sense, -1 for the opposite one, 0 when not parallel.
TAVREL_EXPORT int parallel(const MKVector& a, const MKVector& b);
TAVREL_EXPORT int parallel(const MKVector& a, const MKVector& b, double tol);
///@}

/// 1 when p and q lie closer than `tol`: tol * tol > squared distance, strictly, after an
/// early rejection of any coordinate differing by more than tol. Two identical points are
/// not equal under tol = 0.
TAVREL_EXPORT int POSEQ(const MKPosition& p, const MKPosition& q, double tol);

/// (1 - t) * a_i + t * b_i for each coordinate. t is not clamped: t = 0 gives a, t = 1 gives
/// b, other values extrapolate along the line.
TAVREL_EXPORT MKPosition interpolate(double t, const MKPosition& a, const MKPosition& b);

/// The predefined vectors. Writable objects, which the library itself never writes after
/// load. The zero vector that null tests compare against:
extern TAVREL_EXPORT MKVector MKNullVector;
/// The coordinate axes (1, 0, 0), (0, 1, 0) and (0, 0, 1), built by the normalising
/// constructor when the library is loaded.
///@{
extern TAVREL_EXPORT MKUnitVector MKXAxis;
extern TAVREL_EXPORT MKUnitVector MKYAxis;
extern TAVREL_EXPORT MKUnitVector MKZAxis;
///@}
/// (0, 0, 0): the unit vector that stands for the absence of a direction.
extern TAVREL_EXPORT MKUnitVector MKNullUnitVector;

#endif  // TAVREL_VECTOR_H
