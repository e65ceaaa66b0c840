// maskfold: counts, modulo 998244353, the connected vertex sets of a coloured
// tree that hold every colour 1..K.
//
// Inclusion-exclusion over colour sets: for a set m of allowed colours, one
// pass over the tree from the leaves up counts the connected sets using only
// colours of m, g(v) = [colour of v in m] * product over children (1 + g(child)),
// and the answer is the sum over m of (-1)^(K - |m|) times that count. This is
// the tree's OR-convolution programme kept in the subset-sum domain, one mask
// at a time, so memory does not depend on K or on the depth.
//
// A colour carried by exactly one vertex forces that vertex into every counted
// set, and with it the smallest subtree joining all forced vertices. The
// colours inside that subtree are then covered already and need no mask bit;
// only the sets holding the whole subtree are counted.
//
// Cost: O(n * 2^R) time, R = colours left after the forced subtree is taken
// (R <= K, and R <= half the vertices outside it); at most 28 bytes per vertex
// (25 while counting), whatever K and the depth; within one second n * 2^R up
// to about 2 * 10^8 (n = 2 * 10^5 at R = 10), n up to about 6 * 10^6 at R = 3.
#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "io.hpp"

constexpr std::int32_t MOD = 998244353;

void add(std::int32_t& x, std::int32_t y) {
    x += y;  // both below MOD, so the sum stays below 2^31
    if (x >= MOD) x -= MOD;
}

std::int32_t mult(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(x) * y % MOD);
}

// The input as far as it could be read, 0-based.
struct instance {
    std::int32_t K = 0;
    std::vector<std::int32_t> colour;  // one entry per vertex whose colour was reached
    std::vector<std::int32_t> eu, ev;  // edges naming two different vertices 1..n, in reading order
};

instance read_instance(io::reader& in) {
    instance t;
    std::int32_t n = 0;
    in >> n >> t.K;
    // One colour at a time rather than sizing by n: a huge n with little input
    // must not allocate for vertices that never arrive. A failed token still
    // leaves its vertex (colour 0); the vertices after it are never described.
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t c = 0;
        const bool ok = static_cast<bool>(in >> c);
        t.colour.push_back(c);
        if (!ok) break;
    }
    t.colour.shrink_to_fit();
    if (n <= 1 || !in) return t;  // without all colours no edge can be read
    t.eu.reserve(static_cast<std::size_t>(n) - 1);
    t.ev.reserve(static_cast<std::size_t>(n) - 1);
    for (std::int32_t i = 1; i < n; ++i) {
        std::int32_t u = 0, v = 0;
        const bool ok = static_cast<bool>(in >> u >> v);
        if (u >= 1 && u <= n && v >= 1 && v <= n && u != v) {
            t.eu.push_back(u - 1);
            t.ev.push_back(v - 1);
        }
        if (!ok) break;
    }
    return t;
}

// The vertices reached from vertex 0, in depth-first preorder. A vertex is
// taken the first time the walk meets it, neighbours tried in reading order;
// an edge to a vertex already taken is passed over, which skips the parent and
// makes edge lists that are not a tree safe.
struct tree {
    std::vector<std::uint32_t> vertex;  // the vertex at each position
    std::vector<std::uint32_t> parent;  // position of its parent (0 for the root)
};

// Neighbour lists packed into one array: those of v at start[v] .. start[v + 1].
struct adjacency {
    std::vector<std::uint32_t> start, next;
};

adjacency pack_edges(std::size_t count, const std::vector<std::int32_t>& eu, const std::vector<std::int32_t>& ev) {
    adjacency a;
    a.start.assign(count + 1, 0);
    for (std::size_t e = 0; e < eu.size(); ++e) {
        ++a.start[static_cast<std::size_t>(eu[e]) + 1];
        ++a.start[static_cast<std::size_t>(ev[e]) + 1];
    }
    for (std::size_t v = 0; v < count; ++v) a.start[v + 1] += a.start[v];
    a.next.resize(a.start[count]);
    std::vector<std::uint32_t> fill(a.start.begin(), a.start.end() - 1);
    for (std::size_t e = 0; e < eu.size(); ++e) {
        const auto u = static_cast<std::uint32_t>(eu[e]), v = static_cast<std::uint32_t>(ev[e]);
        a.next[fill[u]++] = v;
        a.next[fill[v]++] = u;
    }
    return a;
}

template <class T>
void release(std::vector<T>& v) {
    std::vector<T>().swap(v);
}

