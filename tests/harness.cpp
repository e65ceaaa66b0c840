// Child processes with exact bytes in and out, timed out by a deadline, and the
// case tables and stress runs built on them.
#include "harness.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

// Starts a program with its standard streams on pipes and moves bytes both ways in one poll loop,
// so a full pipe in one direction cannot stall the other. A run is a start, a send and a finish,
// which closes the input, gathers the remaining output and collects the exit status, killing the
// process at the deadline. Tables and exchanges compare the output with fixed text; stress runs
// compare several sides on seeded random input, then look for a shorter failure. They learn of
// crashes and hangs through a file-wide pointer set only while a side computes, so sides must run
// one after another on one thread.
extern char** environ;

namespace harness {

namespace {

using clock_type = std::chrono::steady_clock;

// The cast is required because a floating-point duration does not convert implicitly to the
// clock's integer ticks.
clock_type::time_point deadline_after(double seconds) {
    return clock_type::now() + std::chrono::duration_cast<clock_type::duration>(
                                   std::chrono::duration<double>(seconds));
}

// Capped at 1000 so the value fits an int and poll wakes at least once a second; a deadline
// already past gives 0, not a negative number, which poll would take as "wait forever".
int ms_until(clock_type::time_point deadline) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - clock_type::now());
    return static_cast<int>(std::clamp<long long>(left.count(), 0, 1000));
}

// Resets the caller's variable to -1, which pump reads as a closed stream and which makes a second
// call harmless.
void close_fd(int& fd) {
    if (fd >= 0) ::close(fd);
    fd = -1;
}

}  // namespace

struct session::impl {
    pid_t pid = -1;
    int in = -1, out = -1, err = -1;  // our ends of the child's three streams
    // Grows over the whole life of the session, so offsets into res.out count from the program's
    // start.
    result res;
    // Set once waitpid has collected the child. From then on the system may give its pid to
    // another process, so it must not be signalled or waited for again.
    bool reaped = false;

