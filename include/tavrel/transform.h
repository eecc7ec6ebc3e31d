#ifndef TAVREL_TRANSFORM_H
#define TAVREL_TRANSFORM_H

/// @file
/// Affine transforms of 3-D space, their factories and their text dump.
///
/// An MKTransf keeps a linear part A (an MKMatrix), a translation t, a uniform scale s and
/// three flags saying what went into it (rotate, reflect, shear). With row vectors, as for
/// matrices, a point p maps to (p x A) * s + t, a free vector v to (v x A) * s, and a unit
/// vector u to u x A (never scaled, translated or renormalised). A product a * b applies a
/// first and b second.
///
/// Absent transform: a null `const MKTransf*` stands for the identity. Every operation
/// that reads another transform has a pointer form for it: the pointer constructor,
/// MKTransf's *=, composition on either side, p * t, v * t and u * t (the compound p *= t
/// of the vector types has none: write p = p * t), and static forms of the tolerant
/// accessors, of inverse() and of the composition of two pointers; the batch forms take
/// the transform by pointer only. Pass nullptr, not NULL.
///
/// Nothing is checked or reported: NaN and infinities propagate, a zero scale inverts to an
/// infinite one. Every product is evaluated in a fixed order, so results are reproducible
/// to the last bit.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <cstddef>
#include <cstdio>
#include <type_traits>

#include <tavrel/detail/arithmetic_operand.h>
#include <tavrel/matrix.h>
#include <tavrel/vector.h>

/// An affine transform. The identity has the identity affine part, the null translation,
/// scale 1 and all flags 0; it is what the default constructor builds.
///
/// The flags are statements, not derived facts: the six-value constructor and the setters
/// store what they are given and recompute nothing. The rotate flag says the affine part
/// may turn or mix the axes; the reflect flag that the transform mirrors space; the shear
/// flag that the affine part is not orthogonal, which makes inverse() give up (see there).
/// Composing two present transforms, and inverse(), give flags of 0 or 1; an absent
/// operand leaves the other one's flags as they were stored.
///
/// Trivially copyable; owns nothing.
class TAVREL_EXPORT MKTransf {
public:
    /// The identity: identity affine part, null translation, scale 1, all flags 0.
    MKTransf();
    /// A member-by-member copy.
    MKTransf(const MKTransf&) = default;
    /// A copy of *other, or the identity for a null `other`. Explicit, so that neither a
    /// pointer nor a literal 0 turns into a transform unnoticed.
    explicit MKTransf(const MKTransf* other);
    /// Stores the six values as given: nothing is normalised, validated or derived.
    MKTransf(const MKMatrix& affine, const MKVector& translation, double scaling, int rotate,
             int reflect, int shear)
        : m_affine(affine), m_translation(translation), m_scaling(scaling), m_rotate(rotate),
          m_reflect(reflect), m_shear(shear)
    {}
    /// A member-by-member copy.
    MKTransf& operator=(const MKTransf&) = default;

    /// The stored fields.
    ///@{
    const MKMatrix& get_affine_part() const { return m_affine; }
    const MKVector& get_translation_part() const { return m_translation; }
    const double& get_scaling_part() const { return m_scaling; }
    int get_rotate_flag() const { return m_rotate; }
    int get_reflect_flag() const { return m_reflect; }
    int get_shear_flag() const { return m_shear; }
    ///@}

    /// Tolerant accessors: copies of the fields; the static forms give the identity's values
    /// (identity matrix, null vector, scale 1.0, flags 0) for a null transform.
    ///@{
    MKMatrix affine() const { return m_affine; }
    MKVector translation() const { return m_translation; }
    ///@}
    /// The scale, a number despite the name.
    double GetScalingMatrix() const { return m_scaling; }
    /// The three flags as stored.
    ///@{
    int rotate() const { return m_rotate; }
    int reflect() const { return m_reflect; }
    int shear() const { return m_shear; }
    ///@}
    /// The same six for a transform that may be absent: a null `t` gives the identity's.
    ///@{
    static MKMatrix affine(const MKTransf* t);
    static MKVector translation(const MKTransf* t);
    static double GetScalingMatrix(const MKTransf* t);
    static int rotate(const MKTransf* t);
    static int reflect(const MKTransf* t);
    static int shear(const MKTransf* t);
    ///@}

