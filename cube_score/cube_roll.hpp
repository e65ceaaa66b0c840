// The four rolls of a cube. An orientation lists what sits at each of the six
// positions: 0 top, 1 south side, 2 east side, 3 west side, 4 north side,
// 5 bottom. A roll only permutes the entries, so they may be face indices or
// face values alike. Six entries held by value: a roll allocates nothing.
#pragma once

#include <array>
#include <cstdint>

namespace cube {

using orientation = std::array<std::uint32_t, 6>;

// South side to top, top to north side, north side to bottom, bottom to south side.
inline orientation move_north(const orientation& o) {
    return {o[1], o[5], o[2], o[3], o[0], o[4]};
}

// The inverse of move_north.
inline orientation move_south(const orientation& o) {
    return {o[4], o[0], o[2], o[3], o[5], o[1]};
}

// East side to top, top to west side, west side to bottom, bottom to east side.
inline orientation move_west(const orientation& o) {
    return {o[2], o[1], o[5], o[0], o[4], o[3]};
}

// The inverse of move_west.
inline orientation move_east(const orientation& o) {
    return {o[3], o[1], o[0], o[5], o[4], o[2]};
}

// The roll for a heading: 0 north, 1 east, 2 south, 3 west.
inline orientation move_toward(const orientation& o, std::uint32_t heading) {
    switch (heading & 3u) {
        case 0: return move_north(o);
        case 1: return move_east(o);
        case 2: return move_south(o);
        default: return move_west(o);
    }
}

}  // namespace cube
