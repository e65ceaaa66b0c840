// Token input and buffered output for every program of the suite.
//
// The reader gives exactly what `std::istream >>` gives in the C locale, for
// 32- and 64-bit integers of both signs and for whitespace-free words: the same
// blanks skipped, an optional sign, the same value stored when a token fails
// (0 when nothing converts, the type's limit when the value is out of range;
// an unsigned token with '-' wraps), the same bytes consumed, and nothing read
// after a failure. It takes input from a file descriptor in large blocks, or
// from memory (tests and fuzzing).
//
// The writer keeps output until flush(), until its buffer fills, or until its
// end. A write that fails ends the program at once with status 0: the answer
// can no longer reach anyone. A reader tied to a writer flushes it before
// each read() of more input, so an answer never waits in the buffer while the
// program waits for input, and answers to queries already in memory leave in
// one write.
//
// Cost: reading and writing run at memory speed; 64 KiB buffers each.
#pragma once

#include <poll.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <limits>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace io {

// Whether standard input is tied to standard output, that is, whether the
// reader flushes the writer before each read() of more input.
//
// The rule: a program is tied exactly when it writes before its last read,
// as the programs that answer queries do, so that no answer waits in the
// buffer while the program waits for the next query. A program that writes
// only after its last read is untied: a tie could never flush anything there.
// Everything written is handed over when the run ends, so an explicit flush()
// stands only where bytes must leave earlier than that; each one says why it
// is part of its program's behaviour.
inline constexpr bool tied = true;
inline constexpr bool untied = false;

// A descriptor left non-blocking by whoever started the program: wait until it
// can take or give bytes instead of taking "not now" for the end.
// Out of line and cold: it must not weigh on the reading loop it sits in.
[[gnu::cold, gnu::noinline]] inline void wait_until_ready(int fd, short events) {
    pollfd p{fd, events, 0};
    while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
    }
}

class writer {
public:
    // To a file descriptor; -1 throws every byte away.
    explicit writer(int fd) : fd_(fd) {}
    // Into a string, for tests.
    explicit writer(std::string& sink) : sink_(&sink) {}
    ~writer() { flush(); }
    writer(const writer&) = delete;
    writer& operator=(const writer&) = delete;

    writer& operator<<(std::string_view bytes) {
        while (!bytes.empty()) {
            if (used_ == capacity) flush();
            const std::size_t n = bytes.size() < capacity - used_ ? bytes.size() : capacity - used_;
            std::memcpy(buf_ + used_, bytes.data(), n);
            used_ += n;
            bytes.remove_prefix(n);
        }
        return *this;
    }
    writer& operator<<(const char* text) { return *this << std::string_view(text); }
    // `count` copies of c.
    writer& fill(char c, std::size_t count) {
        while (count > 0) {
            if (used_ == capacity) flush();
            const std::size_t n = count < capacity - used_ ? count : capacity - used_;
            std::memset(buf_ + used_, c, n);
            used_ += n;
            count -= n;
        }
        return *this;
    }
    writer& operator<<(char c) {
        if (used_ == capacity) flush();
        buf_[used_++] = c;
        return *this;
    }
    writer& operator<<(std::int32_t v) { return put_signed(v); }
    writer& operator<<(std::int64_t v) { return put_signed(v); }
    writer& operator<<(std::uint32_t v) { return put_unsigned(v); }
    writer& operator<<(std::uint64_t v) { return put_unsigned(v); }

    // Hands everything written so far to the OS.
    void flush() {
        hand_over(buf_, used_);
        used_ = 0;
    }

private:
    static constexpr std::size_t capacity = std::size_t{1} << 16;
    static constexpr std::size_t max_digits = 20;  // 2^64 - 1 has 20 digits

    writer& put_unsigned(std::uint64_t v, bool negative = false) {
        char digits[max_digits + 1];
        char* p = digits + sizeof digits;
        do {
            *--p = static_cast<char>('0' + v % 10);
            v /= 10;
        } while (v != 0);
        if (negative) *--p = '-';
        return *this << std::string_view(p, static_cast<std::size_t>(digits + sizeof digits - p));
    }
    writer& put_signed(std::int64_t v) {
        // The magnitude in unsigned arithmetic, so the smallest value needs no care.
        const auto u = static_cast<std::uint64_t>(v);
        return v < 0 ? put_unsigned(0 - u, true) : put_unsigned(u);
    }

    void hand_over(const char* p, std::size_t n) {
        if (sink_ != nullptr) {
            sink_->append(p, n);
            return;
        }
        while (n > 0 && fd_ >= 0) {
            const ssize_t w = ::write(fd_, p, n);
            if (w < 0) {
                if (errno == EINTR) continue;
                if (errno == EAGAIN || errno == EWOULDBLOCK) {
                    wait_until_ready(fd_, POLLOUT);
                    continue;
                }
                // The output is gone (a closed pipe with SIGPIPE ignored, a
                // full disk): whatever is left to compute could only be
                // thrown away, so the run ends here, with status 0 as always.
                ::_exit(0);
            }
            p += w;
            n -= static_cast<std::size_t>(w);
        }
    }

