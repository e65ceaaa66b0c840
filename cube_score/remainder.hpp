// Remainders by one divisor fixed at run time, without a division for each
// operand: a reciprocal computed once, then a multiply-high, a multiply and
// one correction per remainder.
//
// Why one correction suffices, for every 64-bit x and divisor d >= 1: let
// 2^64 - 1 = m * d + s with 0 <= s < d (m is the reciprocal). Then
//   x * m / 2^64 = x / d - x * (1 + s) / (d * 2^64),
// and the subtracted term lies in [0, 1), since x < 2^64 and 1 + s <= d. So
// the estimate floor(x * m / 2^64) is floor(x / d) or one less, and
// x - estimate * d lies in [0, 2d) and is at most x: exact in 64 bits, and
// below d after subtracting d once where it is not.
#pragma once

#include <cstdint>

#include "int128.hpp"

namespace cube {

class remainder_by {
public:
    // A divisor of 0 leaves every operand as it is (reciprocal 0, and the
    // correction subtracts 0), the remainder test's rule for a score that
    // never moves.
    explicit remainder_by(std::uint64_t divisor)
        : divisor_(divisor), reciprocal_(divisor == 0 ? 0 : ~std::uint64_t{0} / divisor) {}

    std::uint64_t divisor() const { return divisor_; }

    std::uint64_t of(std::uint64_t x) const {
        const std::uint64_t estimate = int128::high_half(x, reciprocal_);
        const std::uint64_t r = x - estimate * divisor_;
        return r >= divisor_ ? r - divisor_ : r;
    }

private:
    std::uint64_t divisor_;
    std::uint64_t reciprocal_;
};

}  // namespace cube
