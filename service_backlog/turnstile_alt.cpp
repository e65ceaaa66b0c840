// Total waiting of items in a first-in first-out service taking at most b items
// per step, in 32-bit unsigned counts with a 64-bit total. All arrivals are
// read first; each step's arrivals wait as one group, served whole or in part.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <iostream>
#include <vector>

// Reads like std::cin >> for a 32-bit unsigned integer, byte by byte from the C
// stream under std::cin, only faster: blanks of the C locale are skipped, then
// an optional sign and digits (a minus negates modulo 2^32); no digits stores 0
// and fails, a value above 2^32 - 1 stores 2^32 - 1 and fails, and a read at the
// end of input fails keeping the value. After a failure nothing more is read.
struct reader {
    int c = ' ';  // the next unread character (a blank before the first read)
    bool good = true;
};

void read(reader& in, std::uint32_t& x) {
    if (!in.good) return;
    int& c = in.c;
    while (c == ' ' || (c >= '\t' && c <= '\r')) c = std::getchar();
    if (c == EOF) {
        in.good = false;
        return;
    }
    bool neg = c == '-';
    if (neg || c == '+') c = std::getchar();
    std::uint32_t v = 0;
    bool digits = false, over = false;
    for (; c >= '0' && c <= '9'; c = std::getchar()) {
        std::uint32_t d = static_cast<std::uint32_t>(c - '0');
        if (v > (UINT32_MAX - d) / 10) over = true;
        else v = v * 10 + d;
        digits = true;
    }
    if (!digits || over) {
        in.good = false;
        x = digits ? UINT32_MAX : 0;
        return;
    }
    x = neg ? 0 - v : v;
}

int main() {
    reader in;
    std::uint32_t n = 0, b = 0;
    read(in, n);
    read(in, b);
    // Only the arrivals present are stored: the rest are 0 and, being empty
    // groups, are never charged. So a huge n costs no memory.
    std::vector<std::uint32_t> a;
    a.reserve(std::min<std::uint32_t>(n, std::uint32_t{1} << 24));
    while (a.size() < n && in.good) {
        std::uint32_t x = 0;
        read(in, x);
        a.push_back(x);
    }
    const std::uint32_t m = static_cast<std::uint32_t>(a.size());

    // The queue is the stretch a[h], a[h + 1], ... of groups that arrived by the
    // current step; only the front count a[h] changes.
    std::uint64_t total = 0;
    std::uint32_t h = 0;
    for (std::uint32_t i = 0; b > 0 && i < n;) {
        std::uint32_t end = std::min(i + 1, m);  // one past the last group that has arrived
        if (h == end) break;  // empty, and nothing more arrives (i >= m)
        std::uint32_t v = a[h];
        if (v > b) {
            // The front group fills the next t steps whole (at the weights
            // w .. w + t - 1), or the steps run out: b * (t w + t (t - 1) / 2).
            std::uint64_t t = std::min((v - 1) / b, n - i);
            std::uint64_t w = i - h + 1;
            std::uint64_t tri = t % 2 == 0 ? t / 2 * (t - 1) : (t - 1) / 2 * t;
            total += b * (t * w + tri);
            a[h] = static_cast<std::uint32_t>(v - t * b);
            i += static_cast<std::uint32_t>(t);
            continue;
        }
        std::uint32_t served = 0;
        while (served < b && h < end) {
            v = a[h];
            std::uint32_t w = i - h + 1, s = v + served;
            if (s > b) {
                total += std::uint64_t{w} * (b - served);
                a[h] = s - b;
                served = b;
            } else {
                total += std::uint64_t{v} * w;
                ++h;
                served = s;
            }
        }
        ++i;
    }
    for (; h < m; ++h) total += std::uint64_t{a[h]} * ((n + 1) - h);

    std::cout << static_cast<std::int64_t>(total) << '\n';
    return 0;
}
