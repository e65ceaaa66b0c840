#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <numeric>
#include <sstream>
#include <string>
#include <vector>

#include "harness.hpp"

namespace {

TEST(areamax, table) {
    harness::check_table("areamax", {
        {"one point", "1\n5 7\n", "Yes\n1 \n"},
        {"two points", "2\n3 4\n-1 9\n", "Yes\n1 2 \n"},
        {"a triangle", "3\n0 0\n0 5\n7 1\n", "Yes\n1 2 3 \n"},
        {"three points on one line", "3\n0 0\n1 0\n2 0\n", "Yes\n1 2 3 \n"},
        {"three equal points", "3\n4 4\n4 4\n4 4\n", "Yes\n1 2 3 \n"},
        {"unit cell in outline order", "4\n0 0\n1 0\n1 1\n0 1\n", "Yes\n1 2 3 4 \n"},
        {"unit cell in crossing order, one line", "4 0 0\t1 0 0 1 1 1", "Yes\n1 2 4 3 \n"},
        {"four points on one line", "4\n0 0\n1 0\n2 0\n3 0\n", "No\n"},
        {"four equal points", "4\n2 -3\n2 -3\n2 -3\n2 -3\n", "Yes\n1 2 3 4 \n"},
        {"a point on a side counts as crossing", "4\n0 0\n2 0\n1 0\n1 1\n", "Yes\n1 3 2 4 \n"},
        {"notched square, smaller direction", "5\n0 0\n10 0\n10 10\n0 10\n5 1\n", "Yes\n1 4 3 2 5 \n"},
        {"largest area only through crossing sides", "5\n3 0\n6 7\n4 2\n5 8\n8 6\n", "Yes\n1 2 3 5 4 \n"},
        // Doubled area 2^63 wraps to the most negative value, never above -1.
        {"wrapped area", "3\n0 0\n2147483648 0\n0 4294967296\n", "No\n"},
        {"no points", "0\n", "Yes\n\n"},
        {"negative count", "-3\n1 1\n", "Yes\n\n"},
        {"count out of range", "99999999999999999999 1 2\n", "Yes\n\n"},
        {"values after a bad token are 0: equal points", "4 0 0 0 x 5 5", "Yes\n1 2 3 4 \n"},
        {"missing values are 0: four on one line", "4 1 1 2 2 3 3", "No\n"},
    });
}

TEST(areamax_alt, table) {
    harness::check_table("areamax-alt", {
        {"one point", "1\n5 7\n", "0\n1 \n"},
        {"two points", "2\n3 4\n-1 9\n", "0\n1 2 \n"},
        {"four points on one line", "4\n0 0\n1 0\n2 0\n3 0\n", "0\n1 2 3 4 \n"},
        {"half unit triangle", "3\n0 0\n1 0\n0 1\n", "0.5\n1 2 3 \n"},
        {"odd doubled area", "3\n6 -4\n-1 -1\n8 5\n", "34.5\n1 2 3 \n"},
        {"even doubled area", "4\n0 0\n2 0\n2 2\n0 2\n", "4\n1 2 3 4 \n"},
        {"unit cell in crossing order", "4\n0 0\n1 0\n0 1\n1 1\n", "1\n1 2 4 3 \n"},
        {"crossing sides give the largest area", "5\n3 0\n6 7\n4 2\n5 8\n8 6\n", "12.5\n1 2 3 4 5 \n"},
        {"wrapped area", "3\n0 0\n2147483648 0\n0 4294967296\n", "0\n1 2 3 \n"},
        {"no points", "0\n", "0\n\n"},
        {"negative count", "-1\n", "0\n\n"},
        {"count out of range", "99999999999999999999 1 2\n", "0\n\n"},
        {"missing values are 0", "3 4 0 0 3", "6\n1 2 3 \n"},
    });
}

// Naive models, straight from the task: every visiting order, shoelace area,
// and for the non-crossing variant a direct closed-segment intersection test.
struct pt {
    std::int64_t x, y;
    bool operator==(const pt&) const = default;
};

std::vector<pt> parse(const std::string& input) {
    std::istringstream in(input);
    int n = 0;
    in >> n;
    std::vector<pt> p(static_cast<std::size_t>(n));
    for (pt& q : p) in >> q.x >> q.y;
    return p;
}

std::int64_t cross(pt o, pt a, pt b) { return (a.x - o.x) * (b.y - o.y) - (a.y - o.y) * (b.x - o.x); }

bool on_segment(pt x, pt a, pt b) {
    return cross(a, b, x) == 0 && std::min(a.x, b.x) <= x.x && x.x <= std::max(a.x, b.x) &&
           std::min(a.y, b.y) <= x.y && x.y <= std::max(a.y, b.y);
}

// Do the closed segments pq and rt have a point in common?
bool touch(pt p, pt q, pt r, pt t) {
    if (p == q) return on_segment(p, r, t);
    if (r == t) return on_segment(r, p, q);
    std::int64_t d = (q.x - p.x) * (t.y - r.y) - (q.y - p.y) * (t.x - r.x);
    if (d == 0)
        return on_segment(p, r, t) || on_segment(q, r, t) || on_segment(r, p, q) || on_segment(t, p, q);
    // p + a/d (q - p) = r + b/d (t - r), both parameters within [0, 1].
    std::int64_t a = (r.x - p.x) * (t.y - r.y) - (r.y - p.y) * (t.x - r.x);
    std::int64_t b = (r.x - p.x) * (q.y - p.y) - (r.y - p.y) * (q.x - p.x);
    if (d < 0) d = -d, a = -a, b = -b;
    return 0 <= a && a <= d && 0 <= b && b <= d;
}

bool on_one_line(std::vector<pt> v) {
    auto other = std::find_if(v.begin(), v.end(), [&](pt q) { return !(q == v[0]); });
    if (other == v.end()) return true;
    return std::all_of(v.begin(), v.end(), [&](pt q) { return cross(v[0], *other, q) == 0; });
}

// Two non-adjacent sides conflict unless they share an end position; touching
// counts, and so do four ends on one line, overlapping or not.
bool conflict(pt p, pt q, pt r, pt t) {
    if (p == r || p == t || q == r || q == t) return false;
    return on_one_line({p, q, r, t}) || touch(p, q, r, t);
}

std::string numbers(const std::vector<int>& order) {
    std::string s;
    for (int i : order) s += std::to_string(i + 1) + " ";
    return s + "\n";
}

// The lexicographically smallest order of largest doubled area among the orders
// that pass `allowed`; found is false when none does.
template <class F>
void search(const std::vector<pt>& p, F allowed, bool& found, std::int64_t& best, std::vector<int>& best_order) {
    const int n = static_cast<int>(p.size());
    std::vector<int> order(p.size());
    std::iota(order.begin(), order.end(), 0);
    found = false;
    do {
        if (!allowed(order)) continue;
        std::int64_t twice = 0;
        for (int i = 0; i < n; ++i) {
            pt a = p[static_cast<std::size_t>(order[static_cast<std::size_t>(i)])];
            pt b = p[static_cast<std::size_t>(order[static_cast<std::size_t>((i + 1) % n)])];
            twice += a.x * b.y - b.x * a.y;
        }
        twice = twice < 0 ? -twice : twice;
        if (!found || twice > best || (twice == best && order < best_order)) {
            found = true;
            best = twice;
            best_order = order;
        }
    } while (std::next_permutation(order.begin(), order.end()));
}

std::string naive_areamax(const std::string& input) {
    std::vector<pt> p = parse(input);
    const std::size_t n = p.size();
    auto simple = [&](const std::vector<int>& order) {
        auto at = [&](std::size_t k) { return p[static_cast<std::size_t>(order[k % n])]; };
        for (std::size_t a = 0; a < n; ++a)
            for (std::size_t b = a + 1; b < n; ++b) {
                if (b == a + 1 || (a == 0 && b == n - 1)) continue;  // sides meeting at a corner
                if (conflict(at(a), at(a + 1), at(b), at(b + 1))) return false;
            }
        return true;
    };
    bool found;
    std::int64_t best = 0;
    std::vector<int> order;
    search(p, simple, found, best, order);
    return found ? "Yes\n" + numbers(order) : "No\n";
}

std::string naive_areamax_alt(const std::string& input) {
    std::vector<pt> p = parse(input);
    bool found;
    std::int64_t best = 0;
    std::vector<int> order;
    search(p, [](const std::vector<int>&) { return true; }, found, best, order);
    return std::to_string(best / 2) + (best % 2 ? ".5" : "") + "\n" + numbers(order);
}

// Small grids so that repeated points, collinear triples and touching sides are common.
std::string random_points(harness::rng& g, int size) {
    const std::int64_t r = std::vector<std::int64_t>{1, 2, 3, 8}[static_cast<std::size_t>(harness::uniform(g, 0, 3))];
    std::string s = std::to_string(size) + "\n";
    for (int i = 0; i < size; ++i)
        s += std::to_string(harness::uniform(g, -r, r)) + " " + std::to_string(harness::uniform(g, -r, r)) + "\n";
    return s;
}

TEST(areamax, stress_against_naive) {
    harness::stress({.seed = 31, .iterations = 400, .max_size = 7}, random_points,
                    {harness::program_side("areamax"), harness::model_side("naive", naive_areamax)});
}

TEST(areamax_alt, stress_against_naive) {
    harness::stress({.seed = 32, .iterations = 300, .max_size = 7}, random_points,
                    {harness::program_side("areamax-alt"), harness::model_side("naive", naive_areamax_alt)});
}

}  // namespace