    char buf_[capacity];
    std::size_t used_ = 0;
    int fd_ = -1;
    std::string* sink_ = nullptr;
};

class reader {
public:
    static constexpr std::size_t default_block = std::size_t{1} << 16;

    // From a file descriptor, `block` bytes per read(); `tie` is flushed
    // before every read() (nullptr: nothing is flushed).
    reader(int fd, writer* tie, std::size_t block = default_block)
        : fd_(fd), tie_(tie), block_(block == 0 ? 1 : block), store_(block_) {}
    // From memory; `block` > 0 hands the bytes over in pieces of that size, as
    // a descriptor would, so that tokens split across refills can be tested.
    explicit reader(std::string_view bytes, std::size_t block = 0) : rest_(bytes), block_(block) {}
    reader(const reader&) = delete;
    reader& operator=(const reader&) = delete;

    // No token has failed so far.
    explicit operator bool() const { return good_; }

    reader& operator>>(std::int64_t& v) {
        read_integer(v);
        return *this;
    }
    reader& operator>>(std::uint64_t& v) {
        read_integer(v);
        return *this;
    }
    reader& operator>>(std::uint32_t& v) {
        read_integer(v);
        return *this;
    }
    // As the stream does: read as 64-bit, then clamp to the 32-bit range.
    reader& operator>>(std::int32_t& v) {
        std::int64_t wide = 0;
        if (!read_integer(wide)) return *this;
        constexpr std::int64_t lo = std::numeric_limits<std::int32_t>::min();
        constexpr std::int64_t hi = std::numeric_limits<std::int32_t>::max();
        if (wide < lo || wide > hi) good_ = false;
        v = static_cast<std::int32_t>(wide < lo ? lo : wide > hi ? hi : wide);
        return *this;
    }
    // A whitespace-free word; left as it was when no word remains.
    reader& operator>>(std::string& word) {
        bool first = true;
        read_word([&](std::string_view piece) {
            if (first) word.clear(), first = false;
            word.append(piece);
        });
        return *this;
    }

    // The same word without storing it: its bytes go to take(std::string_view)
    // piece by piece as they arrive. False (and take never called) when no
    // word remains.
    template <class Take>
    bool read_word(Take&& take) {
        if (!skip_blanks()) return false;
        for (;;) {
            const char* start = pos_;
            while (pos_ < end_ && !is_blank(static_cast<unsigned char>(*pos_))) ++pos_;
            take(std::string_view(start, static_cast<std::size_t>(pos_ - start)));
            if (pos_ < end_ || !refill()) return true;
        }
    }

