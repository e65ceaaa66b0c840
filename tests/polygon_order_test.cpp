// areamax and areamax-alt against the exhaustive walk over every order and a
// naive model, on case tables, seeded random points and every small grid multiset.
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <limits>
#include <numeric>
#include <source_location>
#include <sstream>
#include <string>
#include <tuple>
#include <vector>

#include "harness.hpp"

namespace {

// The printed answers checked on their own, beside the comparison with the
// other side (defined with the walk below).
std::string order_problems(const std::string& input, const std::vector<std::string>& outputs);
void checked_table(const char* program, const std::vector<harness::io_case>& rows);
void expect_checked(const char* program, const std::string& input, const std::string& expected,
                    std::source_location where = std::source_location::current());

TEST(areamax, table) {
    checked_table("areamax", {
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
    checked_table("areamax-alt", {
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

// Every point at one position, also when the count has no points after it (all
// at (0, 0)): every order qualifies with area 0, so the answer is the input
// order at once, whatever the count.
TEST(areamax, every_point_at_one_position_answers_at_once) {
    auto input_order = [](int n) {
        std::string s;
        for (int i = 1; i <= n; ++i) s += std::to_string(i) + " ";
        return s + "\n";
    };
    const std::vector<std::pair<std::string, int>> inputs = {
        {"12", 12}, {"13\n", 13}, {"1000000", 1000000}, {"20 0 0 0 0", 20}, {"4 7 -7 7 -7 7 -7 7 -7", 4}, {"30 0 0 x", 30},
    };
    for (const auto& [input, n] : inputs) {
        const std::string order = input_order(n);
        expect_checked("areamax", input, "Yes\n" + order);
        expect_checked("areamax-alt", input, "0\n" + order);
    }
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
                    {harness::program_side("areamax"), harness::model_side("naive", naive_areamax)},
                    order_problems);
}

TEST(areamax_alt, stress_against_naive) {
    harness::stress({.seed = 32, .iterations = 300, .max_size = 7}, random_points,
                    {harness::program_side("areamax-alt"), harness::model_side("naive", naive_areamax_alt)},
                    order_problems);
}

// The exhaustive walk, kept as the model of both programs: every order of the numbered
// points in lexicographic order, the wrapping trapezoid sum, and for `areamax`
// the crossing test of every pair of non-neighbouring sides.
struct wpt {
    std::int64_t x = 0, y = 0;
    bool operator==(const wpt&) const = default;
};

std::uint64_t u(std::int64_t v) { return static_cast<std::uint64_t>(v); }

std::vector<wpt> parse_like_a_stream(const std::string& input) {
    std::istringstream in(input);
    std::int32_t n = 0;
    if (!(in >> n) || n <= 0) return {};
    std::vector<wpt> p(static_cast<std::size_t>(n));
    for (wpt& q : p) in >> q.x >> q.y;
    return p;
}

int sign_of_turn(wpt a, wpt b, wpt c) {
    const auto o = static_cast<std::int64_t>((u(b.x) - u(a.x)) * (u(c.y) - u(a.y)) - (u(b.y) - u(a.y)) * (u(c.x) - u(a.x)));
    return (o > 0) - (o < 0);
}

bool crossing(wpt a, wpt b, wpt c, wpt d) {
    if (a == c || a == d || b == c || b == d) return false;
    if (sign_of_turn(a, b, c) * sign_of_turn(a, b, d) > 0) return false;
    if (sign_of_turn(c, d, a) * sign_of_turn(c, d, b) > 0) return false;
    return true;
}

// The first order of strictly largest doubled area; `test_crossings` drops
// orders with a crossing, and best starts at -1 then instead of 0.
std::vector<int> walk_order(const std::vector<wpt>& p, bool test_crossings, std::int64_t& best) {
    const std::size_t n = p.size();
    std::vector<int> order(n), best_order;
    std::iota(order.begin(), order.end(), 0);
    best = test_crossings ? -1 : 0;
    if (n == 0) return best = 0, best_order;
    do {
        auto at = [&](std::size_t i) { return p[static_cast<std::size_t>(order[i % n])]; };
        std::uint64_t sum = 0;
        bool ok = true;
        for (std::size_t i = 0; i < n; ++i) {
            sum += (u(at(i + 1).x) - u(at(i).x)) * (u(at(i + 1).y) + u(at(i).y));
            for (std::size_t j = i + 2; test_crossings && j < n; ++j)
                if (crossing(at(i), at(i + 1), at(j), at(j + 1))) ok = false;
        }
        const auto s = static_cast<std::int64_t>(sum);
        const std::int64_t area = s < 0 ? static_cast<std::int64_t>(0 - sum) : s;
        if (best < area && ok) best = area, best_order = order;
    } while (std::next_permutation(order.begin(), order.end()));
    if (best_order.empty() && best == 0) {
        best_order.resize(n);
        std::iota(best_order.begin(), best_order.end(), 0);
    }
    return best_order;
}

std::string walk_areamax(const std::string& input) {
    std::int64_t best = 0;
    std::vector<int> order = walk_order(parse_like_a_stream(input), true, best);
    return best < 0 ? "No\n" : "Yes\n" + numbers(order);
}

std::string walk_areamax_alt(const std::string& input) {
    std::int64_t best = 0;
    std::vector<int> order = walk_order(parse_like_a_stream(input), false, best);
    return std::to_string(best >> 1) + (best & 1 ? ".5" : "") + "\n" + numbers(order);
}

// Where the answer of `program` for `input` has its order, and what is wrong
// with it on its own: the order line must hold each point number once,
// starting with 1, each followed by a space; for areamax a Yes order must be
// free of crossings; for areamax-alt the printed area must be the order's.
// Beyond this many points the crossing test of every pair is skipped.
constexpr std::size_t largest_crossing_checked = 4096;

struct checked_order {
    std::string problem;
    bool has_order = false;
    std::int64_t area = 0;  // doubled, as the walk computes it
};

checked_order check_order(const std::vector<wpt>& p, const std::string& output) {
    checked_order c;
    const std::size_t line_end = output.find('\n');
    if (line_end == std::string::npos) return c.problem = "no line end", c;
    const std::string head = output.substr(0, line_end);
    const bool verdict = head == "Yes" || head == "No";
    if (head == "No") return output == "No\n" ? c : (c.problem = "more after No", c);
    const std::string line = output.substr(line_end + 1);
    std::vector<int> order;
    std::vector<char> seen(p.size(), 0);
    std::size_t at = 0;
    while (at < line.size() && line[at] != '\n') {
        const std::size_t space = line.find(' ', at);
        if (space == std::string::npos) return c.problem = "a number without its space", c;
        const std::string token = line.substr(at, space - at);
        if (token.empty() || token.size() > 10 || token.find_first_not_of("0123456789") != std::string::npos)
            return c.problem = "not a point number: " + harness::show(token), c;
        const long long k = std::stoll(token);
        if (k < 1 || static_cast<std::size_t>(k) > p.size()) return c.problem = "no point " + token, c;
        if (seen[static_cast<std::size_t>(k - 1)]++) return c.problem = "point " + token + " twice", c;
        order.push_back(static_cast<int>(k - 1));
        at = space + 1;
    }
    if (line.substr(at) != "\n") return c.problem = "no single line end after the order", c;
    if (order.size() != p.size()) return c.problem = std::to_string(order.size()) + " of " + std::to_string(p.size()) + " points", c;
    if (!order.empty() && order[0] != 0) return c.problem = "does not start with point 1", c;
    const std::size_t n = order.size();
    auto point_at = [&](std::size_t i) { return p[static_cast<std::size_t>(order[i % n])]; };
    std::uint64_t sum = 0;
    for (std::size_t i = 0; i < n; ++i)
        sum += (u(point_at(i + 1).x) - u(point_at(i).x)) * (u(point_at(i + 1).y) + u(point_at(i).y));
    const auto s = static_cast<std::int64_t>(sum);
    c.area = s < 0 ? static_cast<std::int64_t>(0 - sum) : s;
    c.has_order = true;
    if (verdict) {
        if (n <= largest_crossing_checked)
            for (std::size_t i = 0; i < n; ++i)
                for (std::size_t j = i + 2; j < n; ++j)
                    if (crossing(point_at(i), point_at(i + 1), point_at(j), point_at(j + 1)))
                        return c.problem = "sides " + std::to_string(i + 1) + " and " + std::to_string(j + 1) + " cross", c;
        if (c.area < 0) c.problem = "doubled area past 64 bits";
        return c;
    }
    // An area of 0 comes with the input order, whose sum may wrap to -2^63.
    const std::int64_t shown = c.area < 0 ? 0 : c.area;
    if (head != std::to_string(shown >> 1) + (shown & 1 ? ".5" : ""))
        c.problem = "printed area " + head + " for an order of doubled area " + std::to_string(c.area);
    return c;
}

std::string order_problems(const std::string& input, const std::vector<std::string>& outputs) {
    const std::vector<wpt> p = parse_like_a_stream(input);
    std::string problems;
    std::int64_t area = 0;
    bool any = false;
    for (std::size_t i = 0; i < outputs.size(); ++i) {
        const checked_order c = check_order(p, outputs[i]);
        if (!c.problem.empty()) problems += "output " + std::to_string(i + 1) + ": " + c.problem + "; ";
        if (!c.has_order) continue;
        if (any && c.area != area) problems += "output " + std::to_string(i + 1) + ": an order of another area; ";
        area = c.area, any = true;
    }
    return problems;
}

// Every row as check_table runs it, and every expected answer checked on its own.
void checked_table(const char* program, const std::vector<harness::io_case>& rows) {
    harness::check_table(program, rows);
    for (const harness::io_case& row : rows) {
        const std::string problem = order_problems(row.input, {row.expected});
        if (!problem.empty())
            ADD_FAILURE_AT(row.where.file_name(), static_cast<int>(row.where.line()))
                << "row \"" << row.name << "\": " << problem;
    }
}

void expect_checked(const char* program, const std::string& input, const std::string& expected,
                    std::source_location where) {
    harness::expect_output(program, input, expected, where);
    const std::string problem = order_problems(input, {expected});
    if (!problem.empty()) ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << problem;
}

std::string with_count(const std::vector<wpt>& p) {
    std::string s = std::to_string(p.size()) + "\n";
    for (wpt q : p) s += std::to_string(q.x) + " " + std::to_string(q.y) + "\n";
    return s;
}

// Points strictly in convex position: a lens between two parabolas, x in -20..20.
std::vector<wpt> convex_points(harness::rng& g, int size) {
    std::vector<wpt> chain;
    for (std::int64_t x = -20; x <= 20; ++x) chain.push_back({x, x * x}), chain.push_back({x, 1000 - x * x});
    g.shuffle(chain);
    chain.resize(static_cast<std::size_t>(size));
    return chain;
}

// Inputs of many kinds: small grids with repeats, points on one line, a few
// positions repeated many times, convex sets with and without inner points,
// wide coordinates where sums may wrap, scattered points, distinct grid points.
std::string varied_points(harness::rng& g, int size) {
    std::vector<wpt> p;
    const std::int64_t kind = harness::uniform(g, 0, 6);
    if (kind == 0) return random_points(g, size);
    if (kind == 6) {
        // Distinct points of a small grid: hull sides carry points.
        const std::int64_t side = harness::uniform(g, 3, 5);
        std::vector<wpt> grid;
        for (std::int64_t x = 0; x < side; ++x)
            for (std::int64_t y = 0; y < side; ++y) grid.push_back({x, y});
        for (int i = 0; i < size && !grid.empty(); ++i) {
            const auto k = static_cast<std::size_t>(harness::uniform(g, 0, static_cast<std::int64_t>(grid.size()) - 1));
            p.push_back(grid[k]);
            grid.erase(grid.begin() + static_cast<std::ptrdiff_t>(k));
        }
        return with_count(p);
    }
    if (kind == 1) {
        const std::int64_t dx = harness::uniform(g, -2, 2), dy = harness::uniform(g, -2, 2);
        for (int i = 0; i < size; ++i) {
            const std::int64_t t = harness::uniform(g, -3, 3);
            p.push_back({t * dx + (harness::uniform(g, 0, 5) == 0), t * dy});
        }
    } else if (kind == 2) {
        std::vector<wpt> spots;
        for (int i = 0; i < 3; ++i) spots.push_back({harness::uniform(g, -2, 2), harness::uniform(g, -2, 2)});
        for (int i = 0; i < size; ++i) p.push_back(spots[static_cast<std::size_t>(harness::uniform(g, 0, 2))]);
    } else if (kind == 3) {
        p = convex_points(g, size);
        for (std::int64_t k = harness::uniform(g, 0, 2); k > 0 && !p.empty(); --k)
            p[static_cast<std::size_t>(harness::uniform(g, 0, size - 1))] = {harness::uniform(g, -5, 5), harness::uniform(g, 100, 900)};
    } else if (kind == 4) {
        const std::int64_t r = std::int64_t{1} << harness::uniform(g, 28, 62);
        for (int i = 0; i < size; ++i) p.push_back({harness::uniform(g, -r, r), harness::uniform(g, -r, r)});
    } else {
        for (int i = 0; i < size; ++i) p.push_back({harness::uniform(g, -1000, 1000), harness::uniform(g, -1000, 1000)});
    }
    return with_count(p);
}

// Distinct positions only, where the search follows the hull: scattered in a
// small box, mirror-symmetric sets (many polygons of equal area), distinct grid
// points, and convex sets with a few points inside.
std::string distinct_points(harness::rng& g, int size) {
    std::vector<wpt> p;
    auto add = [&](wpt q) {
        if (static_cast<int>(p.size()) < size && std::find(p.begin(), p.end(), q) == p.end()) p.push_back(q);
    };
    const std::int64_t kind = harness::uniform(g, 0, 3);
    const std::int64_t r = harness::uniform(g, 3, 12);
    for (int tries = 0; static_cast<int>(p.size()) < size && tries < 1000; ++tries) {
        const wpt q{harness::uniform(g, kind == 1 ? 0 : -r, r), harness::uniform(g, -r, r)};
        if (kind == 2) {
            add({q.x % 4, q.y % 4});
        } else if (kind == 3) {
            const std::int64_t x = harness::uniform(g, -20, 20);
            add(harness::uniform(g, 0, 4) == 0 ? wpt{q.x % 6, 500 + q.y * 30} : wpt{x, harness::uniform(g, 0, 1) ? x * x : 1000 - x * x});
        } else {
            add(q);
            if (kind == 1) add({-q.x, q.y});
        }
    }
    g.shuffle(p);
    return with_count(p);
}

// Shards of the long stress runs, one seed each, so they run side by side.
class areamax_shard : public testing::TestWithParam<std::uint64_t> {};
INSTANTIATE_TEST_SUITE_P(seeds, areamax_shard, testing::Range<std::uint64_t>(0, 4));

TEST_P(areamax_shard, distinct_points_against_the_walk) {
    harness::stress({.seed = 184 + 1000 * GetParam(), .iterations = 200, .max_size = 9}, distinct_points,
                    {harness::program_side("areamax"), harness::model_side("walk", walk_areamax)},
                    order_problems);
}

TEST_P(areamax_shard, stress_against_the_walk) {
    harness::stress({.seed = 181 + 1000 * GetParam(), .iterations = 375, .max_size = 9}, varied_points,
                    {harness::program_side("areamax"), harness::model_side("walk", walk_areamax)},
                    order_problems);
}

class areamax_alt_shard : public testing::TestWithParam<std::uint64_t> {};
INSTANTIATE_TEST_SUITE_P(seeds, areamax_alt_shard, testing::Range<std::uint64_t>(0, 4));

TEST_P(areamax_alt_shard, stress_against_the_walk) {
    harness::stress({.seed = 182 + 1000 * GetParam(), .iterations = 375, .max_size = 9}, varied_points,
                    {harness::program_side("areamax-alt"), harness::program_side("areamax-alt-table-first"),
                     harness::model_side("walk", walk_areamax_alt)},
                    order_problems);
}

// Every multiset of up to five points of the 3 x 3 grid, in sorted input
// order; shard s takes the multisets whose place in the sweep is s modulo 4.
class grid_multiset_shard : public testing::TestWithParam<std::size_t> {};
INSTANTIATE_TEST_SUITE_P(quarters, grid_multiset_shard, testing::Range<std::size_t>(0, 4));

TEST_P(grid_multiset_shard, every_small_grid_multiset_as_the_walk) {
    std::vector<wpt> grid;
    for (std::int64_t x = 0; x < 3; ++x)
        for (std::int64_t y = 0; y < 3; ++y) grid.push_back({x, y});
    std::vector<std::vector<std::size_t>> sets = {{}};
    int failures = 0;
    std::size_t place = 0;
    for (int size = 1; size <= 5; ++size) {
        std::vector<std::vector<std::size_t>> larger;
        for (const auto& set : sets)
            for (std::size_t k = set.empty() ? 0 : set.back(); k < grid.size(); ++k) {
                larger.push_back(set);
                larger.back().push_back(k);
            }
        sets = larger;
        for (const auto& set : sets) {
            if (place++ % 4 != GetParam()) continue;
            std::vector<wpt> p;
            for (std::size_t k : set) p.push_back(grid[k]);
            const std::string input = with_count(p);
            for (const char* program : {"areamax", "areamax-alt"}) {
                const std::string got = harness::run(program, input).out;
                const std::string want = program == std::string("areamax") ? walk_areamax(input) : walk_areamax_alt(input);
                const std::string problem = order_problems(input, {got});
                if ((got != want || !problem.empty()) && failures++ < 3)
                    ADD_FAILURE() << program << " on " << harness::show(input) << ": " << harness::show(got)
                                  << " instead of " << harness::show(want) << " " << problem;
            }
        }
    }
}

// The hull corners of points in convex position, anticlockwise.
std::vector<int> hull_order(const std::vector<wpt>& p) {
    std::vector<int> idx(p.size());
    std::iota(idx.begin(), idx.end(), 0);
    auto at = [&](int i) { return p[static_cast<std::size_t>(i)]; };
    std::sort(idx.begin(), idx.end(), [&](int a, int b) { return std::pair{at(a).x, at(a).y} < std::pair{at(b).x, at(b).y}; });
    std::vector<int> lower, upper;
    for (int i : idx) {
        while (lower.size() > 1 && sign_of_turn(at(lower[lower.size() - 2]), at(lower.back()), at(i)) <= 0) lower.pop_back();
        lower.push_back(i);
        while (upper.size() > 1 && sign_of_turn(at(upper[upper.size() - 2]), at(upper.back()), at(i)) >= 0) upper.pop_back();
        upper.push_back(i);
    }
    lower.insert(lower.end(), upper.rbegin() + 1, upper.rend() - 1);
    return lower;
}

// A cycle as the program prints it: started at point 1, in the direction whose
// second point is smaller.
std::vector<int> canonical(std::vector<int> cycle) {
    std::rotate(cycle.begin(), std::find(cycle.begin(), cycle.end(), 0), cycle.end());
    if (cycle.size() > 2 && cycle.back() < cycle[1]) std::reverse(cycle.begin() + 1, cycle.end());
    return cycle;
}

std::int64_t twice_triangle(wpt a, wpt b, wpt c) {
    const std::int64_t t = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    return t < 0 ? -t : t;
}

// Beyond the model's reach: in convex position the only simple polygon is the
// hull; with one point inside, it goes into the hull side of smallest triangle.
// Past 31 points, sets of visited points no longer fit 32 bits.
TEST(areamax, convex_sets_and_one_inner_point) {
    harness::rng g(183);
    for (int size : {16, 17, 18, 19, 20, 30, 31, 32, 40, 70}) {
        std::vector<wpt> p = convex_points(g, size);
        expect_checked("areamax", with_count(p), "Yes\n" + numbers(canonical(hull_order(p))));

        const wpt inner{harness::uniform(g, -5, 5), harness::uniform(g, 100, 900)};
        const std::vector<int> hull = hull_order(p);
        p.insert(p.begin() + harness::uniform(g, 0, size), inner);
        const std::vector<int> corners = hull_order(p);
        const int inner_number = static_cast<int>(std::find(p.begin(), p.end(), inner) - p.begin());
        std::int64_t smallest = -1;
        std::vector<int> expected;
        for (std::size_t k = 0; k < corners.size(); ++k) {
            std::vector<int> cycle = corners;
            cycle.insert(cycle.begin() + static_cast<std::ptrdiff_t>(k) + 1, inner_number);
            const std::int64_t cut = twice_triangle(p[static_cast<std::size_t>(corners[k])], inner,
                                                    p[static_cast<std::size_t>(corners[(k + 1) % corners.size()])]);
            cycle = canonical(cycle);
            if (smallest < 0 || cut < smallest || (cut == smallest && cycle < expected)) smallest = cut, expected = cycle;
        }
        ASSERT_EQ(corners.size(), hull.size());
        expect_checked("areamax", with_count(p), "Yes\n" + numbers(expected));
    }
}

// A half disc of radius 1000 on the side from (-1000, 0) to (1000, 0), and a
// few inner points a few units above that side, on a cap that is convex with
// its two ends. The cap with the side is a pocket of doubled area under
// 10^4, and the only simple way through the cap's points near the side; any
// pocket of another side that takes one of them reaches from the arc, of
// doubled area over 3 * 10^4. The best polygon runs along the arc and through
// the cap from left to right.
TEST(areamax, inner_points_near_one_side_make_one_forced_pocket) {
    const std::vector<std::vector<wpt>> caps = {
        {{-500, 3}, {0, 4}, {500, 3}},
        {{-600, 3}, {-200, 5}, {200, 5}, {600, 3}},
        {{-600, 3}, {-300, 5}, {0, 6}, {300, 5}, {600, 3}},
    };
    for (int arc : {32, 40}) {
        for (const std::vector<wpt>& cap : caps) {
            std::vector<wpt> p;
            for (int i = 0; i <= arc; ++i) {
                const double t = 3.14159265358979323846 * i / arc;
                p.push_back({std::lround(1000 * std::cos(t)), std::lround(1000 * std::sin(t))});
            }
            std::vector<wpt> all = p;
            all.insert(all.end(), cap.begin(), cap.end());
            harness::rng g(static_cast<std::uint64_t>(arc * 100) + cap.size());
            g.shuffle(all);
            auto number = [&](wpt q) { return static_cast<int>(std::find(all.begin(), all.end(), q) - all.begin()); };
            // Anticlockwise: the bottom side from left to right, then the arc back.
            std::vector<int> cycle{number({-1000, 0})};
            for (wpt q : cap) cycle.push_back(number(q));
            for (int i = 0; i < arc; ++i) cycle.push_back(number(p[static_cast<std::size_t>(i)]));
            expect_checked("areamax", with_count(all), "Yes\n" + numbers(canonical(cycle)));
        }
    }
}

// Points at one position are met as one position visited several times. Past
// the walk's reach, answers that follow from the geometry: with one position
// repeated and three single ones, the best polygon is their quadrilateral with
// every repeat in one run (a second run at the same corner only adds a spike
// of no area), the repeats numbered in rising order.
TEST(areamax, one_position_repeated_many_times) {
    auto run_of = [](int from, int to) {
        std::string s;
        for (int i = from; i <= to; ++i) s += std::to_string(i) + " ";
        return s;
    };
    checked_table("areamax", {
        {"13 of 16 at the origin", "16 7 4 0 4 6 0", "Yes\n1 2 " + run_of(4, 16) + "3 \n"},
        {"11 of 14 at a unit cell's corner", "14 1 0 0 1 1 1", "Yes\n1 3 2 " + run_of(4, 14) + "\n"},
        {"37 of 40 at the origin", "40 7 4 0 4 6 0", "Yes\n1 2 " + run_of(4, 40) + "3 \n"},
        {"repeats given first", "9\n0 0\n0 0\n0 0\n0 0\n0 0\n0 0\n6 0\n7 4\n0 4\n", "Yes\n" + run_of(1, 6) + "7 8 9 \n"},
    });
}

// Distinct points with many inside the hull, for the search over pockets:
// uniform in a wide box, in a few tight clusters, mirror-symmetric (many
// polygons of one area, so the tie-break decides), distinct points of a small
// grid (collinear points, sides through hull points, four points on a
// circle), or a box too wide for the exact circle test in x, so that pockets
// cut into triangles in several ways are met more than once.
std::string inner_heavy_points(harness::rng& g, int size) {
    std::vector<wpt> p;
    auto add = [&](wpt q) {
        if (static_cast<int>(p.size()) < size && std::find(p.begin(), p.end(), q) == p.end()) p.push_back(q);
    };
    const std::int64_t kind = harness::uniform(g, 0, 4);
    std::vector<wpt> centres;
    for (int i = 0; i < 3; ++i) centres.push_back({harness::uniform(g, -1000000, 1000000), harness::uniform(g, -1000000, 1000000)});
    for (int tries = 0; static_cast<int>(p.size()) < size && tries < 10000; ++tries) {
        if (kind == 0) {
            add({harness::uniform(g, -1000000, 1000000), harness::uniform(g, -1000000, 1000000)});
        } else if (kind == 1) {
            const wpt c = centres[static_cast<std::size_t>(harness::uniform(g, 0, 2))];
            add({c.x + harness::uniform(g, -50000, 50000), c.y + harness::uniform(g, -50000, 50000)});
        } else if (kind == 2) {
            const wpt q{harness::uniform(g, 0, 9), harness::uniform(g, -9, 9)};
            add(q), add({-q.x, q.y});
        } else if (kind == 3) {
            add({harness::uniform(g, 0, 4), harness::uniform(g, 0, 4)});
        } else {
            add({harness::uniform(g, -(std::int64_t{1} << 31), std::int64_t{1} << 31), harness::uniform(g, -1000, 1000)});
        }
    }
    g.shuffle(p);
    return with_count(p);
}

// Many points on the hull and a few inside: a convex arc of integer points
// on a parabola closed by its chord, and up to six points inside it.
std::string long_hull_points(harness::rng& g, int size) {
    std::vector<wpt> p;
    const int inside = size >= 9 ? std::min<int>(size / 3, 6) : 0;  // an arc of 6 or more has room inside
    const std::int64_t half = size - inside;
    for (std::int64_t x = -half / 2; x < half - half / 2; ++x) p.push_back({x, x * x});
    const std::int64_t top = std::max(p.front().y, p.back().y);
    while (static_cast<int>(p.size()) < size) {
        const wpt q{harness::uniform(g, -half / 2, half / 2), harness::uniform(g, 1, top)};
        if (q.y > q.x * q.x && q.y < top && std::find(p.begin(), p.end(), q) == p.end()) p.push_back(q);
    }
    g.shuffle(p);
    return with_count(p);
}

// The search over pockets misses no polygon of the best area: the same bytes
// as the search along the hull point by point, past the walk's reach.
class pocket_search_shard : public testing::TestWithParam<std::uint64_t> {};
INSTANTIATE_TEST_SUITE_P(seeds, pocket_search_shard, testing::Range<std::uint64_t>(0, 8));

TEST_P(pocket_search_shard, same_bytes_as_the_search_point_by_point) {
    harness::stress({.seed = 185 + 1000 * GetParam(), .iterations = 125, .max_size = 17}, inner_heavy_points,
                    {harness::program_side("areamax"), harness::program_side("areamax-without-pockets")},
                    order_problems);
}

TEST(areamax, long_hulls_with_few_points_inside_as_the_search_point_by_point) {
    harness::stress({.seed = 193, .iterations = 60, .max_size = 40}, long_hull_points,
                    {harness::program_side("areamax"), harness::program_side("areamax-without-pockets")},
                    order_problems);
}

// Points on one line, as the search point by point orders them. Pockets are
// built side by side, and a side to be replaced later may lie on one line
// with a new one without meeting it (the chain up x = 2). Two hull sides on
// one line count as crossing even when apart (y = 0 has four points, so the
// polygon that keeps (0,0)-(1,0) and (3,0)-(4,0) and loses least is out).
TEST(areamax, points_on_one_line_in_pockets_and_on_the_hull) {
    checked_table("areamax", {
        {"chain up x = 2", "10\n3 0\n3 4\n1 0\n2 4\n2 2\n0 1\n1 1\n2 3\n2 1\n4 1\n", "Yes\n1 3 6 4 7 8 5 9 2 10 \n"},
        {"four on y = 0", "11\n2 2\n0 1\n3 0\n4 1\n3 3\n1 1\n1 0\n0 2\n0 4\n0 0\n4 0\n", "Yes\n1 3 7 10 6 2 8 9 5 4 11 \n"},
    });
}

// Models of areamax-alt beyond the walk's reach: the table of best and worst
// completions over what is left to visit, kept per position with its count of
// points still to visit, so repeated positions stay small; with distinct
// positions it is the table over sets of points. The order is rebuilt point by
// point, taking the smallest point from which +D or -D is still reachable.
struct completion_table {
    std::vector<wpt> position;              // distinct positions
    std::vector<std::size_t> at;            // position of each point
    std::vector<std::size_t> radix;         // points to visit there, plus one
    std::vector<std::pair<std::int64_t, std::int64_t>> range;  // (state, last) -> largest, smallest sum to come
    std::vector<char> known;
    std::size_t states = 1;

    static std::int64_t side(wpt a, wpt b) { return (b.x - a.x) * (b.y + a.y); }

    explicit completion_table(const std::vector<wpt>& p) {
        for (wpt q : p) {
            auto it = std::find(position.begin(), position.end(), q);
            at.push_back(static_cast<std::size_t>(it - position.begin()));
            if (it == position.end()) position.push_back(q), radix.push_back(1);
        }
        for (std::size_t i = 1; i < p.size(); ++i) ++radix[at[i]];  // points after point 0, plus one
        for (std::size_t r : radix) states *= r;
        range.resize(states * position.size());
        known.assign(range.size(), 0);
    }
    std::size_t weight_of(std::size_t j) const {
        std::size_t w = 1;
        for (std::size_t i = 0; i < j; ++i) w *= radix[i];
        return w;
    }
    // Largest and smallest sum from `last` through what `left` holds back to point 0.
    std::pair<std::int64_t, std::int64_t> rest(std::size_t left, std::size_t last) {
        const std::size_t key = left * position.size() + last;
        if (known[key]) return range[key];
        std::pair<std::int64_t, std::int64_t> r;
        if (left == 0) {
            r.first = r.second = side(position[last], position[at[0]]);
        } else {
            r = {std::numeric_limits<std::int64_t>::min(), std::numeric_limits<std::int64_t>::max()};
            for (std::size_t j = 0; j < position.size(); ++j) {
                const std::size_t w = weight_of(j);
                if (left / w % radix[j] == 0) continue;
                const auto [hi, lo] = rest(left - w, j);
                const std::int64_t step = side(position[last], position[j]);
                r.first = std::max(r.first, step + hi), r.second = std::min(r.second, step + lo);
            }
        }
        known[key] = 1;
        return range[key] = r;
    }
};

std::string table_areamax_alt(const std::string& input) {
    const std::vector<wpt> p = parse_like_a_stream(input);
    completion_table t(p);
    std::size_t left = t.states - 1;  // every count at its full value
    const std::int64_t best = std::max<std::int64_t>(0, t.rest(left, t.at[0]).first);
    std::vector<int> order{0};
    std::vector<char> used(p.size(), 0);
    used[0] = 1;
    std::int64_t sum = 0;
    while (order.size() < p.size()) {
        for (std::size_t v = 1; v < p.size(); ++v) {
            if (used[v]) continue;
            const std::size_t j = t.at[v];
            const std::int64_t s = sum + completion_table::side(t.position[t.at[static_cast<std::size_t>(order.back())]], t.position[j]);
            const auto [hi, lo] = t.rest(left - t.weight_of(j), j);
            if (s + hi == best || s + lo == -best) {
                order.push_back(static_cast<int>(v)), used[v] = 1, sum = s, left -= t.weight_of(j);
                break;
            }
        }
    }
    return std::to_string(best >> 1) + (best & 1 ? ".5" : "") + "\n" + numbers(order);
}

// The model agrees with the walk where both reach.
TEST(areamax_alt, completion_table_model_as_the_walk) {
    auto exact_sums = [](harness::rng& g, int size) { return size % 2 ? random_points(g, size) : distinct_points(g, size); };
    harness::stress({.seed = 185, .iterations = 300, .max_size = 8}, exact_sums,
                    {harness::model_side("table", table_areamax_alt), harness::model_side("walk", walk_areamax_alt)},
                    order_problems);
}

// Instances past the walk's reach (14 points and more): scattered in a
// small box or in the widest box whose sums still fit in 64 bits (so the
// search's duals need 128 bits),
// clusters, near-collinear sets, distinct grid points, and few positions
// repeated many times (up to 40 points).
std::string searched_points(harness::rng& g, int size) {
    std::vector<wpt> p;
    const std::int64_t kind = harness::uniform(g, 0, 5);
    const int n = kind == 5 ? 12 + 5 * size : 13 + size;
    if (kind == 0 || kind == 1) {
        // Wide: every term below 4 r^2, and n of them still fit in 64 bits.
        const auto widest = static_cast<std::int64_t>(std::sqrt(static_cast<double>(std::numeric_limits<std::int64_t>::max()) / (4.0 * n))) - 1;
        const std::int64_t r = kind == 0 ? harness::uniform(g, 3, 1000) : widest;
        for (int i = 0; i < n; ++i) p.push_back({harness::uniform(g, -r, r), harness::uniform(g, -r, r)});
    } else if (kind == 2) {
        std::vector<wpt> centre;
        for (int i = 0; i < 3; ++i) centre.push_back({harness::uniform(g, -1000, 1000), harness::uniform(g, -1000, 1000)});
        for (int i = 0; i < n; ++i) {
            const wpt c = centre[static_cast<std::size_t>(harness::uniform(g, 0, 2))];
            p.push_back({c.x + harness::uniform(g, -20, 20), c.y + harness::uniform(g, -20, 20)});
        }
    } else if (kind == 3) {
        const std::int64_t dx = harness::uniform(g, 1, 3), dy = harness::uniform(g, -3, 3);
        for (int i = 0; i < n; ++i) {
            const std::int64_t t = harness::uniform(g, -9, 9);
            p.push_back({t * dx, t * dy + (harness::uniform(g, 0, 6) == 0 ? harness::uniform(g, -1, 1) : 0)});
        }
    } else if (kind == 4) {
        std::vector<wpt> grid;
        for (std::int64_t x = 0; x < 5; ++x)
            for (std::int64_t y = 0; y < 5; ++y) grid.push_back({x, y});
        g.shuffle(grid);
        p.assign(grid.begin(), grid.begin() + n);
    } else {
        std::vector<wpt> spots;
        for (std::int64_t k = harness::uniform(g, 2, 4); k > 0; --k)
            spots.push_back({harness::uniform(g, -3, 3), harness::uniform(g, -3, 3)});
        for (int i = 0; i < n; ++i)
            p.push_back(spots[static_cast<std::size_t>(harness::uniform(g, 0, static_cast<std::int64_t>(spots.size()) - 1))]);
    }
    return with_count(p);
}

class areamax_alt_search : public testing::TestWithParam<int> {};

TEST_P(areamax_alt_search, stress_against_the_table) {
    harness::stress({.seed = 1860 + static_cast<std::uint64_t>(GetParam()), .iterations = 60, .max_size = 5}, searched_points,
                    {harness::program_side("areamax-alt"), harness::program_side("areamax-alt-without-table"),
                     harness::program_side("areamax-alt-table-first"), harness::model_side("table", table_areamax_alt)},
                    order_problems);
}

INSTANTIATE_TEST_SUITE_P(seeds, areamax_alt_search, testing::Range(0, 8));

// n points near a circle of radius 10^6, in shuffled input order. On the exact
// circle the side from angle a to angle b adds R^2 sin(b - a) to the doubled
// area, so for odd n the best cycle steps k = round(n / 4) points every time (a
// star, one cycle since gcd(n, k) = 1); rounding moves each side's share by
// about R, far less than the R^2 / 100 that any other step loses.
TEST(areamax_alt, stars_on_a_circle) {
    harness::rng g(187);
    for (int n : {31, 33, 35, 37, 39}) {
        const int k = (n + 2) / 4;
        std::vector<wpt> p;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * 3.14159265358979323846 * i / n;
            p.push_back({std::llround(1e6 * std::cos(a)), std::llround(1e6 * std::sin(a))});
        }
        std::vector<int> label(static_cast<std::size_t>(n));  // input position of circle point i
        std::iota(label.begin(), label.end(), 0);
        g.shuffle(label);
        std::vector<wpt> input(p.size());
        for (std::size_t i = 0; i < p.size(); ++i) input[static_cast<std::size_t>(label[i])] = p[i];
        std::vector<int> star;
        std::int64_t twice = 0;
        for (int s = 0; s < n; ++s) {
            const auto i = static_cast<std::size_t>(s * k % n), j = static_cast<std::size_t>((s + 1) * k % n);
            star.push_back(label[i]);
            twice += completion_table::side(p[i], p[j]);
        }
        twice = twice < 0 ? -twice : twice;
        expect_checked("areamax-alt", with_count(input),
                               std::to_string(twice >> 1) + (twice & 1 ? ".5" : "") + "\n" + numbers(canonical(star)));
    }
}

// Many tied orders: 28 and 40 points on the corners of a small grid, where
// points at one position are interchangeable and mirror images tie.
TEST(areamax_alt, tied_grids_of_28_to_40_points) {
    harness::rng g(188);
    for (const auto& [n, w, h] : {std::tuple{28, 3, 2}, std::tuple{40, 2, 2}, std::tuple{30, 3, 3}}) {
        std::vector<wpt> p;
        for (int i = 0; i < n; ++i) p.push_back({harness::uniform(g, 0, w - 1), harness::uniform(g, 0, h - 1)});
        const std::string input = with_count(p);
        expect_checked("areamax-alt", input, table_areamax_alt(input));
    }
}

}  // namespace

namespace {

// Exactness checks that follow the arithmetic, not the count: on a circle of
// radius 10^7 every orientation and sum fits in 64 bits however many points
// there are, and four or more distinct points on one line never qualify,
// whatever their coordinates (an orientation that is exactly 0 stays 0 when
// it wraps). Sets whose orientations are 2^64, 0 after wrapping though the
// points are not on one line, are left to the walk.
TEST(areamax, exactness_checks_as_tight_as_the_arithmetic) {
    for (int n : {2100, 3000, 4096}) {
        std::vector<wpt> p;
        for (int i = 0; i < n; ++i) {
            const double a = 2 * 3.14159265358979323846 * i / n;
            p.push_back({std::llround(1e7 * std::cos(a)), std::llround(1e7 * std::sin(a))});
        }
        harness::rng g(static_cast<std::uint64_t>(n));
        g.shuffle(p);
        const std::vector<int> hull = hull_order(p);
        ASSERT_EQ(hull.size(), p.size());
        expect_checked("areamax", with_count(p), "Yes\n" + numbers(canonical(hull)));
    }
    for (int n : {4, 150, 1000, 4096}) {
        std::vector<wpt> p;
        for (int i = 0; i < n; ++i) p.push_back({3 * i - 5000, -7 * i + 11});
        harness::rng g(static_cast<std::uint64_t>(n) + 1);
        g.shuffle(p);
        expect_checked("areamax", with_count(p), "No\n");
    }
    const std::int64_t big = std::int64_t{1} << 32;
    const std::vector<std::vector<wpt>> walked = {
        {{-4000000000000000000, 4000000000000000000}, {0, 0}, {4000000000000000000, -4000000000000000000}, {1, -1}, {-2, 2}},
        {{0, 0}, {big, 0}, {0, big}, {2 * big, -big}},
        {{0, 0}, {big, 0}, {0, big}, {2 * big, -big}, {-big, 2 * big}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {3, 0}},
        // Orientations about the first two points all wrap to 0, others do not.
        {{0, 0}, {big, 0}, {2 * big, big}, {2 * big + 1, big}},
        {{2 * big + 1, big}, {0, 0}, {2 * big, big}, {big, 0}, {3 * big + 5, big}},
        {{0, 0}, {1, 0}, {2, 0}, {3, 1}},
    };
    for (const std::vector<wpt>& p : walked) {
        const std::string input = with_count(p);
        expect_checked("areamax", input, walk_areamax(input));
    }
}

// Points on one line, distinct or not, at any width, against the walk.
TEST(areamax, points_on_one_line_as_the_walk) {
    auto on_a_line = [](harness::rng& g, int size) {
        const std::int64_t r = std::int64_t{1} << harness::uniform(g, 1, 60);
        const std::int64_t dx = harness::uniform(g, -3, 3), dy = harness::uniform(g, -3, 3);
        const std::int64_t steps = harness::uniform(g, 0, 1) ? 3 : std::numeric_limits<std::int64_t>::max() / 4 / r;
        std::vector<wpt> p;
        for (int i = 0; i < size; ++i) {
            const std::int64_t t = harness::uniform(g, -steps, steps);
            p.push_back({static_cast<std::int64_t>(u(t) * u(dx) * u(r)), static_cast<std::int64_t>(u(t) * u(dy) * u(r))});
        }
        return with_count(p);
    };
    harness::stress({.seed = 281, .iterations = 300, .max_size = 8}, on_a_line,
                    {harness::program_side("areamax"), harness::model_side("walk", walk_areamax)}, order_problems);
}

}  // namespace

namespace {

// Points near one hull side, at 12 to 17 points: a long thin box, a triangle
// with its inner points close above its bottom side, the same on a cap
// over that side, and a square with points on its sides and a few inside.
std::string near_one_side_points(harness::rng& g, int size) {
    const int n = 12 + size % 6;
    std::vector<wpt> p;
    auto add = [&](wpt q) {
        if (static_cast<int>(p.size()) < n && std::find(p.begin(), p.end(), q) == p.end()) p.push_back(q);
    };
    const std::int64_t kind = harness::uniform(g, 0, 3);
    if (kind == 1 || kind == 2) add({0, 0}), add({1000000, 0}), add({500000, 1000000});
    if (kind == 3) add({0, 0}), add({1000, 0}), add({1000, 1000}), add({0, 1000});
    const std::int64_t height = harness::uniform(g, 1, 3) * 3000;
    for (int tries = 0; static_cast<int>(p.size()) < n && tries < 10000; ++tries) {
        const std::int64_t x = harness::uniform(g, 50000, 950000);
        if (kind == 0) {
            add({harness::uniform(g, 0, 1000000), harness::uniform(g, 0, height)});
        } else if (kind == 1) {
            add({x, harness::uniform(g, 1, height)});
        } else if (kind == 2) {
            const double t = static_cast<double>(x - 500000) / 450000;
            add({x, static_cast<std::int64_t>(static_cast<double>(height) * 30 * (1 - t * t)) + harness::uniform(g, 1, 3)});
        } else {
            const std::int64_t along = harness::uniform(g, 1, 999), side = harness::uniform(g, 0, 5);
            if (side == 0) add({along, 0});
            else if (side == 1) add({1000, along});
            else if (side == 2) add({along, 1000});
            else add({harness::uniform(g, 1, 120), harness::uniform(g, 1, 120)});
        }
    }
    g.shuffle(p);
    return with_count(p);
}

// Where the pocket lists pass a small budget, pockets are built as the
// search meets their sides: the same bytes as the program and the search
// point by point, each answer simple and of the same area by the test's own
// check.
class small_memory_shard : public testing::TestWithParam<std::uint64_t> {};
INSTANTIATE_TEST_SUITE_P(seeds, small_memory_shard, testing::Range<std::uint64_t>(0, 4));

TEST_P(small_memory_shard, pockets_built_as_met_as_the_search_point_by_point) {
    harness::stress({.seed = 291 + 1000 * GetParam(), .iterations = 60, .max_size = 17}, inner_heavy_points,
                    {harness::program_side("areamax"), harness::program_side("areamax-in-small-memory"),
                     harness::program_side("areamax-without-pockets")},
                    order_problems);
}

// The search point by point takes up to 8 s alone on some of these sets.
TEST_P(small_memory_shard, points_near_one_side_as_the_search_point_by_point) {
    harness::stress({.seed = 293 + 1000 * GetParam(), .iterations = 60, .max_size = 30}, near_one_side_points,
                    {harness::program_side("areamax"), harness::program_side("areamax-in-small-memory"),
                     harness::program_side("areamax-without-pockets", 4 * harness::time_limit())},
                    order_problems);
}

// The search over pockets bounded by prices on the inner points, at every
// count, and in a small budget where pockets are also built as met: the
// same bytes as the search point by point, or as the sums.
class priced_bound_shard : public testing::TestWithParam<std::uint64_t> {};
INSTANTIATE_TEST_SUITE_P(seeds, priced_bound_shard, testing::Range<std::uint64_t>(0, 4));

TEST_P(priced_bound_shard, inner_points_as_the_search_point_by_point) {
    harness::stress({.seed = 301 + 1000 * GetParam(), .iterations = 100, .max_size = 17}, inner_heavy_points,
                    {harness::program_side("areamax-priced-bound"), harness::program_side("areamax-priced-in-small-memory"),
                     harness::program_side("areamax-without-pockets")},
                    order_problems);
}

// The search point by point takes seconds on some of these sets, and the
// small-memory shards hold the sums to it there: here the prices are held to
// the sums.
TEST_P(priced_bound_shard, points_near_one_side_as_the_sums) {
    harness::stress({.seed = 303 + 1000 * GetParam(), .iterations = 60, .max_size = 30}, near_one_side_points,
                    {harness::program_side("areamax-priced-bound"), harness::program_side("areamax-priced-in-small-memory"),
                     harness::program_side("areamax")},
                    order_problems);
}

TEST(areamax, long_hulls_bounded_by_prices_as_the_search_point_by_point) {
    harness::stress({.seed = 307, .iterations = 60, .max_size = 40}, long_hull_points,
                    {harness::program_side("areamax-priced-bound"), harness::program_side("areamax-without-pockets")},
                    order_problems);
}

// Where the points inside a long hull lie: spread over the disc, in one
// small cluster, or in a thin band just inside one arc, where the pockets of
// many neighbouring sides compete for the same points.
enum class inside_shape { spread, cluster, band };

// A long hull with a few points inside: `corners` points on a circle of
// radius 10^6, evenly spaced or each moved along by up to half a step (so
// that rounding leaves none off the hull; closer ones at random angles would
// put many points just inside), and `inside` points of `shape`.
std::string round_hull(harness::rng& g, int corners, int inside, bool even, inside_shape shape) {
    const double radius = 1e6, pi = 3.14159265358979323846;
    auto unit = [&] { return static_cast<double>(harness::uniform(g, 0, 1 << 20)) / (1 << 20); };
    std::vector<wpt> p;
    auto add = [&](double r, double t) {
        const wpt q{std::lround(r * std::cos(t)), std::lround(r * std::sin(t))};
        if (std::find(p.begin(), p.end(), q) == p.end()) p.push_back(q);
    };
    for (int i = 0; i < corners; ++i) add(radius, 2 * pi * (i + (even ? 0 : unit() / 2)) / corners);
    const std::size_t on_circle = p.size();
    const double centre_r = 0.6 * radius * unit(), centre_t = 2 * pi * unit();
    while (p.size() < on_circle + static_cast<std::size_t>(inside)) {
        if (shape == inside_shape::spread) {
            add(0.95 * radius * std::sqrt(unit()), 2 * pi * unit());
        } else if (shape == inside_shape::cluster) {
            const double x = centre_r * std::cos(centre_t) + 5e4 * (unit() - 0.5), y = centre_r * std::sin(centre_t) + 5e4 * (unit() - 0.5);
            add(std::hypot(x, y), std::atan2(y, x));
        } else {
            add(radius * (0.97 + 0.025 * unit()), 0.6 * (unit() - 0.5));
        }
    }
    g.shuffle(p);
    return with_count(p);
}

// The same with the spacing and the shape inside drawn at random.
std::string round_hull_points(harness::rng& g, int corners, int inside) {
    const bool even = harness::uniform(g, 0, 1) == 0;
    return round_hull(g, corners, inside, even, static_cast<inside_shape>(harness::uniform(g, 0, 2)));
}

// Long hulls with two to five points inside, up to 180 hull points: the
// search over pockets, which passes runs of sides that take nothing in one
// step, gives the bytes of the search point by point and of the same search
// with every side its own node. The search point by point takes seconds on
// some of these sets.
TEST(areamax, round_hulls_with_few_points_inside_as_the_search_point_by_point) {
    auto gen = [](harness::rng& g, int size) { return round_hull_points(g, 20 + 8 * size, 2 + size % 4); };
    harness::stress({.seed = 313, .iterations = 60, .max_size = 20}, gen,
                    {harness::program_side("areamax"), harness::program_side("areamax-without-skip"),
                     harness::program_side("areamax-without-pockets", 4 * harness::time_limit())},
                    order_problems);
}

// Past the reach of the search point by point: up to 1,000 hull points
// with seven to twelve inside, against the same search with every side its
// own node and the search bounded by prices.
TEST(areamax, round_hulls_with_up_to_twelve_inside_as_without_the_skip) {
    auto gen = [](harness::rng& g, int size) { return round_hull_points(g, 50 * size, 7 + size % 6); };
    // The model, every side its own node, takes up to 10 s on one of these
    // hulls: a hang guard of three times the usual, so that a loaded machine
    // does not fail it.
    harness::stress({.seed = 317, .iterations = 30, .max_size = 20}, gen,
                    {harness::program_side("areamax"), harness::program_side("areamax-without-skip", 3 * harness::time_limit()),
                     harness::program_side("areamax-priced-bound")},
                    order_problems);
}

// 1,020 points evenly on the circle with 12 inside, each shape inside: the
// instances whose search over every side in turn met hundreds of millions
// of nodes (spread).
TEST(areamax, a_hull_of_1020_points_with_12_inside_as_without_the_skip) {
    harness::rng g{331};
    for (inside_shape shape : {inside_shape::spread, inside_shape::cluster, inside_shape::band}) {
        const std::string input = round_hull(g, 1020, 12, true, shape);
        const harness::result model = harness::run("areamax-without-skip", input);
        ASSERT_FALSE(model.timed_out);
        ASSERT_EQ(model.exit_code, 0);
        expect_checked("areamax", input, model.out);
    }
}

// Past 32 inner points, where their sets take 64 bits: a convex polygon of
// 16 to 20 corners with two points just inside each side, so that the search
// over pockets answers at once. Pockets listed and pockets built as met give
// the same bytes, each answer simple through every point.
std::string two_by_each_side(harness::rng& g, int size) {
    const int corners = 16 + size % 5;
    const double radius = 1e6, pi = 3.14159265358979323846;
    std::vector<wpt> p;
    auto at = [&](int i) {
        const double t = 2 * pi * i / corners + 0.01 * static_cast<double>(harness::uniform(g, 0, 9));
        return std::pair{radius * std::cos(t), radius * std::sin(t)};
    };
    std::vector<std::pair<double, double>> c;
    for (int i = 0; i < corners; ++i) c.push_back(at(i)), p.push_back({std::lround(c.back().first), std::lround(c.back().second)});
    for (int i = 0; i < corners; ++i)
        for (double t : {0.3 + 0.01 * static_cast<double>(harness::uniform(g, 0, 9)), 0.7}) {
            const auto [ax, ay] = c[static_cast<std::size_t>(i)];
            const auto [bx, by] = c[static_cast<std::size_t>((i + 1) % corners)];
            p.push_back({std::lround(0.999 * (ax + (bx - ax) * t)), std::lround(0.999 * (ay + (by - ay) * t))});
        }
    g.shuffle(p);
    return with_count(p);
}

TEST(areamax, past_32_inner_points_listed_and_built_as_met_agree) {
    harness::stress({.seed = 311, .iterations = 10, .max_size = 10}, two_by_each_side,
                    {harness::program_side("areamax"), harness::program_side("areamax-priced-in-small-memory")}, order_problems);
}

// 31 inner points in clusters about 10^6 across: prices reach 10^10, and
// trees of empty triangles at those prices, up to 2^30 of them deep, pass 64
// bits unless the bound on what a side can still grow is held (the
// sanitizer build sees any wrap); with it wrapped the search also lost the
// polygon that ends the third round, and took 12 s in place of 0.3 s.
TEST(areamax, thirty_inner_points_in_clusters_within_64_bits) {
    const std::string clusters =
        "35\n"
        "1012651 44927\n-525043 -1010422\n-1007786 434017\n-976768 440701\n-33790 -284378\n-1005742 479648\n"
        "-436840 -987287\n205289 732711\n-359061 50714\n-985242 476267\n420668 138105\n-648711 -873251\n"
        "191100 808627\n-87433 -372298\n-437780 -980871\n-1010198 498159\n-992098 440585\n413740 179586\n"
        "-368228 127956\n211115 719739\n-1004456 491595\n-441181 -947428\n-89754 -296566\n139281 758945\n"
        "-509230 -983037\n424417 187000\n-1007942 502729\n488359 105659\n-432848 46216\n1015476 -19943\n"
        "165381 732976\n-460575 -963474\n-45155 -307058\n-448979 138423\n137575 790272\n";
    const harness::result a = harness::run("areamax", clusters), b = harness::run("areamax-priced-bound", clusters);
    EXPECT_EQ(a.exit_code, 0) << a.err;
    EXPECT_EQ(b.exit_code, 0) << b.err;
    EXPECT_EQ(a.out, b.out);
    EXPECT_EQ(order_problems(clusters, {a.out}), "");
}

// The checks of the test itself see a wrong answer.
TEST(areamax, own_answer_checks_see_faults) {
    const std::string square = "4\n0 0\n1 0\n1 1\n0 1\n";
    EXPECT_EQ(order_problems(square, {"Yes\n1 2 3 4 \n"}), "");
    EXPECT_EQ(order_problems(square, {"Yes\n1 3 2 4 \n"}), "output 1: sides 1 and 3 cross; ");
    EXPECT_EQ(order_problems(square, {"Yes\n1 2 3 \n"}), "output 1: 3 of 4 points; ");
    EXPECT_EQ(order_problems(square, {"Yes\n1 2 3 4 \n", "Yes\n1 2 4 3 \n"}),
              "output 2: sides 2 and 4 cross; output 2: an order of another area; ");
}

// Not built with the address sanitizer, which reserves far more address
// space than any limit near the budget.
#if !defined(__SANITIZE_ADDRESS__)
// Runs `program` with an address-space limit of `bytes` and a CPU-time limit
// of `seconds`, both set in the child before it starts, and returns what it
// wrote (the input is small enough to go in before any output is read).
harness::result run_within(const char* program, const std::string& input, rlim_t bytes, rlim_t seconds) {
    int to_child[2], from_child[2];
    if (pipe(to_child) != 0 || pipe(from_child) != 0) return {};
    const std::string path = harness::program_path(program);
    const pid_t pid = fork();
    if (pid == 0) {
        const rlimit space{bytes, bytes}, time{seconds, seconds};
        setrlimit(RLIMIT_AS, &space), setrlimit(RLIMIT_CPU, &time);
        dup2(to_child[0], 0), dup2(from_child[1], 1);
        close(to_child[0]), close(to_child[1]), close(from_child[0]), close(from_child[1]);
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        _exit(127);
    }
    close(to_child[0]), close(from_child[1]);
    harness::result r;
    if (write(to_child[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) r.exit_code = -2;
    close(to_child[1]);
    char buffer[4096];
    for (ssize_t got; (got = read(from_child[0], buffer, sizeof buffer)) > 0;) r.out.append(buffer, static_cast<std::size_t>(got));
    close(from_child[0]);
    int status = 0;
    waitpid(pid, &status, 0);
    if (WIFEXITED(status)) r.exit_code = WEXITSTATUS(status);
    if (WIFSIGNALED(status)) r.signal = WTERMSIG(status);
    return r;
}

// The triangle with 22 points on a cap over its bottom side, whose pocket
// lists took 7.6 GB: within an address space a little over the memory
// budget of 2 GiB the search lists what fits, builds the rest as it meets
// the sides, and prints the answer found without a budget.
TEST(areamax, cap_over_one_side_within_the_memory_budget) {
    std::string input = "25\n0 0\n1000000 0\n500000 1000000\n";
    for (std::int64_t i = 0; i < 22; ++i) {
        const std::int64_t x = 50000 + 900000 * i / 21, d = x - 500000, w = 450000;
        input += std::to_string(x) + " " + std::to_string(400000 * (w * w - d * d) / (w * w) + 1) + "\n";
    }
    const rlim_t space = (rlim_t{2} << 30) + (rlim_t{256} << 20);
    const harness::result r = run_within("areamax", input, space, 1200);
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.signal, 0);
    EXPECT_EQ(r.out, "Yes\n1 3 2 21 20 19 18 17 16 15 22 23 24 25 4 5 6 7 14 13 12 11 10 9 8 \n");
}
#endif

}  // namespace

namespace {

// One far point beside 17 near ones: every sum fits in 64 bits, and the
// largest term is near 2^63 / 18 (the search's duals need 128 bits). Then the
// far point moved to the largest y whose sums still fit (18 points), and in 8
// points to the last y that fits and the first that might wrap, where the
// walk over every order with wrapping sums decides. Bytes from the table
// model, and from the walk for the 8 points. The branch and bound alone runs
// on the 18 points too: there the tree bound cuts too few nodes to be kept
// at every node, and it answers within the time limit only once it stops
// trying it (2 s in the release build, over 40 s trying it throughout).
TEST(areamax_alt, one_far_point_by_the_64_bit_limit) {
    const std::string near = "917 457\n531 434\n154 447\n859 641\n242 825\n466033 0\n";
    const std::string rest = "394 986\n296 330\n363 979\n950 735\n770 298\n802 723\n551 383\n944 535\n";
    const std::string tail = "56 217\n492 559\n54 4\n";
    const std::string order18 = "1 12 17 2 14 7 3 13 4 5 8 11 10 9 16 6 15 18 \n";
    const std::vector<harness::io_case> eighteen = {
        {"far point at 2^40", "18\n" + near + rest + "0 1099511627776\n" + tail, "256174664350139615\n" + order18},
        {"far point at the last y that fits", "18\n" + near + rest + "0 1099513462787\n" + tail,
         "256175091888434999.5\n" + order18},
    };
    for (const char* program : {"areamax-alt", "areamax-alt-table-first", "areamax-alt-without-table"})
        checked_table(program, eighteen);
    const std::vector<harness::io_case> eight = {
        {"8 points, the last y that fits", "8\n" + near + "0 2473905291270\n296 330\n", "576270261519022027.5\n1 2 3 7 6 8 5 4 \n"},
        {"8 points, the first y that might wrap", "8\n" + near + "0 2473905291271\n296 330\n", "576270261519254967\n1 2 3 7 6 8 5 4 \n"},
    };
    for (const char* program : {"areamax-alt", "areamax-alt-without-table", "areamax-alt-table-first"})
        checked_table(program, eight);
}

// Shapes whose best orders are hard to prove, at 14 to 18 points: evenly
// spaced on a circle, a few tight clusters, two or three concentric rings
// (evenly spaced, each ring turned by its own angle).
std::string hard_shape(harness::rng& g, int size, int shape) {
    const int n = 13 + size;
    const double turn = 2 * 3.14159265358979323846;
    std::vector<wpt> p;
    auto on_circle = [&](double r, double a) { p.push_back({std::llround(r * std::cos(a)), std::llround(r * std::sin(a))}); };
    if (shape == 0) {
        for (int i = 0; i < n; ++i) on_circle(1e6, turn * i / n);
    } else if (shape == 1) {
        std::vector<wpt> centre;
        for (std::int64_t k = harness::uniform(g, 2, 4); k > 0; --k)
            centre.push_back({harness::uniform(g, -1000000, 1000000), harness::uniform(g, -1000000, 1000000)});
        for (int i = 0; i < n; ++i) {
            const wpt c = centre[static_cast<std::size_t>(harness::uniform(g, 0, static_cast<std::int64_t>(centre.size()) - 1))];
            p.push_back({c.x + harness::uniform(g, -1000, 1000), c.y + harness::uniform(g, -1000, 1000)});
        }
    } else {
        const int rings = static_cast<int>(harness::uniform(g, 2, 3));
        for (int r = 0; r < rings; ++r) {
            const int on_ring = n / rings + (r < n % rings ? 1 : 0);
            const double phase = turn * static_cast<double>(harness::uniform(g, 0, 999)) / 1000;
            for (int i = 0; i < on_ring; ++i) on_circle(1e6 * (rings - r) / rings, phase + turn * i / on_ring);
        }
    }
    g.shuffle(p);
    return with_count(p);
}

class areamax_alt_hard_shape : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(circle_clusters_rings, areamax_alt_hard_shape, testing::Range(0, 3));

// The table and the branch and bound alike, against the table model.
TEST_P(areamax_alt_hard_shape, stress_against_the_table) {
    const int shape = GetParam();
    harness::stress({.seed = 2900 + static_cast<std::uint64_t>(shape), .iterations = 20, .max_size = 5},
                    [&](harness::rng& g, int size) { return hard_shape(g, size, shape); },
                    {harness::program_side("areamax-alt"), harness::program_side("areamax-alt-without-table"),
                     harness::program_side("areamax-alt-table-first"), harness::model_side("table", table_areamax_alt)},
                    order_problems);
}

// Sets that some maps of the square take onto themselves, where the search
// skips cycles that a symmetric image beats: a few random points and their
// images under a half turn, quarter turns, one reflection (in an axis or a
// diagonal) or all eight maps, about a centre on the half grid; positions
// that two maps give once kept apart, sometimes left twice (no symmetry is
// used then), sometimes the centre added as a point of its own.
std::string symmetric_points(harness::rng& g, int n) {
    const int group = static_cast<int>(harness::uniform(g, 0, 4));
    // Doubled centre: both halves of one parity keep turns and diagonals on the grid.
    const std::int64_t cx2 = harness::uniform(g, -9, 9), cy2 = cx2 + 2 * harness::uniform(g, -4, 4);
    using map = std::function<wpt(wpt)>;  // on doubled coordinates
    std::vector<map> maps{[](wpt q) { return q; }};
    const map half = [&](wpt q) { return wpt{2 * cx2 - q.x, 2 * cy2 - q.y}; };
    const map quarter = [&](wpt q) { return wpt{cx2 + cy2 - q.y, cy2 - cx2 + q.x}; };
    const map across = [&](wpt q) { return wpt{q.x, 2 * cy2 - q.y}; };
    const map diagonal = [&](wpt q) { return wpt{cx2 - cy2 + q.y, cy2 - cx2 + q.x}; };
    if (group == 0) maps.push_back(half);
    if (group == 1 || group == 4)
        for (int k = 1; k < 4; ++k) maps.push_back([&, k](wpt q) { for (int t = 0; t < k; ++t) q = quarter(q); return q; });
    if (group == 2 || group == 4) maps.push_back(across);
    if (group == 3) maps.push_back(diagonal);
    if (group == 4)
        for (int k = 1; k < 4; ++k) maps.push_back([&, k](wpt q) { for (int t = 0; t < k; ++t) q = quarter(q); return across(q); });
    const bool twice = harness::uniform(g, 0, 5) == 0;
    std::vector<wpt> p;
    while (true) {
        const wpt base{2 * harness::uniform(g, -12, 12), 2 * harness::uniform(g, -12, 12)};
        std::vector<wpt> orbit;
        for (const map& m : maps) {
            const wpt q = m(base);
            if (twice || std::find(orbit.begin(), orbit.end(), q) == orbit.end()) orbit.push_back(q);
        }
        if (static_cast<int>(p.size() + orbit.size()) > n) break;
        for (wpt q : orbit) p.push_back({q.x / 2, q.y / 2});
    }
    if (cx2 % 2 == 0 && cy2 % 2 == 0 && harness::uniform(g, 0, 3) == 0) p.push_back({cx2 / 2, cy2 / 2});
    g.shuffle(p);
    return with_count(p);
}

class areamax_alt_symmetric : public testing::TestWithParam<int> {};
INSTANTIATE_TEST_SUITE_P(seeds, areamax_alt_symmetric, testing::Range(0, 4));

// The search (at every count in the build without the table) against the
// walk up to 9 points and the table model up to 18.
TEST_P(areamax_alt_symmetric, stress_against_the_models) {
    const auto seed = static_cast<std::uint64_t>(GetParam());
    harness::stress({.seed = 2920 + seed, .iterations = 60, .max_size = 3},
                    [](harness::rng& g, int size) { return symmetric_points(g, 5 + size); },
                    {harness::program_side("areamax-alt-without-table"), harness::model_side("walk", walk_areamax_alt)},
                    order_problems);
    harness::stress({.seed = 2930 + seed, .iterations = 40, .max_size = 9},
                    [](harness::rng& g, int size) { return symmetric_points(g, 8 + size); },
                    {harness::program_side("areamax-alt"), harness::program_side("areamax-alt-without-table"),
                     harness::program_side("areamax-alt-table-first"), harness::model_side("table", table_areamax_alt)},
                    order_problems);
}

// At 19 and 20 points, where the search runs first within its budget, against
// the program's subset table alone (the table model is too large there; it
// agrees with that table up to 18 points above).
TEST_P(areamax_alt_hard_shape, search_first_at_19_and_20_points_as_the_table) {
    const int shape = GetParam();
    constexpr int past_18 = 5;  // hard_shape's sizes give 14 points and more
    harness::stress({.seed = 2910 + static_cast<std::uint64_t>(shape), .iterations = 8, .max_size = 2},
                    [&](harness::rng& g, int size) { return hard_shape(g, size + past_18, shape); },
                    {harness::program_side("areamax-alt"), harness::program_side("areamax-alt-table-first")},
                    order_problems);
}

}  // namespace

namespace {

// Past 65 points the table of searched states keeps a second word of each
// open set: 70 and 100 points on the corners of a small grid, and 66 to 70
// points of which the first 64 sit on three positions and the rest on their
// own, so that states alike in the points up to 64 differ in the rest;
// against the table model.
TEST(areamax_alt, tied_grids_past_65_points) {
    harness::rng g(2901);
    for (const auto& [n, w, h] : {std::tuple{70, 2, 2}, std::tuple{100, 2, 2}, std::tuple{70, 3, 2}}) {
        std::vector<wpt> p;
        for (int i = 0; i < n; ++i) p.push_back({harness::uniform(g, 0, w - 1), harness::uniform(g, 0, h - 1)});
        const std::string input = with_count(p);
        expect_checked("areamax-alt", input, table_areamax_alt(input));
    }
    for (int n = 66; n <= 70; ++n) {
        std::vector<wpt> spots;
        for (int k = 0; k < 3; ++k) spots.push_back({harness::uniform(g, -9, 9), harness::uniform(g, -9, 9)});
        std::vector<wpt> p;
        for (int i = 0; i < 64; ++i) p.push_back(spots[static_cast<std::size_t>(harness::uniform(g, 0, 2))]);
        while (static_cast<int>(p.size()) < n) p.push_back({harness::uniform(g, -9, 9), harness::uniform(g, -9, 9)});
        const std::string input = with_count(p);
        expect_checked("areamax-alt", input, table_areamax_alt(input));
    }
}

}  // namespace
