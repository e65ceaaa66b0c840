// Least number of pours that brings three vessels to the target amounts, the
// targets sitting in any vessels. After a pour the source is empty or the
// destination full and the third vessel is untouched, so a poured-into state
// is (untouched amount, one of 12 codes); the search runs breadth-first over
// those and stops at the first match.
#include <array>
#include <cstdint>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <memory>
#include <utility>
#include <vector>

using amounts = std::array<std::uint32_t, 3>;

struct state {
    std::uint32_t amount;    // the untouched vessel's amount
    std::uint32_t untouched; // its index
    std::uint32_t boundary;  // the vessel left empty or full
    bool full;               // true: boundary vessel full, false: empty
};

amounts n{}, a{}, b{};
std::uint32_t sum;

// Unvisited entries hold the largest 32-bit value, which no count can reach:
// there are far fewer codes to visit. Tables store each count bitwise
// inverted, so that fresh zeroed memory already reads as unvisited and the
// pages of rows the search never reaches are never touched.
constexpr std::uint32_t unvisited = UINT32_MAX;

// Totals up to this many rows of 12 counts (1 GiB) get a dense table; larger
// ones a hash table holding only the visited codes. Only the touched pages of
// the dense block cost memory, and the hash table needs several times more per
// visited code, so the dense block pays off well past what it reserves.
constexpr std::uint64_t dense_rows_limit = (std::uint64_t{1} << 30) / (12 * sizeof(std::uint32_t));

state transfer(const amounts& v, std::uint32_t from, std::uint32_t to) {
    const std::uint32_t third = 3 - from - to;
    const std::uint32_t space = n[to] - v[to];
    if (v[from] < space) return {v[third], third, from, false};
    return {v[third], third, to, true};
}

std::uint32_t code_of(const state& t) {
    return (t.full ? 1u : 0u) + 2 * ((t.boundary + 2 - t.untouched) % 3) + 4 * t.untouched;
}

state decode(std::uint32_t amount, std::uint32_t code) {
    const std::uint32_t u = code / 4;
    return {amount, u, (u + (code / 2) % 2 + 1) % 3, code % 2 == 1};
}

amounts amounts_of(const state& t) {
    amounts v{};
    v[t.untouched] = t.amount;
    v[t.boundary] = t.full ? n[t.boundary] : 0;
    v[3 - t.untouched - t.boundary] = sum - t.amount - v[t.boundary];
    return v;
}

bool check_initial() {
    for (std::uint32_t i = 0; i < 3; ++i)
        for (std::uint32_t c = 1; c <= 2; ++c) {
            const std::uint32_t k = (i + c) % 3;
            if (a[0] == b[i] && a[1] == b[k] && a[2] == b[3 - i - k]) return true;
        }
    return false;
}

void sort3(amounts& v) {
    if (v[1] < v[0]) std::swap(v[0], v[1]);
    if (v[2] < v[1]) std::swap(v[1], v[2]);
    if (v[1] < v[0]) std::swap(v[0], v[1]);
}

bool check(const state& t) {
    amounts v = amounts_of(t);
    sort3(v);
    return v == b;
}

// Open addressing with linear probing; keys are (amount << 4 | code), so the
// all-ones key never occurs and marks a free slot.
struct sparse_table {
    std::vector<std::uint64_t> keys;
    std::vector<std::uint32_t> stored;
    std::size_t used = 0;
};

constexpr std::uint64_t free_key = UINT64_MAX;

std::size_t slot_of(const sparse_table& h, std::uint64_t key) {
    const std::size_t mask = h.keys.size() - 1;
    std::size_t i = static_cast<std::size_t>((key * 0x9E3779B97F4A7C15ull) >> 24) & mask;
    while (h.keys[i] != key && h.keys[i] != free_key) i = (i + 1) & mask;
    return i;
}

void grow(sparse_table& h) {
    sparse_table g;
    g.keys.assign(h.keys.empty() ? 1024 : 2 * h.keys.size(), free_key);
    g.stored.assign(g.keys.size(), ~unvisited);
    for (std::size_t i = 0; i < h.keys.size(); ++i)
        if (h.keys[i] != free_key) {
            const std::size_t j = slot_of(g, h.keys[i]);
            g.keys[j] = h.keys[i];
            g.stored[j] = h.stored[i];
        }
    g.used = h.used;
    h = std::move(g);
}

struct free_deleter {
    void operator()(std::uint32_t* p) const { std::free(p); }
};

// The count table: one block of 12 counts per row for amounts up to `sum`;
// the sparse table for totals too large to hold densely (or when the block
// cannot be had) and for any amount past `sum`, which only input breaking the
// guarantees produces.
struct count_table {
    std::uint64_t rows = 0;
    std::unique_ptr<std::uint32_t[], free_deleter> dense;
    sparse_table sparse;
};

void make_table(count_table& c, std::uint64_t rows) {
    if (rows > dense_rows_limit) return;
    // calloc hands out large blocks as untouched zero pages.
    c.dense.reset(static_cast<std::uint32_t*>(std::calloc(rows * 12, sizeof(std::uint32_t))));
    if (c.dense) c.rows = rows;
}

// The stored (inverted) count of a code.
std::uint32_t& stored_at(count_table& c, std::uint32_t amount, std::uint32_t code) {
    if (amount < c.rows) return c.dense[amount * std::size_t{12} + code];
    sparse_table& h = c.sparse;
    if (2 * (h.used + 1) > h.keys.size()) grow(h);
    const std::uint64_t key = std::uint64_t{amount} << 4 | code;
    const std::size_t i = slot_of(h, key);
    if (h.keys[i] == free_key) {
        h.keys[i] = key;
        ++h.used;
    }
    return h.stored[i];
}

constexpr std::uint32_t moves[6][2] = {{0, 1}, {0, 2}, {1, 2}, {1, 0}, {2, 0}, {2, 1}};

// The least number of pours, or false when no reachable state matches.
std::pair<bool, std::uint32_t> solve() {
    sum = a[0] + a[1] + a[2];
    count_table c;
    make_table(c, std::uint64_t{sum} + 1);
    std::deque<std::pair<std::uint32_t, std::uint32_t>> q;
    for (const auto& m : moves) {
        const state t = transfer(a, m[0], m[1]);
        const std::uint32_t code = code_of(t);
        stored_at(c, t.amount, code) = ~std::uint32_t{1};
        q.emplace_back(t.amount, code);
    }
    while (!q.empty()) {
        const auto [amount, code] = q.front();
        q.pop_front();
        const state t = decode(amount, code);
        const std::uint32_t d = ~stored_at(c, amount, code);
        if (check(t)) return {true, d};
        const amounts v = amounts_of(t);
        for (const auto& m : moves) {
            const state u = transfer(v, m[0], m[1]);
            const std::uint32_t next = code_of(u);
            std::uint32_t& e = stored_at(c, u.amount, next);
            if (~e > d + 1) {
                e = ~(d + 1);
                q.emplace_back(u.amount, next);
            }
        }
    }
    return {false, 0};
}

int main() {
    std::cin >> n[0] >> n[1] >> n[2] >> a[0] >> a[1] >> a[2] >> b[0] >> b[1] >> b[2];
    sort3(b);
    if (check_initial()) {
        std::cout << "0\n";
        return 0;
    }
    const auto [found, d] = solve();
    if (found)
        std::cout << d << '\n';
    else
        std::cout << "-1\n";
    return 0;
}
