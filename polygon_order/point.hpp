// The point record and the numbered point that both polygon-order programs use.
#pragma once

#include <compare>
#include <cstdint>
#include <utility>

struct point {
    std::int64_t x = 0;
    std::int64_t y = 0;
    // By x, then y (signed); it only breaks ties between equal indices, which never occur.
    friend auto operator<=>(const point&, const point&) = default;
};

// (0-based input position, point), ordered by index first, so the index alone decides
// and the visiting orders are enumerated by point number.
using numbered_point = std::pair<std::int32_t, point>;
