// The four rolls of a cube. An orientation lists what sits at each of the six
// positions: 0 top, 1 south side, 2 east side, 3 west side, 4 north side,
// 5 bottom. A roll only permutes the entries, so they may be face indices or
// face values alike. The motion of the rolled cube returns to its start
// within `max_period` rolls; the premise of that is checked at compile time.
// Cost: a roll copies six 32-bit entries held by value; it allocates nothing.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace cube {

using orientation = std::array<std::uint32_t, 6>;

// South side to top, top to north side, north side to bottom, bottom to south side.
constexpr orientation move_north(const orientation& o) {
    return {o[1], o[5], o[2], o[3], o[0], o[4]};
}

// The inverse of move_north.
constexpr orientation move_south(const orientation& o) {
    return {o[4], o[0], o[2], o[3], o[5], o[1]};
}

// East side to top, top to west side, west side to bottom, bottom to east side.
constexpr orientation move_west(const orientation& o) {
    return {o[2], o[1], o[5], o[0], o[4], o[3]};
}

// The inverse of move_west.
constexpr orientation move_east(const orientation& o) {
    return {o[3], o[1], o[0], o[5], o[4], o[2]};
}

// The roll for a heading: 0 north, 1 east, 2 south, 3 west.
constexpr orientation move_toward(const orientation& o, std::uint32_t heading) {
    switch (heading & 3u) {
        case 0: return move_north(o);
        case 1: return move_east(o);
        case 2: return move_south(o);
        default: return move_west(o);
    }
}

// Whether the roll toward each heading is undone by the roll toward the
// opposite heading.
constexpr bool rolls_undo_each_other() {
    const orientation o{0, 1, 2, 3, 4, 5};
    for (std::uint32_t h = 0; h < 4; ++h)
        if (move_toward(move_toward(o, h), h + 2) != o) return false;
    return true;
}

// The motion's state, (orientation, heading), takes at most 24 * 4 values.
// Every state has one predecessor: the roll just made is the one toward the
// heading now, undoing it gives the orientation before, and that one's
// bottom face value gives the heading before. So the motion is one cycle
// through its start: no roll comes before its period, and the period is at
// most this many rolls.
inline constexpr std::size_t max_period = 96;
static_assert(rolls_undo_each_other(), "a period without rolls before it needs rolls that can be undone");

}  // namespace cube
