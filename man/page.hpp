// A built manual page read back: its sections, its example's input and
// output bytes, and its prose as Markdown for the README's tables.
// Understands only the roff the pages in man/ use: .SH, .B/.I and their
// two-font forms, .EX/.EE blocks, paragraph requests and a few escapes.
// Cost: linear in the page; a page is a few kilobytes.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace manual {

struct section {
    std::string title;
    std::vector<std::string> lines;  // the roff lines after the .SH line
};

struct page {
    std::vector<section> sections;

    // The lines of the section with this title; empty when there is none.
    const std::vector<std::string>& lines_of(std::string_view title) const {
        static const std::vector<std::string> none;
        for (const section& s : sections)
            if (s.title == title) return s.lines;
        return none;
    }
};

inline page parse_page(std::string_view roff) {
    page p;
    std::size_t at = 0;
    while (at < roff.size()) {
        std::size_t end = roff.find('\n', at);
        if (end == std::string_view::npos) end = roff.size();
        std::string line(roff.substr(at, end - at));
        at = end + 1;
        if (line.rfind(".SH ", 0) == 0) {
            std::string title = line.substr(4);
            if (title.size() >= 2 && title.front() == '"' && title.back() == '"') title = title.substr(1, title.size() - 2);
            p.sections.push_back({title, {}});
        } else if (!p.sections.empty()) {
            p.sections.back().lines.push_back(line);
        }
    }
    return p;
}

// Inline roff as text: the escapes the pages use, fonts marked by `bold`
// (for Markdown code) or dropped.
inline std::string plain(std::string_view roff, bool mark_bold) {
    static const std::pair<std::string_view, std::string_view> named[] = {
        {"\\(mi", "\u2212"}, {"\\(<=", "\u2264"}, {"\\(>=", "\u2265"}, {"\\(mu", "\u00d7"},
        {"\\(aq", "'"},      {"\\-", "-"},        {"\\e", "\\"},       {"\\&", ""},
        {"\\ ", " "},        {"\\~", " "},        {"\\|", ""},
    };
    std::string out;
    bool bold = false;
    for (std::size_t i = 0; i < roff.size();) {
        if (roff.compare(i, 3, "\\fB") == 0 || roff.compare(i, 3, "\\fR") == 0 || roff.compare(i, 3, "\\fP") == 0) {
            const bool to_bold = roff[i + 2] == 'B';
            if (mark_bold && to_bold != bold) out += '`';
            bold = to_bold;
            i += 3;
            continue;
        }
        bool done = false;
        for (const auto& [from, to] : named)
            if (roff.compare(i, from.size(), from) == 0) {
                out += to;
                i += from.size();
                done = true;
                break;
            }
        if (!done) out += roff[i++];
    }
    if (mark_bold && bold) out += '`';
    return out;
}

// The arguments of a request line such as `.BR "a b" c`: words, or quoted runs.
inline std::vector<std::string> request_arguments(std::string_view line) {
    std::vector<std::string> args;
    std::size_t i = line.find(' ');
    while (i != std::string_view::npos && i < line.size()) {
        while (i < line.size() && line[i] == ' ') ++i;
        if (i >= line.size()) break;
        std::size_t end;
        if (line[i] == '"') {
            end = line.find('"', i + 1);
            if (end == std::string_view::npos) end = line.size();
            args.emplace_back(line.substr(i + 1, end - i - 1));
            i = end + 1;
        } else {
            end = line.find(' ', i);
            if (end == std::string_view::npos) end = line.size();
            args.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return args;
}

inline std::string marked(const std::string& text, std::string_view mark) {
    std::string out(mark);
    out += text;
    out += mark;
    return out;
}

// The section's prose as Markdown paragraphs: bold as `code`, italics as *text*.
inline std::vector<std::string> markdown_paragraphs(const std::vector<std::string>& lines) {
    std::vector<std::string> paragraphs(1);
    auto add = [&](const std::string& text) {
        if (text.empty()) return;
        std::string& p = paragraphs.back();
        const bool glued = !p.empty() && (text[0] == ',' || text[0] == '.' || text[0] == ')' || text[0] == ';' ||
                                          text[0] == ':');
        if (!p.empty() && !glued) p += ' ';
        p += text;
    };
    for (const std::string& line : lines) {
        if (line.empty() || line[0] != '.') {
            add(plain(line, true));
            continue;
        }
        const std::string request = line.substr(1, line.find(' ') == std::string::npos ? std::string::npos
                                                                                        : line.find(' ') - 1);
        const std::vector<std::string> args = request_arguments(line);
        if (request == "PP" || request == "TP" || request == "IP") {
            if (!paragraphs.back().empty()) paragraphs.emplace_back();
        } else if (request == "B" || request == "I") {
            std::string joined;
            for (const std::string& a : args) joined += (joined.empty() ? "" : " ") + a;
            add(marked(plain(joined, false), request == "B" ? "`" : "*"));
        } else if (request.size() == 2 && (request == "BR" || request == "IR" || request == "RB" || request == "RI")) {
            std::string text;
            for (std::size_t k = 0; k < args.size(); ++k) {
                const char font = request[k % 2];
                text += marked(plain(args[k], false), font == 'B' ? "`" : font == 'I' ? "*" : "");
            }
            add(text);
        }
    }
    if (paragraphs.back().empty()) paragraphs.pop_back();
    return paragraphs;
}

// The text of the NAME line after the program's name.
inline std::string summary(const page& p) {
    for (const std::string& line : p.lines_of("NAME")) {
        std::size_t dash = line.find(" \\- ");
        if (dash != std::string::npos) return plain(line.substr(dash + 4), false);
    }
    return {};
}

// The .EX blocks of the EXAMPLE section, each as its lines of plain text.
inline std::vector<std::vector<std::string>> example_blocks(const page& p) {
    std::vector<std::vector<std::string>> blocks;
    bool inside = false;
    for (const std::string& line : p.lines_of("EXAMPLE")) {
        if (line == ".EX") {
            blocks.emplace_back();
            inside = true;
        } else if (line == ".EE") {
            inside = false;
        } else if (inside) {
            blocks.back().push_back(plain(line, false));
        }
    }
    return blocks;
}

// The example's input: the first block, one line end after each line.
inline std::string example_input(const page& p) {
    std::string bytes;
    const auto blocks = example_blocks(p);
    if (!blocks.empty())
        for (const std::string& line : blocks[0]) bytes += line + '\n';
    return bytes;
}

// The example's output as the page shows it, with \n for each line end.
inline std::string example_output_shown(const page& p) {
    const auto blocks = example_blocks(p);
    return blocks.size() < 2 || blocks[1].size() != 1 ? std::string() : blocks[1][0];
}

// The example's output bytes.
inline std::string example_output(const page& p) {
    std::string shown = example_output_shown(p), bytes;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        if (shown.compare(i, 2, "\\n") == 0) {
            bytes += '\n';
            ++i;
        } else {
            bytes += shown[i];
        }
    }
    return bytes;
}

}  // namespace manual