    /// Each replaces one field and leaves the other five, flags included, as they were.
    ///@{
    void set_affine_part(const MKMatrix& a) { m_affine = a; }
    void set_translation_part(const MKVector& t) { m_translation = t; }
    void set_scaling_part(const double& s) { m_scaling = s; }
    void set_rotate_flag(const int& f) { m_rotate = f; }
    void set_reflect_flag(const int& f) { m_reflect = f; }
    void set_shear_flag(const int& f) { m_shear = f; }
    ///@}

    /// This becomes this * b (this applied first); a null b leaves it unchanged.
    ///@{
    const MKTransf& operator*=(const MKTransf& b);
    const MKTransf& operator*=(const MKTransf* b);
    ///@}

    /// @name Equality
    /// No tolerance: the smallest difference, or a NaN anywhere, gives 0. The flags are not
    /// compared. operator!= is the negation.
    ///@{

    /// 1 when the scales, translations and affine parts are equal number by number.
    int operator==(const MKTransf& b) const;
    int operator!=(const MKTransf& b) const;
    ///@}

    /// The inverse, built on the transpose of the affine part: affine part transpose(A),
    /// translation ((-t) x transpose(A)) * (1 / s), scale 1 / s, rotate and reflect flags
    /// as this transform's (as 0 or 1), shear 0. Exact, up to rounding, when A is
    /// orthogonal, as the factories' rotations, reflections, translations, uniform scalings
    /// and non-degenerate frames make it.
    ///
    /// A transform whose shear flag is set has no inverse here: inverse() returns the
    /// IDENTITY for it, whatever its fields hold. GetScaleTransf(2, 3, 6).inverse() is the
    /// identity, not the scaling by (1/2, 1/3, 1/6). A transform whose affine part was set
    /// to a non-orthogonal matrix while its shear flag stays 0 is still inverted by the
    /// transpose, which is then wrong. A zero scale gives an infinite one.
    MKTransf inverse() const;
    /// The inverse of *t; the identity for a null t.
    static MKTransf inverse(const MKTransf* t);

    /// a * b for two transforms either of which may be absent: the other one, or the
    /// identity when both are.
    static MKTransf compose(const MKTransf* a, const MKTransf* b);

    /// Writes the transform to `stream` as text.
    ///
    /// First the label verbatim (never interpreted as a format; a null label writes nothing),
    /// then:
    /// - `"\n Affine part : \n"`, the three rows of A,
    /// - `"\n Translation part : \n"`, the translation,
    /// - `"\n Scaling part : \n"`, the scale followed by `"\n\n"`,
    ///
    /// each row as `"%15.6f %15.6f %15.6f\n"` in the C locale writes it (fixed point, the exact
    /// value rounded to six decimals, ties to even, fifteen characters or wider; `inf`, `-inf`,
    /// `nan`, `-nan`). The text is the same on every platform and C runtime, whatever locale
    /// the caller set: the digits are the library's own, not printf's. The flags are not
    /// written. A null stream writes nothing; write errors are ignored; nothing is flushed. On
    /// Windows the stream must come from the same C runtime as the library.
    void debug(const char* label, std::FILE* stream) const;

private:
    MKMatrix m_affine;
    MKVector m_translation;
    double m_scaling;
    int m_rotate;
    int m_reflect;
    int m_shear;
};

/// @name Composition
/// Affine part a.A x b.A, translation (a.t x b.A) * b.s + b.t, scale b.s * a.s; the rotate
/// and shear flags are 1 when either operand's is set; the reflect flag is 1 when exactly one
/// operand's is set, so two reflections cancel. An absent operand leaves a copy of the other.
///@{

/// Composition a * b: a applied first.
TAVREL_EXPORT MKTransf operator*(const MKTransf& a, const MKTransf& b);
TAVREL_EXPORT MKTransf operator*(const MKTransf& a, const MKTransf* b);
TAVREL_EXPORT MKTransf operator*(const MKTransf* a, const MKTransf& b);
///@}

/// @name Application
/// Evaluated in the order written: the row-vector product with A, then each component times
/// s, then the translation. An absent transform returns the operand unchanged. The compound
/// forms (p *= t, v *= t, u *= t) are members of the vector types; for a transform that may
/// be absent write p = p * t.
///@{

