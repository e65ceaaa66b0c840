// The answer line that both cube programs write for each query.
#pragma once

#include "io.hpp"

namespace cube {

// "Yes\n" or "No\n", byte by byte: a copy whose length is known only at run
// time would be a library call per query.
inline void write_answer(io::writer& out, bool reached) {
    if (reached) out << 'Y' << 'e' << 's' << '\n';
    else out << 'N' << 'o' << '\n';
}

}  // namespace cube
