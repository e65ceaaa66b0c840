// Running a program as a child process and measuring it: one run's outcome,
// the medians of repeated runs, and two builds measured in turn.
#pragma once

#include <string>
#include <sys/types.h>
#include <sys/wait.h>
#include <vector>

#include "options.hpp"

namespace bench {

struct outcome {
    bool started = false;
    bool timed_out = false;
    int status = 0;  // as from wait4
    double seconds = 0;  // wall
    double cpu = 0;      // user + system, of the child and what it waited for
    long maxrss_kb = 0;
    bool ok() const { return started && !timed_out && WIFEXITED(status) && WEXITSTATUS(status) == 0; }
};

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

// The child being waited for (0: none), for a signal handler to stop.
extern volatile pid_t running_child;

// Runs argv with standard input from in_path. Standard output goes to out_path
// when given, else to a pipe that is drained. Kills the child once
// it runs past `limit` seconds.
outcome spawn(const std::vector<std::string>& argv, const std::string& in_path, const std::string& out_path,
              double limit);

// Runs `argv` `runs` times on `file`; stops at the first run that fails.
measured repeat(const options& o, const std::vector<std::string>& argv, const std::string& file, int runs,
                double limit);

// The new build and the old one in turn, after, before, after, ..., so that a
// drift in the machine's speed moves both alike; a failure of either ends it.
paired repeat_pair(const options& o, const std::string& after, const std::string& before, const std::string& file);

double median_of(std::vector<double> v);

// An executable file at `p`.
bool exists(const std::string& p);

u64 file_size(const std::string& p);

}  // namespace bench
