// bench-read: reads every token of standard input and nothing more, the cost
// floor of a program that only reads its input.
//
//   bench-read <ints|words>
//
// Tokens are read as 64-bit integers or as words with the programs' own
// reader. The count of tokens read is printed, so the reading cannot be
// optimised away.
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>

#include "io.hpp"

int main(int argc, char** argv) {
    if (argc != 2 || (std::strcmp(argv[1], "ints") != 0 && std::strcmp(argv[1], "words") != 0)) {
        std::fputs("usage: bench-read <ints|words>\n", stderr);
        return 2;
    }
    io::writer out(1);
    io::reader in(0, nullptr);
    std::uint64_t count = 0;
    if (std::strcmp(argv[1], "words") == 0) {
        std::string w;
        while (in >> w) ++count;
    } else {
        std::int64_t v = 0;
        while (in >> v) ++count;
    }
    out << count << '\n';
    return 0;
}
