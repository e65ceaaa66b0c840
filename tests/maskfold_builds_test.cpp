// maskfold's pass over the tree is built twice, plain and for AVX2. In
// process, both builds count the same trees and must agree with a model of
// the count, so the plain build is held to the answer on every machine, also
// where the program itself runs only the wide one. The program's source is
// compiled into this test so that its count can be called with either build;
// as a fuzz target it defines no main of its own.
#define IO_FUZZ_TARGET
#include "../colour_cover/maskfold.cpp"
#undef IO_FUZZ_TARGET

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cstdint>
#include <sstream>
#include <string>
#include <vector>

#include "harness.hpp"
#include "io.hpp"

namespace {

constexpr std::int64_t prime = 998244353;

// The count in the subset-sum domain, straight from its definition: g(v)(m)
// counts the connected sets topped by v whose colours lie in m, g(v)(m) =
// [colour of v in m] * product over the children of (1 + g(child)(m)); the
// sets holding every colour are the alternating sum over m of the totals.
// Colours outside 1..K are no colour. Takes a tree on 1..n with n - 1 edges.
std::string model(const std::string& input) {
    std::istringstream in(input);
    std::int64_t n = 0, k = 0;
    in >> n >> k;
    std::vector<std::int64_t> colour(static_cast<std::size_t>(n));
    for (auto& c : colour) in >> c;
    std::vector<std::vector<std::size_t>> next(static_cast<std::size_t>(n));
    for (std::int64_t i = 1; i < n; ++i) {
        std::size_t u = 0, v = 0;
        in >> u >> v;
        next[u - 1].push_back(v - 1), next[v - 1].push_back(u - 1);
    }
    // Vertices in breadth-first order from vertex 1: children after their parent.
    std::vector<std::size_t> order{0}, parent(static_cast<std::size_t>(n), 0);
    std::vector<char> seen(static_cast<std::size_t>(n), 0);
    seen[0] = 1;
    for (std::size_t i = 0; i < order.size(); ++i)
        for (std::size_t w : next[order[i]])
            if (!seen[w]) seen[w] = 1, parent[w] = order[i], order.push_back(w);
    const std::size_t masks = std::size_t{1} << k;
    std::vector<std::vector<std::int64_t>> g(static_cast<std::size_t>(n), std::vector<std::int64_t>(masks));
    std::vector<std::int64_t> total(masks, 0);
    for (std::size_t i = order.size(); i-- > 0;) {
        const std::size_t v = order[i];
        const std::int64_t c = colour[v];
        const std::size_t bit = c >= 1 && c <= k ? std::size_t{1} << (c - 1) : 0;
        for (std::size_t m = 0; m < masks; ++m) {
            std::int64_t x = (m & bit) == bit ? 1 : 0;
            for (std::size_t w : next[v])
                if (w != 0 && parent[w] == v) x = x * (1 + g[w][m]) % prime;
            g[v][m] = x;
            total[m] = (total[m] + x) % prime;
        }
    }
    std::int64_t answer = 0;
    for (std::size_t m = 0; m < masks; ++m) {
        const bool odd = (k - std::popcount(m)) % 2 != 0;
        answer = (answer + (odd ? prime - total[m] : total[m])) % prime;
    }
    return std::to_string(answer) + "\n";
}

std::string count_with(const std::string& input, bool wide_build) {
    io::reader in(input);
    return std::to_string(solve(read_instance(in), wide_build)) + "\n";
}

// Trees of several shapes on shuffled labels, edges in any order and
// direction, and K up to 12 so that colours past a row's ten are taken pass
// by pass.
std::string random_tree(harness::rng& g, int size) {
    const auto n = static_cast<std::size_t>(harness::uniform(g, 1, 4 * size));
    const std::int64_t k = harness::uniform(g, 1, std::min(12, 2 + size / 4));
    const std::int64_t shape = harness::uniform(g, 0, 3);  // random, path, star, caterpillar
    std::vector<std::size_t> label(n);
    for (std::size_t i = 0; i < n; ++i) label[i] = i + 1;
    g.shuffle(label);
    std::vector<std::pair<std::size_t, std::size_t>> edges;
    for (std::size_t i = 1; i < n; ++i) {
        const std::size_t up = shape == 1   ? i - 1
                               : shape == 2 ? 0
                               : shape == 3 ? (i % 2 == 1 ? (i > 1 ? i - 2 : 0) : i - 1)
                                            : static_cast<std::size_t>(harness::uniform(g, 0, static_cast<std::int64_t>(i) - 1));
        if (harness::uniform(g, 0, 1)) edges.push_back({label[i], label[up]});
        else edges.push_back({label[up], label[i]});
    }
    g.shuffle(edges);
    // The colours above K / 2 are rare, so that some have one carrier; a few
    // vertices have no colour or one outside 1..K.
    const std::int64_t common = std::max<std::int64_t>(1, k / 2);
    std::string s = std::to_string(n) + " " + std::to_string(k) + "\n";
    for (std::size_t i = 0; i < n; ++i) {
        const std::int64_t roll = harness::uniform(g, 0, 19);
        const std::int64_t c = roll == 0 ? 0 : roll == 1 ? k + 1 : roll < 5 ? harness::uniform(g, 1, k) : harness::uniform(g, 1, common);
        s += std::to_string(c) + (i + 1 < n ? " " : "\n");
    }
    for (const auto& [u, v] : edges) s += std::to_string(u) + " " + std::to_string(v) + "\n";
    return s;
}

TEST(maskfold_builds, plain_and_wide_count_as_the_model) {
    std::vector<harness::side> sides{
        harness::model_side("plain build", [](const std::string& in) { return count_with(in, false); }),
        harness::model_side("model", model)};
    if (wide::available())
        sides.push_back(harness::model_side("wide build", [](const std::string& in) { return count_with(in, true); }));
    harness::stress({.seed = 5101, .iterations = 600, .max_size = 60}, random_tree, sides);
}

}  // namespace
