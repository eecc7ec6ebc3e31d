#ifndef TAVREL_BOX_H
#define TAVREL_BOX_H

/// @file
/// Axis-aligned boxes: MKBox in 3-D space (x, y and z ranges) and MKParBox in the (u, v)
/// parameter plane (u and v ranges), each a product of MKInterval values.
///
/// Every operation works axis by axis through the interval operations of <tavrel/interval.h>
/// and inherits their bound kinds, their empty ranges and their tolerance,
/// MK_INTERVAL_TOLERANCE; only MKBox equality compares corners as points, with MK_RESABS. A
/// box is empty when any of its ranges is empty; the default box has canonical empty ranges
/// on every axis. The corners are made of the stored lows and highs, whatever the kinds.
///
/// An absent box or parameter box (a null pointer) is the whole space or plane. Only the
/// operations declared with a pointer operand accept one; for two absent operands use the
/// static members intersection(), overlap() and contains(). Beware that `pa && pb` with two
/// pointers is the built-in test of the pointers, not overlap. Nothing allocates or fails.

#include <tavrel/export.h>  // first: the export macro and the check for C++17

#include <cstddef>

#include <tavrel/detail/arithmetic_operand.h>
#include <tavrel/interval.h>
#include <tavrel/parameter.h>
#include <tavrel/vector.h>

class MKMatrix;

/// A box of 3-D space. Trivially copyable.
///
/// The axes never influence each other: the hull of a box that is empty on one axis only
/// with a box b is not b (only a box empty on all three axes is neutral for the hull), and
/// an intersection disjoint on some axes is empty there and intersected on the others.
/// Translation, offset() and expand() move the stored values whatever the kinds, without an
/// emptiness test: offset(0.5) of the default box gives the point box at (0.5, 0.5, 0.5).
class TAVREL_EXPORT MKBox {
public:
    /// Canonical empty ranges on all three axes.
    MKBox() = default;
    /// The three ranges, copied unchanged.
    MKBox(const MKInterval& x, const MKInterval& y, const MKInterval& z);
    /// The point box [p_i, p_i] on every axis.
    MKBox(const MKPosition& p);
    /// Each range runs from the smaller to the larger coordinate of the two points: any two
    /// opposite corners give the same box.
    MKBox(const MKPosition& a, const MKPosition& b);
    /// Copy construction and assignment, member by member.
    ///@{
    MKBox(const MKBox&) = default;
    MKBox& operator=(const MKBox&) = default;
    ///@}

    /// The points of the stored lows, of the stored highs, and of the ranges' mid_pt().
    ///@{
    MKPosition low() const;
    MKPosition high() const;
    MKPosition mid() const;
    ///@}

    /// Copies of the stored ranges; for a box that may be absent, the static forms below.
    ///@{
    MKInterval x_range() const { return m_x; }
    MKInterval y_range() const { return m_y; }
    MKInterval z_range() const { return m_z; }
    ///@}
    /// An absent box answers the whole line: low 1.0, high 0.0, kind MK_INTERVAL_INFINITE.
    ///@{
    static MKInterval x_range(const MKBox* b);
    static MKInterval y_range(const MKBox* b);
    static MKInterval z_range(const MKBox* b);
    ///@}
    /// Replace one range by a copy of `r`, which is not changed.
    ///@{
    void x_setrange(MKInterval& r);
    void y_setrange(MKInterval& r);
    void z_setrange(MKInterval& r);
    ///@}
    /// The same for a const or temporary interval, as in `b.x_setrange(MKInterval(0, 1))`.
    ///@{
    void x_setrange(const MKInterval& r);
    void y_setrange(const MKInterval& r);
    void z_setrange(const MKInterval& r);
    ///@}

    /// 1 when any range is empty; an absent box is not empty.
    ///@{
    int empty() const;
    static int empty(const MKBox* b);
    ///@}

