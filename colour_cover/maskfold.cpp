// maskfold: counts, modulo 998244353, the connected vertex sets of a coloured
// tree that hold every colour 1..K. A depth-first traversal from vertex 1 keeps
// one row of 2^K colour-mask counts per open vertex and folds each finished
// child into its parent by OR-convolution.
#include <cstddef>
#include <cstdint>
#include <iomanip>
#include <iostream>
#include <limits>
#include <utility>
#include <vector>

constexpr std::int32_t MOD = 998244353;

// Row d belongs to the open vertex at depth d of the traversal. A vertex's row
// is folded into its parent's before the next vertex at that depth starts, so
// the table needs only as many rows as the tree is deep, not one per vertex.
std::vector<std::int32_t> dp;
std::vector<std::int32_t> arra, arrb;  // scratch rows of or_conv

void add(std::int32_t& x, std::int32_t y) {
    x += y;  // both below MOD, so the sum stays below 2^31
    if (x >= MOD) x -= MOD;
}

std::int32_t mult(std::int32_t x, std::int32_t y) {
    return static_cast<std::int32_t>(static_cast<std::int64_t>(x) * y % MOD);
}

// Subset-sum transform: afterwards e[m] is the sum of the former e[s] over all
// submasks s of m. The range holds a power of two of entries.
void transform(std::int32_t* first, std::int32_t* last) {
    const std::ptrdiff_t len = last - first;
    for (std::ptrdiff_t half = 1; half < len; half <<= 1)
        for (std::ptrdiff_t i = 0; i < len; i += 2 * half)
            for (std::ptrdiff_t j = i + half; j < i + 2 * half; ++j) add(first[j], first[j - half]);
}

// Undoes transform.
void inverse(std::int32_t* first, std::int32_t* last) {
    const std::ptrdiff_t len = last - first;
    for (std::ptrdiff_t half = 1; half < len; half <<= 1)
        for (std::ptrdiff_t i = 0; i < len; i += 2 * half)
            for (std::ptrdiff_t j = i + half; j < i + 2 * half; ++j) {
                std::int32_t x = MOD - first[j - half] + first[j];  // below 2 * MOD
                if (x >= MOD) x -= MOD;
                first[j] = x;
            }
}

// c[m] = sum of a[i] * b[j] over i | j == m. Both operands are copied first,
// so c may be a or b.
void or_conv(const std::int32_t* a, const std::int32_t* b, std::int32_t* c, std::int32_t size) {
    const auto sz = static_cast<std::size_t>(size);
    std::int32_t* x = arra.data();
    std::int32_t* y = arrb.data();
    for (std::size_t t = 0; t < sz; ++t) x[t] = a[t];
    transform(x, x + sz);
    for (std::size_t t = 0; t < sz; ++t) y[t] = b[t];
    transform(y, y + sz);
    for (std::size_t t = 0; t < sz; ++t) x[t] = mult(y[t], x[t]);
    inverse(x, x + sz);
    for (std::size_t t = 0; t < sz; ++t) c[t] = x[t];
}

// The vertices reached from vertex 0 in depth-first order, each with its
// depth. A vertex is taken the first time the walk reaches it; an edge to a
// vertex already taken is passed over, which also skips the parent and makes
// edge lists that are not a tree safe. Neighbours are tried in reading order.
struct walk {
    std::vector<std::int32_t> vertex;
    std::vector<std::int32_t> depth;
    std::int32_t max_depth = 0;
};

walk depth_first(std::int32_t m, const std::vector<std::int32_t>& eu, const std::vector<std::int32_t>& ev) {
    const auto count = static_cast<std::size_t>(m);
    // Neighbour lists packed into one array: start[v] .. start[v + 1].
    std::vector<std::uint32_t> start(count + 1, 0);
    for (std::size_t e = 0; e < eu.size(); ++e) {
        ++start[static_cast<std::size_t>(eu[e]) + 1];
        ++start[static_cast<std::size_t>(ev[e]) + 1];
    }
    for (std::size_t v = 0; v < count; ++v) start[v + 1] += start[v];
    std::vector<std::int32_t> adj(start[count]);
    for (std::size_t e = 0; e < eu.size(); ++e) {
        const auto u = static_cast<std::size_t>(eu[e]), v = static_cast<std::size_t>(ev[e]);
        adj[start[u]++] = ev[e];
        adj[start[v]++] = eu[e];
    }
    for (std::size_t v = count; v > 0; --v) start[v] = start[v - 1];
    start[0] = 0;

    walk w;
    std::vector<char> seen(count, 0);
    std::vector<std::pair<std::int32_t, std::uint32_t>> stack;  // vertex, next neighbour slot
    seen[0] = 1;
    w.vertex.push_back(0);
    w.depth.push_back(0);
    stack.emplace_back(0, start[0]);
    while (!stack.empty()) {
        const auto v = static_cast<std::size_t>(stack.back().first);
        const std::uint32_t slot = stack.back().second;
        if (slot == start[v + 1]) {
            stack.pop_back();
            continue;
        }
        stack.back().second = slot + 1;
        const std::int32_t u = adj[slot];
        if (seen[static_cast<std::size_t>(u)]) continue;
        seen[static_cast<std::size_t>(u)] = 1;
        const auto d = static_cast<std::int32_t>(stack.size());
        w.vertex.push_back(u);
        w.depth.push_back(d);
        if (d > w.max_depth) w.max_depth = d;
        stack.emplace_back(u, start[static_cast<std::size_t>(u)]);
    }
    return w;
}

