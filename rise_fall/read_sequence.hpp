// Reading the sequence both rise-and-fall programs start from: its length,
// then that many 64-bit values. Each program keeps its own width for the
// length (the type Count), and with it the way a huge or negative length reads.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "io.hpp"

namespace rise_fall {

// Reads n and n values into `values`. False when n cannot be read or a value
// is missing; then no assignment is to be answered. The array grows as the
// values arrive, so a length the input does not back allocates little.
template <class Count>
bool read_sequence(io::reader& in, Count& n, std::vector<std::int64_t>& values) {
    if (!(in >> n)) return false;
    constexpr Count reserve_limit = Count{1} << 20;
    if (n > 0) values.reserve(static_cast<std::size_t>(n < reserve_limit ? n : reserve_limit));
    for (Count i = 0; i < n; ++i) {
        std::int64_t v = 0;
        if (!(in >> v)) return false;
        values.push_back(v);
    }
    return true;
}

}  // namespace rise_fall
