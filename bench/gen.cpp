// bench-gen: writes one large valid instance for one program to standard
// output, reproducibly from a seed.
//
//   bench-gen <program> <size> [seed] [shape]
//   bench-gen --list          programs, their shapes and what size means
//
// Every instance keeps the input guarantees of its program, so the timings
// measure the method and not the handling of broken input.
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <numeric>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "int128.hpp"
#include "io.hpp"
#include "seeded.hpp"
#include "suite_programs.hpp"

namespace {

using u64 = std::uint64_t;
using i64 = std::int64_t;
using int128::u128;

using seeded::rng;

using io::writer;

[[noreturn]] void fail(const std::string& why) {
    std::fprintf(stderr, "bench-gen: %s\n", why.c_str());
    std::exit(2);
}

// --- polygon orders: n points -------------------------------------------

void polygon(u64 n, const std::string& shape, rng& g, writer& w) {
    std::vector<std::pair<i64, i64>> pts;
    if (shape == "scatter") {
        // Distinct points in a small box: collinear triples occur, as in real data.
        std::set<std::pair<i64, i64>> seen;
        const i64 r = 1000;
        while (pts.size() < n) {
            std::pair<i64, i64> p{g.range(-r, r), g.range(-r, r)};
            if (seen.insert(p).second) pts.push_back(p);
        }
    } else if (shape == "grid") {
        // Distinct points of a lattice about twice as large as n: many points
        // on one line, also along the hull.
        i64 side = 1;
        while (static_cast<u64>(side * side) < 2 * n) ++side;
        std::vector<std::pair<i64, i64>> lattice;
        for (i64 x = 0; x < side; ++x)
            for (i64 y = 0; y < side; ++y) lattice.emplace_back(x, y);
        g.shuffle(lattice);
        pts.assign(lattice.begin(), lattice.begin() + static_cast<std::ptrdiff_t>(n));
    } else if (shape == "convex") {
        // Points on a parabola are in convex position: one simple polygon only.
        for (u64 k = 0; k < n; ++k) {
            const i64 x = static_cast<i64>(k) * 7 - 70;
            pts.emplace_back(x, x * x);
        }
        g.shuffle(pts);
    } else if (shape == "uniform" || shape == "clumps" || shape == "nested") {
        // Distinct points, hard for the bounds of `areamax`: uniform in a 10^6
        // square; in clumps of about four around random centres; or on two
        // circles, one inside the other, half of the points on each.
        std::set<std::pair<i64, i64>> seen;
        const i64 r = 1000000;
        std::vector<std::pair<i64, i64>> centres;
        for (u64 k = 0; k < (n + 3) / 4; ++k) centres.emplace_back(g.range(-r, r), g.range(-r, r));
        while (pts.size() < n) {
            std::pair<i64, i64> p{g.range(-r, r), g.range(-r, r)};
            if (shape == "clumps") {
                const auto [cx, cy] = centres[static_cast<std::size_t>(g.below(centres.size()))];
                p = {cx + g.range(-r / 20, r / 20), cy + g.range(-r / 20, r / 20)};
            } else if (shape == "nested") {
                const double radius = pts.size() % 2 == 0 ? static_cast<double>(r) : 0.5 * static_cast<double>(r);
                const double t = 6.283185307179586 * static_cast<double>(g.below(1u << 20)) / static_cast<double>(1u << 20);
                p = {std::llround(radius * std::cos(t)), std::llround(radius * std::sin(t))};
            }
            if (seen.insert(p).second) pts.push_back(p);
        }
    } else if (shape == "repeats") {
        // Three corners of a box and every other point at the fourth.
        pts = {{7, 4}, {0, 4}, {6, 0}};
        while (pts.size() < n) pts.emplace_back(0, 0);
        pts.resize(n);
    } else if (shape == "circle") {
        // Points at random angles on a circle of radius 10^6: the best orders
        // are stars that wind round many times.
        const double r = 1e6, turn = 6.283185307179586;
        for (u64 k = 0; k < n; ++k) {
            const double a = turn * static_cast<double>(g.below(u64{1} << 32)) / 4294967296.0;
            pts.emplace_back(std::llround(r * std::cos(a)), std::llround(r * std::sin(a)));
        }
    } else if (shape == "cluster") {
        // About n / 8 clusters of radius 10^4 in a square of side 10^6.
        const u64 clusters = std::max<u64>(2, n / 8);
        std::vector<std::pair<i64, i64>> centre;
        for (u64 c = 0; c < clusters; ++c) centre.emplace_back(g.range(0, 1000000), g.range(0, 1000000));
        for (u64 k = 0; k < n; ++k) {
            const auto [cx, cy] = centre[g.below(clusters)];
            pts.emplace_back(cx + g.range(-10000, 10000), cy + g.range(-10000, 10000));
        }
    } else if (shape == "spaced" || shape == "rings") {
        // Evenly spaced on a circle of radius 10^6; or on two or three
        // concentric rings (radii 10^6 k / rings), each turned by its own
        // angle: astronomically many orders of nearly the best area.
        const double turn = 6.283185307179586;
        const u64 rings = shape == "spaced" ? 1 : 2 + g.below(2);
        for (u64 r = 0; r < rings; ++r) {
            const u64 on_ring = n / rings + (r < n % rings ? 1 : 0);
            const double radius = 1e6 * static_cast<double>(rings - r) / static_cast<double>(rings);
            const double phase = shape == "spaced" ? 0 : turn * static_cast<double>(g.below(1000)) / 1000;
            for (u64 k = 0; k < on_ring; ++k) {
                const double a = phase + turn * static_cast<double>(k) / static_cast<double>(on_ring);
                pts.emplace_back(std::llround(radius * std::cos(a)), std::llround(radius * std::sin(a)));
            }
        }
        g.shuffle(pts);
    } else if (shape == "tight") {
        // Two to four clusters of radius 10^3 in a square of side 2 10^6.
        const u64 clusters = 2 + g.below(3);
        std::vector<std::pair<i64, i64>> centre;
        for (u64 c = 0; c < clusters; ++c) centre.emplace_back(g.range(-1000000, 1000000), g.range(-1000000, 1000000));
        for (u64 k = 0; k < n; ++k) {
            const auto [cx, cy] = centre[g.below(clusters)];
            pts.emplace_back(cx + g.range(-1000, 1000), cy + g.range(-1000, 1000));
        }
    } else {
        fail("unknown shape " + shape);
    }
    w << n << '\n';
    for (auto [x, y] : pts) w << x << ' ' << y << '\n';
}

// --- rise-and-fall runs: n values, n assignments ---------------------------

// Random values lie within +-value_span: far inside 64 bits, so that a value set
// above or below its neighbours cannot overflow.
constexpr i64 value_span = i64{1} << 40;

// The starting values of one shape.
std::vector<i64> rise_fall_values(u64 n, const std::string& shape, rng& g) {
    std::vector<i64> v(n);
    const u64 run = std::max<u64>(4, static_cast<u64>(std::sqrt(static_cast<double>(n))));
    if (shape == "zigzag") {
        // Every even position a valley: n / 2 segments of length 3.
        for (u64 k = 0; k < n; ++k) v[k] = k % 2 == 0 ? g.range(-value_span, -value_span / 2) : g.range(value_span / 2, value_span);
    } else if (shape == "runs") {
        // Mountains of about sqrt(n) positions: long strictly monotone runs.
        for (u64 k = 0; k < n; ++k) {
            const u64 t = k % run, h = run / 2;
            v[k] = static_cast<i64>(t < h ? t : run - t) * 1024;
        }
    } else if (shape == "mono") {
        // One rise over the whole sequence: every repair touches a segment of length n.
        for (u64 k = 0; k < n; ++k) v[k] = static_cast<i64>(k) * 1024;
    } else if (shape == "random") {
        for (u64 k = 0; k < n; ++k) {
            v[k] = g.range(-value_span, value_span);
            while (k > 0 && v[k] == v[k - 1]) v[k] = g.range(-value_span, value_span);
        }
    } else {
        fail("unknown shape " + shape);
    }
    return v;
}

// n assignments of one shape to the values v, each written and applied.
void rise_fall_assignments(std::vector<i64>& v, const std::string& shape, rng& g, writer& w) {
    const u64 n = v.size();
    // A value above (or below) both neighbours turns the steps next to p.
    auto above = [&](u64 p) {
        i64 m = v[p];
        if (p > 0) m = std::max(m, v[p - 1]);
        if (p + 1 < n) m = std::max(m, v[p + 1]);
        return m + 1 + static_cast<i64>(g.below(1u << 30));
    };
    auto below = [&](u64 p) {
        i64 m = v[p];
        if (p > 0) m = std::min(m, v[p - 1]);
        if (p + 1 < n) m = std::min(m, v[p + 1]);
        return m - 1 - static_cast<i64>(g.below(1u << 30));
    };
    auto fits = [&](u64 p, i64 x) { return (p == 0 || v[p - 1] != x) && (p + 1 == n || v[p + 1] != x); };
    u64 held = 0;  // "runs": the position broken by the previous assignment
    i64 kept = 0;  // and its value before
    for (u64 k = 0; k < n; ++k) {
        u64 p = g.below(n);
        i64 x = 0;
        if (shape == "zigzag") {
            // Flip the local shape: every assignment moves valleys or peaks.
            const bool low = (p == 0 || v[p] < v[p - 1]) && (p + 1 == n || v[p] < v[p + 1]);
            x = low ? above(p) : below(p);
        } else if (shape == "runs" || shape == "mono") {
            // Break a run in two, then mend it with the old value.
            if (k % 2 == 0) {
                held = p, kept = v[p];
                x = g.below(2) ? above(p) : below(p);
            } else {
                p = held, x = kept;
            }
        } else {
            x = g.range(-value_span, value_span);
            while (!fits(p, x)) x = g.range(-value_span, value_span);
        }
        v[p] = x;
        w << p + 1 << ' ' << x << '\n';
    }
}

void rise_fall(u64 n, const std::string& shape, rng& g, writer& w) {
    if (n < 3) n = 3;
    std::vector<i64> v = rise_fall_values(n, shape, g);
    w << n << '\n';
    for (u64 k = 0; k < n; ++k) w << v[k] << (k + 1 < n ? ' ' : '\n');
    w << n << '\n';
    rise_fall_assignments(v, shape, g, w);
}

// --- pouring: capacities with many reachable states ------------------------

void pouring(u64 c, const std::string& shape, rng&, writer& w) {
    if (c < 5) c = 5;
    if (c > 300000000) fail("pouring size at most 300000000");
    // Capacities c, c - 1, 2c from (c, c - 1, 0) reach about 4c states. The
    // target (1, 1, 2c - 3) has the right total but no empty or full vessel,
    // so no pour reaches it and every reachable state is searched.
    u64 g = 1;
    if (shape == "sparse")
        g = (u64{1} << 31) / (3 * c + 1);  // same states, amounts scaled far past a dense table
    else if (shape != "dense")
        fail("unknown shape " + shape);
    w << g * c << ' ' << g * (c - 1) << ' ' << g * 2 * c << '\n';
    w << g * c << ' ' << g * (c - 1) << ' ' << u64{0} << '\n';
    w << g << ' ' << g << ' ' << g * (2 * c - 3) << '\n';
}

// --- covering groups: s candidates ------------------------------------------

// Round r of a game of s candidates, id as in `covering`: d distinct
// holders, every report line in random order, then the leaving player.
void covering_round(const std::vector<u64>& id, u64 s, u64 r, u64 d, rng& g, writer& w) {
    const u64 players = id.size(), z = id[s + r];
    std::vector<u64> pick;
    while (pick.size() < d) {
        const u64 c = g.below(s);
        if (std::find(pick.begin(), pick.end(), c) == pick.end()) pick.push_back(c);
    }
    std::vector<std::vector<u64>> lines;
    // The leaving player names the round's holders and each holder names
    // the leaving player: both crediting relations give the same game.
    lines.push_back({z});
    for (u64 c : pick) lines.back().push_back(id[c]);
    for (u64 c = 0; c < s; ++c) {
        lines.push_back({id[c]});
        if (std::find(pick.begin(), pick.end(), c) != pick.end()) lines.back().push_back(z);
        if (g.below(2)) lines.back().push_back(id[g.below(s)]);  // credits nothing
    }
    for (u64 k = s + r + 1; k < players; ++k) {
        lines.push_back({id[k]});
        for (u64 e = g.below(3); e > 0; --e) lines.back().push_back(id[g.below(players)]);  // credits nothing
    }
    g.shuffle(lines);
    for (const auto& l : lines) {
        w << l[0] << ' ' << u64{l.size() - 1};
        for (std::size_t k = 1; k < l.size(); ++k) w << ' ' << l[k];
        w << '\n';
    }
    w << z << '\n';
}

void covering(u64 s, const std::string& shape, rng& g, writer& w) {
    if (s < 3) s = 3;
    u64 d = 0;
    if (shape == "triples")
        d = 3;
    else if (shape == "pairs")
        d = 2;
    else if (shape == "fives")
        d = 5;
    else if (shape == "tens")
        d = 10;
    else
        fail("unknown shape " + shape);
    // Each round needs d distinct holders among the candidates.
    s = std::max(s, d);
    // 20 rounds per 3 candidates (30 candidates, 200 rounds): a candidate
    // holds about 20 d / 3 rounds, so no small group covers.
    const u64 m = (20 * s + 2) / 3, players = s + m;
    std::vector<u64> id(players);
    std::iota(id.begin(), id.end(), u64{1});
    g.shuffle(id);
    // id[0 .. s) never leave; id[s + r] leaves at the end of round r.
    w << players << ' ' << m << '\n';
    for (u64 r = 0; r < m; ++r) covering_round(id, s, r, d, g, w);
}

// --- colour-covering sets: trees of n vertices -------------------------------

void colour_tree(u64 n, const std::string& shape, rng& g, writer& w) {
    if (n < 1) n = 1;
    u64 k = 10;
    std::vector<std::pair<u64, u64>> edges;
    if (shape == "random") {
        // Random recursive tree under random vertex numbers (vertex 1 among them).
        std::vector<u64> id(n);
        std::iota(id.begin(), id.end(), u64{1});
        g.shuffle(id);
        for (u64 v = 1; v < n; ++v) edges.emplace_back(id[g.below(v)], id[v]);
        g.shuffle(edges);
        for (auto& e : edges)
            if (g.below(2)) std::swap(e.first, e.second);
    } else if (shape == "path") {
        // Vertex 1 at one end: the traversal goes n deep.
        k = 3;
        for (u64 v = 1; v < n; ++v) edges.emplace_back(v, v + 1);
    } else if (shape == "star") {
        for (u64 v = 2; v <= n; ++v) edges.emplace_back(1, v);
        g.shuffle(edges);
    } else {
        fail("unknown shape " + shape);
    }
    std::vector<u64> colour(n);
    for (auto& c : colour) c = 1 + g.below(k);
    // Every colour present (when n >= K), so the count is not trivially 0.
    std::vector<u64> at(n);
    std::iota(at.begin(), at.end(), u64{0});
    g.shuffle(at);
    for (u64 c = 0; c < k && c < n; ++c) colour[at[c]] = c + 1;
    w << n << ' ' << k << '\n';
    for (u64 v = 0; v < n; ++v) w << colour[v] << (v + 1 < n ? ' ' : '\n');
    for (auto [a, b] : edges) w << a << ' ' << b << '\n';
}

// --- pooled words: two words of size bytes together ------------------------

void pooled(u64 n, const std::string& shape, rng& g, writer& w) {
    if (shape != "random") fail("unknown shape " + shape);
    // Every byte value but NUL and the whitespace bytes, 0x80..0xFF included.
    std::vector<char> alphabet;
    for (int b = 1; b < 256; ++b)
        if (b != ' ' && (b < '\t' || b > '\r')) alphabet.push_back(static_cast<char>(b));
    const u64 a = std::max<u64>(1, n / 2), b = n > a ? n - a : 1;
    for (u64 k = 0; k < a + b; ++k) {
        if (k == a) w << ' ';
        w << alphabet[g.below(alphabet.size())];
    }
    w << '\n';
}

// --- cube scores: queries ------------------------------------------------------

void cube(u64 n, const std::string& shape, rng& g, writer& w) {
    u64 faces[6];
    u64 k = n, top = 0;
    if (shape == "queries") {
        // Many queries over small faces: the per-query cost shows.
        for (auto& f : faces) f = 1 + g.below(9);
        top = 8 * n;
    } else if (shape == "reach") {
        // Few queries reaching far: size is the largest query value.
        for (auto& f : faces) f = 1 + g.below(9);
        k = 1000, top = n;
    } else if (shape == "huge") {
        // Face values near 2^32 and query values near 2^63: one period totals
        // far beyond 32 bits. (Rolling up to such queries never ends in time.)
        for (auto& f : faces) f = (u64{1} << 31) + g.below(u64{1} << 31);
        top = (u64{1} << 63) - 1;
    } else {
        fail("unknown shape " + shape);
    }
    for (int f = 0; f < 6; ++f) w << faces[f] << (f < 5 ? ' ' : '\n');
    w << k << '\n';
    for (u64 q = 0; q < k; ++q) w << g.below(top + 1) << '\n';
}

// --- service backlog: n steps ------------------------------------------------

void backlog(u64 n, const std::string& shape, rng& g, writer& w) {
    if (n > 4000000000u) fail("backlog size at most 4000000000");
    u64 b = 0, top = 0;
    if (shape == "b0") {
        // Nothing is served: all n groups wait to the end. The largest arrival
        // keeps the total inside 63 bits.
        const u128 weight = static_cast<u128>(n + 1) * (n + 2) / 2;
        top = static_cast<u64>(std::min<u128>((u128{1} << 31) - 1, (u128{1} << 62) / (weight + 1)));
    } else if (shape == "huge") {
        // Groups of up to 2^31 items, a rate a little above the mean arrival:
        // the queue comes and goes and groups are often served in part.
        top = (u64{1} << 31) - 1;
        b = 3 * (u64{1} << 29);
    } else {
        fail("unknown shape " + shape);
    }
    std::vector<std::uint32_t> a(n);
    // The total is the sum of the queue lengths before service, steps 0..n;
    // check it fits 63 bits and shrink the groups if not.
    for (;;) {
        u128 total = 0;
        u64 left = 0;
        for (u64 k = 0; k < n; ++k) {
            a[k] = static_cast<std::uint32_t>(g.below(top + 1));
            left += a[k];
            total += left;
            left = left > b ? left - b : 0;
        }
        total += left;
        if (total < (u128{1} << 62)) break;
        top /= 2;
    }
    w << n << ' ' << b << '\n';
    for (u64 k = 0; k < n; ++k) w << a[k] << (k + 1 < n && (k + 1) % 16 != 0 ? ' ' : '\n');
}

struct entry {
    const char* program;
    void (*make)(u64, const std::string&, rng&, writer&);
    const char* shapes;  // the first is the default
    const char* size;
};

const entry table[] = {
    {"areamax", polygon, "scatter grid convex uniform clumps nested repeats", "points"},
    {"areamax-alt", polygon, "scatter grid convex circle cluster uniform spaced tight rings", "points"},
    {"ridgeline", rise_fall, "zigzag runs mono random", "values, and as many assignments"},
    {"ridgeline-alt", rise_fall, "zigzag runs mono random", "values, and as many assignments"},
    {"pourer", pouring, "dense sparse", "capacity c of vessels c, c-1, 2c"},
    {"pourer-alt", pouring, "dense sparse", "capacity c of vessels c, c-1, 2c"},
    {"nightfall", covering, "triples pairs fives tens", "candidates (rounds: 20/3 per candidate)"},
    {"nightfall-alt", covering, "triples pairs fives tens", "candidates (rounds: 20/3 per candidate)"},
    {"maskfold", colour_tree, "random path star", "vertices (K = 10; path: K = 3)"},
    {"lexsmall", pooled, "random", "bytes of both words"},
    {"tumbler", cube, "queries reach huge", "queries (reach: largest query value)"},
    {"tumbler-alt", cube, "queries reach huge", "queries (reach: largest query value)"},
    {"turnstile", backlog, "b0 huge", "steps"},
    {"turnstile-alt", backlog, "b0 huge", "steps"},
};

bool has_shape(const entry& e, const std::string& shape) {
    std::string all = std::string(" ") + e.shapes + " ";
    return all.find(" " + shape + " ") != std::string::npos;
}

}  // namespace

