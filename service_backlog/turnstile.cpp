// Total waiting of items in a first-in first-out service taking at most b items
// per step. Each step's arrivals wait as one group, served whole or in part, so
// the work follows the number of steps, not the number of items.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <deque>
#include <iostream>

std::int64_t n, b;
std::int64_t ans;
// Remaining counts of the waiting groups, front first. Every step appends one
// group and only the front one leaves, so the groups belong to the consecutive
// steps h, h + 1, ... and their arrival steps need no storage.
std::deque<std::int64_t> q;
std::int64_t h;  // arrival step of the front group

// Input is taken byte by byte from the C stream under std::cin, with the rules
// of std::cin >> for a 64-bit integer, only faster: blanks of the C locale are
// skipped, then an optional sign and digits; no digits stores 0 and fails, a
// value out of range stores the nearest limit and fails, and a read at the end
// of input fails keeping the value. After a failure nothing more is read.
int c = ' ';       // the next unread character (a blank before the first read)
bool good = true;  // false once a read has failed

void read(std::int64_t& x) {
    if (!good) return;
    while (c == ' ' || (c >= '\t' && c <= '\r')) c = std::getchar();
    if (c == EOF) {
        good = false;
        return;
    }
    bool neg = c == '-';
    if (neg || c == '+') c = std::getchar();
    const std::uint64_t lim = neg ? std::uint64_t{1} << 63 : (std::uint64_t{1} << 63) - 1;
    std::uint64_t v = 0;
    bool digits = false, over = false;
    for (; c >= '0' && c <= '9'; c = std::getchar()) {
        std::uint64_t d = static_cast<std::uint64_t>(c - '0');
        if (v > (lim - d) / 10) over = true;
        else v = v * 10 + d;
        digits = true;
    }
    if (!digits || over) {
        good = false;
        x = !digits ? 0 : neg ? INT64_MIN : INT64_MAX;
        return;
    }
    x = static_cast<std::int64_t>(neg ? 0 - v : v);
}

// 64-bit arithmetic that wraps: computed unsigned, converted back.
std::int64_t add(std::int64_t x, std::int64_t y) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) + static_cast<std::uint64_t>(y));
}
std::int64_t sub(std::int64_t x, std::int64_t y) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) - static_cast<std::uint64_t>(y));
}
std::int64_t mul(std::int64_t x, std::int64_t y) {
    return static_cast<std::int64_t>(static_cast<std::uint64_t>(x) * static_cast<std::uint64_t>(y));
}

void pop() {
    q.pop_front();
    ++h;
}

// Step i's service: up to b items from the front, each charged i - j + 1. The
// queue holds the groups of steps h to i; once the input has ended, the empty
// groups of the later steps are not stored. With capacity left they are all
// taken at no charge; only when the capacity left has wrapped below zero (after
// negative counts) is one made and served by the same rules.
void serve(std::int64_t i) {
    std::int64_t served = 0;
    while (served < b && h <= i) {
        if (q.empty()) {
            if (sub(b, served) > 0) {
                h = i + 1;
                return;
            }
            q.push_back(0);
        }
        std::int64_t v = q.front(), r = sub(b, served), w = i - h + 1;
        if (r <= v) {  // the step ends inside this group, or exactly at its end
            q.front() = sub(v, r);
            if (q.front() == 0) pop();
            ans = add(ans, mul(r, w));
            served = b;
        } else {
            ans = add(ans, mul(v, w));
            served = add(served, v);
            pop();
        }
    }
}

// Steps i to n - 1 once the input has ended: only empty groups arrive, so the
// backlog is served without visiting every step. A front group of at least b
// items fills whole steps, charged all at once. A step that starts with no
// stored group takes the empty ones free, and so does every later step.
void drain(std::int64_t i) {
    while (i < n && !q.empty()) {
        std::int64_t v = q.front();
        if (v < b) {
            serve(i++);
            continue;
        }
        // t full steps at the weights w .. w + t - 1: b * (t w + t (t - 1) / 2).
        std::uint64_t t = static_cast<std::uint64_t>(std::min(v / b, n - i));
        std::uint64_t w = static_cast<std::uint64_t>(i - h + 1);
        std::uint64_t tri = t % 2 == 0 ? t / 2 * (t - 1) : (t - 1) / 2 * t;
        ans = add(ans, mul(b, static_cast<std::int64_t>(t * w + tri)));
        q.front() = v - static_cast<std::int64_t>(t) * b;
        if (q.front() == 0) pop();
        i += static_cast<std::int64_t>(t);
    }
}

void solve() {
    read(n);
    read(b);
    std::int64_t i = 0;
    if (b <= 0) {
        // Nothing is ever served: each group waits to the end, weight n - i + 1.
        for (; i < n && good; ++i) {
            std::int64_t x = 0;
            read(x);
            ans = add(ans, mul(x, add(n - i, 1)));
        }
    } else {
        for (; i < n && good; ++i) {
            std::int64_t x = 0;
            read(x);
            q.push_back(x);
            serve(i);
        }
        drain(i);
    }
    for (std::int64_t v : q) {
        ans = add(ans, mul(v, add(n - h, 1)));
        ++h;
    }
    std::cout << ans;  // no line end
}

int main() {
    solve();
    return 0;
}
