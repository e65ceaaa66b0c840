// Longest strictly rising-then-falling stretch after each point assignment,
// found by walking the whole sequence again after every assignment and keeping
// the negated lengths of the maximal stretches in a multiset.
//
// Neighbouring stretches normally share their valley; at an equal step one
// stretch ends left of it and the next begins right of it.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <set>
#include <vector>

std::int64_t n, m;
std::vector<std::int64_t> arr;
std::multiset<std::int32_t> length;

std::int64_t at(std::int32_t i) { return arr[static_cast<std::size_t>(i)]; }

// Fills `length` from the split of the whole sequence (n >= 2).
void walk() {
    const std::int64_t last = n - 1;
    std::int32_t s = 0;
    for (;;) {
        std::int32_t end = s;  // an equal step (or the last position) right after s
        if (s < last && at(s) < at(s + 1)) {
            std::int32_t k = s + 1;
            while (k < last && at(k) < at(k + 1)) ++k;
            end = k;
            if (k < last && at(k + 1) < at(k)) {
                std::int32_t j = k + 1;
                while (j < last && at(j) > at(j + 1)) ++j;
                end = j;
            }
        } else if (s < last && at(s + 1) < at(s)) {
            std::int32_t j = s + 1;
            while (j < last && at(j) > at(j + 1)) ++j;
            end = j;
        }
        length.insert(-(end - s + 1));
        if (end >= last) return;
        s = at(end) == at(end + 1) ? end + 1 : end;
    }
}

int main() {
    std::ios::sync_with_stdio(false);
    if (!(std::cin >> n)) return 0;
    // Grown as the values arrive, so that a count the input does not back
    // allocates nothing; a missing value leaves no assignment to answer.
    if (n > 0) arr.reserve(static_cast<std::size_t>(n < (1 << 20) ? n : (1 << 20)));
    for (std::int64_t i = 0; i < n; ++i) {
        std::int64_t v = 0;
        if (!(std::cin >> v)) return 0;
        arr.push_back(v);
    }
    if (!(std::cin >> m)) return 0;
    for (std::int64_t i = 0; i < m; ++i) {
        length.clear();
        if (n == 1) {  // the answer cannot change, so the assignment is not even read
            std::cout << 1 << '\n' << std::flush;
            continue;
        }
        std::int64_t p = 0, x = 0;
        if (!(std::cin >> p >> x)) break;  // an unreadable assignment ends the run
        if (p >= 1 && p <= n) arr[static_cast<std::size_t>(p - 1)] = x;
        if (n < 1) {  // no values: no stretch at all
            std::cout << 0 << '\n' << std::flush;
            continue;
        }
        walk();
        std::cout << -*length.begin() << '\n' << std::flush;
    }
    return 0;
}