// The vertex owning `row` is finished: count its sets that hold every colour,
// add the "child left out" choice to entry 0, and fold it into the parent.
void finish(std::int32_t* row, std::int32_t* parent, std::int32_t size, std::int32_t& answer) {
    add(answer, row[size - 1]);  // before the extra 1, which sits in the same entry when K = 0
    add(row[0], 1);
    if (parent != nullptr) or_conv(parent, row, parent, size);
}

void solve() {
    std::int32_t n = 0, K = 0;
    std::cin >> n >> K;
    if (n <= 0) {
        std::cout << 0 << "\n";
        return;
    }

    // Read colours one at a time rather than sizing by n up front: a huge n with
    // little input must not allocate for vertices that never arrive.
    std::vector<std::int32_t> colour;
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t c = 0;
        const bool ok = static_cast<bool>(std::cin >> c);
        colour.push_back(c);
        if (!ok) break;
    }
    // When the colours ran out no edge can be read, so the vertices never
    // described are unreachable and need no storage.
    const auto m = static_cast<std::int32_t>(colour.size());

    std::vector<std::int32_t> eu, ev;  // accepted edges, 0-based, in reading order
    if (n > 1 && std::cin) {
        eu.reserve(static_cast<std::size_t>(n) - 1);
        ev.reserve(static_cast<std::size_t>(n) - 1);
        for (std::int32_t i = 1; i < n; ++i) {
            std::int32_t u = 0, v = 0;
            const bool ok = static_cast<bool>(std::cin >> u >> v);
            if (u >= 1 && u <= n && v >= 1 && v <= n && u != v) {
                eu.push_back(u - 1);
                ev.push_back(v - 1);
            }
            if (!ok) break;
        }
    }
    walk w = depth_first(m, eu, ev);
    std::vector<std::int32_t>().swap(eu);
    std::vector<std::int32_t>().swap(ev);

    // No colours asked for (K <= 0) means every connected set counts. A colour
    // absent from the reached vertices, which includes K exceeding their
    // number, leaves nothing to count and needs no table.
    const std::int32_t k = K < 0 ? 0 : K;
    const std::size_t reached = w.vertex.size();
    if (static_cast<std::size_t>(k) > reached) {
        std::cout << 0 << "\n";
        return;
    }
    std::vector<char> present(static_cast<std::size_t>(k) + 1, 0);
    std::int32_t distinct = 0;
    for (const std::int32_t v : w.vertex) {
        const std::int32_t c = colour[static_cast<std::size_t>(v)];
        if (c >= 1 && c <= k && !present[static_cast<std::size_t>(c)]) {
            present[static_cast<std::size_t>(c)] = 1;
            ++distinct;
        }
    }
    if (distinct < k) {
        std::cout << 0 << "\n";
        return;
    }

    // Masks are 32-bit; beyond 30 colours no row fits in memory anyway, and the
    // oversized request makes the allocation fail rather than wrap.
    const std::int32_t size = k <= 30 ? std::int32_t{1} << k : 0;
    const auto rows = static_cast<std::size_t>(w.max_depth) + 1;
    const std::size_t cells = k <= 30 ? rows * static_cast<std::size_t>(size) : std::numeric_limits<std::size_t>::max();
    dp.assign(cells, 0);
    arra.assign(static_cast<std::size_t>(size), 0);
    arrb.assign(static_cast<std::size_t>(size), 0);

    auto row = [&](std::int32_t d) { return dp.data() + static_cast<std::size_t>(d) * static_cast<std::size_t>(size); };
    std::int32_t answer = 0;
    std::int32_t top = -1;  // depth of the deepest open vertex
    for (std::size_t i = 0; i < reached; ++i) {
        const std::int32_t d = w.depth[i];
        // Every open vertex at depth d or deeper is done before this one starts.
        for (; top >= d; --top) finish(row(top), top > 0 ? row(top - 1) : nullptr, size, answer);
        std::int32_t* r = row(d);
        for (std::int32_t t = 0; t < size; ++t) r[t] = 0;
        const std::int32_t c = colour[static_cast<std::size_t>(w.vertex[i])];
        r[c >= 1 && c <= k ? std::int32_t{1} << (c - 1) : 0] = 1;  // other colours cover nothing
        top = d;
    }
    for (; top >= 0; --top) finish(row(top), top > 0 ? row(top - 1) : nullptr, size, answer);

    std::cout << answer << "\n";
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout << std::fixed << std::setprecision(15);
    solve();
    return 0;
}
