// Every built program, on hostile input, must end by itself with status 0 and
// write nothing to standard error (the sanitizer build reports there). Beside
// a fixed sweep, each program with a regression corpus replays it: the inputs
// in fuzz/regressions/<program>/ that once crashed, hung or ate memory.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <ostream>
#include <initializer_list>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

#include "harness.hpp"

using namespace std::literals;

namespace {

struct program_info {
    const char* name;
    const char* example;  // a valid instance shipped with the program
};

const program_info programs[] = {
#include "programs.inc"
};

std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// The example with its k-th token (from 0) replaced; the last one when k is past the end.
std::string with_token(const std::string& example, std::size_t k, const std::string& token) {
    const char* space = " \t\r\n";
    std::size_t start = std::string::npos, end = 0;
    for (std::size_t i = 0; i <= k; ++i) {
        std::size_t next = example.find_first_not_of(space, end);
        if (next == std::string::npos) break;
        start = next;
        end = example.find_first_of(space, start);
        if (end == std::string::npos) end = example.size();
    }
    if (start == std::string::npos) return token;
    return example.substr(0, start) + token + example.substr(end);
}

std::size_t token_count(const std::string& s) {
    std::size_t count = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (!std::isspace(static_cast<unsigned char>(s[i])) && (i == 0 || std::isspace(static_cast<unsigned char>(s[i - 1])))) ++count;
    return count;
}

// The example with the whitespace nearest its middle replaced by a NUL byte.
std::string with_nul(const std::string& example) {
    std::size_t mid = example.find_first_of(" \t\r\n", example.size() / 2);
    if (mid == std::string::npos) return example + "\0"s;
    std::string s = example;
    s[mid] = '\0';
    return s;
}

// The examples sit at <root>/<folder>/examples/<program>.in, so the corpus is
// found from any one of them without a path of its own from the build.
std::filesystem::path regressions_root() {
    return std::filesystem::path(programs[0].example).parent_path().parent_path().parent_path() / "fuzz" /
           "regressions";
}

void expect_clean_end(const harness::result& r) {
    EXPECT_FALSE(r.timed_out) << "killed after the time limit";
    EXPECT_EQ(r.signal, 0) << "ended by a signal";
    EXPECT_EQ(r.exit_code, 0);
    EXPECT_EQ(r.err, "");
}

// Names the program in test listings instead of dumping its bytes.
void PrintTo(const program_info& p, std::ostream* os) { *os << p.name; }

class hostile : public testing::TestWithParam<program_info> {};

TEST_P(hostile, ends_cleanly) {
    const program_info& p = GetParam();
    std::string example = read_file(p.example);
    ASSERT_FALSE(example.empty()) << "missing example " << p.example;
    const std::vector<std::pair<const char*, std::string>> inputs = {
        {"the example", example},
        {"empty input", ""},
        {"only whitespace", " \n\t \r\n  "},
        {"non-numeric first token", "abc 1 2 3\n"},
        {"non-numeric token inside", with_token(example, token_count(example) / 2, "x")},
        {"truncated in the middle", example.substr(0, example.size() / 2)},
        {"truncated after one byte", example.substr(0, 1)},
        {"a lone NUL byte", "\0"s},
        {"a NUL byte inside", with_nul(example)},
        {"huge positive first number", with_token(example, 0, "99999999999999999999999999999")},
        {"huge negative first number", with_token(example, 0, "-99999999999999999999999999999")},
        {"huge numbers only", "99999999999999999999999 99999999999999999999999 99999999999999999999999\n"},
    };
    for (const auto& [what, input] : inputs) {
        SCOPED_TRACE(std::string(p.name) + " on " + what + ": " + harness::show(input.substr(0, 200)));
        expect_clean_end(harness::run(p.name, input));
    }
}

// The programs that have regression files; only they get a replay test.
std::vector<program_info> programs_with_regressions() {
    std::vector<program_info> with;
    for (const program_info& p : programs)
        if (std::filesystem::is_directory(regressions_root() / p.name)) with.push_back(p);
    return with;
}

class replay : public testing::TestWithParam<program_info> {};

TEST_P(replay, regressions_end_cleanly) {
    const program_info& p = GetParam();
    const std::filesystem::path dir = regressions_root() / p.name;
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(dir))
        if (entry.is_regular_file()) files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    ASSERT_FALSE(files.empty()) << "empty regression folder " << dir;
    for (const auto& file : files) {
        const std::string input = read_file(file.string());
        SCOPED_TRACE(std::string(p.name) + " on " + file.filename().string() + ": " + harness::show(input.substr(0, 200)));
        expect_clean_end(harness::run(p.name, input));
    }
}

// Test names from program names, which hold '-'.
std::string name_of(const testing::TestParamInfo<program_info>& param_info) {
    std::string n = param_info.param.name;
    for (char& c : n)
        if (c == '-') c = '_';
    return n;
}

INSTANTIATE_TEST_SUITE_P(all_programs, hostile, testing::ValuesIn(programs), name_of);
INSTANTIATE_TEST_SUITE_P(with_regression_files, replay, testing::ValuesIn(programs_with_regressions()), name_of);

// A folder named after no program would never be replayed.
TEST(regressions, every_folder_names_a_built_program) {
    const std::filesystem::path root = regressions_root();
    ASSERT_TRUE(std::filesystem::is_directory(root)) << "no regression corpus at " << root;
    for (const auto& entry : std::filesystem::directory_iterator(root)) {
        const std::string name = entry.path().filename().string();
        EXPECT_TRUE(std::any_of(std::begin(programs), std::end(programs),
                                [&](const program_info& p) { return name == p.name; }))
            << "regression folder of no program: " << entry.path();
    }
}

