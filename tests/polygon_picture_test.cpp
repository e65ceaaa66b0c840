// bench-svg, the picture of a polygon answer: the SVG parses, holds the
// dashed hull and one polygon whose corners are the input's points in the
// answer's order, with the order's area in the title; answers that do not
// fit their instance are refused.
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "harness.hpp"

namespace {

namespace fs = std::filesystem;

// Runs the solvers on a few point sets, hands each instance and its answer to SVG_TOOL as two
// files, and checks the SVG on standard output through XPath queries. The expected corner list,
// area and labels are worked out here from the same instance and answer, so a picture is compared
// with its input and not with a stored image. Each test keeps one scratch folder, and each call of
// picture overwrites the same two files in it, so the calls must run one after another. Refusals
// are tested with handwritten answers to a fixed square.
struct instance {
    std::string name;
    std::vector<std::pair<std::int64_t, std::int64_t>> points;

    std::string text() const {
        std::string t = std::to_string(points.size()) + "\n";
        for (const auto& [x, y] : points) t += std::to_string(x) + " " + std::to_string(y) + "\n";
        return t;
    }
};

// A folder for the files bench-svg reads, removed at the end.
struct scratch {
    fs::path dir;
    // mkdtemp replaces the X's in place, so it needs a writable buffer; dir is set only on
    // success, and an empty dir tells the destructor there is nothing to remove.
    scratch() {
        std::string d = (fs::temp_directory_path() / "picture-test-XXXXXX").string();
        if (::mkdtemp(d.data()) != nullptr) dir = d;
    }
    ~scratch() {
        // The error_code overload reports a failed removal here instead of throwing a filesystem
        // error out of a destructor.
        std::error_code ignored;
        if (!dir.empty()) fs::remove_all(dir, ignored);
    }
    std::string file(const std::string& name, const std::string& bytes) const {
        const fs::path p = dir / name;
        // The temporary stream is destroyed at the end of this statement, which flushes and closes
        // the file before the child process opens it.
        std::ofstream(p, std::ios::binary) << bytes;
        return p.string();
    }
};

harness::result picture(const scratch& s, const std::string& instance_text, const std::string& answer) {
    return harness::run_command({SVG_TOOL, s.file("instance", instance_text), s.file("answer", answer)}, "");
}

// xmllint's answer to an XPath query over the picture; fails on a parse error.
std::string query(const std::string& svg, const std::string& xpath) {
    const harness::result r = harness::run_command({"xmllint", "--xpath", xpath, "-"}, svg);
    // EXPECT rather than ASSERT: a fatal assertion returns without a value, which does not compile
    // in a function returning a string.
    EXPECT_EQ(r.exit_code, 0) << "xmllint --xpath " << xpath << ": " << r.err;
    std::string out = r.out;
    while (!out.empty() && out.back() == '\n') out.pop_back();
    return out;
}

// Matching on local-name() finds the element whatever its namespace; a plain //polygon matches
// only elements in no namespace.
std::string element(const char* name) { return std::string("//*[local-name()='") + name + "']"; }

// Half of twice the polygon's area, written as areamax-alt writes an area.
std::string area_of(const instance& in, const std::vector<int>& order) {
    // Shoelace sum, kept doubled to stay in integers. The square (0,0) (2,0) (2,2) (0,2) in order
    // 1 2 3 4 adds 0 + 4 + 4 + 0 = 8, written "4"; a doubled area of 7 is written "3.5".
    std::int64_t doubled = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const auto& a = in.points[static_cast<std::size_t>(order[i] - 1)];
        // The modulo joins the last corner back to the first.
        const auto& b = in.points[static_cast<std::size_t>(order[(i + 1) % order.size()] - 1)];
        doubled += a.first * b.second - b.first * a.second;
    }
    // The sum is negative when the corners run clockwise.
    doubled = std::llabs(doubled);
    return std::to_string(doubled / 2) + (doubled % 2 != 0 ? ".5" : "");
}

// Skips the first line, then takes each number that is followed by a space. In "4\n1 2 3 4 \n"
// reading starts at index 2 and stops at the final newline, where no further space is found. A
// last number without a space after it would be dropped.
std::vector<int> order_in(const std::string& answer) {
    std::vector<int> order;
    const std::size_t line = answer.find('\n');
    std::size_t at = line + 1;
    while (at < answer.size()) {
        std::size_t end = answer.find(' ', at);
        if (end == std::string::npos) break;
        order.push_back(std::stoi(answer.substr(at, end - at)));
        at = end + 1;
    }
    return order;
}

