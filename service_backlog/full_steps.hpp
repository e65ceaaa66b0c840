// What both service programs charge when one group fills whole steps.
#pragma once

#include <cstdint>

namespace service_backlog {

// The weights of t whole steps served from one group, the first at weight w:
// w + (w + 1) + ... + (w + t - 1) = t w + t (t - 1) / 2, wrapping at 64 bits.
// The half is taken of the even factor, so the product needs no more bits.
constexpr std::uint64_t full_steps_weight(std::uint64_t t, std::uint64_t w) {
    const std::uint64_t triangle = t % 2 == 0 ? t / 2 * (t - 1) : (t - 1) / 2 * t;
    return t * w + triangle;
}

}  // namespace service_backlog
