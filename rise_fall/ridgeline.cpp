// Longest strictly rising-then-falling stretch after each point assignment.
// The sequence is kept split into its maximal such stretches, stored once by
// start (to find the stretches around a changed position) and once by length
// (to read off the longest); an assignment repairs only the stretches around
// the changed position.
//
// Neighbouring stretches normally share their valley. An equal step cannot be
// part of any stretch, so there the split puts a boundary between the two
// positions instead: one stretch ends left of it and the next begins right of it.
#include <cstdint>
#include <iostream>
#include <iterator>
#include <set>
#include <vector>

struct segment {
    std::uint32_t start, peak, end;  // rises strictly to peak, falls strictly after it
};

std::uint32_t length(const segment& s) { return s.end - s.start + 1; }

struct start_order {
    bool operator()(const segment& a, const segment& b) const { return a.start < b.start; }
};

// Longest first; among equal lengths the leftmost first.
struct length_comparator {
    bool operator()(const segment& a, const segment& b) const {
        const std::uint32_t la = length(a), lb = length(b);
        return la != lb ? la > lb : a.start < b.start;
    }
};

std::uint32_t n, q;
std::vector<std::int64_t> values;
std::set<segment, start_order> segments;
std::set<segment, length_comparator> l_segments;

// -1 for a rising step, 1 for a falling one, 0 for an equal one.
int step(std::int64_t left, std::int64_t right) { return (right < left) - (left < right); }

void insert(std::uint32_t start, std::uint32_t peak, std::uint32_t end) {
    segments.insert(segment{start, peak, end});
    l_segments.insert(segment{start, peak, end});
}

void erase(const segment& s) {
    segments.erase(s);
    l_segments.erase(s);
}

// Inserts the split of values[a..last], treating last as the final position.
void decompose(std::uint32_t a, std::uint32_t last) {
    for (;;) {
        std::uint32_t k = a;
        while (k < last && values[k] < values[k + 1]) ++k;
        std::uint32_t j = k;
        while (j < last && values[j + 1] < values[j]) ++j;
        insert(a, k, j);
        if (j >= last) return;
        // A rising step after a fall shares the valley; an equal step starts anew.
        a = values[j] == values[j + 1] ? j + 1 : j;
    }
}

void update(std::uint32_t pos, std::int64_t x) {
    if (pos >= n) return;  // outside the sequence: nothing to assign
    if (n < 2) {
        values[pos] = x;
        return;
    }
    const bool left = pos > 0 && step(values[pos - 1], values[pos]) != step(values[pos - 1], x);
    const bool right = pos + 1 < n && step(values[pos], values[pos + 1]) != step(x, values[pos + 1]);
    if (!left && !right) {  // the split depends only on the kinds of the steps
        values[pos] = x;
        return;
    }
    const auto it = std::prev(segments.upper_bound(segment{pos, pos, pos}));  // holds pos
    const segment s = *it;
    std::uint32_t lo = s.start, hi = s.end;
    if (it != segments.begin()) {
        // The boundary at s.start moves when it sits on a changed step.
        const segment p = *std::prev(it);
        if (s.start == pos || (s.start + 1 == pos && left)) {
            erase(p);
            lo = p.start;
        }
    }
    if (const auto nx = std::next(it); nx != segments.end()) {
        // A start at pos + 1 sits on the right step and moves only when it changed.
        const segment t = *nx;
        if (t.start == pos + 1 && right) {
            erase(t);
            hi = t.end;
        }
    }
    erase(s);
    values[pos] = x;
    decompose(lo, hi);
}

std::uint32_t get() {
    if (l_segments.empty()) return n == 0 ? 0 : 1;
    return length(*l_segments.begin());
}

int main() {
    if (!(std::cin >> n)) return 0;
    // Grown as the values arrive, so that a count the input does not back
    // allocates nothing; a missing value leaves no assignment to answer.
    values.reserve(n < (1u << 20) ? n : (1u << 20));
    for (std::uint32_t i = 0; i < n; ++i) {
        std::int64_t v = 0;
        if (!(std::cin >> v)) return 0;
        values.push_back(v);
    }
    if (n > 1) decompose(0, n - 1);
    if (!(std::cin >> q)) return 0;
    for (std::uint32_t i = 0; i < q; ++i) {
        std::uint32_t p = 0;
        std::int64_t x = 0;
        if (!(std::cin >> p >> x)) break;  // an unreadable assignment ends the run
        update(p - 1, x);  // p = 0 wraps to a position past the end
        std::cout << get() << '\n';
    }
    return 0;
}