tree depth_first(std::size_t count, adjacency a) {
    tree t;
    if (count == 0) return t;
    constexpr std::uint32_t unseen = UINT32_MAX;
    // The walk climbs back through `up` instead of a stack, so a deep tree
    // costs no more than a shallow one; cursor[v] is v's next neighbour slot.
    std::vector<std::uint32_t> up(count, unseen), cursor(a.start.begin(), a.start.end() - 1);
    t.vertex.reserve(count);
    t.vertex.push_back(0);
    up[0] = 0;
    for (std::uint32_t v = 0;;) {
        if (cursor[v] < a.start[v + 1]) {
            const std::uint32_t u = a.next[cursor[v]++];
            if (up[u] != unseen) continue;
            up[u] = v;
            t.vertex.push_back(u);
            v = u;
        } else if (v == 0) {
            break;
        } else {
            v = up[v];
        }
    }
    release(a.start);
    release(a.next);
    std::vector<std::uint32_t>& position = cursor;  // no longer needed as cursors
    for (std::size_t i = 0; i < t.vertex.size(); ++i) position[t.vertex[i]] = static_cast<std::uint32_t>(i);
    t.parent.resize(t.vertex.size());
    for (std::size_t i = 0; i < t.vertex.size(); ++i) t.parent[i] = position[up[t.vertex[i]]];
    return t;
}

// What a counting pass needs, by preorder position.
struct plan {
    std::vector<std::uint32_t> parent;
    std::vector<std::uint32_t> bit;  // mask bit of the colour still to cover, or `bits` when none
    std::vector<std::uint8_t> role;
    std::uint32_t bits = 0;  // colours still to cover
    static constexpr std::uint8_t counted = 1;   // a counted set may have this vertex nearest the root
    static constexpr std::uint8_t required = 2;  // its parent's sets must hold it
};

// Number of forced vertices in each subtree: those whose colour occurs once.
std::vector<std::uint32_t> forced_below(const tree& t, const std::vector<std::uint32_t>& colour_of,
                                        const std::vector<std::uint32_t>& occurrences) {
    std::vector<std::uint32_t> below(t.vertex.size(), 0);
    for (std::size_t i = t.vertex.size(); i-- > 0;) {
        if (occurrences[colour_of[i]] == 1) ++below[i];
        if (i > 0) below[t.parent[i]] += below[i];
    }
    return below;
}

// The counting plan, or none (an empty parent list) when no vertex is reached
// or some colour is missing, so that nothing can be counted.
plan make_plan(tree t, const instance& in) {
    plan p;
    const std::size_t reached = t.vertex.size();
    const auto k = static_cast<std::size_t>(in.K < 0 ? 0 : in.K);  // K <= 0 asks for no colour
    if (reached == 0 || k > reached) return p;
    // Colours as 1..k, and 0 for a colour outside them, which covers nothing.
    std::vector<std::uint32_t> colour_of(reached), occurrences(k + 1, 0);
    for (std::size_t i = 0; i < reached; ++i) {
        const std::int32_t c = in.colour[t.vertex[i]];
        colour_of[i] = c >= 1 && static_cast<std::size_t>(c) <= k ? static_cast<std::uint32_t>(c) : 0;
        ++occurrences[colour_of[i]];
    }
    for (std::size_t c = 1; c <= k; ++c)
        if (occurrences[c] == 0) return p;
    occurrences[0] = 0;  // colour 0 forces nothing

    // The forced subtree: below its top (the deepest vertex above every forced
    // vertex) it holds the vertices above some forced vertex but not all.
    const std::vector<std::uint32_t> below = forced_below(t, colour_of, occurrences);
    const std::uint32_t forced = below[0];
    std::size_t top = 0;
    for (std::size_t i = 0; i < reached; ++i)
        if (below[i] == forced) top = i;
    std::vector<char> covered(k + 1, 0);
    for (std::size_t i = 0; i < reached; ++i)
        if (forced > 0 && (i == top || (below[i] > 0 && below[i] < forced))) covered[colour_of[i]] = 1;
    covered[0] = 1;
    std::vector<std::uint32_t> bit_of(k + 1, 0);
    for (std::size_t c = 0; c <= k; ++c)
        if (!covered[c]) bit_of[c] = p.bits++;
    for (std::size_t c = 0; c <= k; ++c)
        if (covered[c]) bit_of[c] = p.bits;

    p.parent = std::move(t.parent);
    p.bit.resize(reached);
    p.role.resize(reached);
    for (std::size_t i = 0; i < reached; ++i) {
        p.bit[i] = bit_of[colour_of[i]];
        // With no forced vertex every vertex is counted and none required.
        p.role[i] = static_cast<std::uint8_t>((below[i] == forced ? plan::counted : 0) | (below[i] > 0 ? plan::required : 0));
    }
    return p;
}

