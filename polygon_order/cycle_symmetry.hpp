// Exact symmetries of the point set that keep every cycle's sum: those of the
// seven maps of the square about the centroid (the quarter, half and
// three-quarter turns; the reflections in the two axes and two diagonals)
// that take the set onto itself. A turn keeps a cycle's doubled area; a
// reflection negates it, so the reflected cycle run backwards keeps it. All
// images of a cycle have its sum, so a search for the largest sum, or for the
// lexicographically first order of a given sum, may skip every cycle that one
// of its images beats at the first step, an image's successor of point 0
// below the cycle's own: the first order of any sum is never skipped (no image
// comes before it, so no image's first step is smaller), and so neither is
// the largest sum.
// An image's first step is fixed by one side of the cycle: a turn g gives 0
// the successor g(b) when the cycle goes from g^-1(0) to b; a reflection g,
// run backwards, gives it g(a) when the cycle goes from a to g^-1(0).
// A search for the largest sum alone may use a stronger rule instead: cut a
// cycle into gaps at 0 and the pivots g^-1(0) (0 itself where a reflection
// keeps it). An image's first gap is one of the cycle's gaps: a turn's, the
// gap that starts at its pivot; a reflection's, run backwards, the gap that
// ends at its pivot. So the cycle whose first gap is longest among its
// images, kept by skipping every cycle one of whose turn-started or
// reflection-ended gaps is longer than its first, keeps the largest sum; and
// a gap is known too long as soon as the path has run past the first gap's
// length without its end.
// Cost: O(n log n) per map to find them; a check is O(maps) per side, at most
// seven. Sets with two points at one position get none: there an image is not
// one permutation of the points.
#pragma once

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <tuple>
#include <vector>

#include "int128.hpp"
#include "point.hpp"

namespace polygon {

class cycle_symmetry {
public:
    explicit cycle_symmetry(const std::vector<point>& pts) {
        using int128::i128;
        const auto n = static_cast<std::uint32_t>(pts.size());
        if (n < 3) return;
        i128 sx = 0, sy = 0;
        for (const point& p : pts) sx += p.x, sy += p.y;
        // Coordinates about the centroid, scaled by n so that they stay whole.
        std::vector<std::tuple<i128, i128, std::uint32_t>> at(n);
        for (std::uint32_t i = 0; i < n; ++i) at[i] = {i128{pts[i].x} * n - sx, i128{pts[i].y} * n - sy, i};
        std::sort(at.begin(), at.end());
        for (std::uint32_t i = 1; i < n; ++i)
            if (std::get<0>(at[i]) == std::get<0>(at[i - 1]) && std::get<1>(at[i]) == std::get<1>(at[i - 1])) return;
        struct square_map {
            int xx, xy, yx, yy;  // (X, Y) goes to (xx X + xy Y, yx X + yy Y)
            bool turn;
        };
        constexpr square_map maps[] = {{0, -1, 1, 0, true},  {-1, 0, 0, -1, true}, {0, 1, -1, 0, true},
                                       {1, 0, 0, -1, false}, {-1, 0, 0, 1, false}, {0, 1, 1, 0, false},
                                       {0, -1, -1, 0, false}};
        for (const square_map& m : maps) {
            image_map g{std::vector<std::uint32_t>(n), 0, m.turn};
            bool onto = true;
            for (std::uint32_t i = 0; i < n && onto; ++i) {
                const auto [x, y, p] = at[i];
                const i128 gx = m.xx * x + m.xy * y, gy = m.yx * x + m.yy * y;
                const auto hit = std::lower_bound(at.begin(), at.end(), std::tuple<i128, i128, std::uint32_t>{gx, gy, 0});
                onto = hit != at.end() && std::get<0>(*hit) == gx && std::get<1>(*hit) == gy;
                if (onto) g.to[p] = std::get<2>(*hit);
            }
            if (!onto) continue;
            for (std::uint32_t p = 0; p < n; ++p)
                if (g.to[p] == 0) g.pivot = p;
            images_.push_back(g);
        }
        role_.assign(n, 0);
        for (const image_map& g : images_) {
            gapped_ = gapped_ || g.pivot != 0;
            role_[g.pivot] |= g.turn ? starts : ends;
        }
    }

    bool any() const { return !images_.empty(); }

    // Whether a cycle whose first step goes to `first` and that has the side
    // from a to b (the first side and the closing one included) has an image
    // whose first step is smaller.
    bool beaten(std::uint32_t first, std::uint32_t a, std::uint32_t b) const {
        for (const image_map& g : images_)
            if (g.turn ? a == g.pivot && g.to[b] < first : b == g.pivot && g.to[a] < first) return true;
        return false;
    }

    // Whether the gap rule applies: some map moves point 0.
    bool gapped() const { return gapped_; }

    // Where the path stands among the gaps: positions count steps from 0.
    struct gaps {
        std::uint32_t first = 0;  // the first pivot's position; 0 while none is met
        std::uint32_t last = 0;   // the last pivot's position
        bool turn_last = false;   // whether that pivot is a turn's, whose gap may not outrun the first
        // The memo's context: what is skipped below a node of the path's end
        // at position `at` depends on these alone (8 bits each).
        std::uint32_t key(std::uint32_t at) const {
            return first == 0 ? 0 : first | (at - last) << 8 | (turn_last ? 1u : 0u) << 16;
        }
    };

    // The gaps once the path's next step, to position `at`, visits point c
    // (0 at position n: the closing side); false where the cycle is skipped.
    bool step(gaps& s, std::uint32_t at, std::uint32_t c) const {
        const std::uint8_t r = role_[c];
        if (s.first == 0) {
            if (r != 0 && c != 0) s = {at, at, (r & starts) != 0};
            return true;
        }
        const std::uint32_t run = at - s.last;
        if (r == 0 && c != 0) return !(s.turn_last && run + 1 > s.first);  // the gap ends at `at` + 1 or later
        if ((s.turn_last || (r & ends) != 0) && run > s.first) return false;
        s.last = at, s.turn_last = (r & starts) != 0;
        return true;
    }

private:
    // A point's roles as a pivot: of a turn (the gap it starts counts), of a
    // reflection (the gap it ends counts).
    static constexpr std::uint8_t starts = 1, ends = 2;
    std::vector<std::uint8_t> role_;  // by point
    bool gapped_ = false;

    struct image_map {
        std::vector<std::uint32_t> to;  // the point each point goes to
        std::uint32_t pivot;            // the point that goes to 0
        bool turn;                      // a turn; otherwise a reflection, its cycles run backwards
    };
    std::vector<image_map> images_;
};

}  // namespace polygon
