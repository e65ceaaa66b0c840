// Total waiting of items in a first-in first-out service taking at most b items
// per step. Each step's arrivals wait as one group, served whole or in part, so
// the work follows the number of steps, not the number of items.
// Cost: O(n) for n read arrivals, 8 bytes per waiting group, nothing per step
//   after the input ends; 3 * 10^7 steps in about half a second.
#include <algorithm>
#include <cstdint>
#include <deque>

#include "full_steps.hpp"
#include "io.hpp"
#include "wrapping.hpp"

namespace {

// The total and the counts wrap at 64 bits.
using wrapping::add;
using wrapping::mul;
using wrapping::sub;

// The service's state. Every step appends one group and only the front one
// leaves, so the groups belong to the consecutive steps front_step,
// front_step + 1, ... and their arrival steps need no storage.
struct backlog {
    std::int64_t n = 0, b = 0;     // steps, items served per step
    std::int64_t ans = 0;          // total waiting so far, wrapping
    std::deque<std::int64_t> q;    // remaining counts of the waiting groups, front first
    std::int64_t front_step = 0;   // arrival step of the front group

    void pop() {
        q.pop_front();
        ++front_step;
    }

    // Step i's service: up to b items from the front, each charged i - j + 1. The
    // queue holds the groups of steps front_step to i; once the input has ended,
    // the empty groups of the later steps are not stored. With capacity left they
    // are all taken at no charge; only when the capacity left has wrapped below
    // zero (after negative counts) is one made and served by the same rules.
    void serve(std::int64_t i) {
        std::int64_t served = 0;
        while (served < b && front_step <= i) {
            if (q.empty()) {
                if (sub(b, served) > 0) {
                    front_step = i + 1;
                    return;
                }
                q.push_back(0);
            }
            const std::int64_t front = q.front(), room = sub(b, served), weight = i - front_step + 1;
            if (room <= front) {  // the step ends inside this group, or exactly at its end
                q.front() = sub(front, room);
                if (q.front() == 0) pop();
                ans = add(ans, mul(room, weight));
                served = b;
            } else {
                ans = add(ans, mul(front, weight));
                served = add(served, front);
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
            const std::int64_t front = q.front();
            if (front < b) {
                serve(i++);
                continue;
            }
            const auto steps = static_cast<std::uint64_t>(std::min(front / b, n - i));
            const auto weight = static_cast<std::uint64_t>(i - front_step + 1);
            ans = add(ans, mul(b, static_cast<std::int64_t>(service_backlog::full_steps_weight(steps, weight))));
            q.front() = front - static_cast<std::int64_t>(steps) * b;
            if (q.front() == 0) pop();
            i += static_cast<std::int64_t>(steps);
        }
    }
};

std::int64_t total_waiting(io::reader& in) {
    backlog s;
    in >> s.n >> s.b;
    std::int64_t i = 0;
    if (s.b <= 0) {
        // Nothing is ever served: each group waits to the end, weight n - i + 1.
        for (; i < s.n && in; ++i) {
            std::int64_t x = 0;
            in >> x;
            s.ans = add(s.ans, mul(x, add(s.n - i, 1)));
        }
    } else {
        for (; i < s.n && in; ++i) {
            std::int64_t x = 0;
            in >> x;
            s.q.push_back(x);
            s.serve(i);
        }
        s.drain(i);
    }
    for (std::int64_t left : s.q) {
        s.ans = add(s.ans, mul(left, add(s.n - s.front_step, 1)));
        ++s.front_step;
    }
    return s.ans;
}

void run(io::reader& in, io::writer& out) {
    out << total_waiting(in);  // no line end
}

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
