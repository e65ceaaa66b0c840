// Signed arithmetic that wraps at the width of its operands, as the programs'
// sums and products of unchecked input may: computed in the unsigned type of
// the same width, then read back as signed (two's complement). The second
// operand takes the first one's type, so a literal fits either width.
#pragma once

#include <concepts>
#include <type_traits>

namespace wrapping {

template <std::integral T>
constexpr std::make_unsigned_t<T> as_u(T v) { return static_cast<std::make_unsigned_t<T>>(v); }
template <std::integral T>
constexpr std::make_signed_t<T> as_s(T v) { return static_cast<std::make_signed_t<T>>(v); }

template <std::signed_integral T>
constexpr T add(T x, std::type_identity_t<T> y) { return as_s(static_cast<std::make_unsigned_t<T>>(as_u(x) + as_u(y))); }
template <std::signed_integral T>
constexpr T sub(T x, std::type_identity_t<T> y) { return as_s(static_cast<std::make_unsigned_t<T>>(as_u(x) - as_u(y))); }
template <std::signed_integral T>
constexpr T mul(T x, std::type_identity_t<T> y) { return as_s(static_cast<std::make_unsigned_t<T>>(as_u(x) * as_u(y))); }

}  // namespace wrapping
