// Smallest word of |a| characters from the pooled characters of a and b.
#include <cstddef>
#include <cstdint>
#include <iostream>
#include <string>
#include <vector>

std::string a, b;
std::vector<std::int8_t> v;  // the pool; characters compare as signed 8-bit values

// Counting sort: there are only 256 distinct characters, so this is linear.
void sort_pool() {
    std::size_t count[256] = {};
    for (std::int8_t c : v) ++count[static_cast<std::uint8_t>(c)];
    std::size_t k = 0;
    for (int c = -128; c <= 127; ++c)
        for (std::size_t i = count[static_cast<std::uint8_t>(c)]; i > 0; --i) v[k++] = static_cast<std::int8_t>(c);
}

void solve() {
    std::cin >> a >> b;
    v.resize(a.size() + b.size());
    std::string pooled = a + b;
    for (std::size_t i = 0; i < pooled.size(); ++i) v[i] = static_cast<std::int8_t>(pooled[i]);
    sort_pool();
    std::string word(a.size(), '\0');
    for (std::size_t i = 0; i < a.size(); ++i) word[i] = static_cast<char>(v[i]);
    std::cout << word;  // no line end
}

int main() {
    solve();
    return 0;
}
