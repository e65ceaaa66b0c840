// The point record that both polygon-order programs use.
#pragma once

#include <compare>
#include <cstdint>

#include "wrapping.hpp"

namespace polygon {

// Coordinate arithmetic wraps at 64 bits.
using wrapping::as_s;
using wrapping::as_u;

struct point {
    std::int64_t x = 0;
    std::int64_t y = 0;
    // By x, then y (signed): the sweep order of the hull.
    friend auto operator<=>(const point&, const point&) = default;
};

}  // namespace polygon
