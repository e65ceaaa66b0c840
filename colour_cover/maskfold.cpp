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

// Rows of 2^K counts, one per open vertex, reused. A light child's row is
// folded into its parent's and released; the row of a vertex's largest child
// becomes its own. Only the light children on the current path hold rows of
// their own, so at most about log2(n) + 1 rows are ever live, however deep the
// tree: the order in which children are folded does not change the counts.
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
        stack.emplace_back(u, start[static_cast<std::size_t>(u)]);
    }
    return w;
}

// The first folded child's row becomes its parent's: the parent's own row, a
// single 1 at the parent's mask mv, OR-convolved with it, done in place by
// moving each entry t to t | mv.
void absorb(std::int32_t* row, std::int32_t size, std::int32_t mv) {
    for (std::int32_t t = 0; t < size; ++t)
        if ((t | mv) != t) {
            add(row[t | mv], row[t]);
            row[t] = 0;
        }
}

// The vertex owning `row` is finished: count its sets that hold every colour,
// and add the "child left out" choice to entry 0.
void finish(std::int32_t* row, std::int32_t size, std::int32_t& answer) {
    add(answer, row[size - 1]);  // before the extra 1, which sits in the same entry when K = 0
    add(row[0], 1);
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

    // The tree of the walk: parent, children in visiting order, subtree sizes
    // and the largest child of each vertex, all by position in the walk.
    std::vector<std::size_t> parent(reached, 0), path{0};  // path[d]: the latest vertex at depth d
    for (std::size_t i = 1; i < reached; ++i) {
        const auto d = static_cast<std::size_t>(w.depth[i]);
        parent[i] = path[d - 1];
        path.resize(d);
        path.push_back(i);
    }
    std::vector<std::size_t> subtree(reached, 1), heavy(reached, reached), first_child(reached + 1, 0), children(reached);
    for (std::size_t i = reached; i-- > 1;) subtree[parent[i]] += subtree[i];
    for (std::size_t i = 1; i < reached; ++i) {
        ++first_child[parent[i] + 1];
        const std::size_t p = parent[i];
        if (heavy[p] == reached || subtree[i] > subtree[heavy[p]]) heavy[p] = i;
    }
    for (std::size_t i = 0; i < reached; ++i) first_child[i + 1] += first_child[i];
    {
        std::vector<std::size_t> fill(first_child.begin(), first_child.end() - 1);
        for (std::size_t i = 1; i < reached; ++i) children[fill[parent[i]]++] = i;
    }

    // Masks are 32-bit; beyond 30 colours no row fits in memory anyway, and the
    // oversized request makes the allocation fail rather than wrap.
    const std::int32_t size = k <= 30 ? std::int32_t{1} << k : 0;
    if (k > 30) dp.reserve(std::numeric_limits<std::size_t>::max());
    arra.assign(static_cast<std::size_t>(size), 0);
    arrb.assign(static_cast<std::size_t>(size), 0);

    const auto width = static_cast<std::size_t>(size);
    std::vector<std::size_t> free_rows;
    auto row = [&](std::size_t r) { return dp.data() + r * width; };
    auto new_row = [&] {
        std::size_t r = 0;
        if (free_rows.empty()) {
            r = dp.size() / width;
            dp.resize(dp.size() + width);
        } else {
            r = free_rows.back();
            free_rows.pop_back();
        }
        std::int32_t* x = row(r);
        for (std::size_t t = 0; t < width; ++t) x[t] = 0;
        return r;
    };
    auto mask_of = [&](std::size_t i) {
        const std::int32_t c = colour[static_cast<std::size_t>(w.vertex[i])];
        return c >= 1 && c <= k ? std::int32_t{1} << (c - 1) : 0;  // other colours cover nothing
    };

    // Post-order with the largest child first; a frame's row is `none` until
    // its first child has handed its row up.
    constexpr std::size_t none = std::numeric_limits<std::size_t>::max();
    struct frame {
        std::size_t v, next, row;  // vertex, next child slot to try, its row
    };
    std::vector<frame> stack{{0, first_child[0], none}};
    std::int32_t answer = 0;
    std::size_t done_row = none;  // row of the child that has just finished
    while (!stack.empty()) {
        frame& f = stack.back();
        if (done_row != none) {
            if (f.row == none) {
                f.row = done_row;
                absorb(row(f.row), size, mask_of(f.v));
            } else {
                or_conv(row(f.row), row(done_row), row(f.row), size);
                free_rows.push_back(done_row);
            }
            done_row = none;
        }
        if (f.row == none && heavy[f.v] != reached) {
            stack.push_back({heavy[f.v], first_child[heavy[f.v]], none});
            continue;
        }
        if (f.row == none) {  // a leaf: its own row
            f.row = new_row();
            row(f.row)[mask_of(f.v)] = 1;
        }
        while (f.next < first_child[f.v + 1] && children[f.next] == heavy[f.v]) ++f.next;
        if (f.next < first_child[f.v + 1]) {
            const std::size_t c = children[f.next++];
            stack.push_back({c, first_child[c], none});
            continue;
        }
        finish(row(f.row), size, answer);
        done_row = f.row;
        stack.pop_back();
    }

    std::cout << answer << "\n";
}

int main() {
    std::ios::sync_with_stdio(false);
    std::cin.tie(nullptr);
    std::cout << std::fixed << std::setprecision(15);
    solve();
    return 0;
}
