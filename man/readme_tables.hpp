// The README's two tables drawn from the manual pages: what each program
// answers with its example, and the rules for input outside the guarantees.
// Each table sits between two marker lines of the README; everything
// between them is made here, so the pages are the one place to edit.
// Cost: linear in the pages and the README.
#pragma once

#include <cstddef>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "page.hpp"

namespace manual {

struct program_page {
    std::string program;
    std::string example;  // the example input's path, relative to the source tree
    page text;
};

inline std::string read_file(const std::string& path) {
    std::ifstream f(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(f), std::istreambuf_iterator<char>()};
}

// One row of the build's list: the program, its built page, its example.
struct page_row {
    const char* program;
    const char* page;     // the built page, absolute
    const char* example;  // relative to the source tree
    const char* source;   // the program's source file, absolute
};

inline std::vector<program_page> load_pages(const std::vector<page_row>& rows) {
    std::vector<program_page> pages;
    for (const page_row& r : rows) pages.push_back({r.program, r.example, parse_page(read_file(r.page))});
    return pages;
}

struct table {
    std::string begin, end;  // the marker lines around it
    std::string body;        // the lines between them
};

inline std::string cell(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '|') out += '\\';
        out += c;
    }
    return out;
}

inline std::string joined(const std::vector<std::string>& paragraphs) {
    std::string out;
    for (const std::string& p : paragraphs) out += (out.empty() ? "" : " ") + p;
    return out;
}

inline table programs_table(const std::vector<program_page>& pages) {
    table t{"<!-- programs table: made from man/*.1.in by `cmake --build build/release --target readme` -->",
            "<!-- end of the programs table -->", ""};
    t.body = "| program | what it answers | example: command and output bytes | manual |\n|---|---|---|---|\n";
    for (const program_page& p : pages)
        t.body += "| `" + p.program + "` | " + cell(summary(p.text)) + " | `" + p.program + " < " + p.example +
                  "` \u2192 `" + cell(example_output_shown(p.text)) + "` | [" + p.program + "(1)](man/" +
                  p.program + ".1.in) |\n";
    return t;
}

// The rules table: one row for the paragraph every page opens with, then a
// row per run of programs whose own rules read the same.
inline table rules_table(const std::vector<program_page>& pages) {
    table t{"<!-- rules table: made from man/*.1.in by `cmake --build build/release --target readme` -->",
            "<!-- end of the rules table -->", ""};
    t.body = "| program | rule for input outside its guarantees |\n|---|---|\n";
    if (pages.empty()) return t;
    const auto first = markdown_paragraphs(pages.front().text.lines_of("INPUT OUTSIDE THE GUARANTEES"));
    if (!first.empty()) t.body += "| all | " + cell(first.front()) + " |\n";
    std::string names, rule;
    auto flush = [&] {
        if (!names.empty()) t.body += "| " + names + " | " + cell(rule) + " |\n";
    };
    for (const program_page& p : pages) {
        auto paragraphs = markdown_paragraphs(p.text.lines_of("INPUT OUTSIDE THE GUARANTEES"));
        if (!paragraphs.empty()) paragraphs.erase(paragraphs.begin());
        const std::string own = joined(paragraphs);
        if (!names.empty() && own == rule) {
            names += ", `" + p.program + "`";
            continue;
        }
        flush();
        names = "`" + p.program + "`";
        rule = own;
    }
    flush();
    return t;
}

// The README with the table's lines replaced; nothing when a marker is missing.
inline std::optional<std::string> with_table(const std::string& readme, const table& t) {
    const std::size_t begin = readme.find(t.begin + "\n");
    if (begin == std::string::npos) return std::nullopt;
    const std::size_t body = begin + t.begin.size() + 1;
    const std::size_t end = readme.find(t.end + "\n", body);
    if (end == std::string::npos) return std::nullopt;
    return readme.substr(0, body) + t.body + readme.substr(end);
}

// The README with both tables made again; nothing when a marker is missing.
inline std::optional<std::string> with_tables(const std::string& readme, const std::vector<program_page>& pages) {
    auto once = with_table(readme, programs_table(pages));
    if (!once) return std::nullopt;
    return with_table(*once, rules_table(pages));
}

}  // namespace manual
