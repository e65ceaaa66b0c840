// The shared reader against std::istringstream, and the writer against
// std::ostringstream, in process.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdint>
#include <iterator>
#include <limits>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "harness.hpp"
#include "io.hpp"

namespace {

using harness::show;

enum class kind { i32, i64, u32, u64, word };
const char* const kind_names[] = {"int32", "int64", "uint32", "uint64", "word"};

// What one read left behind: the value stored (printed) and whether the
// reader was still good.
struct outcome {
    std::string value;
    bool good;
    bool operator==(const outcome&) const = default;
};
void PrintTo(const outcome& o, std::ostream* os) { *os << o.value << (o.good ? " (good)" : " (failed)"); }

// The value a read starts from, so that a read that must not store is seen.
constexpr std::int64_t untouched = 4242;

template <class T, class Source>
outcome read_one(Source& in) {
    T v = static_cast<T>(untouched);
    const bool good = static_cast<bool>(in >> v);
    return {std::to_string(v), good};
}

template <class Source>
outcome read_kind(Source& in, kind k) {
    switch (k) {
        case kind::i32: return read_one<std::int32_t>(in);
        case kind::i64: return read_one<std::int64_t>(in);
        case kind::u32: return read_one<std::uint32_t>(in);
        case kind::u64: return read_one<std::uint64_t>(in);
        case kind::word: {
            std::string w = "untouched";
            const bool good = static_cast<bool>(in >> w);
            return {w, good};
        }
    }
    return {};
}

// Reads `kinds` from `input` both ways, for several block sizes; every
// outcome and the unread remainder must agree.
void expect_same_as_stream(const std::string& input, const std::vector<kind>& kinds) {
    std::istringstream stream(input);
    std::vector<outcome> expected;
    for (kind k : kinds) expected.push_back(read_kind(stream, k));
    stream.clear();
    const std::string expected_rest{std::istreambuf_iterator<char>(stream.rdbuf()), {}};

    for (std::size_t block : {std::size_t{0}, std::size_t{1}, std::size_t{2}, std::size_t{3}, std::size_t{7}}) {
        io::reader in(input, block);
        for (std::size_t i = 0; i < kinds.size(); ++i) {
            const outcome got = read_kind(in, kinds[i]);
            ASSERT_EQ(got, expected[i]) << "input " << show(input) << ", block " << block << ", read " << i
                                        << " (" << kind_names[static_cast<int>(kinds[i])] << ")";
        }
        EXPECT_EQ(show(in.rest()), show(expected_rest)) << "input " << show(input) << ", block " << block;
    }
}

TEST(io_reader, tricky_tokens_as_the_stream_reads_them) {
    const std::vector<std::string> tokens = {
        "--5", "5x", "0x10", "-1", "4294967296", "4294967295", "-4294967295", "-4294967296",
        "-18446744073709551615", "18446744073709551615", "18446744073709551616", "-18446744073709551616",
        "2147483647", "2147483648", "-2147483648", "-2147483649", "9223372036854775807",
        "9223372036854775808", "-9223372036854775808", "-9223372036854775809",
        "99999999999999999999999999999999", "-99999999999999999999999999999999", "+7", "+-7", "-+7", "-", "+",
        "-0", "000000000000000000000000000012", "x", ".5", "5.5", "1e3", "\x80\x81", "a\0b", "\v\f\r\t 3 ",
        "", "   ", "12", "0", "00", "+0",
    };
    for (const std::string& t : tokens) {
        for (kind k : {kind::i32, kind::i64, kind::u32, kind::u64, kind::word}) {
            // The token alone, then followed by another read of each kind.
            expect_same_as_stream(t, {k, k});
            expect_same_as_stream(t + " 9 w", {k, kind::i64, kind::word});
            expect_same_as_stream(t + "7", {k, kind::u32});
        }
    }
}

// Random streams of the bytes that matter, read as random kinds.
TEST(io_reader, random_streams_as_the_stream_reads_them) {
    seeded::rng g(20261220);
    const std::vector<std::string> pieces = {
        "0", "1", "7", "9", "42", "-", "+", " ", "\n", "\t", "\v", "\f", "\r", std::string(1, '\0'), "x", "a",
        ".", "/", ":", "\x80", "\xb0", "\xb9", "\xff", "12345678", "123456789", "4294967295", "4294967296", "2147483648", "9223372036854775808",
        "18446744073709551615", "18446744073709551616", "123456789012345678901234567890",
    };
    for (int iteration = 0; iteration < 20000; ++iteration) {
        std::string input;
        const auto length = g.below(12);
        for (std::uint64_t i = 0; i < length; ++i) input += pieces[g.below(pieces.size())];
        std::vector<kind> kinds;
        const auto reads = 1 + g.below(6);
        for (std::uint64_t i = 0; i < reads; ++i) kinds.push_back(static_cast<kind>(g.below(5)));
        expect_same_as_stream(input, kinds);
        if (testing::Test::HasFatalFailure()) return;
    }
}

TEST(io_writer, integers_and_bytes_as_the_stream_writes_them) {
    std::string sink;
    std::ostringstream stream;
    {
        io::writer out(sink);
        const std::int64_t i64s[] = {0, -1, 1, std::numeric_limits<std::int64_t>::min(),
                                     std::numeric_limits<std::int64_t>::max()};
        const std::int32_t i32s[] = {0, -7, std::numeric_limits<std::int32_t>::min(),
                                     std::numeric_limits<std::int32_t>::max()};
        const std::uint32_t u32s[] = {0, 10, std::numeric_limits<std::uint32_t>::max()};
        const std::uint64_t u64s[] = {0, 100, std::numeric_limits<std::uint64_t>::max()};
        for (auto v : i64s) out << v << ' ', stream << v << ' ';
        for (auto v : i32s) out << v << '\n', stream << v << '\n';
        for (auto v : u32s) out << v << "Yes", stream << v << "Yes";
        for (auto v : u64s) out << v << std::string_view("a\0b", 3), stream << v << std::string_view("a\0b", 3);
        // More than one buffer, in one piece and in many.
        const std::string big(200000, 'z');
        out << big;
        stream << big;
        for (int i = 0; i < 100000; ++i) out << i, stream << i;
        // A fill that runs past the buffer's end, not at a buffer boundary.
        out << 'f';
        stream << 'f';
        out.fill('g', 200001);
        stream << std::string(200001, 'g');
    }
    EXPECT_EQ(sink, stream.str());
}

// A descriptor left non-blocking, with a pipe of one page that a slow reader
// drains: the writer's write() calls take part of what they are given, and
// the rest must follow, not the start again.
TEST(io_writer, short_writes_to_a_slowly_drained_non_blocking_pipe) {
    int fds[2];
    ASSERT_EQ(pipe2(fds, O_CLOEXEC), 0);
    constexpr int one_page = 4096;
    ASSERT_GE(fcntl(fds[1], F_SETPIPE_SZ, one_page), one_page);
    ASSERT_EQ(fcntl(fds[1], F_SETFL, fcntl(fds[1], F_GETFL) | O_NONBLOCK), 0);
    std::string got;
    std::thread drain([&] {
        char buf[3000];  // less than a page per read, so the writer waits often
        for (;;) {
            const ssize_t r = read(fds[0], buf, sizeof buf);
            if (r == 0) return;
            if (r > 0) got.append(buf, static_cast<std::size_t>(r));
            else if (errno != EINTR) return;
            std::this_thread::sleep_for(std::chrono::microseconds(200));
        }
    });
    std::ostringstream stream;
    {
        io::writer out(fds[1]);
        for (std::uint32_t i = 0; i < 60000; ++i) out << i << ' ', stream << i << ' ';
        out.flush();  // a flush in the middle, then more than one buffer again
        const std::string block(150000, 'q');
        out << block, stream << block;
        out.fill('r', 70001);
        stream << std::string(70001, 'r');
    }
    close(fds[1]);
    drain.join();
    close(fds[0]);
    const std::string want = stream.str();
    ASSERT_GT(want.size(), std::size_t{500000});
    EXPECT_EQ(got.size(), want.size());
    EXPECT_TRUE(got == want) << "first difference at byte "
                             << std::mismatch(got.begin(), got.end(), want.begin(), want.end()).first - got.begin();
}

// A tied reader hands the writer's bytes over before it asks for more input,
// and only then; an untied one never does.
TEST(io_reader, tied_writer_is_flushed_before_each_read) {
    for (bool tie : {io::tied, io::untied}) {
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        const std::string input = "1 2 ";
        ASSERT_EQ(write(fds[1], input.data(), input.size()), static_cast<ssize_t>(input.size()));
        close(fds[1]);
        std::string sink;
        {
            io::writer out(sink);
            io::reader in(fds[0], tie ? &out : nullptr, 4);
            out << "before";
            std::int64_t a = 0, b = 0;
            in >> a;
            EXPECT_EQ(sink, tie ? "before" : "");
            out << "|between";
            in >> b;  // "2 " is still in the block at hand: no read(), no flush
            EXPECT_EQ(sink, tie ? "before" : "");
            EXPECT_EQ(a, 1);
            EXPECT_EQ(b, 2);
            in >> a;  // needs a read() that finds the end
            EXPECT_EQ(sink, tie ? "before|between" : "");
            EXPECT_FALSE(in);
        }
        EXPECT_EQ(sink, "before|between");
        close(fds[0]);
    }
}

}  // namespace
