// Smallest word of |a| characters from the pooled characters of a and b.
// Characters compare as signed 8-bit values, so bytes from 0x80 come first.
// The words are only counted, never stored: the answer is a counting sort of
// the pool cut at |a|, since only 256 distinct characters exist.
// Cost: linear time at the speed of reading; constant memory, any length.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "io.hpp"

namespace {

// How often each byte occurs in both words, and the length of a.
struct pool {
    std::uint64_t count[256] = {};
    std::uint64_t length_a = 0;
};

pool read_pool(io::reader& in) {
    pool p;
    auto count_word = [&p](std::string_view piece) {
        for (char c : piece) ++p.count[static_cast<unsigned char>(c)];
    };
    in.read_word([&](std::string_view piece) {
        count_word(piece);
        p.length_a += piece.size();
    });
    in.read_word(count_word);
    return p;
}

// The |a| smallest pooled characters in signed order: each value once, from -128.
void write_smallest_word(const pool& p, io::writer& out) {
    std::uint64_t left = p.length_a;
    for (int c = -128; c <= 127 && left > 0; ++c) {
        const auto byte = static_cast<unsigned char>(c);
        const std::uint64_t take = std::min(p.count[byte], left);
        out.fill(static_cast<char>(byte), take);
        left -= take;
    }
}

void run(io::reader& in, io::writer& out) {
    write_smallest_word(read_pool(in), out);  // no line end
}

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
