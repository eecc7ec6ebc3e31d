// The data layout that code compiled against the library depends on: the size and
// alignment of every type a caller holds, copies or allocates, the offset and size of each
// field (private ones included, so their order too), and whether the type travels through
// calls as plain data (trivially copyable and destructible: in registers where the calling
// convention allows) or by hidden reference. A caller built against one release works with
// the next only while all of this stays, so a change here is an incompatible change of the
// library (see the README on SOVERSION). The checks run at compile time: this file does not
// compile when a layout moves. The numbers are the same on both 64-bit targets the library
// is built for (Linux and Windows): no field is a long.

#include <cstddef>
#include <type_traits>

#include <tavrel/tavrel.h>

namespace {

// An explicit instantiation may name private members ("the usual access checking rules
// do not apply"), so offsetof and sizeof of a private field can be its template arguments;
// the friend functions it defines carry the two numbers out, to be checked below.
template <class Field, std::size_t Offset, std::size_t Size>
struct FieldRecord {
    friend constexpr std::size_t offset_of(Field) { return Offset; }
    friend constexpr std::size_t size_of(Field) { return Size; }
};

template <class T>
constexpr bool plain_for_calls =
    std::is_trivially_copy_constructible<T>::value&& std::is_trivially_destructible<T>::value;

}  // namespace

// LAYOUT(type, size, alignment, plain for calls)
#define LAYOUT(Type, size, align, plain)                                                           \
    static_assert(sizeof(Type) == (size), "size of " #Type);                                       \
    static_assert(alignof(Type) == (align), "alignment of " #Type);                                \
    static_assert(std::is_standard_layout<Type>::value, #Type " has a standard layout");           \
    static_assert(plain_for_calls<Type> == (plain), #Type " travels through calls as " #plain)

// FIELD(type, field, offset, size)
#define FIELD(Type, field, offset, size)                                                           \
    namespace {                                                                                    \
    struct Type##_##field {                                                                        \
        friend constexpr std::size_t offset_of(Type##_##field);                                    \
        friend constexpr std::size_t size_of(Type##_##field);                                      \
    };                                                                                             \
    template struct FieldRecord<Type##_##field, offsetof(Type, field),                             \
                                sizeof(static_cast<Type*>(nullptr)->field)>;                       \
    }                                                                                              \
    static_assert(offset_of(Type##_##field{}) == (offset), #Type "::" #field " at " #offset);      \
    static_assert(size_of(Type##_##field{}) == (size), #Type "::" #field " of size " #size)

static_assert(sizeof(eMKIntervalType) == 4 &&
                  std::is_same<std::underlying_type_t<eMKIntervalType>, int>::value,
              "eMKIntervalType is an int");

LAYOUT(MKVector, 24, 8, true);
FIELD(MKVector, m_xyz, 0, 24);
LAYOUT(MKPosition, 24, 8, true);
FIELD(MKPosition, m_xyz, 0, 24);
LAYOUT(MKUnitVector, 24, 8, true);
FIELD(MKUnitVector, m_xyz, 0, 24);  // its MKVector's, with nothing added
static_assert(std::is_base_of<MKVector, MKUnitVector>::value, "a unit vector is a vector");

LAYOUT(MKMatrix, 72, 8, true);
FIELD(MKMatrix, m_e, 0, 72);  // row by row

LAYOUT(MKTransf, 120, 8, true);
FIELD(MKTransf, m_affine, 0, 72);
FIELD(MKTransf, m_translation, 72, 24);
FIELD(MKTransf, m_scaling, 96, 8);
FIELD(MKTransf, m_rotate, 104, 4);
FIELD(MKTransf, m_reflect, 108, 4);
FIELD(MKTransf, m_shear, 112, 4);

LAYOUT(MKParameter, 8, 8, true);
FIELD(MKParameter, m_value, 0, 8);
LAYOUT(MKParVector, 16, 8, true);
FIELD(MKParVector, m_uv, 0, 16);
LAYOUT(MKParPosition, 16, 8, true);
FIELD(MKParPosition, m_uv, 0, 16);
LAYOUT(MKParDirection, 16, 8, true);
FIELD(MKParDirection, m_uv, 0, 16);

LAYOUT(MKInterval, 24, 8, true);
FIELD(MKInterval, m_low, 0, 8);
FIELD(MKInterval, m_high, 8, 8);
FIELD(MKInterval, m_kind, 16, 4);

LAYOUT(MKBox, 72, 8, true);
FIELD(MKBox, m_x, 0, 24);
FIELD(MKBox, m_y, 24, 24);
FIELD(MKBox, m_z, 48, 24);
LAYOUT(MKParBox, 48, 8, true);
FIELD(MKParBox, m_u, 0, 24);
FIELD(MKParBox, m_v, 24, 24);

LAYOUT(UTILHashEntry, 24, 8, true);
FIELD(UTILHashEntry, data, 0, 8);
FIELD(UTILHashEntry, key, 8, 8);
FIELD(UTILHashEntry, deleted, 16, 4);
LAYOUT(UTILHashTable, 24, 8, false);
FIELD(UTILHashTable, size, 0, 8);
FIELD(UTILHashTable, count, 8, 8);
FIELD(UTILHashTable, table, 16, 8);

LAYOUT(AMK_Lin_Node, 24, 8, true);
FIELD(AMK_Lin_Node, item, 0, 8);
FIELD(AMK_Lin_Node, prev, 8, 8);
FIELD(AMK_Lin_Node, next, 16, 8);
LAYOUT(AMK_Lin_List, 48, 8, false);
FIELD(AMK_Lin_List, hash, 0, 8);
FIELD(AMK_Lin_List, count, 8, 4);
FIELD(AMK_Lin_List, reversed, 12, 4);
FIELD(AMK_Lin_List, head, 16, 8);
FIELD(AMK_Lin_List, crnt, 24, 8);
FIELD(AMK_Lin_List, tail, 32, 8);
FIELD(AMK_Lin_List, crnt_i, 40, 4);

LAYOUT(MKStringTokenizer, 8, 8, false);
FIELD(MKStringTokenizer, m_next, 0, 8);
