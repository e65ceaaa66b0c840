// maskfold: counts, modulo 998244353, the connected vertex sets of a coloured
// tree that hold every colour 1..K.
//
// A programme over the tree by colour masks, kept in the subset-sum domain:
// entry m of a vertex's row counts the connected sets below it that hold it
// and use only colours of m, g(v) = [colour of v in m] * product over its
// children of (1 + g(child)), so folding in a child is one product per mask
// instead of an OR-convolution. The answer is the inverse transform at the
// full mask: the sum over m of (-1)^(colours missing from m) times the rows
// summed over all vertices. The largest child is folded first and hands its
// row up, so about log2(n) rows are live; a row spans at most 2^10 masks and
// the colours above those are taken pass by pass, so memory does not grow
// with K or with the depth.
//
// A colour carried by exactly one vertex forces that vertex into every counted
// set, and with it the smallest subtree joining all forced vertices. The
// colours inside that subtree are then covered already and need no mask bit;
// only the sets holding the whole subtree are counted.
//
// The leaves of one vertex are folded together: each multiplies entry m by
// 1 + [m allows its colour], so together they give 2 to the number of them m
// allows, one pass per vertex however many leaves it has. The row loops are
// built plain and for AVX2, chosen once at start.
//
// Edges that form a tree are taken apart from the leaves up, with no
// neighbour lists; only other edge lists are walked, since there the walk
// decides which edges count. Large arrays are handed from stage to stage.
//
// Cost: O(n + m 2^R) for R colours left after the forced subtree (R <= K) and
//   m vertices other than leaves folded in threes or more; at most 28 bytes
//   per vertex plus 4 KiB per live row, whatever K and the depth; m 2^R up to
//   about 2 * 10^9 a second with AVX2.
#include <bit>
#include <cstddef>
#include <cstdint>
#include <utility>
#include <vector>

#include "io.hpp"
#include "row_kernels.hpp"

namespace {

using colour_cover::add;
using colour_cover::colour_test;
using colour_cover::modulus;
using colour_cover::mult;

// Freed blocks of 256 KiB or more are kept, up to eight, and handed out again
// to a request of the same size: each stage builds arrays of about n entries
// and drops them, and each fresh page costs a fault, otherwise a fifth of a
// large run. Sizes are rounded up to 64 KiB so that arrays of n and of n - 1
// entries share blocks.
class kept_blocks {
public:
    kept_blocks() = default;
    kept_blocks(const kept_blocks&) = delete;
    kept_blocks& operator=(const kept_blocks&) = delete;
    ~kept_blocks() { drop(); }

    void* take(std::size_t bytes) {
        if (bytes < smallest) return ::operator new(bytes);
        const std::size_t size = rounded(bytes);
        for (std::size_t i = 0; i < count_; ++i)
            if (blocks_[i].size == size) {
                void* start = blocks_[i].start;
                blocks_[i] = blocks_[--count_];
                return start;
            }
        return ::operator new(size);
    }

    // Frees every kept block, when the next stage needs other sizes.
    void drop() {
        for (; count_ > 0; --count_) ::operator delete(blocks_[count_ - 1].start);
    }

