// Smallest word of |a| characters from the pooled characters of a and b.
// Characters compare as signed 8-bit values, so bytes from 0x80 come first.
// Cost: linear time, one 256-entry count; about 2 bytes of memory per input
// character (30 MB of words take well under a second).
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

#include "io.hpp"

struct words {
    std::string a, b;
};

words read_words(io::reader& in) {
    words w;
    in >> w.a >> w.b;
    return w;
}

// A counting sort of the pool, cut at |a|: there are only 256 distinct
// characters, visited once each in signed order.
std::string smallest_word(const words& w) {
    std::size_t count[256] = {};
    for (char c : w.a) ++count[static_cast<unsigned char>(c)];
    for (char c : w.b) ++count[static_cast<unsigned char>(c)];
    std::string word;
    word.reserve(w.a.size());
    for (int c = -128; c <= 127 && word.size() < w.a.size(); ++c) {
        const auto byte = static_cast<unsigned char>(c);
        const std::size_t take = std::min(count[byte], w.a.size() - word.size());
        word.append(take, static_cast<char>(byte));
    }
    return word;
}

void run(io::reader& in, io::writer& out) {
    out << smallest_word(read_words(in));  // no line end
}

IO_MAIN(run, io::tied)
