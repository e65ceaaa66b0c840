// The child runner and the measurements built on it. Wall time comes from a
// steady clock around the child's life; CPU time and peak memory from the
// kernel's accounting of the finished child (wait4).
#include "measure.hpp"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <fcntl.h>
#include <poll.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/syscall.h>
#include <unistd.h>

#include "tables.hpp"

namespace bench {

volatile pid_t running_child = 0;

namespace {

using steady = std::chrono::steady_clock;

void close_quietly(int fd) {
    if (fd >= 0) ::close(fd);
}

// The descriptors a child gets as its standard input, output and error, and
// the read end of its output pipe when there is one.
struct child_files {
    int in = -1, out = -1, null = -1, drain = -1;
};

// Opens them; false, with none left open, when one cannot be opened.
bool open_child_files(const std::string& in_path, const std::string& out_path, child_files& f) {
    f.in = ::open(in_path.c_str(), O_RDONLY | O_CLOEXEC);
    if (f.in < 0) return false;
    if (!out_path.empty()) {
        f.out = ::open(out_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    } else {
        int p[2];
        if (::pipe2(p, O_CLOEXEC) == 0) f.drain = p[0], f.out = p[1];
    }
    f.null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
    if (f.out < 0 || f.null < 0) {
        close_quietly(f.in), close_quietly(f.out), close_quietly(f.drain), close_quietly(f.null);
        return false;
    }
    return true;
}

// A started child, as the parent watches it.
struct child {
    pid_t pid = -1;   // < 0: the fork failed
    int drain = -1;   // read end of its output pipe; -1: none
    int pidfd = -1;   // its process descriptor; -1: none
    steady::time_point start;
};

// Forks and executes argv on the files; the parent keeps only the drain.
child start_child(const std::vector<std::string>& argv, const child_files& f) {
    std::vector<char*> args;
    for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
    args.push_back(nullptr);
    child c;
    c.drain = f.drain;
    c.start = steady::now();
    c.pid = ::fork();
    running_child = c.pid;
    if (c.pid == 0) {
        ::dup2(f.in, 0), ::dup2(f.out, 1), ::dup2(f.null, 2);
        ::execv(args[0], args.data());
        ::_exit(127);
    }
    close_quietly(f.in), close_quietly(f.out), close_quietly(f.null);
    return c;
}

int process_descriptor([[maybe_unused]] pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(::syscall(SYS_pidfd_open, pid, 0));
#else
    return -1;
#endif
}

double seconds_since(steady::time_point start) { return std::chrono::duration<double>(steady::now() - start).count(); }

double cpu_seconds(const rusage& ru) {
    return static_cast<double>(ru.ru_utime.tv_sec + ru.ru_stime.tv_sec) +
           static_cast<double>(ru.ru_utime.tv_usec + ru.ru_stime.tv_usec) / 1e6;
}

// Reads what the child wrote; closes the drain once the pipe ends or fails.
void drain_output(child& c) {
    char buf[1 << 16];
    const ssize_t k = ::read(c.drain, buf, sizeof buf);
    if (k == 0 || (k < 0 && errno != EINTR)) {
        close_quietly(c.drain);
        c.drain = -1;
    }
}

// Waits for output, for the child's exit or for `left_ms` (at most a second),
// and takes in the output that came.
void await_child(child& c, long left_ms) {
    pollfd fds[2];
    nfds_t n = 0;
    if (c.drain >= 0) fds[n++] = {c.drain, POLLIN, 0};
    if (c.pidfd >= 0) fds[n++] = {c.pidfd, POLLIN, 0};
    // Without a process descriptor the exit is looked for every millisecond.
    const int wait_ms = c.pidfd >= 0 ? static_cast<int>(std::min(left_ms, 1000L)) : 1;
    const int got = n ? ::poll(fds, n, wait_ms) : (::usleep(1000), 0);
    if (got < 0 && errno != EINTR) ::usleep(1000);  // the deadline still holds
    if (c.drain >= 0 && got > 0 && (fds[0].revents & (POLLIN | POLLHUP | POLLERR))) drain_output(c);
}

// Waits for the child to end, killing it at the deadline; sets the status,
// the wall time and whether it timed out, and leaves its accounting in ru.
void wait_for_end(child& c, steady::time_point deadline, outcome& r, rusage& ru) {
    int status = 0;
    for (;;) {
        const auto now = steady::now();
        if (now >= deadline) {
            ::kill(c.pid, SIGKILL);
            r.timed_out = true;
            ::wait4(c.pid, &status, 0, &ru);
            break;
        }
        await_child(c, std::chrono::duration_cast<std::chrono::milliseconds>(deadline - now).count() + 1);
        if (::wait4(c.pid, &status, WNOHANG, &ru) == c.pid) break;
    }
    r.seconds = seconds_since(c.start);
    r.status = status;
}

}  // namespace

outcome spawn(const std::vector<std::string>& argv, const std::string& in_path, const std::string& out_path,
              double limit) {
    outcome r;
    child_files files;
    if (!open_child_files(in_path, out_path, files)) return r;
    child c = start_child(argv, files);
    if (c.pid < 0) {
        close_quietly(c.drain);
        return r;
    }
    r.started = true;
    c.pidfd = process_descriptor(c.pid);
    const auto deadline = c.start + std::chrono::duration_cast<steady::duration>(std::chrono::duration<double>(limit));
    rusage ru{};
    wait_for_end(c, deadline, r, ru);
    close_quietly(c.drain), close_quietly(c.pidfd);
    running_child = 0;
    r.maxrss_kb = ru.ru_maxrss;
    r.cpu = cpu_seconds(ru);
    return r;
}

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

}  // namespace bench