// Starts `program` with its three streams on the given descriptors and
// SIGPIPE ignored, as a caller that ignores it would leave it; every
// descriptor in `close_in_child` is closed in the child. -1 when it cannot start.
pid_t spawn_on(const char* program, int in, int out, int err, std::initializer_list<int> close_in_child) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in, 0);
    posix_spawn_file_actions_adddup2(&actions, out, 1);
    posix_spawn_file_actions_adddup2(&actions, err, 2);
    for (int fd : close_in_child) posix_spawn_file_actions_addclose(&actions, fd);
    struct sigaction ignore {}, before {};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGPIPE, &ignore, &before);
    const std::string path = harness::program_path(program);
    char* argv[] = {const_cast<char*>(path.c_str()), nullptr};
    pid_t pid = -1;
    const int spawned = posix_spawn(&pid, path.c_str(), &actions, nullptr, argv, environ);
    sigaction(SIGPIPE, &before, nullptr);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : -1;
}

// How a run started by spawn_on ended: what it wrote to standard error and its
// wait status, or killed after the time limit.
struct spawned_run {
    std::string out;
    std::string err;
    int status = -1;
    bool timed_out = false;
};

// Waits for `pid` until the time limit, then kills it; collects `err` after.
void wait_for(pid_t pid, int err, spawned_run& r) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(harness::time_limit());
    while (waitpid(pid, &r.status, WNOHANG) == 0) {
        if (std::chrono::steady_clock::now() > deadline) {
            kill(pid, SIGKILL);
            waitpid(pid, &r.status, 0);
            r.timed_out = true;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    char buf[4096];
    for (ssize_t got; (got = read(err, buf, sizeof buf)) > 0;) r.err.append(buf, static_cast<std::size_t>(got));
}

// Runs `program` with `input` and its standard output a pipe nobody reads
// (the reading end closed before the start).
spawned_run run_with_closed_output(const char* program, const std::string& input) {
    spawned_run r;
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return r;
    close(out[0]);
    const pid_t pid = spawn_on(program, in[0], out[1], err[1], {in[0], in[1], out[1], err[0], err[1]});
    close(in[0]), close(out[1]), close(err[1]);
    if (pid >= 0 && write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) r.err = "input not taken";
    close(in[1]);
    if (pid >= 0) wait_for(pid, err[0], r);
    close(err[0]);
    return r;
}

// Runs `program` with `input` and its standard output the non-blocking end of
// a pipe of one page, read 3,000 bytes at a time with a pause between reads,
// so that most writes the program makes are short or refused for now.
spawned_run run_with_slowly_drained_output(const char* program, const std::string& input) {
    spawned_run r;
    int in[2], out[2], err[2];
    if (pipe(in) != 0 || pipe(out) != 0 || pipe(err) != 0) return r;
    constexpr int one_page = 4096;
    fcntl(out[1], F_SETPIPE_SZ, one_page);
    fcntl(out[1], F_SETFL, fcntl(out[1], F_GETFL) | O_NONBLOCK);
    const pid_t pid = spawn_on(program, in[0], out[1], err[1], {in[0], in[1], out[0], out[1], err[0], err[1]});
    close(in[0]), close(out[1]), close(err[1]);
    if (pid >= 0 && write(in[1], input.data(), input.size()) != static_cast<ssize_t>(input.size())) r.err = "input not taken";
    close(in[1]);
    if (pid >= 0) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(harness::time_limit());
        char buf[3000];
        for (ssize_t got; std::chrono::steady_clock::now() < deadline && (got = read(out[0], buf, sizeof buf)) != 0;) {
            if (got > 0) r.out.append(buf, static_cast<std::size_t>(got));
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
        wait_for(pid, err[0], r);
    }
    close(out[0]), close(err[0]);
    return r;
}

// With nobody left to read the answer, the run ends at once with status 0 and
// nothing on standard error, instead of formatting what nobody reads: the
// order line of 2^31 - 1 points at one position would take minutes.
TEST(closed_output, ends_the_run_at_once) {
    for (const char* program : {"areamax", "areamax-alt"}) {
        SCOPED_TRACE(program);
        const spawned_run r = run_with_closed_output(program, "2147483647\n");
        EXPECT_FALSE(r.timed_out) << "killed after the time limit";
        ASSERT_TRUE(WIFEXITED(r.status)) << "wait status " << r.status;
        EXPECT_EQ(WEXITSTATUS(r.status), 0);
        EXPECT_EQ(r.err, "");
    }
}

// An answer of several hundred KiB written to a pipe that takes a few KiB at a
// time, and a descriptor left non-blocking: every byte arrives, in order.
TEST(slow_output, every_byte_arrives_through_short_writes) {
    constexpr int count = 100000;  // one position: the answer is the input order, about 575 KiB
    std::string expected = "Yes\n";
    for (int i = 1; i <= count; ++i) expected += std::to_string(i) + " ";
    expected += "\n";
    const spawned_run r = run_with_slowly_drained_output("areamax", std::to_string(count) + "\n");
    EXPECT_FALSE(r.timed_out) << "killed after the time limit";
    ASSERT_TRUE(WIFEXITED(r.status)) << "wait status " << r.status;
    EXPECT_EQ(WEXITSTATUS(r.status), 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out.size(), expected.size());
    EXPECT_TRUE(r.out == expected) << "first difference at byte "
                                   << std::mismatch(r.out.begin(), r.out.end(), expected.begin(), expected.end()).first - r.out.begin();
}

}  // namespace