    /// Hull and intersection of every pair of ranges; &= with an absent b changes nothing.
    ///@{
    MKBox& operator|=(const MKBox& b);
    MKBox& operator&=(const MKBox& b);
    MKBox& operator&=(const MKBox* b);
    ///@}
    /// The batch form of |=: the hull with boxes[0], boxes[1], ..., boxes[count - 1] in that
    /// order, with the same bits as `*this |= boxes[i]` for each i in turn (the order
    /// matters where a NaN is stored: a NaN low or high of this box stays, one of boxes[i]
    /// is passed over). A count of 0 or less changes nothing and reads nothing. Returns
    /// `*this`; one pass over the array, the hull held in registers. Counts are int: pass
    /// `static_cast<int>(v.size())` for a std::vector, and an array longer than INT_MAX in
    /// successive calls, which give the same bits as one.
    MKBox& hull_with(const MKBox* boxes, int count);

    /// This box contains p: every range contains p's coordinate (x, then y, then z), each
    /// bound widened by MK_INTERVAL_TOLERANCE and inclusive.
    int operator>>(const MKPosition& p) const;
    /// This box contains b: every range contains b's (an empty range of b is contained by
    /// any); nothing present contains an absent b.
    ///@{
    int operator>>(const MKBox& b) const;
    int operator>>(const MKBox* b) const;
    ///@}
    /// This box lies within b, `b >> *this`; every box lies within an absent b.
    ///@{
    int operator<<(const MKBox& b) const;
    int operator<<(const MKBox* b) const;
    ///@}
    /// The high corners and then the low corners are equal points (every coordinate within
    /// MK_RESABS, strictly). The kinds are not looked at: a range without a bound is
    /// compared by its stored values. There is no operator!=.
    int operator==(const MKBox& b) const;

    /// Translation: the stored values of every range move by v's component, whatever the kinds.
    ///@{
    MKBox& operator+=(const MKVector& v);
    MKBox& operator-=(const MKVector& v);
    ///@}
    /// Every range scaled about the origin (interval rule: empty ranges stay as they are,
    /// a negative s mirrors the box through the origin).
    /// An integer s is converted to double first.
    MKBox& operator*=(double s);
    /// @cond
    template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
    MKBox& operator*=(T s)
    {
        return *this *= static_cast<double>(s);
    }
    /// @endcond
    /// Every range divided by s; s == 0.0 makes every non-empty range MK_INTERVAL_INFINITE
    /// with its stored values kept.
    MKBox& operator/=(double s);
    /// The box of the image under the row-vector product (see operator*(const MKBox&, const
    /// MKMatrix&)); an absent matrix is the identity and changes nothing.
    ///@{
    MKBox& operator*=(const MKMatrix& m);
    MKBox& operator*=(const MKMatrix* m);
    ///@}

    /// Two names for one operation: every range becomes [low - d, high + d], kinds unchanged,
    /// without an emptiness test; a negative d shrinks the box and may empty it.
    ///@{
    void offset(double d);
    void expand(double d);
    ///@}
    /// The same on one range only.
    ///@{
    void offset_along_x(double d);
    void offset_along_y(double d);
    void offset_along_z(double d);
    ///@}

    /// Intersection of two possibly absent boxes: a copy of the present one when only one is
    /// absent, and the whole space (every range MK_INTERVAL_INFINITE, low 1.0, high 0.0)
    /// when both are.
    static MKBox intersection(const MKBox* a, const MKBox* b);
    /// Overlap of two possibly absent boxes: 1 when either is absent.
    static int overlap(const MKBox* a, const MKBox* b);
    /// a contains b, each possibly absent: 1 when a is absent, otherwise 0 when b is.
    static int contains(const MKBox* a, const MKBox* b);

private:
    MKInterval m_x;
    MKInterval m_y;
    MKInterval m_z;
};

