#ifndef TAVREL_DETAIL_ARITHMETIC_OPERAND_H
#define TAVREL_DETAIL_ARITHMETIC_OPERAND_H

// Support for the operators that take a double beside an overload that would also accept
// an integer literal: a pointer (absent operand) overload, or the built-in operators a
// class with a conversion to double competes with. Integer and other non-double
// arithmetic operands are caught by a template constrained with if_other_arithmetic,
// which converts them to double and forwards, so that `x >> 0` or `p < 2` means the same
// as with 0.0 or 2.0 instead of failing to compile as ambiguous. Not part of the interface:
// tavrel::detail is the library's one namespace for internal code, and nothing in it is
// exported.

#include <type_traits>

namespace tavrel::detail {

template <class T>
using if_other_arithmetic =
    std::enable_if_t<std::is_arithmetic<T>::value && !std::is_same<T, double>::value, int>;

// Two arithmetic operands that are not both double.
template <class L, class H>
using if_other_arithmetic_pair =
    std::enable_if_t<std::is_arithmetic<L>::value && std::is_arithmetic<H>::value &&
                         !(std::is_same<L, double>::value && std::is_same<H, double>::value),
                     int>;

// An integer type no wider than int: the scalings of <tavrel/transform.h> that keep v * 0
// from being read as an absent transform.
template <class I>
using if_narrow_integer =
    std::enable_if_t<std::is_integral<I>::value && sizeof(I) <= sizeof(int), int>;

}  // namespace tavrel::detail

#endif  // TAVREL_DETAIL_ARITHMETIC_OPERAND_H
