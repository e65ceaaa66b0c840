// bench-svg: a picture of a polygon answer. Reads an instance of areamax or
// areamax-alt and that program's answer, and writes an SVG picture: the
// points, numbered; their hull, dashed; the polygon in the answer's order,
// with its area in the title.
//
//   bench-svg INSTANCE ANSWER > picture.svg
//
// The polygon and the hull are drawn in the instance's own coordinates under
// one transform, so the picture's polygon corners are the input's points;
// their line widths are divided by the scale, as not every viewer knows
// non-scaling strokes.
// An answer that is not an order of all points, or whose area is not its
// order's, is refused with a message and status 1.
// Cost: O(n log n) for the hull, O(n) memory and output; any number of points.
#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "int128.hpp"

namespace {

using i64 = std::int64_t;
using int128::i128;

struct point {
    i64 x = 0, y = 0;
    bool operator<(const point& o) const { return x != o.x ? x < o.x : y < o.y; }
    bool operator==(const point&) const = default;
};

// The picture's size in pixels, the band for the heading, and the margin that
// keeps labels inside.
constexpr double width = 640, height = 640, heading = 40, margin = 30;

int fail(const std::string& message) {
    std::fprintf(stderr, "bench-svg: %s\n", message.c_str());
    return 1;
}

i128 cross(const point& o, const point& a, const point& b) {
    return i128(a.x - o.x) * (b.y - o.y) - i128(a.y - o.y) * (b.x - o.x);
}

// The hull's corners counter-clockwise, collinear points left out.
std::vector<point> hull_of(std::vector<point> p) {
    std::sort(p.begin(), p.end());
    p.erase(std::unique(p.begin(), p.end()), p.end());
    if (p.size() < 3) return p;
    std::vector<point> h(2 * p.size());
    std::size_t k = 0;
    for (std::size_t i = 0; i < p.size(); ++i) {
        while (k >= 2 && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    for (std::size_t i = p.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(h[k - 2], h[k - 1], p[i]) <= 0) --k;
        h[k++] = p[i];
    }
    h.resize(k - 1);
    return h;
}

// Twice the area of the polygon through `order`, as a non-negative decimal.
std::string doubled_area(const std::vector<point>& pts, const std::vector<std::size_t>& order) {
    i128 sum = 0;
    for (std::size_t i = 0; i < order.size(); ++i) {
        const point& a = pts[order[i]];
        const point& b = pts[order[(i + 1) % order.size()]];
        sum += i128(a.x) * b.y - i128(b.x) * a.y;
    }
    if (sum < 0) sum = -sum;
    std::string digits;
    do {
        digits.insert(digits.begin(), char('0' + int(sum % 10)));
        sum /= 10;
    } while (sum > 0);
    return digits;
}

// Half of a non-negative decimal, as areamax-alt writes an area.
std::string halved(const std::string& doubled) {
    std::string half;
    int carry = 0;
    for (char c : doubled) {
        const int d = carry * 10 + (c - '0');
        half += char('0' + d / 2);
        carry = d % 2;
    }
    half.erase(0, std::min(half.find_first_not_of('0'), half.size() - 1));
    return carry ? half + ".5" : half;
}

std::string coordinates(const point& p) {
    std::string c = std::to_string(p.x);
    return c.append(",").append(std::to_string(p.y));
}

struct answer {
    bool found = false;
    std::string area;  // as given by areamax-alt; empty for areamax
    std::vector<std::size_t> order;
};

void write_svg(const std::vector<point>& pts, const answer& a, const std::string& area) {
    i64 lo_x = pts[0].x, hi_x = pts[0].x, lo_y = pts[0].y, hi_y = pts[0].y;
    for (const point& p : pts) {
        lo_x = std::min(lo_x, p.x), hi_x = std::max(hi_x, p.x);
        lo_y = std::min(lo_y, p.y), hi_y = std::max(hi_y, p.y);
    }
    const double span = std::max(1.0, std::max(double(hi_x) - double(lo_x), double(hi_y) - double(lo_y)));
    const double scale = std::min(width, height - heading) / span * (1 - 2 * margin / width);
    // Centred in the area below the heading.
    const double shift_x = (width - (double(hi_x) - double(lo_x)) * scale) / 2 - double(lo_x) * scale;
    const double shift_y = heading + (height - heading + (double(hi_y) - double(lo_y)) * scale) / 2 + double(lo_y) * scale;
    auto screen = [&](const point& p) {
        return std::make_pair(shift_x + double(p.x) * scale, shift_y - double(p.y) * scale);
    };
    std::string title = a.found ? (a.area.empty() ? "areamax" : "areamax-alt") : "areamax: no polygon through all";
    if (a.found) title.append(": area ").append(area).append(",");
    title.append(" ").append(std::to_string(pts.size())).append(" points");
    std::printf("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n");
    std::printf("<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"%g\" height=\"%g\" viewBox=\"0 0 %g %g\">\n",
                width, height, width, height);
    std::printf("<title>%s</title>\n<rect width=\"100%%\" height=\"100%%\" fill=\"white\"/>\n", title.c_str());
    std::printf("<text x=\"%g\" y=\"26\" text-anchor=\"middle\" font-family=\"sans-serif\" font-size=\"18\">%s</text>\n",
                width / 2, title.c_str());
    std::printf("<g transform=\"matrix(%.17g 0 0 %.17g %.17g %.17g)\">\n", scale, -scale, shift_x, shift_y);
    std::vector<point> hull = hull_of(pts);
    if (hull.size() >= 2) {
        std::string corners;
        for (const point& p : hull) corners.append(coordinates(p)).append(" ");
        std::printf("<polyline class=\"hull\" points=\"%s%s\" fill=\"none\" stroke=\"#777777\" stroke-width=\"%.6g\" "
                    "stroke-dasharray=\"%.6g %.6g\"/>\n",
                    corners.c_str(), coordinates(hull.front()).c_str(), 1.5 / scale, 6 / scale, 4 / scale);
    }
    if (a.found) {
        std::string corners;
        for (std::size_t i : a.order) corners.append(corners.empty() ? "" : " ").append(coordinates(pts[i]));
        std::printf("<polygon class=\"answer\" points=\"%s\" fill=\"#4a90d9\" fill-opacity=\"0.25\" stroke=\"#1f5fa8\" "
                    "stroke-width=\"%.6g\" stroke-linejoin=\"round\"/>\n",
                    corners.c_str(), 2 / scale);
    }
    std::printf("</g>\n<g font-family=\"sans-serif\" font-size=\"13\">\n");
    // One dot and one label per position: points at one position share them.
    std::map<point, std::string> labels;
    for (std::size_t i = 0; i < pts.size(); ++i) {
        std::string& l = labels[pts[i]];
        l.append(l.empty() ? "" : ",").append(std::to_string(i + 1));
    }
    for (const auto& [p, label] : labels) {
        const auto [x, y] = screen(p);
        std::printf("<circle cx=\"%.2f\" cy=\"%.2f\" r=\"3.5\" fill=\"black\"/>\n", x, y);
        std::printf("<text class=\"label\" x=\"%.2f\" y=\"%.2f\">%s</text>\n", x + 5, y - 5, label.c_str());
    }
    std::printf("</g>\n</svg>\n");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: bench-svg INSTANCE ANSWER > picture.svg\n");
        return 2;
    }
    std::ifstream instance(argv[1]), given(argv[2]);
    if (!instance || !given) return fail("cannot read the instance or the answer");
    i64 n = 0;
    if (!(instance >> n) || n < 1) return fail("the instance has no count of points");
    std::vector<point> pts(static_cast<std::size_t>(n));
    for (point& p : pts)
        if (!(instance >> p.x >> p.y)) return fail("the instance has fewer points than its count");
    answer a;
    std::string first;
    if (!(given >> first)) return fail("the answer is empty");
    if (first == "No") {
        write_svg(pts, a, "");
        return 0;
    }
    a.found = true;
    if (first != "Yes") a.area = first;
    std::vector<bool> seen(pts.size(), false);
    for (i64 k; given >> k;) {
        if (k < 1 || k > n || seen[static_cast<std::size_t>(k - 1)]) return fail("the answer's order repeats or leaves the points");
        seen[static_cast<std::size_t>(k - 1)] = true;
        a.order.push_back(static_cast<std::size_t>(k - 1));
    }
    if (a.order.size() != pts.size()) return fail("the answer's order does not hold every point");
    const std::string area = halved(doubled_area(pts, a.order));
    if (!a.area.empty() && a.area != area) {
        std::string message = "the answer's area ";
        return fail(message.append(a.area).append(" is not its order's area ").append(area));
    }
    write_svg(pts, a, area);
    return 0;
}