std::vector<instance> instances() {
    std::vector<instance> list = {
        {"the README example", {{3, 0}, {6, 7}, {4, 2}, {5, 8}, {8, 6}}},
        {"a repeated position", {{0, 0}, {4, 0}, {4, 4}, {0, 4}, {2, 1}, {2, 1}}},
    };
    harness::rng g(31);
    for (int k = 0; k < 3; ++k) {
        instance in{"random points, seed 31, number " + std::to_string(k), {}};
        // Braced initialisers are evaluated left to right, so x is drawn before y and the seed
        // fixes the points.
        for (int i = 0; i < 9; ++i) in.points.push_back({harness::uniform(g, -50, 50), harness::uniform(g, -50, 50)});
        list.push_back(in);
    }
    return list;
}

TEST(polygon_picture, shows_the_answer_s_polygon_the_dashed_hull_and_numbered_points) {
    const scratch s;
    for (const instance& in : instances()) {
        for (const char* program : {"areamax", "areamax-alt"}) {
            SCOPED_TRACE(in.name + ", " + program);
            const harness::result answer = harness::run(program, in.text());
            ASSERT_EQ(answer.exit_code, 0);
            // A "No" answer carries no order to compare; the next test covers that picture.
            if (answer.out.rfind("No\n", 0) == 0) continue;
            const harness::result r = picture(s, in.text(), answer.out);
            ASSERT_EQ(r.exit_code, 0) << r.err;
            const harness::result parsed = harness::run_command({"xmllint", "--noout", "-"}, r.out);
            EXPECT_TRUE(parsed.exit_code == 0 && parsed.err.empty()) << parsed.err;

            const std::vector<int> order = order_in(answer.out);
            // Fatal, since the checks below take order to list every point.
            ASSERT_EQ(order.size(), in.points.size());
            std::string corners;
            for (int k : order) {
                const auto& [x, y] = in.points[static_cast<std::size_t>(k - 1)];
                corners.append(corners.empty() ? "" : " ").append(std::to_string(x)).append(",").append(std::to_string(y));
            }
            EXPECT_EQ(query(r.out, "count(" + element("polygon") + ")"), "1");
            EXPECT_EQ(query(r.out, "string(" + element("polygon") + "/@points)"), corners);
            EXPECT_EQ(query(r.out, "count(" + element("polyline") + "[@class='hull'][@stroke-dasharray])"), "1");
            const std::string title = query(r.out, "string(" + element("title") + ")");
            // The trailing comma ends the number, so "area 4," is not found in "area 4.5,".
            EXPECT_NE(title.find("area " + area_of(in, order) + ","), std::string::npos) << title;
            // Wrapping the label in commas makes whole numbers match: "5,6" becomes ",5,6,", which
            // holds both 5 and 6, while 1 is not found in "12". Points sharing a position can thus
            // share one label.
            for (std::size_t k = 1; k <= in.points.size(); ++k)
                EXPECT_EQ(query(r.out, "count(" + element("text") + "[@class='label'][contains(concat(',', ., ','), '," +
                                           std::to_string(k) + ",')])"),
                          "1")
                    << "point " << k << " is not numbered once";
        }
    }
}

TEST(polygon_picture, a_no_answer_shows_the_points_and_no_polygon) {
    const scratch s;
    const std::string line = "4\n0 0\n1 1\n2 2\n3 3\n";
    // Confirms that areamax itself gives this answer for points on one line, so the picture is
    // tested on a real case.
    ASSERT_EQ(harness::run("areamax", line).out, "No\n");
    const harness::result r = picture(s, line, "No\n");
    ASSERT_EQ(r.exit_code, 0) << r.err;
    EXPECT_EQ(query(r.out, "count(" + element("polygon") + ")"), "0");
    EXPECT_EQ(query(r.out, "count(" + element("circle") + ")"), "4");
    EXPECT_NE(query(r.out, "string(" + element("title") + ")").find("no polygon"), std::string::npos);
}

TEST(polygon_picture, refuses_answers_that_do_not_fit_the_instance) {
    const scratch s;
    const std::string square = "4\n0 0\n2 0\n2 2\n0 2\n";
    const std::vector<std::pair<std::string, std::string>> wrong = {
        {"a wrong area", "5\n1 2 3 4 \n"},
        {"a repeated point", "Yes\n1 2 2 4 \n"},
        {"a missing point", "Yes\n1 2 3 \n"},
        {"a point outside 1..n", "Yes\n1 2 3 5 \n"},
        {"an empty answer", ""},
    };
    for (const auto& [name, answer] : wrong) {
        const harness::result r = picture(s, square, answer);
        EXPECT_EQ(r.exit_code, 1) << name;
        // A refusal must write no partial picture, only a message on standard error.
        EXPECT_TRUE(r.out.empty()) << name;
        EXPECT_FALSE(r.err.empty()) << name;
    }
    // The same square and order with its true area, 4, must pass, which ties the refusal of "5"
    // above to the area alone.
    EXPECT_EQ(picture(s, square, "4\n1 2 3 4 \n").exit_code, 0) << "the right area is refused";
}

}  // namespace