/// Hull: every range a.range | b.range.
TAVREL_EXPORT MKBox operator|(const MKBox& a, const MKBox& b);
/// The hull of boxes[0 .. count - 1]: MKBox().hull_with(boxes, count), with the same bits as
/// `hull |= boxes[i]` for i = 0, 1, ..., count - 1 from the default box. A count of 0 or
/// less gives the default box, empty on every axis (unlike CreateBoxFromPoints, whose empty
/// input gives the point box at the origin), and reads nothing. The hull of one box is
/// that box.
TAVREL_EXPORT MKBox GetHullOfBoxes(const MKBox* boxes, int count);
/// Intersection: every range a.range & b.range, with the interval crossing rule (ranges
/// crossing by at most MK_INTERVAL_TOLERANCE meet at their midpoint); an absent operand gives
/// a copy of the other.
///@{
TAVREL_EXPORT MKBox operator&(const MKBox& a, const MKBox& b);
TAVREL_EXPORT MKBox operator&(const MKBox& a, const MKBox* b);
TAVREL_EXPORT MKBox operator&(const MKBox* a, const MKBox& b);
///@}
/// Overlap: the x, y and z ranges overlap pairwise (interval &&), stopping at the first
/// that does not; boxes that touch or lie less than MK_INTERVAL_TOLERANCE apart overlap, and
/// the answer is 1 when either operand is absent.
///@{
TAVREL_EXPORT int operator&&(const MKBox& a, const MKBox& b);
TAVREL_EXPORT int operator&&(const MKBox& a, const MKBox* b);
TAVREL_EXPORT int operator&&(const MKBox* a, const MKBox& b);
///@}
/// Containment with an absent box on the left: it contains every point and box, and lies
/// within no present box.
///@{
TAVREL_EXPORT int operator>>(const MKBox* a, const MKPosition& p);
TAVREL_EXPORT int operator>>(const MKBox* a, const MKBox& b);
TAVREL_EXPORT int operator<<(const MKBox* a, const MKBox& b);
///@}
/// p lies within b, `b >> p`; every point lies within an absent b.
///@{
TAVREL_EXPORT int operator<<(const MKPosition& p, const MKBox& b);
TAVREL_EXPORT int operator<<(const MKPosition& p, const MKBox* b);
///@}

/// Translation of the stored values of every range by the vector's component.
///@{
TAVREL_EXPORT MKBox operator+(const MKBox& b, const MKVector& v);
TAVREL_EXPORT MKBox operator+(const MKVector& v, const MKBox& b);
TAVREL_EXPORT MKBox operator-(const MKBox& b, const MKVector& v);
///@}
/// As the compound members *= and /=; an integer scale factor is converted to double first
/// (box * 0 would otherwise be ambiguous with the absent-matrix form).
///@{
TAVREL_EXPORT MKBox operator*(const MKBox& b, double s);
TAVREL_EXPORT MKBox operator*(double s, const MKBox& b);
TAVREL_EXPORT MKBox operator/(const MKBox& b, double s);
///@}
/// @cond
// Integer scale factors: box * 0 would otherwise be ambiguous with the absent-matrix form.
template <class T, tavrel::detail::if_other_arithmetic<T> = 0>
MKBox operator*(const MKBox& b, T s)
{
    return b * static_cast<double>(s);
}
/// @endcond

/// @name Image under a matrix
/// Range j is ((X * m(0, j)) + (Y * m(1, j))) + (Z * m(2, j)) in interval arithmetic, X, Y, Z
/// the ranges of b. For finite ranges this is the tightest box around the image. An
/// unbounded range stays unbounded through a zero element, so under the identity an x range
/// open above opens every result range above; if any range of b is empty, every result range
/// is a copy of the first empty range (x, y, z order). An absent matrix gives a copy of b.
///@{

/// The box of the image of b under the row-vector product p x m.
TAVREL_EXPORT MKBox operator*(const MKBox& b, const MKMatrix& m);
TAVREL_EXPORT MKBox operator*(const MKBox& b, const MKMatrix* m);
///@}

/// @name Extent along a direction
/// ((X * u.x) + (Y * u.y)) + (Z * u.z) in interval arithmetic: for a unit u the range of the
/// dot product `u % q` over the points q of b. The direction is used as given, not
/// renormalised; unbounded and empty ranges flow as in the matrix product.
///@{

/// Extent of b along u.
TAVREL_EXPORT MKInterval operator%(const MKUnitVector& u, const MKBox& b);
TAVREL_EXPORT MKInterval operator%(const MKBox& b, const MKUnitVector& u);
///@}

