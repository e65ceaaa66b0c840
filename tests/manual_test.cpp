// The manual pages as built: every page has its sections, shows the example
// the program ships and the bytes the built program writes for it, and the
// README's tables are the ones the pages make.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "harness.hpp"
#include "readme_tables.hpp"

namespace {

const std::vector<manual::page_row> rows = {
#include "pages.inc"
};

const std::vector<manual::program_page>& pages() {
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
        EXPECT_EQ(titles, std::vector<std::string>(std::begin(required_sections), std::end(required_sections)))
            << p.program;
        EXPECT_FALSE(manual::summary(p.text).empty()) << p.program << ": the NAME line has no summary";
        // The cost line filled in from the program's opening comment.
        const auto& cost = p.text.lines_of("COST AND LIMITS");
        EXPECT_TRUE(!cost.empty() && !cost.front().empty() && cost.front()[0] != '.')
            << p.program << ": the cost section does not open with the cost line";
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
    ASSERT_TRUE(made.has_value()) << "README.md lacks the markers of a table";
    EXPECT_TRUE(*made == readme)
        << "README.md's tables differ from the manual pages: run cmake --build <build> --target readme";
}

}  // namespace