/// The point (p x A) * s + t.
TAVREL_EXPORT MKPosition operator*(const MKPosition& p, const MKTransf& t);
TAVREL_EXPORT MKPosition operator*(const MKPosition& p, const MKTransf* t);
/// The free vector (v x A) * s: no translation.
TAVREL_EXPORT MKVector operator*(const MKVector& v, const MKTransf& t);
TAVREL_EXPORT MKVector operator*(const MKVector& v, const MKTransf* t);
/// u x A: a unit vector is only turned, never scaled, translated or renormalised.
TAVREL_EXPORT MKUnitVector operator*(const MKUnitVector& u, const MKTransf& t);
TAVREL_EXPORT MKUnitVector operator*(const MKUnitVector& u, const MKTransf* t);
///@}

/// @name Batch forms
/// out[i] = in[i] * *t for i in [0, count), each element with exactly the bits of the
/// per-call form above, in one call. A null t is the identity: the elements are copied
/// unchanged. `out` may be `in` itself, which transforms the array in place; otherwise the
/// two arrays must not overlap, and neither may overlap *t. A count of 0 or less reads and
/// writes nothing (counts are int, as for the other arrays of the interface). Cost: linear
/// in count; on long arrays a fraction of one call per element, with the widest vectors the
/// CPU offers (chosen at the first call; see the guide's performance page).
///@{

/// Applies *t to every element of an array: out[i] = in[i] * *t.
TAVREL_EXPORT void MKTransformPositions(const MKPosition* in, int count, const MKTransf* t,
                                        MKPosition* out);
TAVREL_EXPORT void MKTransformVectors(const MKVector* in, int count, const MKTransf* t,
                                      MKVector* out);
/// Unit vectors are only turned, never scaled, translated or renormalised.
TAVREL_EXPORT void MKTransformUnitVectors(const MKUnitVector* in, int count, const MKTransf* t,
                                          MKUnitVector* out);
///@}

/// @name Scaling beside the transform products
/// Scaling by an integer no wider than int, as in v * 2 or v * 0, is offered for vectors,
/// unit vectors and points by templates (not listed in the reference). Without these, a
/// literal 0 converts equally well to the double of the scaling and to the null pointer of
/// an absent transform, and v * 0 would not compile. Each converts the integer to double and
/// scales exactly as operator*(const MKVector&, double) does. Wider literal zeros (0L, 0LL)
/// stay ambiguous on purpose: GCC and Clang give NULL such a type, and v * NULL must not
/// scale by zero when an absent transform was meant. Pass nullptr for an absent transform,
/// and write 0 or 0.0 for a zero scale.
///@{

/// @cond
// Scaling by an integer no wider than int, as in v * 2 or v * 0.
template <class I, tavrel::detail::if_narrow_integer<I> = 0>
inline MKVector operator*(const MKVector& v, I s)
{
    return v * static_cast<double>(s);
}
template <class I, tavrel::detail::if_narrow_integer<I> = 0>
inline MKVector operator*(const MKUnitVector& u, I s)
{
    return static_cast<const MKVector&>(u) * static_cast<double>(s);
}
template <class I, tavrel::detail::if_narrow_integer<I> = 0>
inline MKPosition operator*(const MKPosition& p, I s)
{
    return p * static_cast<double>(s);
}
/// @endcond

/// The MKVector scaling, spelled out for unit vectors so that the unit-vector transform
/// overload does not win u * NULL or u * 0L by its exact first operand: those stay
/// ambiguous, as v * NULL is, instead of being taken for an absent transform.
inline MKVector operator*(const MKUnitVector& u, double s)
{
    return static_cast<const MKVector&>(u) * s;
}
///@}

/// @name Factories
/// Each sets all six fields; the table of what each stores:
///
/// ~~~{.unparsed}
///   factory                      affine part             translation scale rot refl shear
///   GetScaleTransf(s)            identity                null        s     0   0    0
///   GetScaleTransf(sx, sy, sz)   diag(sx, sy, sz) / L    null        L     0   0    1
///   GetRotateTransf(a, axis)     GetRotationMatrix       null        1     *   0    0
///   GetReflectTransf(normal)     GetReflectionMatrix     null        1     *   1    0
///   GetTranslateTransf(v)        identity                v           1     0   0    0
///   GetCoordinateTransf(o, u, w) rows u, y, z            o           1     1   0    0
///   (* : see the factory)
/// ~~~
///@{

