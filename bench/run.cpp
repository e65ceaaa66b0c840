// bench-run: times every program on a ladder of generated instances and prints
// Markdown tables: median wall time and peak resident memory per size, input
// throughput on the largest size beside the cost of only reading that input,
// and (with --probe) the largest sizes the exponential programs answer within
// given times.
//
// Each run is a child process with the instance file on standard input and
// its output sent to /dev/null (or, with --pipe, drained from a pipe). Wall
// time comes from a steady clock around the child's life; peak memory from the
// kernel's accounting of the finished child (wait4). A child running past the
// per-run limit is killed.
//
// This file reads the command line and sets up the instance directory; the
// child runner is in measure.cpp, the ladders and the probe in ladders.cpp,
// the tables in tables.cpp.
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <unistd.h>
#include <vector>

#include "ladders.hpp"
#include "measure.hpp"
#include "options.hpp"
#include "tables.hpp"

namespace {

using namespace bench;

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

// The names of --program, empty ones included (they are then unknown).
void add_programs(const std::string& v, std::vector<std::string>& only) {
    std::size_t at = 0;
    while (at <= v.size()) {
        std::size_t c = v.find(',', at);
        if (c == std::string::npos) c = v.size();
        only.push_back(v.substr(at, c - at));
        at = c + 1;
    }
}

// An option without a value; false when `a` is none of them.
bool set_switch(const std::string& a, options& o) {
    if (a == "--large")
        o.large = true;
    else if (a == "--no-baseline")
        o.baseline = false;
    else if (a == "--pipe")
        o.pipe = true;
    else if (a == "--cbc")
        o.cbc = true;
    else if (a == "--probe")
        o.probe = true;
    else
        return false;
    return true;
}

// An option with the value v; false when `a` is none of them or v is not valid for it.
bool set_value(const std::string& a, const std::string& v, options& o) {
    auto to_u = [](const char* s, char** e) { return static_cast<u64>(std::strtoull(s, e, 10)); };
    auto to_d = [](const char* s, char** e) { return std::strtod(s, e); };
    if (a == "--program") {
        add_programs(v, o.only);
    } else if (a == "--shape") {
        o.shape = v;
    } else if (a == "--sizes") {
        return split(v, o.sizes, to_u);
    } else if (a == "--runs") {
        o.runs = std::atoi(v.c_str());
        return o.runs >= 1;
    } else if (a == "--limit") {
        o.limit = std::atof(v.c_str());
        return o.limit > 0;
    } else if (a == "--seed") {
        o.seed = std::strtoull(v.c_str(), nullptr, 10);
    } else if (a == "--probe-limits") {
        o.probe_limits.clear();
        bool good = split(v, o.probe_limits, to_d);
        for (double l : o.probe_limits) good = good && l > 0;
        std::sort(o.probe_limits.begin(), o.probe_limits.end());
        return good;
    } else if (a == "--bin") {
        o.bin = v;
    } else if (a == "--data") {
        o.data = v;
    } else if (a == "--vs") {
        o.vs = v;
    } else if (a == "--tmp") {
        o.tmp = v;
    } else {
        return false;
    }
    return true;
}

enum class command { run, help, bad };

// Reads the options in order; the first one that is unknown, lacks its
// value or has a bad one ends the reading.
command read_command_line(int argc, char** argv, options& o) {
    for (int k = 1; k < argc; ++k) {
        const std::string a = argv[k];
        if (a == "--help" || a == "-h") return command::help;
        if (set_switch(a, o)) continue;
        if (k + 1 >= argc || !set_value(a, argv[++k], o)) return command::bad;
    }
    return command::run;
}

// --- setting up -------------------------------------------------------------------

bool programs_known(const options& o) {
    for (const auto& name : o.only)
        if (std::none_of(programs.begin(), programs.end(), [&](const program& p) { return name == p.name; })) {
            note("unknown program " + name);
            return false;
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

// The tools next to bench-run, the programs and CBC; false when bench-gen is missing.
bool find_tools(options& o) {
    o.tools = own_dir();
    if (o.bin.empty()) o.bin = o.tools + "/../bin";
    if (!exists(o.tools + "/bench-gen")) {
        note("bench-gen not found next to bench-run in " + o.tools);
        return false;
    }
    if (o.cbc) {
        o.cbc_path = find_on_path("cbc");
        if (o.cbc_path.empty()) note("cbc is not on PATH, so the CBC table is left out (Debian: coinor-cbc)");
    }
    return true;
}

// On an interrupt: stop the running child and remove the instance files.
char cleanup_paths[6][4096];  // the three instance files, the CBC programme and output, then their directory

void interrupted(int sig) {
    if (running_child > 0) ::kill(running_child, SIGKILL);
    for (int k = 0; k < 5; ++k) ::unlink(cleanup_paths[k]);
    ::rmdir(cleanup_paths[5]);
    ::_exit(128 + sig);
}

// A fresh directory for the instance files, in --tmp or $TMPDIR or /tmp,
// removed with them on an interrupt; false when it cannot be made.
bool make_instance_dir(options& o) {
    std::string base = o.tmp;
    if (base.empty()) base = std::getenv("TMPDIR") ? std::getenv("TMPDIR") : "/tmp";
    std::string dir = base + "/bench-run.XXXXXX";
    std::vector<char> d(dir.begin(), dir.end());
    d.push_back('\0');
    if (!::mkdtemp(d.data())) {
        note("cannot make a directory in " + base);
        return false;
    }
    o.tmp = d.data();
    const char* names[5] = {"/instance-a.in", "/instance-b.in", "/probe.in", "/cover.lp", "/cover.out"};
    for (int k = 0; k < 5; ++k) std::snprintf(cleanup_paths[k], sizeof cleanup_paths[k], "%s%s", d.data(), names[k]);
    std::snprintf(cleanup_paths[5], sizeof cleanup_paths[5], "%s", d.data());
    std::signal(SIGINT, interrupted);
    std::signal(SIGTERM, interrupted);
    std::signal(SIGHUP, interrupted);
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (!programs_match_build()) return 2;
    options o;
    switch (read_command_line(argc, argv, o)) {
        case command::help:
            std::fputs(usage, stdout);
            return 0;
        case command::bad:
            std::fputs(usage, stderr);
            return 2;
        case command::run:
            break;
    }
    if (!programs_known(o) || !find_tools(o) || !make_instance_dir(o)) return 2;
    const int rc = o.probe ? run_probe(o) : run_ladders(o);
    ::rmdir(o.tmp.c_str());
    return rc;
}
