// Wider instruction sets where the machine has them. A kernel is written once
// as a WIDE_INLINE body and wrapped twice: a plain function, built for any
// x86-64, and one marked WIDE_TARGET, built for AVX2 with BMI2, FMA and the
// hardware popcount. The program calls wide::available() once when it starts
// and keeps to one of the two; a test calls both and compares them. Elsewhere
// than x86-64 only the plain path is built.
#pragma once

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define WIDE_BUILT 1
#define WIDE_TARGET __attribute__((target("avx2,bmi,bmi2,fma,popcnt,lzcnt")))
#else
#define WIDE_BUILT 0
#define WIDE_TARGET
#endif

// Inlined into either wrapper, so it is compiled for the wrapper's target.
#define WIDE_INLINE [[gnu::always_inline]] inline

namespace wide {

// Whether this machine runs the WIDE_TARGET code.
inline bool available() {
#if WIDE_BUILT
#if defined(__clang__)
    // clang's builtin does not name lzcnt; every processor with AVX2 and BMI2 has it.
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("fma") &&
           __builtin_cpu_supports("popcnt");
#else
    return __builtin_cpu_supports("avx2") && __builtin_cpu_supports("bmi2") && __builtin_cpu_supports("fma") &&
           __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("lzcnt");
#endif
#else
    return false;
#endif
}

}  // namespace wide
