// Total waiting of items in a first-in first-out service taking at most b items
// per step, in 32-bit unsigned counts with a 64-bit total. All arrivals are
// read first; each step's arrivals wait as one group, served whole or in part.
// Cost: O(n) for n read arrivals, 4 bytes per read arrival, nothing per step
//   after the input ends; 3 * 10^7 steps in about half a second.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <vector>

#include "full_steps.hpp"
#include "io.hpp"

namespace {

struct service {
    std::uint32_t n = 0, b = 0;       // steps, items served per step
    std::vector<std::uint32_t> a;     // arrivals read, by step
};

// Room for arrivals is taken in two steps: first for this many (256 KiB),
// then, once an input has filled it, for up to 2^24 at once, so that long
// inputs grow without copies. A short input with a huge n thus never asks for
// the large block, which costs little here but a lot where each fresh
// allocation is poisoned and cleared, as under the sanitizers.
constexpr std::uint32_t first_room = std::uint32_t{1} << 16;
constexpr std::uint32_t long_room = std::uint32_t{1} << 24;

service read_service(io::reader& in) {
    service s;
    in >> s.n >> s.b;
    // Only the arrivals present are stored: the rest are 0 and, being empty
    // groups, are never charged. So a huge n costs no memory.
    s.a.reserve(std::min(s.n, first_room));
    while (s.a.size() < s.n && in) {
        if (s.a.size() == first_room) s.a.reserve(std::min(s.n, long_room));
        std::uint32_t x = 0;
        in >> x;
        s.a.push_back(x);
    }
    return s;
}

std::uint64_t total_waiting(service input) {
    const std::uint32_t n = input.n, b = input.b;
    std::vector<std::uint32_t>& a = input.a;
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
            // The front group fills the next t steps whole, or the steps run out.
            const std::uint64_t t = std::min((v - 1) / b, n - i);
            total += b * service_backlog::full_steps_weight(t, i - h + 1);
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

    return total;
}

void run(io::reader& in, io::writer& out) {
    out << static_cast<std::int64_t>(total_waiting(read_service(in))) << '\n';
}

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
