// lexsmall on a case table and against a greedy model on seeded random words.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>

#include "harness.hpp"

using namespace std::literals;

TEST(lexsmall, table) {
    harness::check_table("lexsmall", {
        {"letters of a only", "cba xyz", "abc"},
        {"b replaces larger letters", "zz ab\n", "ab"},
        {"repeated letters", "hello world\n", "dehll"},
        {"digits, then upper case, then lower case", "Zebra apple9", "9Zaab"},
        {"bytes from 0x80 sort first", "\xE9t\xE9 abc\n", "\xE9\xE9" "a"},
        {"signed order: 0x80, then 0xFF, then ASCII", "\x80\xFF\x7F x", "\x80\xFF" "x"},
        {"b missing", "dcba", "abcd"},
        {"b missing after whitespace", "  dcba \n\n", "abcd"},
        {"empty input", "", ""},
        {"line structure does not matter", "\n\tba\n\n\tc\n", "ab"},
        {"b shorter than a", "zyx a", "axy"},
        {"NUL is a character, below every printable one", "b\0a c"sv, "\0ab"sv},
        // A sort that visits 0x80 twice writes past the pool.
        {"a dozen 0x80 bytes in each word", "\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80zz \x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80",
         "\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80\x80"},
        // One more byte than the writer's buffer holds, written by one fill.
        {"a word longer than the output buffer", std::string(65537, 'a') + " b", std::string(65537, 'a')},
    });
}

// The smallest word of |a| characters, by trying characters greedily: at each
// place take the smallest pooled character (in signed order) still left.
std::string naive(const std::string& input) {
    std::istringstream in(input);
    std::string a, b;
    in >> a >> b;
    std::string pool = a + b, word;
    for (std::size_t i = 0; i < a.size(); ++i) {
        auto best = pool.begin();
        for (auto it = pool.begin(); it != pool.end(); ++it)
            if (static_cast<signed char>(*it) < static_cast<signed char>(*best)) best = it;
        word += *best;
        pool.erase(best);
    }
    return word;
}

TEST(lexsmall, stress_against_greedy_model) {
    const std::string alphabet = "aAzZ09~!\x80\x81\xFE\xFF\x7F\x01";
    harness::stress({.seed = 61, .iterations = 300, .max_size = 12},
                    [&](harness::rng& g, int size) {
                        auto word = [&](int len) {
                            std::string w;
                            for (int i = 0; i < len; ++i)
                                w += alphabet[static_cast<std::size_t>(harness::uniform(g, 0, static_cast<std::int64_t>(alphabet.size()) - 1))];
                            return w;
                        };
                        std::string a = word(static_cast<int>(harness::uniform(g, 1, size)));
                        std::string b = word(static_cast<int>(harness::uniform(g, 0, size)));
                        const char* seps[] = {" ", "\n", " \t "};
                        std::string input = a + seps[harness::uniform(g, 0, 2)] + b;
                        if (harness::uniform(g, 0, 1)) input += "\n";
                        return input;
                    },
                    {harness::program_side("lexsmall"), harness::model_side("greedy", naive)});
}