    void give(void* start, std::size_t bytes) {
        if (bytes < smallest) {
            ::operator delete(start);
            return;
        }
        if (count_ == kept) {  // the first one kept makes room
            ::operator delete(blocks_[0].start);
            for (std::size_t i = 1; i < count_; ++i) blocks_[i - 1] = blocks_[i];
            --count_;
        }
        blocks_[count_++] = {start, rounded(bytes)};
    }

private:
    static constexpr std::size_t smallest = std::size_t{256} << 10, grain = std::size_t{64} << 10, kept = 8;
    static std::size_t rounded(std::size_t bytes) { return (bytes + grain - 1) / grain * grain; }
    struct block {
        void* start;
        std::size_t size;
    };
    block blocks_[kept] = {};
    std::size_t count_ = 0;
};

kept_blocks freed_blocks;

template <class T>
struct keeping_allocator {
    using value_type = T;
    keeping_allocator() = default;
    template <class U>
    keeping_allocator(const keeping_allocator<U>&) {}
    T* allocate(std::size_t n) { return static_cast<T*>(freed_blocks.take(n * sizeof(T))); }
    void deallocate(T* start, std::size_t n) { freed_blocks.give(start, n * sizeof(T)); }
    template <class U>
    bool operator==(const keeping_allocator<U>&) const {
        return true;
    }
};

// Every array of the program, so that all of them share the kept blocks.
template <class T>
using buffer = std::vector<T, keeping_allocator<T>>;

// The input as far as it could be read, 0-based.
struct instance {
    std::int32_t colours = 0;  // every counted set holds the colours 1..colours
    buffer<std::int32_t> colour;  // one entry per vertex whose colour was reached
    buffer<std::int32_t> first_ends, second_ends;  // edges between two different vertices of 1..n, in reading order
};

// Flattened, so that the reader's token routines are inlined into the loops:
// on a large tree that saves about a tenth of the run.
[[gnu::flatten]] instance read_instance(io::reader& in) {
    instance t;
    std::int32_t n = 0;
    in >> n >> t.colours;
    // One colour at a time rather than sizing by n: a huge n with little input
    // must not allocate for vertices that never arrive. Room for up to
    // `reserved` is address space that stays untouched unless colours fill
    // it, so that trees up to that size grow without a copy. A failed token
    // still leaves its vertex (colour 0); the vertices after it are never described.
    constexpr std::int32_t reserved = 1 << 20;
    t.colour.reserve(static_cast<std::size_t>(n < 0 ? 0 : n < reserved ? n : reserved));
    for (std::int32_t i = 0; i < n; ++i) {
        std::int32_t c = 0;
        const bool ok = static_cast<bool>(in >> c);
        t.colour.push_back(c);
        if (!ok) break;
    }
    t.colour.shrink_to_fit();
    if (n <= 1 || !in) return t;  // without all colours no edge can be read
    t.first_ends.reserve(static_cast<std::size_t>(n) - 1);
    t.second_ends.reserve(static_cast<std::size_t>(n) - 1);
    for (std::int32_t i = 1; i < n; ++i) {
        std::int32_t u = 0, v = 0;
        const bool ok = static_cast<bool>(in >> u >> v);
        if (u >= 1 && u <= n && v >= 1 && v <= n && u != v) {
            t.first_ends.push_back(u - 1);
            t.second_ends.push_back(v - 1);
        }
        if (!ok) break;
    }
    return t;
}

// The vertices reached from vertex 0 by position, in a preorder: each subtree
// fills one stretch of positions, its root first.
struct tree {
    buffer<std::uint32_t> vertex;  // the vertex at each position
    buffer<std::uint32_t> parent;  // position of its parent (0 for the root)
};

// Neighbour lists packed into one array: those of v at start[v] .. start[v + 1].
struct adjacency {
    buffer<std::uint32_t> start, next;
};

adjacency pack_edges(std::size_t count, const buffer<std::int32_t>& first_ends,
                     const buffer<std::int32_t>& second_ends) {
    adjacency a;
    a.start.assign(count + 1, 0);
    for (std::size_t e = 0; e < first_ends.size(); ++e) {
        ++a.start[static_cast<std::size_t>(first_ends[e])];
        ++a.start[static_cast<std::size_t>(second_ends[e])];
    }
    for (std::size_t v = 1; v < count; ++v) a.start[v] += a.start[v - 1];
    a.start[count] = count == 0 ? 0 : a.start[count - 1];
    // start[v] is the end of v's list; filled from the back, last edge first,
    // it moves down to the list's beginning and keeps the reading order.
    a.next.resize(a.start[count]);
    for (std::size_t e = first_ends.size(); e-- > 0;) {
        const auto u = static_cast<std::uint32_t>(first_ends[e]), v = static_cast<std::uint32_t>(second_ends[e]);
        a.next[--a.start[u]] = v;
        a.next[--a.start[v]] = u;
    }
    return a;
}

template <class T>
void release(buffer<T>& v) {
    buffer<T>().swap(v);
}

// The walk in depth-first preorder. A vertex is taken the first time the walk
// meets it, neighbours tried in reading order; an edge to a vertex already
// taken is passed over, which skips the parent and makes edge lists that are
// not a tree safe.
tree depth_first(std::size_t count, adjacency a) {
    tree t;
    if (count == 0) return t;
    constexpr std::uint32_t unseen = UINT32_MAX;
    // The walk climbs back through `up` instead of a stack, so a deep tree
    // costs no more than a shallow one; cursor[v] is v's next neighbour slot.
    buffer<std::uint32_t> up(count, unseen), cursor(a.start.begin(), a.start.end() - 1);
    t.vertex.reserve(count);
    t.vertex.push_back(0);
    up[0] = 0;
    for (std::uint32_t v = 0;;) {
        if (cursor[v] < a.start[v + 1]) {
            const std::uint32_t u = a.next[cursor[v]++];
            if (up[u] != unseen) continue;
            up[u] = v;
            t.vertex.push_back(u);
            v = u;
        } else if (v == 0) {
            break;
        } else {
            v = up[v];
        }
    }
    release(a.start);
    release(a.next);
    buffer<std::uint32_t>& position = cursor;  // no longer needed as cursors
    for (std::size_t i = 0; i < t.vertex.size(); ++i) position[t.vertex[i]] = static_cast<std::uint32_t>(i);
    t.parent.resize(t.vertex.size());
    for (std::size_t i = 0; i < t.vertex.size(); ++i) t.parent[i] = position[up[t.vertex[i]]];
    return t;
}

// When the edges form a tree on all the vertices, every walk from vertex 0
// hangs each vertex below the same parent, and the count does not depend on
// the order of children. Such a tree is taken apart from its leaves instead
// of walked: each vertex keeps its degree and the XOR of its neighbours not
// yet taken, so a leaf's last neighbour is its parent. Empty when the edges
// are not such a tree; else the edges are released.
tree peel_tree(std::size_t count, buffer<std::int32_t>& first_ends, buffer<std::int32_t>& second_ends) {
    if (count == 0 || first_ends.size() != count - 1) return {};
    buffer<std::uint32_t> degree(count, 0), link(count, 0);
    for (std::size_t e = 0; e < first_ends.size(); ++e) {
        const auto u = static_cast<std::uint32_t>(first_ends[e]), v = static_cast<std::uint32_t>(second_ends[e]);
        ++degree[u];
        ++degree[v];
        link[u] ^= v;
        link[v] ^= u;
    }
    // Vertices taken, each before its parent; vertex 0 is never taken.
    buffer<std::uint32_t> order;
    order.reserve(count);  // room for the vertex at each position, which it becomes
    for (std::uint32_t v = 1; v < count; ++v)
        if (degree[v] == 1) order.push_back(v);
    for (std::size_t i = 0; i < order.size(); ++i) {
        const std::uint32_t v = order[i];
        if (degree[v] != 1) return {};  // its last neighbour went first: a part without vertex 0
        const std::uint32_t parent = link[v];  // stays: no neighbour of v is taken after it but its parent
        link[parent] ^= v;
        if (--degree[parent] == 1 && parent != 0) order.push_back(parent);
    }
    if (order.size() != count - 1) return {};  // a cycle is never taken apart
    release(first_ends);
    release(second_ends);
    // Every taken vertex left with degree 1 and vertex 0 with 0: from here on
    // degree holds subtree sizes, then, once a vertex has its position, the
    // next free position below it.
    degree[0] = 1;
    for (const std::uint32_t v : order) degree[link[v]] += degree[v];
    // Parents before children: each child takes the next free position below
    // its parent and leaves its subtree's room behind it.
    buffer<std::uint32_t> position(count);
    position[0] = 0;
    degree[0] = 1;
    for (std::size_t i = order.size(); i-- > 0;) {
        const std::uint32_t v = order[i];
        position[v] = degree[link[v]];
        degree[link[v]] += degree[v];
        degree[v] = position[v] + 1;
    }
    tree t;  // in the buffers of the order and the degrees, which are done with
    t.vertex = std::move(order);
    t.vertex.resize(count);
    t.parent = std::move(degree);
    for (std::uint32_t v = 0; v < count; ++v) {
        t.vertex[position[v]] = v;
        t.parent[position[v]] = v == 0 ? 0 : position[link[v]];
    }
    return t;
}

// What a counting pass needs, by preorder position.
struct plan {
    buffer<std::uint32_t> parent;
    buffer<std::uint32_t> size;   // subtree size: i's subtree fills positions i .. i + size - 1
    buffer<std::uint32_t> heavy;  // the child with the largest subtree, or `none` for a leaf
    buffer<std::uint32_t> bit;  // mask bit of the colour still to cover, or `bits` when none
    buffer<std::uint8_t> role;
    std::uint32_t bits = 0;  // colours still to cover
    static constexpr std::uint8_t counted = 1;   // a counted set may have this vertex nearest the root
    static constexpr std::uint8_t required = 2;  // its parent's sets must hold it
    static constexpr std::uint32_t none = UINT32_MAX;
};

// The colour at each position as 1..k, and 0 for a colour outside them, which
// covers nothing; empty when some colour of 1..k is carried by no vertex.
buffer<std::uint32_t> colours_by_position(tree& t, buffer<std::int32_t>& colour, std::size_t k,
                                          buffer<std::uint32_t>& occurrences) {
    buffer<std::uint32_t> colour_of = std::move(t.vertex);  // each entry read once, then overwritten
    occurrences.assign(k + 1, 0);
    for (std::uint32_t& entry : colour_of) {
        const std::int32_t c = colour[entry];
        entry = c >= 1 && static_cast<std::size_t>(c) <= k ? static_cast<std::uint32_t>(c) : 0;
        ++occurrences[entry];
    }
    release(colour);
    for (std::size_t c = 1; c <= k; ++c)
        if (occurrences[c] == 0) return {};
    occurrences[0] = 0;  // colour 0 forces nothing
    return colour_of;
}

// One pass from the last position back, each vertex finished before its
// parent's turn: subtree sizes, the child with the largest subtree (the first
// of equal ones), and, returned, the number of forced vertices in each
// subtree, those whose colour occurs once.
buffer<std::uint32_t> count_subtrees(plan& p, const buffer<std::uint32_t>& colour_of,
                                     const buffer<std::uint32_t>& occurrences) {
    const std::size_t count = p.parent.size();
    buffer<std::uint32_t> below(count, 0);
    p.size.assign(count, 1);
    p.heavy.assign(count, plan::none);
    for (std::size_t i = count; i-- > 0;) {
        if (occurrences[colour_of[i]] == 1) ++below[i];
        if (i == 0) break;
        const std::uint32_t up = p.parent[i];
        below[up] += below[i];
        p.size[up] += p.size[i];
        std::uint32_t& h = p.heavy[up];
        if (h == plan::none || p.size[i] >= p.size[h]) h = static_cast<std::uint32_t>(i);
    }
    return below;
}

// The forced subtree's colours, which need no bit. Below the subtree's top
// (the deepest vertex above every forced vertex) it holds the vertices above
// some forced vertex but not above all.
buffer<char> covered_colours(const buffer<std::uint32_t>& below, const buffer<std::uint32_t>& colour_of,
                             std::size_t k) {
    buffer<char> covered(k + 1, 0);
    covered[0] = 1;
    const std::uint32_t forced = below[0];
    if (forced == 0) return covered;
    std::size_t top = 0;
    for (std::size_t i = 0; i < below.size(); ++i)
        if (below[i] == forced) top = i;
    for (std::size_t i = 0; i < below.size(); ++i)
        if (i == top || (below[i] > 0 && below[i] < forced)) covered[colour_of[i]] = 1;
    return covered;
}

// The counting plan, or none (an empty parent list) when no vertex is reached
// or some colour is missing, so that nothing can be counted.
plan make_plan(tree t, buffer<std::int32_t> colour, std::int32_t colours) {
    plan p;
    const auto k = static_cast<std::size_t>(colours < 0 ? 0 : colours);  // none asked for below 1
    if (t.vertex.empty() || k > t.vertex.size()) return p;
    buffer<std::uint32_t> occurrences;
    buffer<std::uint32_t> colour_of = colours_by_position(t, colour, k, occurrences);
    if (colour_of.empty()) return p;
    p.parent = std::move(t.parent);
    const buffer<std::uint32_t> below = count_subtrees(p, colour_of, occurrences);

    const buffer<char> covered = covered_colours(below, colour_of, k);
    buffer<std::uint32_t> bit_of(k + 1, 0);
    for (std::size_t c = 0; c <= k; ++c)
        if (!covered[c]) bit_of[c] = p.bits++;
    for (std::size_t c = 0; c <= k; ++c)
        if (covered[c]) bit_of[c] = p.bits;

    const std::uint32_t forced = below[0];
    p.bit = std::move(colour_of);  // each colour turned into its bit in place
    p.role.resize(p.parent.size());
    for (std::size_t i = 0; i < p.parent.size(); ++i) {
        p.bit[i] = bit_of[p.bit[i]];
        // With no forced vertex every vertex is counted and none required.
        p.role[i] = static_cast<std::uint8_t>((below[i] == forced ? plan::counted : 0) | (below[i] > 0 ? plan::required : 0));
    }
    return p;
}

// A row holds the counts for the colour sets that differ only in the lowest
// `row_bits` colours still to cover (4 KiB at most); a pass over the tree
// fills rows for one choice of the colours above them.
constexpr std::uint32_t max_row_bits = 10;

struct pass {
    std::uint32_t row_bits = 0;
    std::size_t width = 1;
    buffer<char> allowed;  // for mask bits from row_bits up: allowed in this pass; the last one always
};

WIDE_INLINE colour_test test_of(const pass& s, std::uint32_t bit) {
    if (bit < s.row_bits) return {std::uint32_t{1} << bit, true};
    return {0, s.allowed[bit] != 0};
}

// Live rows, kept as a stack: the row of each vertex that has a finished child
// and is not finished itself. Largest child first: its row becomes its
// parent's, and only a lighter child, at most half its parent's subtree,
// opens a row of its own, so at most about log2(n) + 1 rows are live.
struct row_stack {
    std::size_t width;
    std::size_t live = 0;
    buffer<std::int32_t> store;
    WIDE_INLINE std::int32_t* at(std::size_t depth) { return store.data() + (live - 1 - depth) * width; }
    std::int32_t* push() {
        if (store.size() < (live + 1) * width) store.resize((live + 1) * width);
        ++live;
        return at(0);
    }
};

// Scratch rows for folding a vertex's leaves at once.
struct leaf_tables {
    buffer<std::int32_t> factors, own;
};

WIDE_INLINE std::int32_t power_of_two(std::uint32_t exponent) {
    std::int32_t result = 1, square = 2;
    for (; exponent != 0; exponent >>= 1) {
        if (exponent & 1) result = mult(result, square);
        square = mult(square, square);
    }
    return result;
}

// Below this many leaves a vertex folds them one by one: two passes of
// additions cost less than building the factors and multiplying.
constexpr std::uint32_t leaves_batched_from = 3;

// Folds the light children of `parent` that are leaves into its row. A leaf
// that may stay out multiplies entry m by 1 + [m allows its colour], so
// together they multiply it by 2 to the number of them that m allows: one
// pass, with counts per colour bit. A leaf that must be in keeps its own pass.
WIDE_INLINE void fold_leaves(const plan& p, const pass& s, std::uint32_t parent, std::int32_t* row, std::int32_t* into,
                             leaf_tables& tables) {
    const auto width = static_cast<std::uint32_t>(s.width);
    // Per colour bit of the row, and at row_bits the leaves allowed everywhere.
    std::uint32_t leaves[max_row_bits + 1] = {}, counted[max_row_bits + 1] = {};
    std::uint32_t first[leaves_batched_from];
    std::uint32_t batch = 0;
    const std::uint32_t end = parent + p.size[parent];
    for (std::uint32_t c = parent + 1; c < end; c += p.size[c]) {
        if (p.size[c] != 1 || c == p.heavy[parent]) continue;
        const colour_test t = test_of(s, p.bit[c]);
        if (p.role[c] & plan::required) {
            colour_cover::fold_in_leaf(row, into, width, t, 0, (p.role[c] & plan::counted) != 0);
            continue;
        }
        if (!t.any) continue;  // a factor of 1 everywhere, and no set of its own
        const auto b = t.need == 0 ? s.row_bits : static_cast<std::uint32_t>(std::countr_zero(t.need));
        ++leaves[b];
        if (p.role[c] & plan::counted) ++counted[b];
        if (batch < leaves_batched_from) first[batch] = c;
        ++batch;
    }
    if (batch < leaves_batched_from) {
        for (std::uint32_t i = 0; i < batch; ++i)
            colour_cover::fold_in_leaf(row, into, width, test_of(s, p.bit[first[i]]), 1,
                                       (p.role[first[i]] & plan::counted) != 0);
        return;
    }
    std::int32_t powers[max_row_bits], sums[max_row_bits];
    bool any_counted = counted[s.row_bits] != 0;
    for (std::uint32_t b = 0; b < s.row_bits; ++b) {
        powers[b] = power_of_two(leaves[b]);
        sums[b] = static_cast<std::int32_t>(counted[b] % modulus);
        any_counted = any_counted || counted[b] != 0;
    }
    colour_cover::products_by_mask(tables.factors.data(), powers, s.row_bits, power_of_two(leaves[s.row_bits]));
    colour_cover::scale_row(row, tables.factors.data(), width);
    if (!any_counted) return;
    colour_cover::sums_by_mask(tables.own.data(), sums, s.row_bits,
                               static_cast<std::int32_t>(counted[s.row_bits] % modulus));
    colour_cover::add_row(into, tables.own.data(), width);
}

// Opens the row of the leaf at the end of the heavy path from v.
WIDE_INLINE std::uint32_t descend(const plan& p, const pass& s, row_stack& rows, std::uint32_t v) {
    while (p.heavy[v] != plan::none) v = p.heavy[v];
    colour_cover::open_row(rows.push(), static_cast<std::uint32_t>(s.width), test_of(s, p.bit[v]));
    return v;
}

// The first child of `parent` from slot c on with a row of its own to fold:
// neither the heavy child nor a leaf.
WIDE_INLINE std::uint32_t next_light(const plan& p, std::uint32_t parent, std::uint32_t c) {
    const std::uint32_t end = parent + p.size[parent];
    while (c < end && (c == p.heavy[parent] || p.size[c] == 1)) c += p.size[c];
    return c < end ? c : plan::none;
}

// One pass in post-order, largest child first. Children of v sit at v + 1,
// then each after the previous one's subtree. into[m] sums the rows of the
// counted vertices, each added as it is folded into its parent's.
WIDE_INLINE void fold_tree_body(const plan& p, const pass& s, row_stack& rows, std::int32_t* into,
                                leaf_tables& tables) {
    const auto width = static_cast<std::uint32_t>(s.width);
    for (std::uint32_t v = descend(p, s, rows, 0);;) {
        const bool counted = (p.role[v] & plan::counted) != 0;
        if (v == 0) {
            if (counted) colour_cover::add_row(into, rows.at(0), width);
            --rows.live;  // the root's row, so that the next pass starts empty
            return;
        }
        const std::uint32_t parent = p.parent[v];
        const std::int32_t left_out = p.role[v] & plan::required ? 0 : 1;  // the child may stay out
        std::uint32_t next = plan::none;
        if (v == p.heavy[parent]) {
            colour_cover::take_over(rows.at(0), into, width, test_of(s, p.bit[parent]), left_out, counted);
            if (p.size[parent] > p.size[v] + 1) fold_leaves(p, s, parent, rows.at(0), into, tables);  // more children
            next = next_light(p, parent, parent + 1);
        } else {
            colour_cover::fold_in(rows.at(1), rows.at(0), into, width, left_out, counted);
            --rows.live;
            next = next_light(p, parent, v + p.size[v]);
        }
        v = next == plan::none ? parent : descend(p, s, rows, next);
    }
}

// The pass built twice; the program keeps to the one wide::available() picks,
// a test runs both.
void fold_tree_plain(const plan& p, const pass& s, row_stack& rows, std::int32_t* into, leaf_tables& tables) {
    fold_tree_body(p, s, rows, into, tables);
}

WIDE_TARGET void fold_tree_wide(const plan& p, const pass& s, row_stack& rows, std::int32_t* into,
                                leaf_tables& tables) {
    fold_tree_body(p, s, rows, into, tables);
}

// The signed sum, (-1)^(colours left out), over every set of the colours still
// to cover. The colours above a row's are enumerated as a binary counter, so
// that any number of them stays sound. `wide_build` picks the pass's build.
std::int32_t count_covering(const plan& p, bool wide_build) {
    if (p.parent.empty()) return 0;
    pass s;
    s.row_bits = p.bits < max_row_bits ? p.bits : max_row_bits;
    s.width = std::size_t{1} << s.row_bits;
    s.allowed.assign(p.bits + 1, 0);
    s.allowed[p.bits] = 1;  // the vertices with nothing to cover
    row_stack rows{s.width, 0, {}};
    buffer<std::int32_t> sums(s.width);
    leaf_tables tables{buffer<std::int32_t>(s.width), buffer<std::int32_t>(s.width)};
    const auto fold_tree = wide_build ? fold_tree_wide : fold_tree_plain;
    std::uint32_t left_out = p.bits - s.row_bits;  // counter colours not allowed
    std::int32_t answer = 0;
    for (;;) {
        sums.assign(s.width, 0);
        fold_tree(p, s, rows, sums.data(), tables);
        for (std::size_t m = 0; m < s.width; ++m) {
            const auto missing = left_out + s.row_bits - static_cast<std::uint32_t>(std::popcount(m));
            add(answer, missing % 2 == 0 ? sums[m] : (modulus - sums[m]) % modulus);
        }
        std::uint32_t b = s.row_bits;
        for (; b < p.bits && s.allowed[b]; ++b, ++left_out) s.allowed[b] = 0;
        if (b == p.bits) return answer;
        s.allowed[b] = 1;
        --left_out;
    }
}

// Each stage releases what the next one no longer needs, so the peak stays at
// the walk's.
std::int32_t solve(instance in, bool wide_build = wide::available()) {
    tree t = peel_tree(in.colour.size(), in.first_ends, in.second_ends);
    if (t.vertex.empty()) {  // not a tree on all vertices: the walk decides which edges count
        freed_blocks.drop();  // the failed attempt's arrays would stay beside the walk's
        adjacency a = pack_edges(in.colour.size(), in.first_ends, in.second_ends);
        release(in.first_ends);
        release(in.second_ends);
        t = depth_first(in.colour.size(), std::move(a));
    }
    return count_covering(make_plan(std::move(t), std::move(in.colour), in.colours), wide_build);
}

void run(io::reader& in, io::writer& out) {
    out << solve(read_instance(in)) << "\n";
}

}  // namespace

IO_MAIN(run, io::untied)  // writes only after its last read
