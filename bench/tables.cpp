// bench-run's tables: the main one (a row per size), the multiple of reading
// on the largest sizes, CBC beside the covering programs, and the probe's.
#include "tables.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <thread>
#include <unistd.h>

namespace bench {

namespace {

// The format must consume exactly one double. Text past 63 characters is cut by the buffer bound
// rather than overrunning it.
std::string fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

// Units are decimal, unlike the binary ones of mib_text. The unit is chosen before rounding, so
// 999,999 bytes prints as "1000.0 kB", not "1.0 MB".
std::string bytes_text(double b) {
    if (b < 1e3) return fmt("%.0f B", b);
    if (b < 1e6) return fmt("%.1f kB", b / 1e3);
    if (b < 1e9) return fmt("%.1f MB", b / 1e6);
    return fmt("%.2f GB", b / 1e9);
}

// A run that took no measurable time gives "-" instead of a division by zero.
std::string rate_text(double bytes, double secs) {
    if (secs <= 0) return "-";
    return bytes_text(bytes / secs) + "/s";
}

// Below 10 s up to three significant digits are kept, so a limit of 0.5 reads "> 0.5 s"; with
// "%.0f" it would be rounded to a whole number.
std::string limit_text(double limit) { return "> " + fmt(limit < 10 ? "%.3g" : "%.0f", limit) + " s"; }

// Linux reports ru_maxrss in units of 1024 bytes, so a single division by 1024 gives MiB.
std::string mib_text(long kb) { return fmt("%.1f MiB", static_cast<double>(kb) / 1024); }

// The failure text takes the place of the time in the same cell, so a failed run keeps the row's
// columns in line.
std::string cpu_text(const measured& m) { return m.ok ? seconds_text(m.cpu_median) : m.failure; }

// Zero means that there is no ratio: repeat_pair leaves the speed-up at 0 when no pair had both
// builds succeed. For example 3.14159 gives 3.14× and 12.6 gives 13×.
std::string ratio_text(double r) { return r > 0 ? fmt(r < 10 ? "%.2f\u00d7" : "%.0f\u00d7", r) : "-"; }

std::string cpu_model() {
    FILE* f = std::fopen("/proc/cpuinfo", "r");
    if (!f) return "unknown";
    char b[512];
    std::string model = "unknown";
    while (std::fgets(b, sizeof b, f))
        if (std::strncmp(b, "model name", 10) == 0) {
            const char* c = std::strchr(b, ':');
            if (c) {
                model = c + 1;
                model.erase(0, model.find_first_not_of(' '));
                while (!model.empty() && (model.back() == '\n' || model.back() == ' ')) model.pop_back();
            }
            // Each logical CPU can have its own "model name" line; the first one stands for the
            // machine.
            break;
        }
    std::fclose(f);
    return model;
}

// For plots: program, shape, size, CPU seconds after and before (-1: none or failed).
void append_data_line(const options& o, const program& p, const char* shape, u64 size, const paired& m) {
    // Opening in append mode and closing again for each row puts the line in the file at once, so
    // finished sizes survive an interrupt and several runs can add to one file. If the file cannot
    // be opened, the line is skipped and the benchmark goes on.
    if (FILE* f = std::fopen(o.data.c_str(), "a")) {
        auto cpu = [](const measured& x) { return x.ok ? x.cpu_median : -1.0; };
        std::fprintf(f, "%s\t%s\t%llu\t%.6f\t%.6f\n", p.name, shape, static_cast<unsigned long long>(size),
                     cpu(m.after), o.vs.empty() ? -1.0 : cpu(m.before));
        std::fclose(f);
    }
}

// The number after "Objective value:" in CBC's output, as an integer when it is one.
std::string objective_in(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return "-";
    char line[512];
    std::string found = "-";
    while (std::fgets(line, sizeof line, f)) {
        double v = 0;
        // The blank before %lf matches any run of spaces, so padding before the number does not
        // matter. The loop reads on after a match, so the last matching line wins. Whole numbers
        // use "%.0f" because "%g" would turn 1234567 into 1.23457e+06.
        if (std::sscanf(line, "Objective value: %lf", &v) == 1) found = fmt(v == std::floor(v) ? "%.0f" : "%g", v);
    }
    std::fclose(f);
    return found;
}

}  // namespace

// --- figures as text -----------------------------------------------------------

std::string seconds_text(double s) {
    if (s < 0.01) return fmt("%.4f s", s);
    if (s < 10) return fmt("%.3f s", s);
    return fmt("%.1f s", s);
}

// Expects an outcome whose ok() is false. The order of the tests matters: an outcome that never
// started still has status 0, and a child killed at the deadline would otherwise be reported as
// "killed by signal 9" instead of with the limit it ran past.
std::string failure_text(const outcome& r, double limit) {
    if (!r.started) return "could not start";
    if (r.timed_out) return limit_text(limit);
    if (WIFSIGNALED(r.status)) return "killed by signal " + std::to_string(WTERMSIG(r.status));
    // The forked child leaves with 127 when execv fails, so the fork succeeded but the program
    // never ran. A program that itself exits with 127 reads the same.
    if (WIFEXITED(r.status) && WEXITSTATUS(r.status) == 127) return "could not start";
    return "exit status " + std::to_string(WEXITSTATUS(r.status));
}

std::string size_text(u64 v) {
    std::string s = std::to_string(v), o;
    for (std::size_t k = 0; k < s.size(); ++k) {
        // A comma goes in where the digits still to come are a multiple of three. For 1234567 that
        // is at k = 1 (six left) and k = 4 (three left), giving 1,234,567; k > 0 keeps 123456 from
        // starting with a comma.
        if (k > 0 && (s.size() - k) % 3 == 0) o += ',';
        o += s[k];
    }
    return o;
}

// Messages go to standard error so that they stay out of the Markdown on standard output.
void note(const std::string& s) { std::fprintf(stderr, "bench-run: %s\n", s.c_str()); }

// --- the machine -----------------------------------------------------------------

std::string load_average() {
    char b[128] = {};
    FILE* f = std::fopen("/proc/loadavg", "r");
    if (!f) return "unknown";
    if (!std::fgets(b, sizeof b, f)) b[0] = 0;
    std::fclose(f);
    std::string s(b);
    // Keep the three averages.
    std::size_t cut = 0;
    // Each pass moves to the next space, so cut ends on the third. In "0.50 0.40 0.30 1/234 5678"
    // it goes 4, 9, 14, and the first 14 characters remain. With fewer spaces cut becomes npos and
    // the whole text is kept.
    for (int k = 0; k < 3 && cut != std::string::npos; ++k) cut = s.find(' ', cut + 1);
    return s.substr(0, cut);
}

// The load average is read during this call, so it must come before the first measured child for
// "at start" to hold.
void print_machine(const options& o) {
    std::printf("Machine: %ld logical CPUs online (%u usable by this process), CPU \"%s\"; load average %s at start.\n",
                ::sysconf(_SC_NPROCESSORS_ONLN), std::thread::hardware_concurrency(), cpu_model().c_str(),
                load_average().c_str());
    std::printf("Runs per size: %d (median CPU time, user + system; peak RSS is the largest of the runs); "
                "per-run limit %s; seed %llu.\n\n",
                o.runs, seconds_text(o.limit).c_str(), static_cast<unsigned long long>(o.seed));
}

// --- the main table ----------------------------------------------------------------

void print_ladder_head(const options& o) {
    // The same test on o.vs picks the cells in print_size_row; a column changed here must change
    // there too.
    if (o.vs.empty())
        std::printf("| program | shape | size | input | median CPU | median wall time | peak RSS |\n"
                    "|---|---|---:|---:|---:|---:|---:|\n");
    else
        std::printf("| program | shape | size | input | CPU | CPU before | speed-up | peak RSS | peak RSS before |\n"
                    "|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
    // Standard output is usually block-buffered when redirected, and the interrupt handler leaves
    // through _exit, which does not flush. Without this, finished rows could appear late or be
    // lost.
    std::fflush(stdout);
}

void print_not_built(const program& p, const char* shape) {
    // The message lands in the CPU column, and the cells after it are left out.
    std::printf("| %s | %s | - | - | not built |\n", p.name, shape);
    std::fflush(stdout);
}

void print_size_row(const options& o, const program& p, const char* shape, u64 size, const paired& m) {
    std::printf("| %s | %s | %s | %s | %s |", p.name, shape, size_text(size).c_str(),
                bytes_text(static_cast<double>(m.after.input)).c_str(), cpu_text(m.after).c_str());
    // The peak memory is shown even for a failed run, since repeat records it before it checks the
    // outcome; only the wall time becomes "-".
    if (o.vs.empty())
        std::printf(" %s | %s |\n", m.after.ok ? seconds_text(m.after.median).c_str() : "-",
                    mib_text(m.after.maxrss_kb).c_str());
    else
        std::printf(" %s | %s | %s | %s |\n", cpu_text(m.before).c_str(), ratio_text(m.speedup).c_str(),
                    mib_text(m.after.maxrss_kb).c_str(),
                    m.before.maxrss_kb > 0 ? mib_text(m.before.maxrss_kb).c_str() : "-");
    std::fflush(stdout);
    if (!o.data.empty()) append_data_line(o, p, shape, size, m);
}

// --- the multiple of reading ---------------------------------------------------------

void print_largest_rows(const options& o, const std::vector<largest_row>& rows) {
    // Rows must hold a successful run.after: its time is printed directly, without the failure
    // text that cpu_text would give.
    std::printf("\nOn the largest size that finished: CPU time as a multiple of only reading the same input with "
                "the programs' reader (bench-read), and the input throughput.\n\n");
    if (o.vs.empty())
        std::printf("| program | shape | size | input | CPU | read only | multiple of reading | throughput |\n"
                    "|---|---|---:|---:|---:|---:|---:|---:|\n");
    else
        std::printf("| program | shape | size | input | CPU | read only | multiple of reading | before: multiple |\n"
                    "|---|---|---:|---:|---:|---:|---:|---:|\n");
    for (const auto& b : rows) {
        const double in = static_cast<double>(b.run.after.input);
        const bool read = b.has_read && b.read.ok;
        // The divisor is at least 1 ms, so a tiny read time cannot blow up the multiple: 0.05 s
        // against 0.0002 s gives 50×, not 250×. The "read only" cell still shows the unclamped
        // time. The 0 is never divided by, as both uses test `read` first.
        const double floor = read ? std::max(b.read.cpu_median, 1e-3) : 0;
        std::printf("| %s | %s | %s | %s | %s | %s | %s |", b.program.c_str(), b.shape.c_str(),
                    size_text(b.size).c_str(), bytes_text(in).c_str(), seconds_text(b.run.after.cpu_median).c_str(),
                    read ? seconds_text(b.read.cpu_median).c_str() : "-",
                    read ? ratio_text(b.run.after.cpu_median / floor).c_str() : "-");
        // Throughput divides by wall time, while the other times in the row are CPU time.
        if (o.vs.empty())
            std::printf(" %s |\n", rate_text(in, b.run.after.median).c_str());
        else
            std::printf(" %s |\n", read && b.run.before.ok ? ratio_text(b.run.before.cpu_median / floor).c_str() : "-");
    }
}

// --- covering games in a general solver ------------------------------------------

cbc_row time_cbc(const options& o, const program& p, const std::string& file) {
    // Only the solver's figures and the objective are filled in here; program, shape, size and the
    // program's own time are left to the caller.
    cbc_row row;
    // The interrupt handler's list in run.cpp names these same two files, so a rename must be made
    // in both places.
    const std::string lp = o.tmp + "/cover.lp", text = o.tmp + "/cover.out";
    const outcome made = spawn({o.tools + "/bench-cover-lp", p.name}, file, lp, 3600);
    if (!made.ok()) {
        row.solver.failure = "no programme";
        return row;
    }
    std::vector<double> walls, cpus;
    row.solver.input = file_size(lp);
    for (int k = 0; k < o.runs; ++k) {
        // Each run truncates the output file, so the objective read after the loop comes from the
        // last run.
        const outcome r = spawn({o.cbc_path, lp, "solve", "quit"}, "/dev/null", text, o.limit);
        row.solver.maxrss_kb = std::max(row.solver.maxrss_kb, r.maxrss_kb);
        if (!r.ok()) {
            row.solver.failure = failure_text(r, o.limit);
            row.solver_timed_out = r.timed_out;
            break;
        }
        walls.push_back(r.seconds), cpus.push_back(r.cpu);
    }
    // failure_text never returns an empty string, so an empty failure means that every run
    // succeeded.
    row.solver.ok = row.solver.failure.empty();
    row.solver.median = median_of(walls), row.solver.cpu_median = median_of(cpus);
    if (row.solver.ok) row.objective = objective_in(text);
    ::unlink(lp.c_str());
    ::unlink(text.c_str());
    return row;
}

void print_cbc_rows(const options& o, const std::vector<cbc_row>& rows) {
    if (rows.empty()) return;
    std::printf("\nThe covering games in CBC: the whole-process CPU time of `cbc FILE solve quit` on the same game, "
                "credited by the program's rule and written by bench-cover-lp as a 0-1 programme, beside the "
                "program's CPU time on it.\n\n");
    std::printf("| program | shape | size | program CPU | CBC CPU | CBC / program | CBC optimum |\n"
                "|---|---|---:|---:|---:|---:|---:|\n");
    for (const auto& r : rows) {
        // The same 1 ms floor guards this ratio. With 0.02 s for the program, a solver time of 1.5
        // s gives 75×, and a solver stopped at 60 s gives "> 3000×".
        const double own = std::max(r.own.cpu_median, 1e-3);
        // A solver stopped at the limit is at least limit / own times slower.
        const std::string ratio = !r.own.ok          ? "-"
                                  : r.solver.ok      ? ratio_text(r.solver.cpu_median / own)
                                  : r.solver_timed_out ? "> " + ratio_text(o.limit / own)
                                                       : "-";
        std::printf("| %s | %s | %s | %s | %s | %s | %s |\n", r.program.c_str(), r.shape.c_str(),
                    size_text(r.size).c_str(), cpu_text(r.own).c_str(), cpu_text(r.solver).c_str(), ratio.c_str(),
                    r.objective.c_str());
    }
}

// --- the probe ---------------------------------------------------------------------

void print_probe_head(const options& o) {
    std::printf("Machine: %ld logical CPUs online, CPU \"%s\"; load average %s at start; seed %llu.\n\n",
                ::sysconf(_SC_NPROCESSORS_ONLN), cpu_model().c_str(), load_average().c_str(),
                static_cast<unsigned long long>(o.seed));
    std::printf("Largest size answered within each CPU time; beside it the CPU time at that size (median of 3 runs "
                "for limits under 10 s, one run otherwise).\n\n");
    std::printf("| program | shape | size |");
    // Each limit adds two columns, and the alignment row below must add the same two. The default
    // limits 1 and 60 make seven columns with the three fixed ones.
    for (double l : o.probe_limits) std::printf(" largest within %s | its time |", fmt("%g s", l).c_str());
    std::printf("\n|---|---|---|");
    for (std::size_t k = 0; k < o.probe_limits.size(); ++k) std::printf("---:|---:|");
    std::printf("\n");
    std::fflush(stdout);
}

}  // namespace bench