// A pass counts for `lanes` colour sets at once, which differ in the lowest
// `lane_bits` colours: their products are independent, so the modular
// multiplications of one vertex overlap instead of waiting on each other.
constexpr std::uint32_t lane_bits = 2;
constexpr std::uint32_t lanes = 1u << lane_bits;
using lane_counts = std::array<std::int32_t, lanes>;

// For each lane, the connected sets that hold every required vertex and use
// only the colours of that lane's set, summed over their counted vertices
// nearest the root. lanes_allowing[b]: bit l set when lane l allows mask bit b.
lane_counts count_within(const plan& p, const std::vector<std::uint8_t>& lanes_allowing, std::vector<lane_counts>& g) {
    lane_counts total{};
    // g[i] holds the product of the factors of i's finished children; children
    // come after their parent in preorder, so a backward pass finishes them first.
    for (std::size_t i = p.parent.size(); i-- > 0;) {
        const std::uint32_t allow = lanes_allowing[p.bit[i]];
        const bool counted = p.role[i] & plan::counted;
        const std::int32_t left_out = p.role[i] & plan::required ? 0 : 1;  // the child may stay out
        lane_counts& up = g[p.parent[i]];  // the root's own entry when i = 0, used after it is read
        for (std::uint32_t l = 0; l < lanes; ++l) {
            const std::int32_t here = g[i][l] & -static_cast<std::int32_t>(allow >> l & 1);
            g[i][l] = 1;  // ready for the next pass
            if (counted) add(total[l], here);
            std::int32_t factor = here;
            add(factor, left_out);
            if (i > 0) up[l] = mult(up[l], factor);
        }
    }
    return total;
}

// The signed sum over every set of the colours still to cover. The colours
// above the lanes' are enumerated as a binary counter, so that any number of
// them stays sound.
std::int32_t count_covering(const plan& p) {
    if (p.parent.empty()) return 0;
    std::vector<lane_counts> g(p.parent.size());
    for (lane_counts& x : g) x.fill(1);
    constexpr std::uint8_t all_lanes = (1u << lanes) - 1;
    std::vector<std::uint8_t> lanes_allowing(p.bits + 1, 0);
    lanes_allowing[p.bits] = all_lanes;  // the vertices with nothing to cover
    for (std::uint32_t b = 0; b < lane_bits && b < p.bits; ++b)
        for (std::uint32_t l = 0; l < lanes; ++l)
            if (l >> b & 1) lanes_allowing[b] = static_cast<std::uint8_t>(lanes_allowing[b] | 1u << l);
    const std::uint32_t lane_colours = p.bits < lane_bits ? p.bits : lane_bits;
    std::uint32_t left_out = p.bits - lane_colours;  // counter colours not allowed
    std::int32_t answer = 0;
    for (;;) {
        const lane_counts within = count_within(p, lanes_allowing, g);
        for (std::uint32_t l = 0; l < 1u << lane_colours; ++l) {
            const auto missing = left_out + lane_colours - static_cast<std::uint32_t>(std::popcount(l));
            add(answer, missing % 2 == 0 ? within[l] : (MOD - within[l]) % MOD);
        }
        std::uint32_t b = lane_colours;
        for (; b < p.bits && lanes_allowing[b]; ++b, ++left_out) lanes_allowing[b] = 0;
        if (b == p.bits) return answer;
        lanes_allowing[b] = all_lanes;
        --left_out;
    }
}

// Each stage releases what the next one no longer needs, so the peak stays at
// the walk's.
std::int32_t solve(instance in) {
    adjacency a = pack_edges(in.colour.size(), in.eu, in.ev);
    release(in.eu);
    release(in.ev);
    tree t = depth_first(in.colour.size(), std::move(a));
    const plan p = make_plan(std::move(t), in);
    release(in.colour);
    return count_covering(p);
}

void run(io::reader& in, io::writer& out) {
    out << solve(read_instance(in)) << "\n";
}

IO_MAIN(run, io::untied)