// The table and the build's list must name the same programs.
bool programs_match_build() {
    std::vector<std::string_view> names;
    for (const entry& e : table) names.push_back(e.program);
    return matches_build("bench-gen", "generator", names);
}

// A decimal argument; anything else ends the run with status 2.
u64 number_argument(const char* text, const char* what) {
    char* end = nullptr;
    errno = 0;
    const u64 value = std::strtoull(text, &end, 10);
    if (*text < '0' || *text > '9' || *end != '\0' || errno != 0) fail(std::string(what) + " must be a number");
    return value;
}

const char* const usage =
    "usage: bench-gen <program> <size> [seed] [shape]\n"
    "       bench-gen --list    programs, their shapes and what size counts\n"
    "       bench-gen --help    this text\n";

int main(int argc, char** argv) {
    if (!programs_match_build()) return 2;
    if (argc == 2 && (std::strcmp(argv[1], "--help") == 0 || std::strcmp(argv[1], "-h") == 0)) {
        std::fputs(usage, stdout);
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "--list") == 0) {
        for (const auto& e : table) std::printf("%-14s shapes: %-20s size: %s\n", e.program, e.shapes, e.size);
        return 0;
    }
    if (argc < 3 || argc > 5) {
        std::fputs(usage, stderr);
        return 2;
    }
    const entry* e = nullptr;
    for (const auto& t : table)
        if (std::strcmp(t.program, argv[1]) == 0) e = &t;
    if (!e) fail(std::string("unknown program ") + argv[1] + " (see --list)");
    const u64 size = number_argument(argv[2], "size");
    const u64 seed = argc > 3 ? number_argument(argv[3], "seed") : 1;
    std::string shape(e->shapes, std::strcspn(e->shapes, " "));
    if (argc > 4) shape = argv[4];
    if (!has_shape(*e, shape)) fail("program " + std::string(e->program) + " has the shapes: " + e->shapes);
    rng g{seed * 0x2545F4914F6CDD1Dull + 1};
    writer w(1);
    e->make(size, shape, g, w);
    return 0;
}
