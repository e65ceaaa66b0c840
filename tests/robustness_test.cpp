// Every built program, on hostile input, must end by itself with status 0 and
// write nothing to standard error (the sanitizer build reports there).
#include <gtest/gtest.h>

#include <cctype>
#include <fstream>
#include <ostream>
#include <iterator>
#include <string>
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
        harness::result r = harness::run(p.name, input);
        EXPECT_FALSE(r.timed_out) << "killed after the time limit";
        EXPECT_EQ(r.signal, 0) << "ended by a signal";
        EXPECT_EQ(r.exit_code, 0);
        EXPECT_EQ(r.err, "");
    }
}

INSTANTIATE_TEST_SUITE_P(all_programs, hostile, testing::ValuesIn(programs),
                         [](const testing::TestParamInfo<program_info>& param_info) {
                             std::string n = param_info.param.name;
                             for (char& c : n)
                                 if (c == '-') c = '_';
                             return n;
                         });

}  // namespace
