// Rewrites the README's tables from the built manual pages:
//   manual-readme README.md
// Exits 1, changing nothing, when the README lacks a table's markers.
#include <cstdio>
#include <fstream>
#include <vector>

#include "readme_tables.hpp"

namespace {

const std::vector<manual::page_row> rows = {
#include "pages.inc"
};

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: manual-readme README.md\n");
        return 2;
    }
    const auto updated = manual::with_tables(manual::read_file(argv[1]), manual::load_pages(rows));
    if (!updated) {
        std::fprintf(stderr, "manual-readme: %s lacks the markers of a table\n", argv[1]);
        return 1;
    }
    std::ofstream(argv[1], std::ios::binary) << *updated;
    return 0;
}