/// Uniform scaling by s about the origin.
TAVREL_EXPORT MKTransf GetScaleTransf(double s);

/// Scaling by sx, sy, sz along the axes, split into a direction and a length:
/// L = sqrt((sx * sx + sy * sy) + sz * sz), affine part diag(sx / L, sy / L, sz / L), scale L.
/// Maps (x, y, z) to (x * sx, y * sy, z * sz) up to rounding. Its shear flag is set, so its
/// inverse() is the identity. Three zero factors give scale 0 and a NaN affine part. A
/// negative factor mirrors space, yet the reflect flag stays 0.
TAVREL_EXPORT MKTransf GetScaleTransf(double sx, double sy, double sz);

/// Rotation by `angle` radians about the axis through the origin, counter-clockwise seen
/// from the axis tip (GetRotationMatrix). Rotate flag 1 unless angle == 0.0 (either zero);
/// a NaN angle sets it.
TAVREL_EXPORT MKTransf GetRotateTransf(double angle, const MKVector& axis);

/// Rotation by `angle` about the line through p along `axis`: x goes to ((x - p) x R) + p,
/// so the points of that line stay where they are. Affine part and rotate flag as for
/// GetRotateTransf(angle, axis), translation ((-p) x R) + p.
TAVREL_EXPORT MKTransf GetRotateTransf(double angle, const MKPosition& p, const MKUnitVector& axis);

/// Mirror in the plane through the origin perpendicular to `normal` (GetReflectionMatrix).
/// Rotate flag 0 when at least two components of the normal are exactly 0.0 (the matrix is
/// then diagonal), else 1; a NaN component counts as non-zero.
TAVREL_EXPORT MKTransf GetReflectTransf(const MKVector& normal);

/// Translation by p, then the mirror GetReflectTransf(normal), then translation by -p:
/// x goes to ((x + p) x F) - p. The plane left in place passes through -p, NOT through p.
/// Translation (p x F) - p; affine part and flags as for GetReflectTransf(normal).
TAVREL_EXPORT MKTransf GetReflectTransf(const MKPosition& p, const MKUnitVector& normal);

/// Translation by v: identity affine part, scale 1, all flags 0.
TAVREL_EXPORT MKTransf GetTranslateTransf(const MKVector& v);

/// The local frame with origin `origin`, first axis u and second axis in the plane of u and
/// w: y = normalise(w - (u % w) * u), z = u x y. Takes local coordinates (a, b, c) to
/// origin + a * u + b * y + c * z; its inverse() takes global coordinates to local ones.
/// u is used as given (not renormalised). When w is parallel to u, y and z are null and
/// the frame is degenerate, with the flags unchanged.
TAVREL_EXPORT MKTransf GetCoordinateTransf(const MKPosition& origin, const MKUnitVector& u,
                                           const MKUnitVector& w);

/// A transform rebuilt from the six values the get_... accessors hand out, without checks.
TAVREL_EXPORT MKTransf GetRestoreTransf(const MKMatrix& affine, const MKVector& translation,
                                        double scaling, int rotate, int reflect, int shear);

/// The turn that takes the direction n onto the z axis, followed by the translation by -p.
/// With r = sqrt(n_z * n_z + n_y * n_y): a turn about y by atan2(n_x, r), then, only when
/// r > MK_RESABS strictly, a turn about x by -atan2(n_y / r, n_z / r); the affine part M is
/// the transpose of their product. n x M is (0, 0, 1) up to rounding (within about r when
/// the second turn is skipped). Scale 1, reflect and shear 0, rotate 1 when either angle
/// is non-zero (n = (0, 0, 1) gives the identity).
///
/// The translation acts AFTER the turn: x goes to (x x M) - p, not to (x - p) x M, so p
/// goes to (p x M) - p rather than to the origin.
TAVREL_EXPORT MKTransf get_transform_to_xy_plane(const MKUnitVector& n, const MKPosition& p);
///@}

#endif  // TAVREL_TRANSFORM_H