/// The smallest box holding points[0 .. count - 1], all ranges finite. A count of 0 or
/// less gives the point box at the origin (not the empty box) and reads nothing; otherwise
/// `points` must hold count points.
TAVREL_EXPORT MKBox CreateBoxFromPoints(MKPosition* points, int count);
/// The same for points held const, such as the data() of a const std::vector. Counts are
/// int, as for every array of the interface: pass `static_cast<int>(v.size())`.
TAVREL_EXPORT MKBox CreateBoxFromPoints(const MKPosition* points, int count);
/// `CreateBoxFromPoints(nullptr, 0)`, which the two forms above would make ambiguous.
/// Spell the null array nullptr: NULL or 0 is ambiguous between the three forms.
inline MKBox CreateBoxFromPoints(std::nullptr_t, int count)
{
    return CreateBoxFromPoints(static_cast<const MKPosition*>(nullptr), count);
}

/// @name Farthest corner
/// Corners are taken in this order of (x, y, z) ends:
/// ~~~{.unparsed}
///   0 (low, low, low)   1 (high, low, low)   2 (high, high, low)   3 (low, high, low)
///   4 (low, high, high) 5 (low, low, high)   6 (high, low, high)   7 (high, high, high)
/// ~~~
/// A later corner wins only when strictly farther, so ties go to the earlier corner: along
/// (1, 0, 0) it is corner 1, along (0, 1, 0) corner 2, along (0, 0, 1) corner 4. A null
/// direction or one with a NaN component gives corner 0. The corners use the stored values
/// whatever the kinds; an absent box has the corners made of 1.0 (low) and 0.0 (high).
///@{

/// The corner of b farthest along u by the plain dot product.
TAVREL_EXPORT MKPosition GetFarthestPointOnBoxAlongDirection(const MKBox& b, const MKUnitVector& u);
TAVREL_EXPORT MKPosition GetFarthestPointOnBoxAlongDirection(const MKBox* b, const MKUnitVector& u);
///@}

/// @name Shadow on a plane
/// The corners (order as above) are projected by MKPosition::project_on_plane (a normal
/// shorter than MK_RESNOR leaves the corners where they are). Every range of the result is
/// finite, whatever the kinds of b's ranges, which contribute their stored values; an empty
/// b is projected like any other. An absent box contributes the corners of 1.0 and 0.0.
///@{

/// The bounding box of b's eight corners projected onto the plane through p with normal n.
TAVREL_EXPORT MKBox GetProjectedBox(const MKBox& b, const MKPosition& p, const MKUnitVector& n);
TAVREL_EXPORT MKBox GetProjectedBox(const MKBox* b, const MKPosition& p, const MKUnitVector& n);
///@}

/// A rectangle of the (u, v) parameter plane. Trivially copyable.
///
/// It behaves as MKBox on two axes, with fewer operations: no emptiness test (it is empty
/// when either range is), no equality, no scaling or offset. Its range accessors require a
/// present parameter box.
class TAVREL_EXPORT MKParBox {
public:
    /// Canonical empty ranges on both axes.
    MKParBox() = default;
    /// The two ranges, copied unchanged.
    MKParBox(const MKInterval& u, const MKInterval& v);
    /// The point box [p.u, p.u] x [p.v, p.v].
    MKParBox(const MKParPosition& p);
    /// Each range runs from the smaller to the larger coordinate of the two points.
    MKParBox(const MKParPosition& a, const MKParPosition& b);
    /// Copy construction and assignment, member by member.
    ///@{
    MKParBox(const MKParBox&) = default;
    MKParBox& operator=(const MKParBox&) = default;
    ///@}

    /// The points of the stored lows, of the stored highs, and of the ranges' mid_pt().
    ///@{
    MKParPosition low() const;
    MKParPosition high() const;
    MKParPosition mid() const;
    ///@}

    /// Copies of the stored ranges, and their replacement by the interval given.
    ///@{
    MKInterval u_range() const { return m_u; }
    MKInterval v_range() const { return m_v; }
    void SetURange(MKInterval r);
    void SetVRange(MKInterval r);
    ///@}

