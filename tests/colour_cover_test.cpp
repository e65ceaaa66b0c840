#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <numeric>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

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

TEST(maskfold, deep_path_needs_no_call_stack) {
    // 300000 * 300001 / 2 = 45000150000, minus 45 * 998244353
    harness::expect_output("maskfold", one_colour_path(300000), "79154115\n");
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

}  // namespace