    // Moves bytes both ways until `done()` holds, both outputs close, or the
    // deadline passes; `pending` shrinks as the child takes it.
    template <class Done>
    void pump(std::string_view& pending, clock_type::time_point deadline, Done done) {
        while (!done()) {
            if (clock_type::now() >= deadline) return;
            pollfd fds[3];
            nfds_t count = 0;
            // Closed or idle streams get no slot, so a slot's index does not tell its stream; this
            // array does. With out open, err closed and input pending, it holds {1, 0}.
            int which[3];
            if (out >= 0) { fds[count] = {out, POLLIN, 0}; which[count++] = 1; }
            if (err >= 0) { fds[count] = {err, POLLIN, 0}; which[count++] = 2; }
            // Polled only while there is something to send: a pipe with room is always writable,
            // so poll would return at once and the loop would spin.
            if (in >= 0 && !pending.empty()) { fds[count] = {in, POLLOUT, 0}; which[count++] = 0; }
            if (count == 0) return;
            int ready = ::poll(fds, count, ms_until(deadline));
            if (ready < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // After a poll timeout no slot has events, so this falls through to the deadline test
            // at the top.
            for (nfds_t i = 0; i < count; ++i) {
                if (fds[i].revents == 0) continue;
                if (which[i] == 0) {
                    // May take only part of the bytes; the rest waits for a later round, and the
                    // child's output is drained in between.
                    ssize_t w = ::write(in, pending.data(), pending.size());
                    if (w > 0) pending.remove_prefix(static_cast<std::size_t>(w));
                    else if (w < 0 && errno != EAGAIN && errno != EINTR) {
                        // Clearing the caller's view makes send count the input as taken, so a
                        // program that exits without reading everything is not reported for that.
                        pending = {};  // the child stopped reading; drop the rest
                        close_fd(in);
                    }
                } else {
                    int& fd = which[i] == 1 ? out : err;
                    std::string& sink = which[i] == 1 ? res.out : res.err;
                    char buf[65536];
                    ssize_t r = ::read(fd, buf, sizeof buf);
                    // A read of 0 is end of file: every write end is closed. Closing our end drops
                    // the stream from the next poll.
                    if (r > 0) sink.append(buf, static_cast<std::size_t>(r));
                    else if (r == 0 || (errno != EAGAIN && errno != EINTR)) close_fd(fd);
                }
            }
        }
    }

    // Blocks until the child is gone. SIGKILL cannot be caught or ignored, so with kill_first the
    // wait does not depend on the child's cooperation.
    void reap(bool kill_first) {
        if (reaped || pid < 0) return;
        if (kill_first) ::kill(pid, SIGKILL);
        int status = 0;
        while (::waitpid(pid, &status, 0) < 0 && errno == EINTR) {
        }
        reaped = true;
        // Only one of the two fields is set: after a signal exit_code stays -1, after a normal
        // exit signal stays 0.
        if (WIFEXITED(status)) res.exit_code = WEXITSTATUS(status);
        if (WIFSIGNALED(status)) res.signal = WTERMSIG(status);
    }
};

// TEST_TIME_SCALE comes from the build; a scale of 3 gives 30 seconds.
double time_limit() { return 10.0 * TEST_TIME_SCALE; }

std::string program_path(std::string_view name) {
    return std::string(PROGRAM_BIN_DIR) + "/" + std::string(name);
}

// The path contains a slash, so posix_spawnp uses it as it stands and does not search PATH.
session::session(std::string_view program) : session(std::vector<std::string>{program_path(program)}) {}

// The command must have at least one element, since its first one names the program to start.
session::session(const std::vector<std::string>& command) : p_(new impl) {
    // Applies to the whole test process. Without it, writing to a child that has closed its input
    // would kill the tests instead of returning EPIPE to pump.
    std::signal(SIGPIPE, SIG_IGN);
    int in_pipe[2], out_pipe[2], err_pipe[2];
    // Close-on-exec keeps these descriptors out of children started later; a stray copy of a write
    // end would hide the end of input from the program reading it. The copies dup2 makes on 0, 1
    // and 2 do not carry the flag, so the child keeps those.
    if (::pipe2(in_pipe, O_CLOEXEC) != 0 || ::pipe2(out_pipe, O_CLOEXEC) != 0 ||
        ::pipe2(err_pipe, O_CLOEXEC) != 0) {
        ADD_FAILURE() << "cannot make pipes: " << std::strerror(errno);
        return;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in_pipe[0], 0);
    posix_spawn_file_actions_adddup2(&actions, out_pipe[1], 1);
    posix_spawn_file_actions_adddup2(&actions, err_pipe[1], 2);
    // argv needs writable char pointers, so they point into this copy, which must not change until
    // the spawn is done.
    std::vector<std::string> args = command;
    std::vector<char*> argv;
    for (std::string& a : args) argv.push_back(a.data());
    argv.push_back(nullptr);
    const std::string& path = args.front();
    int rc = ::posix_spawnp(&p_->pid, path.c_str(), &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(in_pipe[0]);
    ::close(out_pipe[1]);
    ::close(err_pipe[1]);
    // The child's ends have just been closed here: were out_pipe[1] still open in this process,
    // reading out would never meet end of file and finish would wait until its deadline.
    p_->in = in_pipe[1];
    p_->out = out_pipe[0];
    p_->err = err_pipe[0];
    if (rc != 0) {
        // posix_spawnp returns its error number, so the text comes from rc and not from errno.
        ADD_FAILURE() << "cannot start " << path << ": " << std::strerror(rc);
        // Marks that there is no child, so reap and finish neither signal nor wait.
        p_->pid = -1;
        close_fd(p_->in);
        close_fd(p_->out);
        close_fd(p_->err);
        return;
    }
    // Needed because poll promises only some room, and a large blocking write could still stall.
    // Each pipe end has its own status flags, so the child's streams stay blocking.
    for (int fd : {p_->in, p_->out, p_->err}) ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
}

// Kills a child that is still running, as when expect_exchanges returns early on a wrong answer.
session::~session() {
    p_->reap(true);
    close_fd(p_->in);
    close_fd(p_->out);
    close_fd(p_->err);
    delete p_;
}

// Returns once the pipe has taken the bytes, which may be before the program reads them. Each call
// has a full time limit of its own.
void session::send(std::string_view bytes) {
    auto deadline = deadline_after(time_limit());
    p_->pump(bytes, deadline, [&] { return bytes.empty() || p_->in < 0; });
    if (!bytes.empty()) ADD_FAILURE() << "the program did not take its input in time";
}

// Reports no failure on timeout: the caller sees it as output that is too short. The result may
// also be longer than `total`, and the reference shows output added by later calls.
const std::string& session::read_until(std::size_t total, double seconds) {
    std::string_view nothing;
    p_->pump(nothing, deadline_after(seconds), [&] { return p_->res.out.size() >= total; });
    return p_->res.out;
}

result session::finish(double seconds) {
    auto deadline = deadline_after(seconds);
    close_fd(p_->in);
    std::string_view nothing;
    // The condition is never true, so only the closing of both outputs or the deadline ends this.
    p_->pump(nothing, deadline, [] { return false; });
    if (p_->pid >= 0 && !p_->reaped) {
        // Outputs are closed; give the process what is left of the limit to exit.
        int status = 0;
        while (true) {
            // Asked before the deadline is tested, so a child that has already exited keeps its
            // own status even when no time is left.
            pid_t r = ::waitpid(p_->pid, &status, WNOHANG);
            if (r == p_->pid) {
                p_->reaped = true;
                if (WIFEXITED(status)) p_->res.exit_code = WEXITSTATUS(status);
                if (WIFSIGNALED(status)) p_->res.signal = WTERMSIG(status);
                break;
            }
            if (clock_type::now() >= deadline) {
                // Tells this kill apart from a program that ended by SIGKILL on its own.
                p_->res.timed_out = true;
                p_->reap(true);
                break;
            }
            ::usleep(1000);
        }
    }
    return p_->res;
}

namespace {

// The deadline was set before the program started, so start-up and sending use up part of it: with
// 10 seconds allowed and 3 spent, finish gets 7.
result run_session(session& s, std::string_view input, clock_type::time_point deadline) {
    s.send(input);
    double left = std::chrono::duration<double>(deadline - clock_type::now()).count();
    return s.finish(std::max(left, 0.0));
}

}  // namespace

result run(std::string_view program, std::string_view input, double seconds) {
    auto deadline = deadline_after(seconds);
    session s(program);
    return run_session(s, input, deadline);
}

result run_command(const std::vector<std::string>& argv, std::string_view input, double seconds) {
    auto deadline = deadline_after(seconds);
    session s(argv);
    return run_session(s, input, deadline);
}

std::string show(std::string_view bytes) {
    std::string r;
    for (char ch : bytes) {
        // Where char is signed, bytes from 0x80 up would be negative and compare below 0x20;
        // unsigned, 0xE9 prints as \xE9.
        auto c = static_cast<unsigned char>(ch);
        if (c == '\n') r += "\\n";
        else if (c == '\t') r += "\\t";
        else if (c == '\\') r += "\\\\";
        else if (c == 0) r += "\\0";
        else if (c < 0x20 || c >= 0x7f) {
            char buf[8];
            std::snprintf(buf, sizeof buf, "\\x%02X", c);
            r += buf;
        } else r += static_cast<char>(c);
    }
    return '"' + r + '"';
}

namespace {

// Also searched for by judge to recognise a hang, so describe and judge must share this text.
const char* const killed_mark = " [killed after the time limit]";

// A run that ended otherwise than by exiting 0 with nothing on standard error.
bool ended_badly(const result& r) { return r.timed_out || r.signal != 0 || r.exit_code != 0 || !r.err.empty(); }

// Empty for a run that ended well, so adding it to an output then changes nothing.
std::string describe(const result& r) {
    std::string d;
    if (r.timed_out) d += killed_mark;
    if (r.signal != 0) d += " [ended by signal " + std::to_string(r.signal) + "]";
    else if (r.exit_code != 0) d += " [exit status " + std::to_string(r.exit_code) + "]";
    if (!r.err.empty()) d += " [stderr: " + show(r.err.substr(0, 2000)) + "]";
    return d;
}

}  // namespace

namespace {

// Returns false when the program hung, so that a table stops there.
bool expect_output_of(std::string_view program, std::string_view name, std::string_view input,
                      std::string_view expected, const std::source_location& where) {
    result r = run(program, input);
    if (ended_badly(r) || r.out != expected) {
        std::string msg(program);
        if (!name.empty()) msg += ", case \"" + std::string(name) + "\"";
        msg += ":\n  input:    " + show(input) + "\n  expected: " + show(expected) + "\n  actual:   " + show(r.out) +
               describe(r);
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << msg;
    }
    // A wrong answer still returns true, so the other rows run.
    return !r.timed_out;
}

}  // namespace

void expect_output(std::string_view program, std::string_view input, std::string_view expected,
                   std::source_location where) {
    expect_output_of(program, "", input, expected, where);
}

void check_table(std::string_view program, const std::vector<io_case>& cases) {
    for (const io_case& c : cases) {
        if (!expect_output_of(program, c.name, c.input, c.expected, c.where)) {
            ADD_FAILURE_AT(c.where.file_name(), static_cast<int>(c.where.line()))
                << program << ": the remaining rows are skipped after a hang";
            return;
        }
    }
}

// A hang skips rows only for the program that hung; the next one starts again at the first row.
void check_table(std::span<const char* const> programs, const std::vector<io_case>& cases) {
    for (const char* p : programs) check_table(p, cases);
}

void expect_exchanges(std::string_view program, std::string_view opening, const std::vector<exchange>& exchanges,
                      std::source_location where) {
    auto fail = [&](const std::string& what) {
        ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << program << ": " << what;
    };
    session s(program);
    s.send(opening);
    std::string expected;
    for (std::size_t i = 0; i < exchanges.size(); ++i) {
        s.send(exchanges[i].query);
        expected += exchanges[i].answer;
        // Compares everything since the start, not just the last answer: after "Yes\n" and "No\n"
        // it waits for 4 and then 7 bytes.
        const std::string& got = s.read_until(expected.size());
        if (got != expected) {
            fail("after query " + std::to_string(i + 1) + " of " + std::to_string(exchanges.size()) + " (" +
                 show(exchanges[i].query) + "), before the next was sent:\n  expected: " + show(expected) +
                 "\n  actual:   " + show(got));
            return;
        }
    }
    // Catches what the loop cannot: extra output after the last answer, text on standard error, or
    // a bad exit.
    const result r = s.finish();
    if (r.out != expected || ended_badly(r))
        fail("at the end of input:\n  expected: " + show(expected) + "\n  actual:   " + show(r.out) + describe(r));
}

namespace {

// Where a program side reports a run that ended badly while `stress` asks it
// for an output; nullptr outside of stress. A model that calls a program side
// reports through it too.
std::string* bad_end_report = nullptr;

}  // namespace

side program_side(std::string_view program, double seconds) {
    std::string name(program);
    // The name is captured as an owned string because the side may outlive the view it was made
    // from.
    return {name, [name, seconds](const std::string& input) {
                result r = run(name, input, seconds);
                if (ended_badly(r) && bad_end_report != nullptr) *bad_end_report += name + describe(r);
                // The ending becomes part of the output, so a crash also differs from a side that
                // printed the same bytes and exited normally.
                return r.out + describe(r);
            }};
}

side model_side(std::string name, std::function<std::string(const std::string& input)> fn) {
    return {std::move(name), std::move(fn)};
}

namespace {

// Every side's output for one input; `troubles` names each side whose program
// ended badly, with how, and what the outputs' own check found wrong; it is
// empty when all is well.
struct verdict {
    // In the order of the sides; stress pairs them by index in its message.
    std::vector<std::string> outs;
    std::string troubles;
    bool hung = false;
    // With no outputs the comparison is never called, so outs[0] is not touched.
    bool failed() const {
        return !troubles.empty() ||
               !std::all_of(outs.begin(), outs.end(), [&](const std::string& o) { return o == outs[0]; });
    }
};

verdict judge(const std::vector<side>& sides, const output_check& check, const std::string& input) {
    verdict v;
    for (const side& s : sides) {
        std::string report;
        // Set only around this call, since `report` lives for one turn of the loop; left set, the
        // pointer would dangle.
        bad_end_report = &report;
        v.outs.push_back(s.output(input));
        bad_end_report = nullptr;
        if (report.empty()) continue;
        v.hung = v.hung || report.find(killed_mark) != std::string::npos;
        v.troubles += "  " + s.name + " ended badly: " + report + "\n";
    }
    // An empty function, as the overload without a check passes, skips this step.
    if (check) {
        const std::string wrong = check(input, v.outs);
        if (!wrong.empty()) v.troubles += "  the outputs fail their own check: " + wrong + "\n";
    }
    return v;
}

}  // namespace

void stress(const stress_options& opt, const std::function<std::string(rng& g, int size)>& gen,
            const std::vector<side>& sides, std::source_location where) {
    // Passes `where` on so that a failure is still reported at the caller's line.
    stress(opt, gen, sides, output_check{}, where);
}

void stress(const stress_options& opt, const std::function<std::string(rng& g, int size)>& gen,
            const std::vector<side>& sides, const output_check& check, std::source_location where) {
    rng g(opt.seed);
    bool failed = false;
    std::string worst_input;
    verdict worst;
    int limit = opt.max_size;
    // Shrinking stops after a few more tries, and at once after a hang, which
    // would otherwise cost a whole time limit per try.
    int shrink_tries = 60;
    bool hung = false;
    // shrink_tries is only evaluated, and so counted down, after a failure. The iteration limit
    // still holds: a first failure at iteration 290 of 300 leaves 9 more tries, not 60.
    for (int it = 0; it < opt.iterations && !hung && (!failed || shrink_tries-- > 0); ++it) {
        // With 300 iterations and max_size 30, iteration 0 gives size 1, iteration 10 gives 2 and
        // iteration 299 gives 1 + 8970 / 300 = 30. The product is taken in long long so that it
        // cannot overflow an int.
        int size = 1 + static_cast<int>(static_cast<long long>(it) * opt.max_size / std::max(opt.iterations, 1));
        // Draws from the same generator as gen, so one seed replays the whole run, shrinking
        // included.
        if (failed) size = static_cast<int>(uniform(g, 1, std::max(1, limit)));
        else size = std::min(size, opt.max_size);
        std::string input = gen(g, size);
        verdict v = judge(sides, check, input);
        if (!v.failed()) continue;
        hung = v.hung;
        // Compares length in bytes, not `size`, since a small size can still give a long input; on
        // a tie the earlier one stays.
        if (!failed || input.size() < worst_input.size()) {
            worst_input = input;
            worst = std::move(v);
        }
        failed = true;
        // Only ever falls: later tries draw from 1 up to the smallest size that has failed so far.
        limit = std::min(limit, size);
    }
    if (!failed) return;
    std::string msg = std::string(worst.troubles.empty() ? "sides disagree" : "a side ended badly or failed its check") + " (seed " +
                      std::to_string(opt.seed) + "); shortest failing input:\n  " + show(worst_input) + "\n" +
                      worst.troubles;
    for (std::size_t i = 0; i < sides.size(); ++i)
        msg += "  " + sides[i].name + ": " + show(worst.outs[i]) + "\n";
    ADD_FAILURE_AT(where.file_name(), static_cast<int>(where.line())) << msg;
}

}  // namespace harness