    /// Hull and intersection of both pairs of ranges; &= with an absent b changes nothing.
    ///@{
    MKParBox& operator|=(const MKParBox& b);
    MKParBox& operator&=(const MKParBox& b);
    MKParBox& operator&=(const MKParBox* b);
    ///@}
    /// As MKBox::hull_with: `*this |= boxes[i]` for i = 0 .. count - 1 in turn, the same
    /// bits; a count of 0 or less changes nothing and reads nothing.
    MKParBox& hull_with(const MKParBox* boxes, int count);

    /// This parameter box contains p: both ranges contain p's coordinate (u first), each
    /// bound widened by MK_INTERVAL_TOLERANCE and inclusive.
    int operator>>(const MKParPosition& p) const;
    /// This parameter box contains b, range by range; nothing present contains an absent b.
    ///@{
    int operator>>(const MKParBox& b) const;
    int operator>>(const MKParBox* b) const;
    ///@}
    /// This parameter box lies within b, `b >> *this`; everything lies within an absent b.
    ///@{
    int operator<<(const MKParBox& b) const;
    int operator<<(const MKParBox* b) const;
    ///@}

    /// Translation: the stored values of both ranges move by d's component, whatever the kinds.
    ///@{
    MKParBox& operator+=(const MKParVector& d);
    MKParBox& operator-=(const MKParVector& d);
    ///@}

    /// As the MKBox statics: the whole plane (both ranges MK_INTERVAL_INFINITE, low 1.0,
    /// high 0.0) for two absent operands.
    ///@{
    static MKParBox intersection(const MKParBox* a, const MKParBox* b);
    static int overlap(const MKParBox* a, const MKParBox* b);
    static int contains(const MKParBox* a, const MKParBox* b);
    ///@}

private:
    MKInterval m_u;
    MKInterval m_v;
};

/// As the MKBox operators, on the u and v ranges.
TAVREL_EXPORT MKParBox operator|(const MKParBox& a, const MKParBox& b);
/// As GetHullOfBoxes: MKParBox().hull_with(boxes, count); a count of 0 or less gives the
/// default parameter box, empty on both axes, and reads nothing.
///@{
TAVREL_EXPORT MKParBox GetHullOfParBoxes(const MKParBox* boxes, int count);
TAVREL_EXPORT MKParBox operator&(const MKParBox& a, const MKParBox& b);
TAVREL_EXPORT MKParBox operator&(const MKParBox& a, const MKParBox* b);
TAVREL_EXPORT MKParBox operator&(const MKParBox* a, const MKParBox& b);
TAVREL_EXPORT int operator&&(const MKParBox& a, const MKParBox& b);
TAVREL_EXPORT int operator&&(const MKParBox& a, const MKParBox* b);
TAVREL_EXPORT int operator&&(const MKParBox* a, const MKParBox& b);
TAVREL_EXPORT int operator>>(const MKParBox* a, const MKParPosition& p);
TAVREL_EXPORT int operator>>(const MKParBox* a, const MKParBox& b);
TAVREL_EXPORT int operator<<(const MKParBox* a, const MKParBox& b);
TAVREL_EXPORT int operator<<(const MKParPosition& p, const MKParBox& b);
TAVREL_EXPORT int operator<<(const MKParPosition& p, const MKParBox* b);
///@}

/// Translation of the stored values of both ranges by the vector's components.
///@{
TAVREL_EXPORT MKParBox operator+(const MKParBox& b, const MKParVector& d);
TAVREL_EXPORT MKParBox operator+(const MKParVector& d, const MKParBox& b);
TAVREL_EXPORT MKParBox operator-(const MKParBox& b, const MKParVector& d);
///@}

/// @name Extent of a parameter box along a direction
/// (U * d.u) + (V * d.v) in interval arithmetic: for a unit d the range of the dot product
/// over the points of b. An empty range gives a copy of the first empty range (u, v order);
/// an unbounded range stays unbounded through a zero component.
///@{

/// Extent of b along d.
TAVREL_EXPORT MKInterval operator%(const MKParDirection& d, const MKParBox& b);
TAVREL_EXPORT MKInterval operator%(const MKParBox& b, const MKParDirection& d);
///@}

#endif  // TAVREL_BOX_H