    // Every byte not yet consumed, for tests; nothing is left to read after.
    std::string rest() {
        std::string bytes;
        do bytes.append(pos_, static_cast<std::size_t>(end_ - pos_));
        while (refill());
        pos_ = end_;
        return bytes;
    }

private:
    static bool is_blank(unsigned c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
    static bool is_digit(unsigned c) { return c - '0' < 10u; }

    // The next byte, or -1 at the end of input.
    int peek() {
        if (pos_ == end_ && !refill()) return -1;
        return static_cast<unsigned char>(*pos_);
    }

    // With eight bytes at hand: how many of them, from the next, are digits
    // before the first other byte (8: all of them); 0 otherwise. A byte is a
    // digit when neither b + 0x46 nor b - 0x30 sets its top bit; carries and
    // borrows only run upwards, so the bytes up to the first other one are
    // exact.
    int leading_digits() const {
        if constexpr (std::endian::native != std::endian::little) return 0;
        if (end_ - pos_ < 8) return 0;
        std::uint64_t chunk;
        std::memcpy(&chunk, pos_, 8);
        const std::uint64_t other = ((chunk + 0x4646464646464646u) | (chunk - 0x3030303030303030u)) & 0x8080808080808080u;
        return other == 0 ? 8 : std::countr_zero(other) / 8;
    }

    // The value of the next k digits (1 <= k <= 8): the digits moved to the
    // top bytes, zeros below them, then pairs, fours and eights combined by
    // multiplication.
    std::uint64_t eight_digits_value(int k) const {
        std::uint64_t v;
        std::memcpy(&v, pos_, 8);
        v = (v - 0x3030303030303030u) << (8 * (8 - k));
        v = v * 10 + (v >> 8);
        v = (((v & 0x000000FF000000FFu) * (100 + (1000000ull << 32))) +
             (((v >> 16) & 0x000000FF000000FFu) * (1 + (10000ull << 32)))) >> 32;
        return v;
    }

    // Skips blanks; false (and the reader fails) when input ends first or a
    // token failed before.
    bool skip_blanks() {
        if (!good_) return false;
        for (;;) {
            while (pos_ < end_ && is_blank(static_cast<unsigned char>(*pos_))) ++pos_;
            if (pos_ < end_) return true;
            if (!refill()) {
                good_ = false;
                return false;
            }
        }
    }

    // One integer token into v. Returns false when no conversion was tried
    // (v untouched); otherwise v holds what the stream would store.
    template <class T>
    bool read_integer(T& v) {
        if (!skip_blanks()) return false;
        using U = std::make_unsigned_t<T>;
        bool negative = false;
        if (const int c = peek(); c == '-' || c == '+') {
            negative = c == '-';
            ++pos_;
        }
        // Largest magnitude that fits; a negative signed value may go one further.
        constexpr auto type_max = static_cast<U>(std::numeric_limits<T>::max());
        const U limit = std::is_signed_v<T> && negative ? static_cast<U>(type_max + 1u) : type_max;
        U magnitude = 0;
        const int leading = take_leading_digits(magnitude);
        bool any_digit = leading > 0, overflow = false;
        // Eight digits fit any width, so only a ninth digit and beyond, or a
        // token at the end of the bytes at hand, needs the careful loop.
        if (leading == 0 || leading == 8) overflow = take_more_digits(magnitude, any_digit, limit);
        if (!any_digit) {
            good_ = false;
            v = 0;
        } else if (overflow) {
            good_ = false;
            v = std::is_signed_v<T> && negative ? std::numeric_limits<T>::min() : std::numeric_limits<T>::max();
        } else {
            v = static_cast<T>(negative ? static_cast<U>(0u - magnitude) : magnitude);
        }
        return true;
    }

    // Most tokens are short and lie inside the bytes at hand: their first
    // eight digits are taken at once. Returns how many were taken.
    template <class U>
    int take_leading_digits(U& magnitude) {
        const int k = leading_digits();
        if (k > 0) {
            magnitude = static_cast<U>(eight_digits_value(k));
            pos_ += k;
        }
        return k;
    }

    // Digit by digit, across refills; true when the value passes limit.
    // magnitude * 10 + digit stays within limit while magnitude < cap, or
    // magnitude == cap and digit <= last.
    template <class U>
    bool take_more_digits(U& magnitude, bool& any_digit, U limit) {
        const U cap = static_cast<U>(limit / 10u), last = static_cast<U>(limit % 10u);
        bool overflow = false;
        for (;;) {
            const char* p = pos_;
            while (p < end_ && is_digit(static_cast<unsigned char>(*p))) {
                const auto digit = static_cast<U>(*p - '0');
                ++p;
                if (magnitude < cap || (magnitude == cap && digit <= last)) {
                    magnitude = static_cast<U>(magnitude * 10u + digit);
                } else {
                    overflow = true;
                    magnitude = cap + 1u;  // stays out of range for the digits to come
                }
            }
            any_digit = any_digit || p != pos_;
            pos_ = p;
            if (pos_ < end_ || !refill()) return overflow;
        }
    }

    // Makes more bytes available; false at the end of input.
    bool refill() {
        if (at_end_) return false;
        if (fd_ < 0) {
            if (rest_.empty()) {
                at_end_ = true;
                return false;
            }
            const std::size_t n = block_ == 0 || block_ > rest_.size() ? rest_.size() : block_;
            pos_ = rest_.data();
            end_ = pos_ + n;
            rest_.remove_prefix(n);
            return true;
        }
        if (tie_ != nullptr) tie_->flush();
        for (;;) {
            const ssize_t got = ::read(fd_, store_.data(), block_);
            if (got < 0 && errno == EINTR) continue;
            if (got < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                wait_until_ready(fd_, POLLIN);
                continue;
            }
            if (got <= 0) {
                at_end_ = true;
                return false;
            }
            pos_ = store_.data();
            end_ = pos_ + got;
            return true;
        }
    }

    const char* pos_ = nullptr;  // next unread byte
    const char* end_ = nullptr;  // end of the bytes at hand
    bool good_ = true;
    bool at_end_ = false;
    int fd_ = -1;                 // -1: reading from memory
    writer* tie_ = nullptr;
    std::string_view rest_;       // memory not yet handed over
    std::size_t block_ = 0;
    std::vector<char> store_;
};

// Runs a program on standard input and output; returns its exit status.
template <class Run>
int run_stdio(Run run, bool tie) {
    writer out(1);
    reader in(0, tie ? &out : nullptr);
    run(in, out);
    out.flush();
    return 0;
}

// Runs a program on bytes in memory with its output thrown away.
template <class Run>
int run_memory(Run run, const std::uint8_t* data, std::size_t size) {
    writer out(-1);
    reader in(std::string_view(reinterpret_cast<const char*>(data), size));
    run(in, out);
    return 0;
}

}  // namespace io

// The program's entry point: `run(io::reader&, io::writer&)` on standard input
// and output, or, built as a fuzz target, on each input the fuzzer makes.
#ifdef IO_FUZZ_TARGET
#define IO_MAIN(run, tie)                                                                 \
    extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) { \
        return io::run_memory(run, data, size);                                          \
    }
#else
#define IO_MAIN(run, tie) \
    int main() { return io::run_stdio(run, tie); }
#endif
