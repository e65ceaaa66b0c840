// bench-read: reads every token of standard input and nothing more, the cost
// floor of a program that only reads its input.
//
//   bench-read <synced|detached> <ints|words>
//
// "synced" keeps the default stream settings, "detached" turns off the
// synchronisation with the C streams and unties input; tokens are read as
// 64-bit integers or as words. The count of tokens read is printed, so the
// reading cannot be optimised away.
#include <cstdint>
#include <cstring>
#include <iostream>
#include <string>

int main(int argc, char** argv) {
    if (argc != 3) {
        std::cerr << "usage: bench-read <synced|detached> <ints|words>\n";
        return 2;
    }
    if (std::strcmp(argv[1], "detached") == 0) {
        std::ios::sync_with_stdio(false);
        std::cin.tie(nullptr);
    }
    std::uint64_t count = 0;
    if (std::strcmp(argv[2], "words") == 0) {
        std::string w;
        while (std::cin >> w) ++count;
    } else {
        std::int64_t v = 0;
        while (std::cin >> v) ++count;
    }
    std::cout << count << '\n';
    return 0;
}
