// maskfold on case tables, and against a count over every vertex set and the
// programme over colour masks on seeded random, spoiled and many-coloured trees.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <initializer_list>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "../colour_cover/row_kernels.hpp"
#include "harness.hpp"

using namespace std::literals;

namespace {

// A path 1-2-...-n rooted at its end, all one colour: n(n+1)/2 connected sets.
std::string one_colour_path(int n) {
    std::string s = std::to_string(n) + " 1\n";
    for (int i = 0; i < n; ++i) s += "1 ";
    s += "\n";
    for (int i = 1; i < n; ++i) s += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    return s;
}

// A path 1-2-...-n with the given colours, K colours asked for.
std::string coloured_path(int k, const std::vector<int>& colour) {
    std::string s = std::to_string(colour.size()) + " " + std::to_string(k) + "\n";
    for (const int c : colour) s += std::to_string(c) + " ";
    s += "\n";
    for (std::size_t i = 1; i < colour.size(); ++i) s += std::to_string(i) + " " + std::to_string(i + 1) + "\n";
    return s;
}

std::vector<int> one_to(int n) {
    std::vector<int> v(static_cast<std::size_t>(n));
    std::iota(v.begin(), v.end(), 1);
    return v;
}

// A star around vertex 1 of n vertices, colours n down to 1, all n asked for.
std::string rainbow_star(int n) {
    std::string s = std::to_string(n) + " " + std::to_string(n) + "\n";
    for (int c = n; c >= 1; --c) s += std::to_string(c) + " ";
    for (int v = 2; v <= n; ++v) s += "\n1 " + std::to_string(v);
    return s;
}

std::string star_40() {
    std::string s = "41 1\n";
    for (int i = 0; i < 41; ++i) s += "1 ";
    s += "\n";
    for (int i = 2; i <= 41; ++i) s += "1 " + std::to_string(i) + "\n";
    return s;
}

TEST(maskfold, counts) {
    harness::check_table("maskfold", {
        {"one vertex of the only colour", "1 1\n1\n", "1\n"},
        {"one vertex, colours missing", "1 3\n2\n", "0\n"},
        {"two vertices, edge given backwards", "2 2\n2 1\n2 1\n", "1\n"},
        {"path 1-2-3 coloured 1 2 1", "3 2\n1 2 1\n1 2\n2 3\n", "3\n"},
        // 2^40 + 40 = 1099511627816, reduced by hand
        {"star of 40 leaves passes the modulus", star_40(), "444595163\n"},
        {"ten colours, one per vertex", "10 10\n3 1 4 10 5 9 2 6 8 7\n1 2\n2 3\n1 4\n4 5\n5 6\n3 7\n7 8\n1 9\n9 10\n", "1\n"},
        {"colour 2 carried by no vertex", "4 3\n1 3 3 1\n1 2\n2 3\n3 4\n", "0\n"},
        // colour 1 at 1 and 4, colour 2 at 2 and 6, colour 3 at 3 and 5
        {"six vertices, three colours", "6 3\n1 2 3 1 3 2\n1 2\n1 3\n2 4\n2 5\n3 6\n", "12\n"},
        // vertex 1 in the middle: {1,2} and {1,2,3} hold the lone colour 1 of vertex 2
        {"root in the middle of the path", "3 2\n2 1 2\n2 1\n1 3\n", "2\n"},
    });
}

TEST(maskfold, table_sized_from_input) {
    harness::check_table("maskfold", {
        {"n beyond 10005", one_colour_path(20000), "200010000\n"},
        {"more than ten colours", "12 12\n1 2 3 4 5 6 7 8 9 10 11 12\n1 2\n2 3\n3 4\n4 5\n5 6\n6 7\n7 8\n8 9\n9 10\n10 11\n11 12\n", "1\n"},
        {"sixteen colours on a star", "17 16\n1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 16\n1 2\n1 3\n1 4\n1 5\n1 6\n1 7\n1 8\n1 9\n1 10\n1 11\n1 12\n1 13\n1 14\n1 15\n1 16\n1 17\n", "3\n"},
        {"n = 0", "0 3\n", "0\n"},
        {"negative n", "-4 1\n1 1 1 1\n", "0\n"},
        {"empty input", "", "0\n"},
    });
}

// The same path with its last edge given as the first one again: not a tree,
// so the walk decides, and vertex 300000 stays cut off.
std::string path_with_repeated_edge(int n) {
    std::string s = one_colour_path(n);
    s.erase(s.rfind(std::to_string(n - 1) + " " + std::to_string(n) + "\n"));
    return s + "1 2\n";
}

TEST(maskfold, deep_path_needs_no_call_stack) {
    harness::check_table("maskfold", {
        // 300000 * 300001 / 2 = 45000150000, minus 45 * 998244353
        {"deep path", one_colour_path(300000), "79154115\n"},
        // 299999 * 300000 / 2 = 44999850000, minus 45 * 998244353
        {"deep path, last edge repeating the first", path_with_repeated_edge(300000), "78854115\n"},
    });
}

TEST(maskfold, colours_outside_range_cover_nothing) {
    harness::check_table("maskfold", {
        {"colour above K", "2 1\n1 5\n1 2\n", "2\n"},
        {"colour 0", "2 1\n0 1\n1 2\n", "2\n"},
        {"most negative colour", "2 1\n1 -2147483648\n2 1\n", "2\n"},
        {"uncoloured vertex joins two coloured ones", "3 2\n1 7 2\n1 2\n2 3\n", "1\n"},
        {"only colour out of range", "2 1\n2 2\n1 2\n", "0\n"},
        // no colour asked for: every connected set of the path 1-2-3
        {"K = 0", "3 0\n1 1 1\n1 2\n2 3\n", "6\n"},
        {"negative K", "3 -2\n1 1 1\n1 2\n2 3\n", "6\n"},
        {"K far above n", "3 2000000000\n1 2 3\n1 2\n2 3\n", "0\n"},
    });
}

TEST(maskfold, edges_outside_the_tree) {
    harness::check_table("maskfold", {
        // 3 stays unreachable: counted are {1}, {2}, {1,2}
        {"endpoint above n", "3 1\n1 1 1\n1 4\n1 2\n", "3\n"},
        {"endpoint 0 and negative", "3 1\n1 1 1\n0 1\n-1 2\n", "1\n"},
        {"self-loop", "3 1\n1 1 1\n1 1\n2 3\n", "1\n"},
        // 1-2, 2-3, 3-1 is a cycle and 4 is cut off; the walk goes 1, 2, 3, so
        // 3 hangs below 2 (not below 1) and only {1,2}, {1,2,3} hold colours 1 and 2
        {"cycle, first visit decides", "4 2\n1 2 2 1\n1 2\n2 3\n3 1\n", "2\n"},
        // colours 1 2 1: the walk 1, 2, 3 counts {1,2}, {2,3}, {1,2,3}
        {"cycle walked 1, 2, 3", "4 2\n1 2 1 1\n1 2\n2 3\n3 1\n", "3\n"},
        // the walk 1, 3, 2 counts {3,2}, {1,3,2}
        {"cycle walked 1, 3, 2", "4 2\n1 2 1 1\n1 3\n1 2\n3 2\n", "2\n"},
        {"edge given twice", "3 1\n1 1 1\n1 2\n2 1\n", "3\n"},
        // the only edge slot holds the loop; the edge after it is never read
        {"self-loop, then a surplus edge", "2 1\n1 1\n1 1\n1 2\n", "1\n"},
    });
}

TEST(maskfold, short_input) {
    harness::check_table("maskfold", {
        // vertex 3's colour is missing, so no edge is read: only {1}, colour 1
        {"colours cut off", "3 2\n1 2", "0\n"},
        {"colours cut off, K = 1", "3 1\n1 2", "1\n"},
        {"second edge missing", "3 1\n1 2 1\n1 2\n", "2\n"},
        {"edge cut after one end", "3 1\n1 1 1\n1 2\n3", "3\n"},
        {"non-numeric colour", "2 1\n1 x\n1 2\n", "1\n"},
        {"K missing", "2", "1\n"},
    });
}

constexpr std::uint64_t mod = 998244353;

// The tree an input describes, as the models see it: the walk from vertex 1
// (recursive, first visit wins) fixes the parent of every reached vertex.
struct described_tree {
    int k = 0;                // colours asked for; 0 when K <= 0
    std::vector<int> colour;  // 0 for a colour never read
    std::vector<int> parent;  // -1 for the root, -2 for a vertex not reached
    std::vector<int> order;   // the reached vertices, each after its parent
};

described_tree describe(const std::string& input) {
    std::istringstream in(input);
    int n = 0;
    described_tree t;
    in >> n >> t.k;
    t.k = std::max(t.k, 0);
    if (n <= 0) return t;
    t.colour.assign(static_cast<std::size_t>(n), 0);
    for (int& c : t.colour) in >> c;
    std::vector<std::vector<int>> adj(static_cast<std::size_t>(n));
    for (int i = 1; i < n; ++i) {
        int u = 0, v = 0;
        in >> u >> v;
        if (u < 1 || u > n || v < 1 || v > n || u == v) continue;
        adj[static_cast<std::size_t>(u - 1)].push_back(v - 1);
        adj[static_cast<std::size_t>(v - 1)].push_back(u - 1);
    }
    t.parent.assign(static_cast<std::size_t>(n), -2);
    std::function<void(int)> visit = [&](int v) {
        t.order.push_back(v);
        for (int u : adj[static_cast<std::size_t>(v)])
            if (t.parent[static_cast<std::size_t>(u)] == -2) {
                t.parent[static_cast<std::size_t>(u)] = v;
                visit(u);
            }
    };
    t.parent[0] = -1;
    visit(0);
    return t;
}

// Counts by trying every vertex set: a set is connected when exactly one
// member has no parent inside it.
std::string naive(const std::string& input) {
    const described_tree t = describe(input);
    const int n = static_cast<int>(t.colour.size());
    std::uint64_t count = 0;
    for (std::uint32_t s = 1; s < (1u << n); ++s) {
        int tops = 0;
        bool reached = true;
        std::vector<bool> has(static_cast<std::size_t>(t.k) + 1, false);
        for (int v = 0; v < n; ++v) {
            if (!(s >> v & 1)) continue;
            const int p = t.parent[static_cast<std::size_t>(v)];
            if (p == -2) reached = false;
            if (p < 0 || !(s >> p & 1)) ++tops;
            const int c = t.colour[static_cast<std::size_t>(v)];
            if (c >= 1 && c <= t.k) has[static_cast<std::size_t>(c)] = true;
        }
        bool covers = true;
        for (int c = 1; c <= t.k; ++c) covers = covers && has[static_cast<std::size_t>(c)];
        if (reached && tops == 1 && covers) ++count;
    }
    return std::to_string(count % mod) + "\n";
}

// c = the OR-convolution of a and b, by subset-sum transform, product and
// inverse transform, every step reduced modulo 998244353.
void or_convolve(std::vector<std::uint64_t>& a, std::vector<std::uint64_t> b) {
    const std::size_t size = a.size();
    for (std::size_t bit = 1; bit < size; bit <<= 1)
        for (std::size_t m = 0; m < size; ++m)
            if (m & bit) {
                a[m] = (a[m] + a[m ^ bit]) % mod;
                b[m] = (b[m] + b[m ^ bit]) % mod;
            }
    for (std::size_t m = 0; m < size; ++m) a[m] = a[m] * b[m] % mod;
    for (std::size_t bit = 1; bit < size; bit <<= 1)
        for (std::size_t m = 0; m < size; ++m)
            if (m & bit) a[m] = (a[m] + mod - a[m ^ bit]) % mod;
}

// The programme over colour masks: row v counts by colour mask the connected
// sets that hold v and lie below it; a finished vertex adds its full-mask
// entry to the answer, then 1 to entry 0 (the choice of leaving it out), and
// is folded into its parent's row.
std::string mask_programme(const std::string& input) {
    const described_tree t = describe(input);
    const std::size_t size = std::size_t{1} << t.k;
    std::vector<std::vector<std::uint64_t>> row(t.colour.size());
    for (const int v : t.order) {
        const int c = t.colour[static_cast<std::size_t>(v)];
        row[static_cast<std::size_t>(v)].assign(size, 0);
        row[static_cast<std::size_t>(v)][c >= 1 && c <= t.k ? std::size_t{1} << (c - 1) : 0] = 1;
    }
    std::uint64_t answer = 0;
    for (auto it = t.order.rbegin(); it != t.order.rend(); ++it) {
        std::vector<std::uint64_t>& r = row[static_cast<std::size_t>(*it)];
        answer = (answer + r[size - 1]) % mod;
        r[0] = (r[0] + 1) % mod;
        const int p = t.parent[static_cast<std::size_t>(*it)];
        if (p >= 0) or_convolve(row[static_cast<std::size_t>(p)], r);
    }
    return std::to_string(answer) + "\n";
}

// A tree of `n` vertices shaped by random parents, a path or a star, with the
// vertices renumbered and the edges shuffled and turned at random.
std::vector<std::pair<int, int>> random_tree(harness::rng& g, int n) {
    std::vector<int> label(static_cast<std::size_t>(n));
    std::iota(label.begin(), label.end(), 1);
    g.shuffle(label);
    const auto shape = harness::uniform(g, 0, 2);
    const auto centre = static_cast<int>(harness::uniform(g, 0, n - 1));
    std::vector<std::pair<int, int>> edges;
    for (int i = 1; i < n; ++i) {
        int p = shape == 0 ? static_cast<int>(harness::uniform(g, 0, i - 1)) : shape == 1 ? i - 1 : centre;
        int q = shape == 2 && i == centre ? 0 : i;
        int a = label[static_cast<std::size_t>(p)], b = label[static_cast<std::size_t>(q)];
        if (harness::uniform(g, 0, 1)) std::swap(a, b);
        edges.emplace_back(a, b);
    }
    g.shuffle(edges);
    return edges;
}

std::string instance(int n, int k, const std::vector<int>& colour, const std::vector<std::pair<int, int>>& edges) {
    std::string s = std::to_string(n) + " " + std::to_string(k) + "\n";
    for (int c : colour) s += std::to_string(c) + " ";
    s += "\n";
    for (const auto& [a, b] : edges) s += std::to_string(a) + " " + std::to_string(b) + "\n";
    return s;
}

TEST(maskfold, stress_random_trees_against_subset_count) {
    harness::stress({.seed = 51, .iterations = 300, .max_size = 14},
                    [](harness::rng& g, int size) {
                        const int n = static_cast<int>(harness::uniform(g, 1, size));
                        const int k = static_cast<int>(harness::uniform(g, 1, std::min(10, n)));
                        std::vector<int> colour(static_cast<std::size_t>(n));
                        for (int& c : colour) c = static_cast<int>(harness::uniform(g, 1, k));
                        return instance(n, k, colour, random_tree(g, n));
                    },
                    {harness::program_side("maskfold"), harness::model_side("naive", naive)});
}

// Trees spoiled by colours outside 1..K, K <= 0, edges naming no vertex or a
// loop, and edges swapped for random pairs, which leave cycles and cut-off parts.
TEST(maskfold, stress_spoiled_trees_against_subset_count) {
    harness::stress({.seed = 52, .iterations = 300, .max_size = 12},
                    [](harness::rng& g, int size) {
                        const int n = static_cast<int>(harness::uniform(g, 1, size));
                        const int k = static_cast<int>(harness::uniform(g, -1, std::min(10, n)));
                        std::vector<int> colour(static_cast<std::size_t>(n));
                        for (int& c : colour)
                            c = harness::uniform(g, 0, 5) == 0 ? static_cast<int>(harness::uniform(g, -2, k + 2))
                                                               : static_cast<int>(harness::uniform(g, 1, std::max(k, 1)));
                        auto edges = random_tree(g, n);
                        for (auto& [a, b] : edges)
                            switch (harness::uniform(g, 0, 7)) {
                                case 0: a = static_cast<int>(harness::uniform(g, -1, n + 1)); break;
                                case 1: b = a; break;
                                case 2:
                                    a = static_cast<int>(harness::uniform(g, 1, n));
                                    b = static_cast<int>(harness::uniform(g, 1, n));
                                    break;
                                default: break;
                            }
                        return instance(n, k, colour, edges);
                    },
                    {harness::program_side("maskfold"), harness::model_side("naive", naive)});
}

// Colours carried by one vertex each leave no colour to enumerate, however
// many there are; a colour left over is still counted.
TEST(maskfold, many_colours) {
    std::vector<int> missing_last = one_to(31);
    missing_last.back() = 30;
    std::vector<int> ends_alike = one_to(33);
    ends_alike.push_back(1);
    harness::check_table("maskfold", {
        {"30 colours on a path of 30", coloured_path(30, one_to(30)), "1\n"},
        {"31 colours on a path of 31", coloured_path(31, one_to(31)), "1\n"},
        {"31 colours, the last one missing", coloured_path(31, missing_last), "0\n"},
        // 2..33 are forced; colour 1 at both ends adds vertex 1, vertex 34 or both
        {"33 colours, one of them at both ends", coloured_path(33, ends_alike), "3\n"},
        {"40 colours on a star, root included", rainbow_star(40), "1\n"},
    });
}

// Thirty or more vertices, so that the counts pass the modulus many times
// over and a reduction missing anywhere shows.
TEST(maskfold, stress_large_trees_against_mask_programme) {
    harness::stress({.seed = 53, .iterations = 200, .max_size = 120},
                    [](harness::rng& g, int size) {
                        const int n = 29 + size;
                        const int k = static_cast<int>(harness::uniform(g, 2, 10));
                        std::vector<int> colour(static_cast<std::size_t>(n));
                        for (int& c : colour) c = static_cast<int>(harness::uniform(g, 1, k));
                        return instance(n, k, colour, random_tree(g, n));
                    },
                    {harness::program_side("maskfold"), harness::model_side("mask programme", mask_programme)});
}

// Some colours sit on exactly one vertex and the others repeat, so the
// subtree joining the single ones decides, wherever vertex 1 lies.
TEST(maskfold, stress_forced_colours_against_subset_count) {
    harness::stress({.seed = 54, .iterations = 300, .max_size = 14},
                    [](harness::rng& g, int size) {
                        const int n = static_cast<int>(harness::uniform(g, 1, size));
                        const int k = static_cast<int>(harness::uniform(g, 1, n));
                        const int single = static_cast<int>(harness::uniform(g, 1, k));
                        std::vector<int> colour = one_to(single);
                        while (static_cast<int>(colour.size()) < n)
                            colour.push_back(static_cast<int>(harness::uniform(g, single < k ? single + 1 : 1, k)));
                        g.shuffle(colour);
                        return instance(n, k, colour, random_tree(g, n));
                    },
                    {harness::program_side("maskfold"), harness::model_side("naive", naive)});
}

// Sixteen colours, each on two vertices at least, so that none is forced and
// all 2^16 colour sets are counted.
TEST(maskfold, sixteen_colours_against_mask_programme) {
    harness::stress({.seed = 55, .iterations = 3, .max_size = 8},
                    [](harness::rng& g, int size) {
                        const int n = 32 + size;
                        std::vector<int> colour;
                        for (int i = 0; i < n; ++i)
                            colour.push_back(i < 32 ? i % 16 + 1 : static_cast<int>(harness::uniform(g, 1, 16)));
                        g.shuffle(colour);
                        return instance(n, 16, colour, random_tree(g, n));
                    },
                    {harness::program_side("maskfold"), harness::model_side("mask programme", mask_programme)});
}

// Trees in which few vertices carry many leaves: a star, a small random core
// with the other vertices hung on it as leaves (most on its first vertices),
// or a path; vertices renumbered, edges shuffled and turned.
enum class leafy { star, broom, path };

std::vector<std::pair<int, int>> leafy_tree(harness::rng& g, int n, leafy shape) {
    std::vector<int> label(static_cast<std::size_t>(n));
    std::iota(label.begin(), label.end(), 1);
    g.shuffle(label);
    const int core = shape == leafy::star   ? 1
                     : shape == leafy::path ? n
                                            : static_cast<int>(harness::uniform(g, 1, 1 + n / 6));
    std::vector<std::pair<int, int>> edges;
    for (int i = 1; i < n; ++i) {
        int p = 0;
        if (shape == leafy::path) p = i - 1;
        else if (i < core) p = static_cast<int>(harness::uniform(g, 0, i - 1));
        else p = static_cast<int>(harness::uniform(g, 0, harness::uniform(g, 0, core - 1)));
        int a = label[static_cast<std::size_t>(p)], b = label[static_cast<std::size_t>(i)];
        if (harness::uniform(g, 0, 1)) std::swap(a, b);
        edges.emplace_back(a, b);
    }
    g.shuffle(edges);
    return edges;
}

// Every colour of 1..K placed once, the rest drawn from a few of them, so
// that leaves share colours, a colour placed once forces its vertex, and some
// colours fall outside 1..K.
std::vector<int> leafy_colours(harness::rng& g, int n, int k) {
    std::vector<int> colour = one_to(std::min(n, k));
    const int few = static_cast<int>(harness::uniform(g, 1, k));
    const int outside[] = {0, -3, k + 1, k + 5};
    while (static_cast<int>(colour.size()) < n)
        colour.push_back(harness::uniform(g, 0, 7) == 0 ? outside[harness::uniform(g, 0, 3)]
                                                         : static_cast<int>(harness::uniform(g, 1, few)));
    g.shuffle(colour);
    return colour;
}

struct leafy_shard {
    leafy shape;
    std::uint64_t seed;
    int max_colours;
    int max_vertices;
};

std::string shard_name(const leafy_shard& s) {
    const char* shape = s.shape == leafy::star ? "star" : s.shape == leafy::broom ? "broom" : "path";
    return std::string(shape) + "_to_" + std::to_string(s.max_vertices) + "_vertices_" + std::to_string(s.max_colours) +
           "_colours";
}

void PrintTo(const leafy_shard& s, std::ostream* os) { *os << shard_name(s); }

class maskfold_leafy : public testing::TestWithParam<leafy_shard> {};

// Up to 12 colours, past the ten bits a row holds, against the OR-convolution
// programme; few colours with many vertices pass 2^(leaves) through the modulus.
TEST_P(maskfold_leafy, against_mask_programme) {
    const leafy_shard shard = GetParam();
    harness::stress({.seed = shard.seed, .iterations = 300, .max_size = shard.max_vertices},
                    [&](harness::rng& g, int size) {
                        const int n = static_cast<int>(harness::uniform(g, 1 + size / 2, size));
                        const int k = static_cast<int>(harness::uniform(g, 1, shard.max_colours));
                        return instance(n, k, leafy_colours(g, n, k), leafy_tree(g, n, shard.shape));
                    },
                    {harness::program_side("maskfold"), harness::model_side("mask programme", mask_programme)});
}

INSTANTIATE_TEST_SUITE_P(shapes, maskfold_leafy,
                         testing::Values(leafy_shard{leafy::star, 71, 12, 60}, leafy_shard{leafy::broom, 72, 12, 60},
                                         leafy_shard{leafy::path, 73, 12, 60}, leafy_shard{leafy::star, 74, 3, 3000},
                                         leafy_shard{leafy::broom, 75, 4, 1500}),
                         [](const testing::TestParamInfo<leafy_shard>& param) { return shard_name(param.param); });

// The row kernels, built plain and for the wider instruction set, held against
// scalar models: 64-bit products reduced by %, 64-bit loop indices.
namespace kernels {

using colour_cover::colour_test;
constexpr std::int32_t modulus = colour_cover::modulus;

std::int32_t add_model(std::int32_t x, std::int32_t y) {
    const std::int32_t s = x + y;
    return s >= modulus ? s - modulus : s;
}

std::int32_t mult_model(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(x) * y % modulus);
}

// One set of inputs for every kernel; `row` and `other` hold 2^bits entries.
struct kernel_case {
    std::uint32_t bits = 0;
    colour_test test;
    std::int32_t left_out = 1;
    bool counted = true;
    std::vector<std::int32_t> row, other, into;
    std::vector<std::int32_t> per_bit;  // `bits` entries
    std::int32_t base = 1;
};

// What each kernel leaves behind, run on copies of the same inputs.
struct kernel_results {
    std::vector<std::int32_t> opened, taken, taken_into, folded, folded_into, leaf_row, leaf_into, added, scaled,
        products, sums;
    bool operator==(const kernel_results&) const = default;
};

WIDE_INLINE kernel_results apply_kernels(const kernel_case& c) {
    const std::uint32_t width = std::uint32_t{1} << c.bits;
    kernel_results r;
    r.opened.assign(width, -1);
    colour_cover::open_row(r.opened.data(), width, c.test);
    r.taken = c.row;
    r.taken_into = c.into;
    colour_cover::take_over(r.taken.data(), r.taken_into.data(), width, c.test, c.left_out, c.counted);
    r.folded = c.other;
    r.folded_into = c.into;
    colour_cover::fold_in(r.folded.data(), c.row.data(), r.folded_into.data(), width, c.left_out, c.counted);
    r.leaf_row = c.row;
    r.leaf_into = c.into;
    colour_cover::fold_in_leaf(r.leaf_row.data(), r.leaf_into.data(), width, c.test, c.left_out, c.counted);
    r.added = c.into;
    colour_cover::add_row(r.added.data(), c.row.data(), width);
    r.scaled = c.row;
    colour_cover::scale_row(r.scaled.data(), c.other.data(), width);
    r.products.assign(width, -1);
    colour_cover::products_by_mask(r.products.data(), c.per_bit.data(), c.bits, c.base);
    r.sums.assign(width, -1);
    colour_cover::sums_by_mask(r.sums.data(), c.per_bit.data(), c.bits, c.base);
    return r;
}

kernel_results apply_plain(const kernel_case& c) { return apply_kernels(c); }
#if WIDE_BUILT
WIDE_TARGET kernel_results apply_wide(const kernel_case& c) { return apply_kernels(c); }
#endif

// The same products, by entry: x * y for long arrays of pairs.
WIDE_INLINE std::vector<std::int32_t> products_of(std::vector<std::int32_t> x, const std::vector<std::int32_t>& y) {
    colour_cover::scale_row(x.data(), y.data(), static_cast<std::uint32_t>(x.size()));
    return x;
}

std::vector<std::int32_t> products_plain(std::vector<std::int32_t> x, const std::vector<std::int32_t>& y) {
    return products_of(std::move(x), y);
}
#if WIDE_BUILT
WIDE_TARGET std::vector<std::int32_t> products_wide(std::vector<std::int32_t> x, const std::vector<std::int32_t>& y) {
    return products_of(std::move(x), y);
}
#endif

struct variant {
    const char* name;
    kernel_results (*apply)(const kernel_case&);
    std::vector<std::int32_t> (*products)(std::vector<std::int32_t>, const std::vector<std::int32_t>&);
};

// The portable build, and the wide one where this machine runs it.
std::vector<variant> variants() {
    std::vector<variant> v{{"plain", apply_plain, products_plain}};
#if WIDE_BUILT
    if (wide::available()) v.push_back({"wide", apply_wide, products_wide});
#endif
    return v;
}

// The loops as the programme had them: 64-bit indices, the product by %.
kernel_results model(const kernel_case& c) {
    const std::size_t width = std::size_t{1} << c.bits;
    const colour_test t = c.test;
    auto allowed = [&](std::size_t m) { return t.any && (m & t.need) == t.need; };
    kernel_results r;
    r.opened.resize(width);
    for (std::size_t m = 0; m < width; ++m) r.opened[m] = allowed(m) ? 1 : 0;
    // a counted child's row joins `into` before it is folded
    std::vector<std::int32_t> with_child = c.into;
    if (c.counted)
        for (std::size_t m = 0; m < width; ++m) with_child[m] = add_model(c.into[m], c.row[m]);
    r.taken = c.row;
    r.taken_into = with_child;
    for (std::size_t m = 0; m < width; ++m) r.taken[m] = allowed(m) ? add_model(c.row[m], c.left_out) : 0;
    r.folded = c.other;
    r.folded_into = with_child;
    for (std::size_t m = 0; m < width; ++m) r.folded[m] = mult_model(c.other[m], add_model(c.row[m], c.left_out));
    r.leaf_row = c.row;
    r.leaf_into = c.into;
    for (std::size_t m = 0; m < width; ++m) {
        const std::int32_t a = allowed(m) ? 1 : 0;
        r.leaf_into[m] = add_model(c.into[m], a & (c.counted ? 1 : 0));
        const std::int32_t factor = a + c.left_out;
        const std::int32_t x = c.row[m];
        r.leaf_row[m] = factor == 2 ? add_model(x, x) : factor == 1 ? x : 0;
    }
    r.added = c.into;
    for (std::size_t m = 0; m < width; ++m) r.added[m] = add_model(c.into[m], c.row[m]);
    r.scaled = c.row;
    for (std::size_t m = 0; m < width; ++m) r.scaled[m] = mult_model(c.row[m], c.other[m]);
    r.products.assign(width, c.base);
    r.sums.assign(width, c.base);
    for (std::size_t m = 0; m < width; ++m)
        for (std::uint32_t b = 0; b < c.bits; ++b)
            if (m >> b & 1) {
                r.products[m] = mult_model(r.products[m], c.per_bit[b]);
                r.sums[m] = add_model(r.sums[m], c.per_bit[b]);
            }
    return r;
}

// Residues where the modular arithmetic turns: its ends, halves, powers of
// two, and their neighbours.
std::vector<std::int32_t> edge_residues() {
    std::vector<std::int32_t> v;
    for (const std::int64_t x : {std::int64_t{0}, std::int64_t{1}, std::int64_t{2}, std::int64_t{modulus} / 2,
                                 std::int64_t{modulus} / 2 + 1, std::int64_t{modulus} - 2, std::int64_t{modulus} - 1})
        v.push_back(static_cast<std::int32_t>(x));
    for (int b = 1; b < 30; ++b)
        for (const std::int64_t d : {-1, 0, 1}) v.push_back(static_cast<std::int32_t>((std::int64_t{1} << b) + d));
    return v;
}

// An edge residue, one near the top, or any.
std::int32_t residue(harness::rng& g) {
    static const std::vector<std::int32_t> edges = edge_residues();
    switch (harness::uniform(g, 0, 3)) {
        case 0: {
            const auto last = static_cast<std::int64_t>(edges.size()) - 1;
            return edges[static_cast<std::size_t>(harness::uniform(g, 0, last))];
        }
        case 1: return static_cast<std::int32_t>(harness::uniform(g, modulus - 64, modulus - 1));
        default: return static_cast<std::int32_t>(harness::uniform(g, 0, modulus - 1));
    }
}

std::int32_t inverse_of(std::int32_t x) {  // x^(modulus - 2)
    std::int32_t r = 1;
    for (std::int64_t e = modulus - 2; e != 0; e >>= 1, x = mult_model(x, x))
        if (e & 1) r = mult_model(r, x);
    return r;
}

TEST(maskfold_row_kernels, products_at_the_turning_points) {
    // Every pair of edge residues, and pairs whose product lies just above
    // or just below a multiple of the modulus, where the quotient estimated
    // in double precision can be one off.
    harness::rng g(61);
    std::vector<std::int32_t> x, y;
    const std::vector<std::int32_t> edges = edge_residues();
    for (const std::int32_t a : edges)
        for (const std::int32_t b : edges) x.push_back(a), y.push_back(b);
    for (int i = 0; i < 400000; ++i) {
        const auto a = static_cast<std::int32_t>(harness::uniform(g, 1, modulus - 1));
        const auto target = static_cast<std::int32_t>(i % 2 == 0 ? harness::uniform(g, 0, 127)
                                                                 : harness::uniform(g, modulus - 128, modulus - 1));
        x.push_back(a);
        y.push_back(mult_model(target, inverse_of(a)));
    }
    for (int i = 0; i < 1000000; ++i) x.push_back(residue(g)), y.push_back(residue(g));
    std::vector<std::int32_t> expected(x.size());
    for (std::size_t i = 0; i < x.size(); ++i) expected[i] = mult_model(x[i], y[i]);
    for (const variant& v : variants()) {
        const std::vector<std::int32_t> got = v.products(x, y);
        for (std::size_t i = 0; i < x.size(); ++i)
            ASSERT_EQ(got[i], expected[i]) << v.name << ": " << x[i] << " * " << y[i];
    }
}

TEST(maskfold_row_kernels, every_kernel_against_the_scalar_model) {
    harness::rng g(62);
    for (int iteration = 0; iteration < 3000; ++iteration) {
        kernel_case c;
        c.bits = static_cast<std::uint32_t>(harness::uniform(g, 0, 10));
        const std::size_t width = std::size_t{1} << c.bits;
        const auto need_bit = harness::uniform(g, -1, static_cast<std::int64_t>(c.bits) - 1);
        c.test = {need_bit < 0 ? 0u : std::uint32_t{1} << need_bit, harness::uniform(g, 0, 3) != 0};
        c.left_out = static_cast<std::int32_t>(harness::uniform(g, 0, 1));
        c.counted = harness::uniform(g, 0, 1) != 0;
        for (auto* row : {&c.row, &c.other, &c.into})
            for (std::size_t m = 0; m < width; ++m) row->push_back(residue(g));
        for (std::uint32_t b = 0; b < c.bits; ++b) c.per_bit.push_back(residue(g));
        c.base = residue(g);
        const kernel_results expected = model(c);
        for (const variant& v : variants())
            ASSERT_TRUE(v.apply(c) == expected) << v.name << ", case " << iteration << ": " << c.bits << " bits, need "
                                                << c.test.need << ", any " << c.test.any << ", left out "
                                                << c.left_out << ", counted " << c.counted;
    }
}

}  // namespace kernels

}  // namespace
