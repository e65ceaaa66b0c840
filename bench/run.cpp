// bench-run: times every program on a ladder of generated instances and prints
// Markdown tables: median wall time and peak resident memory per size, input
// throughput on the largest size beside the cost of only reading that input,
// and (with --probe) the largest sizes the exponential programs answer within
// given times.
//
// Each run is a child process with the instance file on standard input and
// its output sent to /dev/null (or, with --pipe, drained from a pipe). Wall time comes from a steady clock around
// the child's life; peak memory from the kernel's accounting of the finished
// child (wait4). A child running past the per-run limit is killed.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <string>
#include <string_view>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <thread>
#include <unistd.h>
#include <vector>

#include "suite_programs.hpp"

namespace {

using u64 = std::uint64_t;
using steady = std::chrono::steady_clock;

// --- what to run -------------------------------------------------------------

struct ladder {
    const char* shape;
    std::vector<u64> sizes;  // default ladder
    std::vector<u64> more;   // added by --large
};

struct program {
    const char* name;
    bool words;         // reads words rather than integers
    u64 probe_start;    // 0: not exponential; else the first size --probe tries
    u64 probe_max;      // --probe never goes past this size
    const char* probe_shape;
    std::vector<ladder> ladders;
};

// The default ladders take about three minutes on an idle machine (one child
// at a time, so two cores are plenty); --large adds the sizes in `more`,
// which take about twenty minutes and up to about 2 GB of memory.
const std::vector<program> programs = {
    {"areamax", false, 3, 32, "scatter",
     {{"scatter", {10, 12, 14, 15}, {16, 17}}, {"grid", {10, 12, 14, 15}, {16, 17}}, {"convex", {10, 15, 20}, {25}}}},
    {"areamax-alt", false, 3, 32, "scatter",
     {{"scatter", {12, 16, 20, 22}, {24, 25}}, {"grid", {12, 16, 20, 22}, {24}}}},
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

// The table and the build's list must name the same programs.
bool programs_match_build() {
    std::vector<std::string_view> names;
    for (const program& p : programs) names.push_back(p.name);
    return matches_build("bench-run", "ladder", names);
}

struct options {
    std::vector<std::string> only;  // program names; empty: all
    std::string shape;              // empty: all shapes
    std::vector<u64> sizes;         // replaces the ladders when given
    bool large = false;
    int runs = 3;
    double limit = 60;
    u64 seed = 1;
    std::string bin, tools, tmp;
    std::string vs;  // programs of the build to compare with; empty: none
    std::string data;  // file that gets one tab-separated line per measured size; empty: none
    bool probe = false;
    bool cbc = false;      // also time CBC on the covering games
    std::string cbc_path;  // CBC found on PATH; empty: not installed
    std::vector<double> probe_limits = {1, 60};
    bool baseline = true;
    bool pipe = false;  // drain output through a pipe instead of /dev/null
};

// --- child processes ----------------------------------------------------------

struct outcome {
    bool started = false;
    bool timed_out = false;
    int status = 0;  // as from wait4
    double seconds = 0;  // wall
    double cpu = 0;      // user + system, of the child and what it waited for
    long maxrss_kb = 0;
    bool ok() const { return started && !timed_out && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

// On an interrupt: stop the running child and remove the instance files.
volatile pid_t running = 0;
char cleanup_paths[6][4096];  // the three instance files, the CBC programme and output, then their directory

void interrupted(int sig) {
    if (running > 0) ::kill(running, SIGKILL);
    for (int k = 0; k < 5; ++k) ::unlink(cleanup_paths[k]);
    ::rmdir(cleanup_paths[5]);
    ::_exit(128 + sig);
}

void close_quietly(int fd) {
    if (fd >= 0) ::close(fd);
}

// Runs argv with standard input from in_path. Standard output goes to out_path
// when given, else to a pipe that is drained. Kills the child once
// it runs past `limit` seconds.
outcome spawn(const std::vector<std::string>& argv, const std::string& in_path, const std::string& out_path,
              double limit) {
    outcome r;
    int in = ::open(in_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (in < 0) return r;
    int out = -1, drain = -1;
    if (!out_path.empty()) {
        out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } else {
        int p[2];
        if (::pipe2(p, O_CLOEXEC) == 0) drain = p[0], out = p[1];
    }
    int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (out < 0 || null < 0) {
        close_quietly(in), close_quietly(out), close_quietly(drain), close_quietly(null);
        return r;
    }
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);

    const auto start = steady::now();
    const auto deadline = start + std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(limit));
    const pid_t pid = ::fork();
    running = pid;
    if (pid == 0) {
        ::dup2(in, 0), ::dup2(out, 1), ::dup2(null, 2);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    close_quietly(in), close_quietly(out), close_quietly(null);
    if (pid < 0) {
        close_quietly(drain);
        return r;
    }
    r.started = true;
#ifdef SYS_pidfd_open
    int pidfd = static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    int pidfd = -1;
#endif
    bool exited = false;
    char buf[1 << 16];
    rusage ru{};
    while (!exited) {
        const auto now = steady::now();
        if (now >= deadline) {
            ::kill(pid, SIGKILL);
            r.timed_out = true;
            break;
        }
        long left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1;
        pollfd fds[2];
        nfds_t n = 0;
        if (drain >= 0) fds[n++] = {drain, POLLIN, 0};
        if (pidfd >= 0) fds[n++] = {pidfd, POLLIN, 0};
        // Without a process descriptor the exit is looked for every millisecond.
        const int wait_ms = pidfd >= 0 ? static_cast<int>(std::min(left, 1000L)) : 1;
        const int got = n ? ::poll(fds, n, wait_ms) : (::usleep(1000), 0);
        if (got < 0 && errno != EINTR) ::usleep(1000);  // the deadline still holds
        if (drain >= 0 && got > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) {
            const ssize_t k = ::read(drain, buf, sizeof buf);
            if (k == 0 || (k < 0 && errno != EINTR)) {
                close_quietly(drain);
                drain = -1;
            }
        }
        int status = 0;
        if (::wait4(pid, &status, WNOHANG, &ru) == pid) {
            r.seconds = std::chrono::duration<double>(steady::now() - start).count();
            r.status = status;
            exited = true;
        }
    }
    if (!exited) {
        int status = 0;
        ::wait4(pid, &status, 0, &ru);
        r.status = status;
        r.seconds = std::chrono::duration<double>(steady::now() - start).count();
    }
    close_quietly(drain), close_quietly(pidfd);
    running = 0;
    r.maxrss_kb = ru.ru_maxrss;
    r.cpu = static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
            static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
    return r;
}

// --- formatting ---------------------------------------------------------------

std::string fmt(const char* f, double v) {
    char b[64];
    std::snprintf(b, sizeof b, f, v);
    return b;
}

std::string seconds_text(double s) {
    if (s < 0.01) return fmt("%.4f s", s);
    if (s < 10) return fmt("%.3f s", s);
    return fmt("%.1f s", s);
}

std::string bytes_text(double b) {
    if (b < 1e3) return fmt("%.0f B", b);
    if (b < 1e6) return fmt("%.1f kB", b / 1e3);
    if (b < 1e9) return fmt("%.1f MB", b / 1e6);
    return fmt("%.2f GB", b / 1e9);
}

std::string rate_text(double bytes, double secs) {
    if (secs <= 0) return "-";
    return bytes_text(bytes / secs) + "/s";
}

std::string limit_text(double limit) { return "> " + fmt(limit < 10 ? "%.3g" : "%.0f", limit) + " s"; }

std::string failure_text(const outcome& r, double limit) {
    if (!r.started) return "could not start";
    if (r.timed_out) return limit_text(limit);
    if (WIFSIGNALED(r.status)) return "killed by signal " + std::to_string(WTERMSIG(r.status));
    if (WIFEXITED(r.status) && WEXITSTATUS(r.status) == 127) return "could not start";
    return "exit status " + std::to_string(WEXITSTATUS(r.status));
}

std::string size_text(u64 v) {
    std::string s = std::to_string(v), o;
    for (std::size_t k = 0; k < s.size(); ++k) {
        if (k > 0 && (s.size() - k) % 3 == 0) o += ',';
        o += s[k];
    }
    return o;
}

void note(const std::string& s) { std::fprintf(stderr, "bench-run: %s\n", s.c_str()); }

// --- measuring -------------------------------------------------------------------

struct measured {
    bool ok = false;
    std::string failure;  // when not ok
    double median = 0;      // wall seconds
    double cpu_median = 0;  // CPU seconds
    long maxrss_kb = 0;
    u64 input = 0;
};

// Two builds of one program measured in turn on the same instance.
struct paired {
    measured after, before;
    double speedup = 0;  // median over the pairs of CPU before / CPU after
};

double median_of(std::vector<double> v) {
    if (v.empty()) return 0;
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

bool exists(const std::string& p) { return ::access(p.c_str(), X_OK) == 0; }

u64 file_size(const std::string& p) {
    struct stat st{};
    return ::stat(p.c_str(), &st) == 0 ? static_cast<u64>(st.st_size) : 0;
}

// Writes the instance of (program, shape, size) to `file`.
bool generate(const options& o, const program& p, const std::string& shape, u64 size, const std::string& file) {
    const std::vector<std::string> argv = {o.tools + "/bench-gen", p.name, std::to_string(size),
                                           std::to_string(o.seed), shape};
    outcome g = spawn(argv, "/dev/null", file, 3600);
    if (!g.ok()) note("bench-gen failed for " + std::string(p.name) + " " + shape + " " + std::to_string(size));
    return g.ok();
}

// Runs `argv` `runs` times on `file`; stops at the first run that fails.
measured repeat(const options& o, const std::vector<std::string>& argv, const std::string& file, int runs,
                double limit) {
    measured m;
    m.input = file_size(file);
    std::vector<double> times, cpus;
    for (int k = 0; k < runs; ++k) {
        outcome r = spawn(argv, file, o.pipe ? "" : "/dev/null", limit);
        m.maxrss_kb = std::max(m.maxrss_kb, r.maxrss_kb);
        if (!r.ok()) {
            m.failure = failure_text(r, limit);
            return m;
        }
        times.push_back(r.seconds);
        cpus.push_back(r.cpu);
    }
    m.median = median_of(times);
    m.cpu_median = median_of(cpus);
    m.ok = true;
    return m;
}

// The new build and the old one in turn, after, before, after, ..., so that a
// drift in the machine's speed moves both alike; a failure of either ends it.
paired repeat_pair(const options& o, const std::string& after, const std::string& before, const std::string& file) {
    paired p;
    std::vector<double> ratios, after_cpu, after_wall, before_cpu, before_wall;
    for (int k = 0; k < o.runs && (k == 0 || (p.after.ok && p.before.ok)); ++k) {
        measured a = repeat(o, {after}, file, 1, o.limit), b = repeat(o, {before}, file, 1, o.limit);
        auto merge = [&](measured& into, const measured& one, std::vector<double>& cpus, std::vector<double>& walls) {
            into.input = one.input;
            into.maxrss_kb = std::max(into.maxrss_kb, one.maxrss_kb);
            into.ok = (k == 0 || into.ok) && one.ok;
            if (!one.ok) into.failure = one.failure;
            cpus.push_back(one.cpu_median);
            walls.push_back(one.median);
        };
        merge(p.after, a, after_cpu, after_wall);
        merge(p.before, b, before_cpu, before_wall);
        if (a.ok && b.ok) ratios.push_back(b.cpu_median / std::max(a.cpu_median, 1e-4));
    }
    if (p.after.ok) p.after.cpu_median = median_of(after_cpu), p.after.median = median_of(after_wall);
    if (p.before.ok) p.before.cpu_median = median_of(before_cpu), p.before.median = median_of(before_wall);
    if (!ratios.empty()) p.speedup = median_of(ratios);
    return p;
}

struct largest_row {
    std::string program, shape;
    u64 size = 0;
    paired run;
    measured read;
    bool has_read = false;
};

std::string load_average() {
    char b[128] = {};
    FILE* f = std::fopen("/proc/loadavg", "r");
    if (!f) return "unknown";
    if (!std::fgets(b, sizeof b, f)) b[0] = 0;
    std::fclose(f);
    std::string s(b);
    // Keep the three averages.
    std::size_t cut = 0;
    for (int k = 0; k < 3 && cut != std::string::npos; ++k) cut = s.find(' ', cut + 1);
    return s.substr(0, cut);
}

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
            break;
        }
    std::fclose(f);
    return model;
}

void print_machine(const options& o) {
    std::printf("Machine: %ld logical CPUs online (%u usable by this process), CPU \"%s\"; load average %s at start.\n",
                ::sysconf(_SC_NPROCESSORS_ONLN), std::thread::hardware_concurrency(), cpu_model().c_str(),
                load_average().c_str());
    std::printf("Runs per size: %d (median CPU time, user + system; peak RSS is the largest of the runs); "
                "per-run limit %s; seed %llu.\n\n",
                o.runs, seconds_text(o.limit).c_str(), static_cast<unsigned long long>(o.seed));
}

bool selected(const options& o, const program& p) {
    return o.only.empty() || std::find(o.only.begin(), o.only.end(), p.name) != o.only.end();
}

std::string mib_text(long kb) { return fmt("%.1f MiB", static_cast<double>(kb) / 1024); }

std::string cpu_text(const measured& m) { return m.ok ? seconds_text(m.cpu_median) : m.failure; }

std::string ratio_text(double r) { return r > 0 ? fmt(r < 10 ? "%.2f\u00d7" : "%.0f\u00d7", r) : "-"; }

// One row of the main table: the new build alone, or beside the old one.
void print_size_row(const options& o, const program& p, const char* shape, u64 size, const paired& m) {
    std::printf("| %s | %s | %s | %s | %s |", p.name, shape, size_text(size).c_str(),
                bytes_text(static_cast<double>(m.after.input)).c_str(), cpu_text(m.after).c_str());
    if (o.vs.empty())
        std::printf(" %s | %s |\n", m.after.ok ? seconds_text(m.after.median).c_str() : "-",
                    mib_text(m.after.maxrss_kb).c_str());
    else
        std::printf(" %s | %s | %s | %s |\n", cpu_text(m.before).c_str(), ratio_text(m.speedup).c_str(),
                    mib_text(m.after.maxrss_kb).c_str(),
                    m.before.maxrss_kb > 0 ? mib_text(m.before.maxrss_kb).c_str() : "-");
    std::fflush(stdout);
    // For plots: program, shape, size, CPU seconds after and before (-1: none or failed).
    if (!o.data.empty()) {
        if (FILE* f = std::fopen(o.data.c_str(), "a")) {
            auto cpu = [](const measured& x) { return x.ok ? x.cpu_median : -1.0; };
            std::fprintf(f, "%s\t%s\t%llu\t%.6f\t%.6f\n", p.name, shape, static_cast<unsigned long long>(size),
                         cpu(m.after), o.vs.empty() ? -1.0 : cpu(m.before));
            std::fclose(f);
        }
    }
}

// --- covering games in a general solver ------------------------------------------

// One covering game, timed in CBC beside the program.
struct cbc_row {
    std::string program, shape;
    u64 size = 0;
    measured own, solver;
    std::string objective = "-";  // the optimum CBC reports
    bool solver_timed_out = false;
};

bool covering(const program& p) { return std::strncmp(p.name, "nightfall", 9) == 0; }

std::string find_on_path(const std::string& name) {
    const char* path = std::getenv("PATH");
    std::string dirs = path ? path : "";
    for (std::size_t at = 0; at <= dirs.size();) {
        std::size_t colon = dirs.find(':', at);
        if (colon == std::string::npos) colon = dirs.size();
        const std::string candidate = (colon > at ? dirs.substr(at, colon - at) : ".") + "/" + name;
        if (exists(candidate)) return candidate;
        at = colon + 1;
    }
    return "";
}

// The number after "Objective value:" in CBC's output, as an integer when it is one.
std::string objective_in(const std::string& path) {
    FILE* f = std::fopen(path.c_str(), "r");
    if (!f) return "-";
    char line[512];
    std::string found = "-";
    while (std::fgets(line, sizeof line, f)) {
        double v = 0;
        if (std::sscanf(line, "Objective value: %lf", &v) == 1) found = fmt(v == std::floor(v) ? "%.0f" : "%g", v);
    }
    std::fclose(f);
    return found;
}

// Writes the game in `file` as a 0-1 programme with the program's crediting
// rule and times `cbc <programme> solve quit` on it, whole process.
cbc_row time_cbc(const options& o, const program& p, const std::string& file) {
    cbc_row row;
    const std::string lp = o.tmp + "/cover.lp", text = o.tmp + "/cover.out";
    const outcome made = spawn({o.tools + "/bench-cover-lp", p.name}, file, lp, 3600);
    if (!made.ok()) {
        row.solver.failure = "no programme";
        return row;
    }
    std::vector<double> walls, cpus;
    row.solver.input = file_size(lp);
    for (int k = 0; k < o.runs; ++k) {
        const outcome r = spawn({o.cbc_path, lp, "solve", "quit"}, "/dev/null", text, o.limit);
        row.solver.maxrss_kb = std::max(row.solver.maxrss_kb, r.maxrss_kb);
        if (!r.ok()) {
            row.solver.failure = failure_text(r, o.limit);
            row.solver_timed_out = r.timed_out;
            break;
        }
        walls.push_back(r.seconds), cpus.push_back(r.cpu);
    }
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

int run_ladders(const options& o) {
    print_machine(o);
    if (o.vs.empty())
        std::printf("| program | shape | size | input | median CPU | median wall time | peak RSS |\n"
                    "|---|---|---:|---:|---:|---:|---:|\n");
    else
        std::printf("| program | shape | size | input | CPU | CPU before | speed-up | peak RSS | peak RSS before |\n"
                    "|---|---|---:|---:|---:|---:|---:|---:|---:|\n");
    std::fflush(stdout);
    std::vector<largest_row> largest;
    std::vector<cbc_row> against_cbc;
    // Two instance files: the newest, and the largest one that finished, kept
    // for the read-only baseline.
    std::string file = o.tmp + "/instance-a.in", kept = o.tmp + "/instance-b.in";
    for (const auto& p : programs) {
        if (!selected(o, p)) continue;
        const std::string bin = o.bin + "/" + p.name, before = o.vs + "/" + p.name;
        // A shape without a ladder of its own runs on the first ladder's sizes.
        std::vector<ladder> ladders = p.ladders;
        if (!o.shape.empty() &&
            std::none_of(ladders.begin(), ladders.end(), [&](const ladder& l) { return o.shape == l.shape; }))
            ladders = {{o.shape.c_str(), p.ladders.front().sizes, p.ladders.front().more}};
        for (const auto& l : ladders) {
            if (!o.shape.empty() && o.shape != l.shape) continue;
            if (!exists(bin) || (!o.vs.empty() && !exists(before))) {
                std::printf("| %s | %s | - | - | not built |\n", p.name, l.shape);
                std::fflush(stdout);
                continue;
            }
            std::vector<u64> sizes = o.sizes.empty() ? l.sizes : o.sizes;
            if (o.sizes.empty() && o.large) sizes.insert(sizes.end(), l.more.begin(), l.more.end());
            largest_row best;
            bool any = false;
            std::string before_failed;  // once the old build fails, larger sizes run the new one alone
            for (u64 size : sizes) {
                note(std::string(p.name) + " " + l.shape + " " + std::to_string(size));
                if (!generate(o, p, l.shape, size, file)) break;
                paired m;
                if (o.vs.empty() || !before_failed.empty()) {
                    m.after = repeat(o, {bin}, file, o.runs, o.limit);
                    m.before.failure = before_failed;
                } else {
                    m = repeat_pair(o, bin, before, file);
                    if (!m.before.ok) before_failed = m.before.failure;
                }
                print_size_row(o, p, l.shape, size, m);
                if (!o.cbc_path.empty() && covering(p) && m.after.ok) {
                    note(std::string("CBC on ") + p.name + " " + l.shape + " " + std::to_string(size));
                    cbc_row r = time_cbc(o, p, file);
                    r.program = p.name, r.shape = l.shape, r.size = size, r.own = m.after;
                    against_cbc.push_back(r);
                }
                // A larger size of this shape would only fail the same way, or later.
                if (!m.after.ok) break;
                best.program = p.name, best.shape = l.shape, best.size = size, best.run = m;
                any = true;
                std::swap(file, kept);
            }
            if (any && o.baseline) {
                note(std::string("read only ") + p.name + " " + l.shape + " " + std::to_string(best.size));
                const std::vector<std::string> reader = {o.tools + "/bench-read", p.words ? "words" : "ints"};
                best.read = repeat(o, reader, kept, o.runs, o.limit);
                best.has_read = true;
            }
            ::unlink(file.c_str());
            ::unlink(kept.c_str());
            if (any) largest.push_back(best);
        }
    }
    std::printf("\nOn the largest size that finished: CPU time as a multiple of only reading the same input with "
                "the programs' reader (bench-read), and the input throughput.\n\n");
    if (o.vs.empty())
        std::printf("| program | shape | size | input | CPU | read only | multiple of reading | throughput |\n"
                    "|---|---|---:|---:|---:|---:|---:|---:|\n");
    else
        std::printf("| program | shape | size | input | CPU | read only | multiple of reading | before: multiple |\n"
                    "|---|---|---:|---:|---:|---:|---:|---:|\n");
    for (const auto& b : largest) {
        const double in = static_cast<double>(b.run.after.input);
        const bool read = b.has_read && b.read.ok;
        const double floor = read ? std::max(b.read.cpu_median, 1e-3) : 0;
        std::printf("| %s | %s | %s | %s | %s | %s | %s |", b.program.c_str(), b.shape.c_str(),
                    size_text(b.size).c_str(), bytes_text(in).c_str(), seconds_text(b.run.after.cpu_median).c_str(),
                    read ? seconds_text(b.read.cpu_median).c_str() : "-",
                    read ? ratio_text(b.run.after.cpu_median / floor).c_str() : "-");
        if (o.vs.empty())
            std::printf(" %s |\n", rate_text(in, b.run.after.median).c_str());
        else
            std::printf(" %s |\n", read && b.run.before.ok ? ratio_text(b.run.before.cpu_median / floor).c_str() : "-");
    }
    print_cbc_rows(o, against_cbc);
    std::printf("\nLoad average %s at the end.\n", load_average().c_str());
    return 0;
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

int run_probe(const options& o) {
    std::printf("Machine: %ld logical CPUs online, CPU \"%s\"; load average %s at start; seed %llu.\n\n",
                ::sysconf(_SC_NPROCESSORS_ONLN), cpu_model().c_str(), load_average().c_str(),
                static_cast<unsigned long long>(o.seed));
    std::printf("Largest size answered within each CPU time; beside it the CPU time at that size (median of 3 runs "
                "for limits under 10 s, one run otherwise).\n\n");
    std::printf("| program | shape | size |");
    for (double l : o.probe_limits) std::printf(" largest within %s | its time |", fmt("%g s", l).c_str());
    std::printf("\n|---|---|---|");
    for (std::size_t k = 0; k < o.probe_limits.size(); ++k) std::printf("---:|---:|");
    std::printf("\n");
    std::fflush(stdout);
    for (const auto& p : programs) {
        if (p.probe_start == 0 || !selected(o, p)) continue;
        const std::string shape = o.shape.empty() ? p.probe_shape : o.shape;
        std::vector<std::pair<std::string, std::string>> builds = {{o.bin, p.name}};
        if (!o.vs.empty()) builds.push_back({o.vs, std::string(p.name) + " (before)"});
        for (const auto& [dir, label] : builds) {
            if (!exists(dir + "/" + p.name)) {
                std::printf("| %s | %s | not built |\n", label.c_str(), shape.c_str());
                continue;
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
    }
    std::printf("\nLoad average %s at the end.\n", load_average().c_str());
    return 0;
}

// --- command line ---------------------------------------------------------------

const char* usage =
    "usage: bench-run [options]\n"
    "  --program NAME[,NAME...]  only these programs (repeatable)\n"
    "  --shape NAME              only this instance shape\n"
    "  --large                   add the larger sizes to every ladder\n"
    "  --sizes N[,N...]          use these sizes instead of the ladders\n"
    "  --runs N                  runs per size, median taken (default 3)\n"
    "  --limit SECONDS           per-run limit; a run past it is killed (default 60)\n"
    "  --seed N                  instance seed (default 1)\n"
    "  --no-baseline             skip the read-only runs\n"
    "  --pipe                    drain output through a pipe (default: /dev/null)\n"
    "  --probe                   instead of the ladders: for areamax, areamax-alt,\n"
    "                            nightfall and nightfall-alt find the largest size\n"
    "                            answered within each probe limit\n"
    "  --probe-limits S[,S...]   the probe limits in seconds (default 1,60)\n"
    "  --bin DIR                 the programs (default: ../bin next to bench-run)\n"
    "  --vs DIR                  also run the programs in DIR (an older build) on every\n"
    "                            instance, in turn with the new ones, and show CPU times\n"
    "                            and peak memory side by side with their ratio\n"
    "  --data FILE               append a tab-separated line per size (program, shape,\n"
    "                            size, CPU seconds, CPU seconds before) for bench/plot\n"
    "  --tmp DIR                 where instances are written (default: $TMPDIR or /tmp)\n"
    "  --cbc                     also time CBC (cbc on PATH) on every nightfall and\n"
    "                            nightfall-alt instance, in a table of its own\n";

template <class T, class F>
bool split(const std::string& s, std::vector<T>& out, F conv) {
    std::size_t at = 0;
    while (at <= s.size()) {
        std::size_t comma = s.find(',', at);
        if (comma == std::string::npos) comma = s.size();
        const std::string part = s.substr(at, comma - at);
        if (part.empty()) return false;
        char* end = nullptr;
        out.push_back(conv(part.c_str(), &end));
        if (*end != '\0') return false;
        at = comma + 1;
    }
    return true;
}

std::string own_dir() {
    char b[4096];
    const ssize_t k = ::readlink("/proc/self/exe", b, sizeof b - 1);
    if (k <= 0) return ".";
    std::string p(b, static_cast<std::size_t>(k));
    return p.substr(0, p.rfind('/'));
}

}  // namespace

int main(int argc, char** argv) {
    if (!programs_match_build()) return 2;
    options o;
    bool bad = false;
    for (int k = 1; k < argc && !bad; ++k) {
        const std::string a = argv[k];
        auto value = [&]() -> std::string {
            if (k + 1 >= argc) {
                bad = true;
                return "";
            }
            return argv[++k];
        };
        auto to_u = [](const char* s, char** e) { return static_cast<u64>(std::strtoull(s, e, 10)); };
        auto to_d = [](const char* s, char** e) { return std::strtod(s, e); };
        if (a == "--program") {
            const std::string v = value();
            std::size_t at = 0;
            while (!bad && at <= v.size()) {
                std::size_t c = v.find(',', at);
                if (c == std::string::npos) c = v.size();
                o.only.push_back(v.substr(at, c - at));
                at = c + 1;
            }
        } else if (a == "--shape") {
            o.shape = value();
        } else if (a == "--large") {
            o.large = true;
        } else if (a == "--sizes") {
            bad = !split(value(), o.sizes, to_u);
        } else if (a == "--runs") {
            o.runs = std::atoi(value().c_str());
            bad = bad || o.runs < 1;
        } else if (a == "--limit") {
            o.limit = std::atof(value().c_str());
            bad = bad || !(o.limit > 0);
        } else if (a == "--seed") {
            o.seed = std::strtoull(value().c_str(), nullptr, 10);
        } else if (a == "--no-baseline") {
            o.baseline = false;
        } else if (a == "--pipe") {
            o.pipe = true;
        } else if (a == "--cbc") {
            o.cbc = true;
        } else if (a == "--probe") {
            o.probe = true;
        } else if (a == "--probe-limits") {
            o.probe_limits.clear();
            bad = !split(value(), o.probe_limits, to_d);
            for (double l : o.probe_limits) bad = bad || !(l > 0);
            std::sort(o.probe_limits.begin(), o.probe_limits.end());
        } else if (a == "--bin") {
            o.bin = value();
        } else if (a == "--data") {
            o.data = value();
        } else if (a == "--vs") {
            o.vs = value();
        } else if (a == "--tmp") {
            o.tmp = value();
        } else if (a == "--help" || a == "-h") {
            std::fputs(usage, stdout);
            return 0;
        } else {
            bad = true;
        }
    }
    if (bad) {
        std::fputs(usage, stderr);
        return 2;
    }
    for (const auto& name : o.only) {
        bool known = false;
        for (const auto& p : programs) known = known || name == p.name;
        if (!known) {
            note("unknown program " + name);
            return 2;
        }
    }
    o.tools = own_dir();
    if (o.bin.empty()) o.bin = o.tools + "/../bin";
    if (!exists(o.tools + "/bench-gen")) {
        note("bench-gen not found next to bench-run in " + o.tools);
        return 2;
    }
    if (o.cbc) {
        o.cbc_path = find_on_path("cbc");
        if (o.cbc_path.empty()) note("cbc is not on PATH, so the CBC table is left out (Debian: coinor-cbc)");
    }
    std::string base = o.tmp;
    if (base.empty()) base = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    std::string dir = base + "/bench-run.XXXXXX";
    std::vector<char> d(dir.begin(), dir.end());
    d.push_back('\0');
    if (!::mkdtemp(d.data())) {
        note("cannot make a directory in " + base);
        return 2;
    }
    o.tmp = d.data();
    const char* names[5] = {"/instance-a.in", "/instance-b.in", "/probe.in", "/cover.lp", "/cover.out"};
    for (int k = 0; k < 5; ++k) std::snprintf(cleanup_paths[k], sizeof cleanup_paths[k], "%s%s", d.data(), names[k]);
    std::snprintf(cleanup_paths[5], sizeof cleanup_paths[5], "%s", d.data());
    std::signal(SIGINT, interrupted);
    std::signal(SIGTERM, interrupted);
    std::signal(SIGHUP, interrupted);
    const int rc = o.probe ? run_probe(o) : run_ladders(o);
    ::rmdir(o.tmp.c_str());
    return rc;
}
