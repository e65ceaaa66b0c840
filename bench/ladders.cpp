// The ladders of sizes per program and shape, the run up them, and the probe
// of the exponential programs.
#include "ladders.hpp"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>
#include <unistd.h>
#include <utility>

#include "measure.hpp"
#include "suite_programs.hpp"
#include "tables.hpp"

namespace bench {

// The default ladders take about three minutes on an idle machine (one child
// at a time, so two cores are plenty); --large adds the sizes in `more`,
// which take about twenty minutes and up to about 2 GB of memory.
const std::vector<program> programs = {
    {"areamax", false, 3, 128, "scatter",
     {{"scatter", {10, 12, 14, 15}, {16, 17}},
      {"grid", {10, 12, 14, 15}, {16, 17}},
      {"convex", {10, 20, 32, 40}, {1000, 4096}},
      {"uniform", {16, 18}, {19, 20}},
      {"clumps", {18}, {20}},
      {"nested", {18, 20}, {22, 24}},
      {"repeats", {16, 40, 1000}, {}}}},
    {"areamax-alt", false, 3, 128, "scatter",
     {{"scatter", {12, 16, 20, 22, 24, 32, 40, 48}, {56, 64}},
      {"grid", {12, 16, 20, 22, 32, 40}, {48, 56, 64}},
      {"circle", {32, 40}, {48, 56}},
      {"cluster", {32, 40}, {48, 56}},
      {"uniform", {40, 64}, {96}},
      {"spaced", {40}, {64}},
      {"tight", {40, 64}, {96}},
      {"rings", {40, 64}, {96}}}},
    {"ridgeline", false, 0, 0, "",
     {{"zigzag", {10000, 100000, 200000}, {1000000, 2000000}},
      {"runs", {100000, 200000}, {1000000, 2000000}},
      {"mono", {100000, 200000}, {1000000, 2000000}}}},
    {"ridgeline-alt", false, 0, 0, "",
     {{"zigzag", {1000, 3000, 10000}, {30000}}, {"runs", {3000, 10000}, {30000}}, {"mono", {3000, 10000}, {30000}}}},
    {"pourer", false, 0, 0, "",
     {{"dense", {10000, 100000, 1000000}, {3000000}}, {"sparse", {100000, 1000000}, {3000000}}}},
    {"pourer-alt", false, 0, 0, "",
     {{"dense", {10000, 100000, 1000000}, {3000000}}, {"sparse", {100000, 1000000}, {3000000}}}},
    {"nightfall", false, 10, 600, "fives", {{"triples", {30, 40, 50}, {60}}, {"fives", {30, 40, 50}, {55}}}},
    {"nightfall-alt", false, 10, 600, "fives",
     {{"triples", {30, 40, 50}, {60}}, {"fives", {30, 40, 50}, {55}}}},
    {"maskfold", false, 0, 0, "",
     {{"random", {1000, 10005, 100000}, {1000000}},
      {"path", {10000, 100000, 1000000}, {10000000}},
      {"star", {10005, 100000}, {1000000}}}},
    {"lexsmall", true, 0, 0, "", {{"random", {1000000, 10000000, 30000000}, {100000000}}}},
    {"tumbler", false, 0, 0, "", {{"queries", {100000, 1000000}, {10000000}}, {"huge", {1000000}, {10000000}}}},
    {"tumbler-alt", false, 0, 0, "",
     {{"queries", {100000, 1000000}, {10000000}}, {"reach", {1000000, 10000000, 100000000}, {300000000}}}},
    {"turnstile", false, 0, 0, "",
     {{"b0", {1000000, 10000000}, {30000000}}, {"huge", {1000000, 10000000}, {30000000}}}},
    {"turnstile-alt", false, 0, 0, "",
     {{"b0", {1000000, 10000000}, {30000000}}, {"huge", {1000000, 10000000}, {30000000}}}},
};

bool programs_match_build() {
    std::vector<std::string_view> names;
    for (const program& p : programs) names.push_back(p.name);
    return matches_build("bench-run", "ladder", names);
}

namespace {

bool selected(const options& o, const program& p) {
    return o.only.empty() || std::find(o.only.begin(), o.only.end(), p.name) != o.only.end();
}

bool covering(const program& p) { return std::strncmp(p.name, "nightfall", 9) == 0; }

// Writes the instance of (program, shape, size) to `file`.
bool generate(const options& o, const program& p, const std::string& shape, u64 size, const std::string& file) {
    const std::vector<std::string> argv = {o.tools + "/bench-gen", p.name, std::to_string(size),
                                           std::to_string(o.seed), shape};
    outcome g = spawn(argv, "/dev/null", file, 3600);
    if (!g.ok()) note("bench-gen failed for " + std::string(p.name) + " " + shape + " " + std::to_string(size));
    return g.ok();
}

// --- the ladders -------------------------------------------------------------------

// The ladders of p that --shape leaves. A shape without a ladder of its own
// runs on the sizes of the first ladder.
std::vector<ladder> ladders_to_run(const options& o, const program& p) {
    if (o.shape.empty()) return p.ladders;
    std::vector<ladder> ladders;
    for (const ladder& l : p.ladders)
        if (o.shape == l.shape) ladders.push_back(l);
    if (ladders.empty()) ladders = {{o.shape.c_str(), p.ladders.front().sizes, p.ladders.front().more}};
    return ladders;
}

std::vector<u64> sizes_to_run(const options& o, const ladder& l) {
    std::vector<u64> sizes = o.sizes.empty() ? l.sizes : o.sizes;
    if (o.sizes.empty() && o.large) sizes.insert(sizes.end(), l.more.begin(), l.more.end());
    return sizes;
}

// What the ladders gather for the tables after the main one, and the two
// instance files: the newest, and the largest one that finished, kept for
// the read-only baseline.
struct gathered {
    std::vector<largest_row> largest;
    std::vector<cbc_row> against_cbc;
    std::string file, kept;
};

// One size: the new build alone, or in turn with the old one until the old
// one fails; `before_failed` then says how, and larger sizes run the new one alone.
paired measure_size(const options& o, const std::string& bin, const std::string& before, const std::string& file,
                    std::string& before_failed) {
    paired m;
    if (o.vs.empty() || !before_failed.empty()) {
        m.after = repeat(o, {bin}, file, o.runs, o.limit);
        m.before.failure = before_failed;
    } else {
        m = repeat_pair(o, bin, before, file);
        if (!m.before.ok) before_failed = m.before.failure;
    }
    return m;
}

void time_in_cbc(const options& o, const program& p, const char* shape, u64 size, const measured& own,
                 gathered& out) {
    note(std::string("CBC on ") + p.name + " " + shape + " " + std::to_string(size));
    cbc_row r = time_cbc(o, p, out.file);
    r.program = p.name, r.shape = shape, r.size = size, r.own = own;
    out.against_cbc.push_back(r);
}

void time_reading(const options& o, const program& p, largest_row& best, const std::string& file) {
    note(std::string("read only ") + p.name + " " + best.shape + " " + std::to_string(best.size));
    const std::vector<std::string> reader = {o.tools + "/bench-read", p.words ? "words" : "ints"};
    best.read = repeat(o, reader, file, o.runs, o.limit);
    best.has_read = true;
}

// Up the sizes of one ladder, a row each, until a size fails.
void run_ladder(const options& o, const program& p, const ladder& l, gathered& out) {
    const std::string bin = o.bin + "/" + p.name, before = o.vs + "/" + p.name;
    if (!exists(bin) || (!o.vs.empty() && !exists(before))) {
        print_not_built(p, l.shape);
        return;
    }
    largest_row best;
    bool any = false;
    std::string before_failed;
    for (u64 size : sizes_to_run(o, l)) {
        note(std::string(p.name) + " " + l.shape + " " + std::to_string(size));
        if (!generate(o, p, l.shape, size, out.file)) break;
        const paired m = measure_size(o, bin, before, out.file, before_failed);
        print_size_row(o, p, l.shape, size, m);
        if (!o.cbc_path.empty() && covering(p) && m.after.ok) time_in_cbc(o, p, l.shape, size, m.after, out);
        // A larger size of this shape would only fail the same way, or later.
        if (!m.after.ok) break;
        best.program = p.name, best.shape = l.shape, best.size = size, best.run = m;
        any = true;
        std::swap(out.file, out.kept);
    }
    if (any && o.baseline) time_reading(o, p, best, out.kept);
    ::unlink(out.file.c_str());
    ::unlink(out.kept.c_str());
    if (any) out.largest.push_back(best);
}

// --- probing the exponential programs ------------------------------------------

struct probe_step {
    bool ok = false;
    double seconds = 0;
};

// Largest size whose (median) wall time stays within `limit`, searched from
// `from`: sizes grow by a quarter while runs are far below the limit and by
// one near it, then the gap to the first size over the limit is halved down.
// Times need not grow with the size for random instances, so this is the
// largest size found, not a proof that no larger one passes.
std::pair<u64, double> probe(const options& o, const std::string& dir, const program& p, const std::string& shape,
                             double limit, u64 from) {
    const std::string bin = dir + "/" + p.name, file = o.tmp + "/probe.in";
    const int runs = limit < 10 ? 3 : 1;  // short limits are noisy; long ones are costly
    auto step = [&](u64 size) {
        note(std::string("probe ") + p.name + " " + shape + " " + std::to_string(size) + " within " +
             seconds_text(limit));
        probe_step s;
        if (!generate(o, p, shape, size, file)) return s;
        measured m = repeat(o, {bin}, file, runs, limit);
        s.ok = m.ok && m.cpu_median <= limit;
        s.seconds = m.cpu_median;
        return s;
    };
    u64 good = 0, bad = 0;
    double good_t = 0;
    for (u64 size = from; size <= p.probe_max;) {
        probe_step s = step(size);
        if (!s.ok) {
            bad = size;
            break;
        }
        good = size, good_t = s.seconds;
        size += s.seconds < limit / 30  ? std::max<u64>(1, size / 4)
                : s.seconds < limit / 3 ? std::max<u64>(1, size / 16)
                                        : 1;
    }
    while (bad > good + 1) {
        const u64 mid = good + (bad - good) / 2;
        probe_step s = step(mid);
        if (s.ok)
            good = mid, good_t = s.seconds;
        else
            bad = mid;
    }
    ::unlink(file.c_str());
    return {good, good_t};
}

// One row of the probe table: the build in `dir` under each limit in turn.
void probe_row(const options& o, const program& p, const std::string& shape, const std::string& dir,
               const std::string& label) {
    if (!exists(dir + "/" + p.name)) {
        std::printf("| %s | %s | not built |\n", label.c_str(), shape.c_str());
        return;
    }
    std::printf("| %s | %s | %s |", label.c_str(), shape.c_str(),
                std::string(p.name).rfind("areamax", 0) == 0 ? "points" : "candidates");
    std::fflush(stdout);
    // A size within a shorter limit is within a longer one: start there.
    u64 from = p.probe_start;
    for (double l : o.probe_limits) {
        auto [size, t] = probe(o, dir, p, shape, l, from);
        if (size == 0)
            std::printf(" none | - |");
        else
            std::printf(" %s | %s |", size_text(size).c_str(), seconds_text(t).c_str());
        std::fflush(stdout);
        if (size > from) from = size;
    }
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace

int run_ladders(const options& o) {
    print_machine(o);
    print_ladder_head(o);
    gathered out;
    out.file = o.tmp + "/instance-a.in", out.kept = o.tmp + "/instance-b.in";
    for (const auto& p : programs) {
        if (!selected(o, p)) continue;
        for (const auto& l : ladders_to_run(o, p)) run_ladder(o, p, l, out);
    }
    print_largest_rows(o, out.largest);
    print_cbc_rows(o, out.against_cbc);
    std::printf("\nLoad average %s at the end.\n", load_average().c_str());
    return 0;
}

int run_probe(const options& o) {
    print_probe_head(o);
    for (const auto& p : programs) {
        if (p.probe_start == 0 || !selected(o, p)) continue;
        const std::string shape = o.shape.empty() ? p.probe_shape : o.shape;
        std::vector<std::pair<std::string, std::string>> builds = {{o.bin, p.name}};
        if (!o.vs.empty()) builds.push_back({o.vs, std::string(p.name) + " (before)"});
        for (const auto& [dir, label] : builds) probe_row(o, p, shape, dir, label);
    }
    std::printf("\nLoad average %s at the end.\n", load_average().c_str());
    return 0;
}

}  // namespace bench
