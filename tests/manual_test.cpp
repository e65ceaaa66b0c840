// The manual pages as built: every page has its sections, shows the example
// the program ships and the bytes the built program writes for it, and the
// README's tables are the ones the pages make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"
#include "readme_tables.hpp"

namespace {

// Holds each manual page against the files it must agree with: its program's source comment, the
// shipped example, the built program's output and the README. Most tests walk the parsed pages
// that pages() shares, while the cost test goes back to the page and source paths in the rows. The
// rows are compiled in from pages.inc, so an entry added there enters every loop without a change
// here.
const std::vector<manual::page_row> rows = {
#include "pages.inc"
};

const std::vector<manual::program_page>& pages() {
    // Loaded on the first call, from inside a test, and reused by the later ones.
    static const std::vector<manual::program_page> loaded = manual::load_pages(rows);
    return loaded;
}

const char* const required_sections[] = {
    "NAME",      "SYNOPSIS",      "DESCRIPTION", "INPUT", "OUTPUT", "EXAMPLE", "INPUT OUTSIDE THE GUARANTEES",
    "EXIT STATUS", "SIGNALS", "COST AND LIMITS", "FILES", "SEE ALSO",
};

TEST(manual, every_page_has_every_section_in_order) {
    for (const manual::program_page& p : pages()) {
        std::vector<std::string> titles;
        for (const manual::section& s : p.text.sections) titles.push_back(s.title);
        // Whole lists are compared, so a missing, extra or swapped section fails alike.
        EXPECT_EQ(titles, std::vector<std::string>(std::begin(required_sections), std::end(required_sections)))
            << p.program;
        EXPECT_FALSE(manual::summary(p.text).empty()) << p.program << ": the NAME line has no summary";
    }
}

// The cost line of a program's opening comment: "// Cost: ..." and the lines
// indented under it, joined by spaces.
std::string cost_in_source(const std::string& code) {
    // Both patterns start with a line break, so they match only at a line's start. "\n// Cost:
    // O(n)\n//   per query\n// Next" gives "O(n) per query": a line with fewer than three spaces
    // after the slashes ends the cost.
    const std::string head = "\n// Cost: ", more = "\n//   ";
    std::size_t at = code.find(head);
    if (at == std::string::npos) return {};
    at += head.size();
    std::string cost;
    while (true) {
        const std::size_t end = code.find('\n', at);
        cost += code.substr(at, end - at);
        // The npos test must come first, since compare() throws for a position past the end.
        if (end == std::string::npos || code.compare(end, more.size(), more) != 0) return cost;
        // end + 3 steps over the line break and both slashes, leaving only the indent to skip.
        at = code.find_first_not_of(' ', end + 3);
        cost += ' ';
    }
}

TEST(manual, every_page_shows_its_program_s_cost_line) {
    for (const manual::page_row& row : rows) {
        const manual::page page = manual::parse_page(manual::read_file(row.page));
        const auto& lines = page.lines_of("COST AND LIMITS");
        const std::string cost = cost_in_source(manual::read_file(row.source));
        EXPECT_FALSE(cost.empty()) << row.source << " has no cost line";
        // Fatal, because front() below needs a line; rows after this one then go unchecked.
        ASSERT_FALSE(lines.empty()) << row.program;
        EXPECT_EQ(manual::plain(lines.front(), false), cost) << row.program;
    }
}

TEST(manual, every_example_is_the_shipped_example) {
    for (const manual::program_page& p : pages()) {
        EXPECT_EQ(manual::example_input(p.text), manual::read_file(std::string(SOURCE_DIR) + "/" + p.example))
            << p.program;
    }
}

TEST(manual, every_built_program_writes_its_page_s_example_output) {
    for (const manual::program_page& p : pages()) {
        SCOPED_TRACE(p.program);
        ASSERT_FALSE(manual::example_output_shown(p.text).empty()) << "the page shows no output";
        harness::expect_output(p.program, manual::example_input(p.text), manual::example_output(p.text));
    }
}

TEST(manual, readme_tables_are_the_ones_the_pages_make) {
    const std::string readme = manual::read_file(std::string(SOURCE_DIR) + "/README.md");
    const auto made = manual::with_tables(readme, pages());
    // Must stop here on an empty result, which the next line would dereference.
    ASSERT_TRUE(made.has_value()) << "README.md lacks the markers of a table";
    EXPECT_TRUE(*made == readme)
        << "README.md's tables differ from the manual pages: run cmake --build <build> --target readme";
}

}  // namespace
