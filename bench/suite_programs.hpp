// The build's list of programs, for the bench tools: each tool keeps a table
// keyed by program name and refuses to start while the two disagree.
#pragma once

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <string_view>
#include <vector>

inline const char* const suite_programs[] = {
#include "suite_programs.inc"
};

// True when `names` (a tool's table) holds exactly the build's programs; else
// says on standard error which side lacks what (`what`: what a row provides).
inline bool matches_build(const char* tool, const char* what, const std::vector<std::string_view>& names) {
    bool match = true;
    for (const char* name : suite_programs)
        if (std::find(names.begin(), names.end(), name) == names.end()) {
            std::fprintf(stderr, "%s: the build has %s, but no %s for it\n", tool, name, what);
            match = false;
        }
    for (std::string_view name : names)
        if (std::none_of(std::begin(suite_programs), std::end(suite_programs),
                         [&](const char* built) { return name == built; })) {
            std::fprintf(stderr, "%s: a %s for %.*s, which the build does not make\n", tool, what,
                         static_cast<int>(name.size()), name.data());
            match = false;
        }
    return match;
}
