// Draws the figures of the guide as SVG files, from what the library itself computes.
//
// Every coordinate and every label that states a result comes from a call into the
// library: the corner order is read off the tie rule of GetFarthestPointOnBoxAlongDirection,
// the projected box is GetProjectedBox's, the interval drawings follow the kinds and bounds
// that MKInterval reports, the rotated shape goes through MKTransf, the hash table's slots
// are read back through getnext(), the list's order through its own subscript. Where a
// figure also shows what the documented rules predict (a probe path, a corner order), the
// program checks the prediction against what the library did and fails when they differ,
// so a figure can neither drift from the code nor draw a rule the code does not keep.
//
// Output is plain text fixed to the byte: numbers are rounded to two decimals by integer
// arithmetic (no locale, no printf rounding), lines end in "\n" on every platform.
//
// Usage: tavrel_make_figures [output folder]   (default: the current folder)

#include <tavrel/tavrel.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace {

// ---------------------------------------------------------------------------------------
// Output helpers

// `v` rounded to `decimals` places, without trailing zeros: the same text on every platform.
std::string num(double v, int decimals = 2)
{
    // `decimals` must be at least 1: `frac` starts with at least one digit, so the padding count
    // below would wrap around at 0. The value is scaled, rounded once to an integer with halves
    // away from zero, and split with integer division. For 3.05 and two places q is 305, the whole
    // part 3 and the rest "5", padded to "05", which gives "3.05".
    double scale = 1.0;
    for (int i = 0; i < decimals; ++i) scale *= 10.0;
    const long long q = std::llround(v * scale);
    // The magnitude is taken in unsigned arithmetic because negating the smallest long long would
    // overflow. The sign is tested on the rounded q, not on `v`, so -0.001 prints as "0" and not
    // as "-0".
    const unsigned long long a = q < 0 ? 0ULL - static_cast<unsigned long long>(q)
                                       : static_cast<unsigned long long>(q);
    const unsigned long long unit = static_cast<unsigned long long>(std::llround(scale));
    std::string s = (q < 0 ? "-" : "") + std::to_string(a / unit);
    std::string frac = std::to_string(a % unit);
    // to_string() drops leading zeros of the remainder. They have to come back before the trailing
    // ones are stripped, or 3.05 would print as 3.5.
    frac.insert(0, static_cast<std::size_t>(decimals) - frac.size(), '0');
    while (!frac.empty() && frac.back() == '0') frac.pop_back();
    if (!frac.empty())
        s += "." + frac;
    return s;
}

// Serves element content, that is titles and labels such as "[0, 1] && ...", where a bare & would
// make the file ill-formed. Quotes pass through unchanged, so the result does not suit an
// attribute value.
std::string escape_xml(const std::string& text)
{
    std::string out;
    for (char c : text) {
        switch (c) {
        case '&':
            out += "&amp;";
            break;
        case '<':
            out += "&lt;";
            break;
        case '>':
            out += "&gt;";
            break;
        default:
            out += c;
        }
    }
    return out;
}

// Throws instead of returning a status. The exception leaves the figure function before its
// write() at the end, so a figure whose check fails puts no file on disk, and main() turns it into
// exit code 1.
void check(bool ok, const std::string& what)
{
    if (!ok)
        throw std::runtime_error("the library did not do what the figure shows: " + what);
}

// A point on the page in pixels, with y growing downwards as SVG has it. Model coordinates must be
// flipped in y on their way here, which View and the local mapping lambdas do.
struct Pt {
    double x, y;
};

// One SVG document: shapes in drawing order, styled by the classes of one style sheet.
class Svg {
public:
    // The size also becomes the viewBox, so one drawing unit is one pixel and coordinates beyond
    // `width` or `height` are cut off. Content added near the bottom of a figure needs a larger
    // height here.
    Svg(double width, double height, std::string title)
        : m_width(width), m_height(height), m_title(std::move(title))
    {}

    // Each drawing call appends one element to m_body at once. SVG paints in document order, so a
    // shape covers what was drawn before it, and the order of calls in the figures matters. `cls`
    // must name a class of kStyle, or the shape falls back to SVG's default paint.
    void line(Pt a, Pt b, const std::string& cls)
    {
        m_body += "  <line x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) +
                  "\" y2=\"" + num(b.y) + "\" class=\"" + cls + "\"/>\n";
    }
    // head: the marker of the arrowhead, "grey", "blue" or "orange".
    void arrow(Pt a, Pt b, const std::string& cls, const std::string& head = "grey")
    {
        // The marker is found by its id in kStyle. A `head` without a marker there still gives a
        // valid file, but the line has no arrowhead.
        m_body += "  <line x1=\"" + num(a.x) + "\" y1=\"" + num(a.y) + "\" x2=\"" + num(b.x) +
                  "\" y2=\"" + num(b.y) + "\" class=\"" + cls + "\" marker-end=\"url(#" + head +
                  ")\"/>\n";
    }
    // `d` is copied as it stands, so callers build it from num() to keep the coordinates
    // independent of the platform. An empty `head` leaves the marker attribute out altogether.
    void path(const std::string& d, const std::string& cls, const std::string& head = "")
    {
        m_body += "  <path d=\"" + d + "\" class=\"" + cls + "\"" +
                  (head.empty() ? "" : " marker-end=\"url(#" + head + ")\"") + "/>\n";
    }
    // The outline closes itself: the last point is joined to the first, so callers do not repeat
    // the first one.
    void polygon(const std::vector<Pt>& pts, const std::string& cls)
    {
        m_body += "  <polygon points=\"";
        for (std::size_t i = 0; i < pts.size(); ++i)
            m_body += (i ? " " : "") + num(pts[i].x) + "," + num(pts[i].y);
        m_body += "\" class=\"" + cls + "\"/>\n";
    }
    void rect(double x, double y, double w, double h, const std::string& cls)
    {
        m_body += "  <rect x=\"" + num(x) + "\" y=\"" + num(y) + "\" width=\"" + num(w) +
                  "\" height=\"" + num(h) + "\" class=\"" + cls + "\"/>\n";
    }
    void circle(Pt c, double r, const std::string& cls)
    {
        m_body += "  <circle cx=\"" + num(c.x) + "\" cy=\"" + num(c.y) + "\" r=\"" + num(r) +
                  "\" class=\"" + cls + "\"/>\n";
    }
    // anchor: "start", "middle" or "end".
    void text(Pt at, const std::string& s, const std::string& cls = "label",
              const std::string& anchor = "start")
    {
        m_body += "  <text x=\"" + num(at.x) + "\" y=\"" + num(at.y) + "\" class=\"" + cls +
                  "\" text-anchor=\"" + anchor + "\">" + escape_xml(s) + "</text>\n";
    }
    // `s` is not escaped, and XML forbids "--" within a comment, so it must be plain text without
    // a double hyphen.
    void comment(const std::string& s) { m_body += "  <!-- " + s + " -->\n"; }

    // The white background comes before the body; put after it, it would hide every shape. The
    // title is escaped here, while labels were escaped when they were added, so m_body must not be
    // escaped again.
    std::string str() const
    {
        return "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"" + num(m_width) +
               "\" height=\"" + num(m_height) + "\" viewBox=\"0 0 " + num(m_width) + " " +
               num(m_height) + "\" font-family=\"DejaVu Sans, Verdana, sans-serif\">\n" +
               "  <title>" + escape_xml(m_title) + "</title>\n" + kStyle +
               "  <rect x=\"0\" y=\"0\" width=\"" + num(m_width) + "\" height=\"" + num(m_height) +
               "\" fill=\"#ffffff\"/>\n" + m_body + "</svg>\n";
    }

private:
    // The class names and marker ids here are the vocabulary of the `cls` and `head` arguments.
    // Markers scale with the stroke width, so an arrowhead on the 1.2 wide "axis" is 7 x 1.2 = 8.4
    // pixels. refX 9 of 10 lets the tip reach just past the line's end, which hides the blunt
    // stroke. "halo" paints its white stroke first so that it stays behind the letters.
    static constexpr const char* kStyle =
        "  <defs>\n"
        "    <marker id=\"grey\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"7\""
        " markerHeight=\"7\" orient=\"auto\">\n"
        "      <path d=\"M 0 0 L 10 5 L 0 10 z\" fill=\"#666666\"/>\n"
        "    </marker>\n"
        "    <marker id=\"blue\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"7\""
        " markerHeight=\"7\" orient=\"auto\">\n"
        "      <path d=\"M 0 0 L 10 5 L 0 10 z\" fill=\"#1f3b57\"/>\n"
        "    </marker>\n"
        "    <marker id=\"orange\" viewBox=\"0 0 10 10\" refX=\"9\" refY=\"5\" markerWidth=\"7\""
        " markerHeight=\"7\" orient=\"auto\">\n"
        "      <path d=\"M 0 0 L 10 5 L 0 10 z\" fill=\"#d9730d\"/>\n"
        "    </marker>\n"
        "  </defs>\n"
        "  <style>\n"
        "    .title { font-size: 15px; font-weight: bold; fill: #222222; }\n"
        "    .label { font-size: 12px; fill: #222222; }\n"
        "    .small { font-size: 10.5px; fill: #555555; }\n"
        "    .halo { paint-order: stroke; stroke: #ffffff; stroke-width: 4px; }\n"
        "    .mono { font-size: 11.5px; font-family: DejaVu Sans Mono, monospace;"
        " fill: #222222; }\n"
        "    .edge { stroke: #1f3b57; stroke-width: 1.8; fill: none; }\n"
        "    .hidden { stroke: #1f3b57; stroke-width: 1.2; fill: none; stroke-dasharray: 5 4; }\n"
        "    .result { stroke: #d9730d; stroke-width: 2; fill: none; }\n"
        "    .result-hidden { stroke: #d9730d; stroke-width: 1.3; fill: none;"
        " stroke-dasharray: 5 4; }\n"
        "    .plane { fill: #dfe8f1; stroke: #9fb3c8; stroke-width: 1; }\n"
        "    .shadow { fill: #b9cde0; stroke: #6a8caf; stroke-width: 1; }\n"
        "    .guide { stroke: #999999; stroke-width: 1; fill: none; stroke-dasharray: 3 3; }\n"
        "    .axis { stroke: #666666; stroke-width: 1.2; fill: none; }\n"
        "    .tick { stroke: #888888; stroke-width: 1; }\n"
        "    .bar { stroke: #1f6fb2; stroke-width: 5; fill: none; }\n"
        "    .bar-open { stroke: #1f6fb2; stroke-width: 5; fill: none; }\n"
        "    .end { fill: #1f6fb2; stroke: none; }\n"
        "    .stored { fill: #ffffff; stroke: #999999; stroke-width: 1.3; }\n"
        "    .point { fill: #d9730d; stroke: none; }\n"
        "    .corner { fill: #ffffff; stroke: #1f3b57; stroke-width: 1.3; }\n"
        "    .before { fill: #cfe0f1; stroke: #1f6fb2; stroke-width: 1.6; }\n"
        "    .after { fill: #fbe3cc; stroke: #d9730d; stroke-width: 1.6; }\n"
        "    .other { fill: none; stroke: #999999; stroke-width: 1.2; stroke-dasharray: 4 3; }\n"
        "    .turn { stroke: #d9730d; stroke-width: 1.4; fill: none; }\n"
        "    .slot { fill: #ffffff; stroke: #444444; stroke-width: 1.3; }\n"
        "    .live { fill: #cfe0f1; stroke: #444444; stroke-width: 1.3; }\n"
        "    .marker { fill: #eeeeee; stroke: #444444; stroke-width: 1.3;"
        " stroke-dasharray: 4 2; }\n"
        "    .reused { fill: #fbe3cc; stroke: #d9730d; stroke-width: 2; }\n"
        "    .probe { stroke: #d9730d; stroke-width: 1.6; fill: none; }\n"
        "    .node { fill: #cfe0f1; stroke: #1f3b57; stroke-width: 1.3; }\n"
        "    .cursor { fill: #d9730d; stroke: none; }\n"
        "    .link { stroke: #1f3b57; stroke-width: 1.2; fill: none; }\n"
        "  </style>\n";

    double m_width, m_height;
    std::string m_title;
    // Finished markup without the header and the closing tag, which str() adds around it. str()
    // changes nothing, so it can be called at any time.
    std::string m_body;
};

// Replaces a file of the same name. The folder must exist already, because opening a stream
// creates no folders.
void write(const std::string& folder, const std::string& name, const Svg& svg)
{
    const std::string path = folder + "/" + name;
    std::ofstream out(path, std::ios::binary);  // "\n" stays "\n" on Windows too
    out << svg.str();
    // Closing before the test matters: buffered text may reach the disk only now, so a full disk
    // shows up in the stream state here. A failed open has set the same state earlier, and one
    // test covers both.
    out.close();
    if (!out)
        throw std::runtime_error("cannot write " + path);
}

// ---------------------------------------------------------------------------------------
// Drawing helpers

// A filled arrowhead with its tip at `tip`, pointing away from `from`.
void arrow_head(Svg& svg, Pt from, Pt tip, double size, const std::string& cls)
{
    // `from` gives only the direction; its distance does not change the size of the head. It must
    // differ from `tip`, since the difference is divided by its own length.
    double dx = tip.x - from.x;
    double dy = tip.y - from.y;
    const double len = std::sqrt(dx * dx + dy * dy);
    dx /= len;
    dy /= len;
    // The base lies `size` behind the tip, and the other two corners sit 0.55 x `size` to either
    // side of it along the perpendicular (-dy, dx). A head of size 14 is therefore 15.4 pixels
    // wide.
    const Pt base{tip.x - dx * size, tip.y - dy * size};
    svg.polygon({tip, Pt{base.x - dy * size * 0.55, base.y + dx * size * 0.55},
                 Pt{base.x + dy * size * 0.55, base.y - dx * size * 0.55}},
                cls);
}

// An orthographic view of 3-D space, looking from `towards_viewer` with z up, scaled and
// placed so that the given points fill the given rectangle of the page.
class View {
public:
    View(const MKVector& towards_viewer, const std::vector<MKPosition>& fit, double x, double y,
         double w, double h)
        : m_towards(normalise(towards_viewer))
    {
        // Two cross products give the page axes. `m_right` needs normalising because the view
        // direction is not perpendicular to z in general; `m_up` does not, being the product of
        // two perpendicular unit vectors. A view straight along z has no `m_right` and cannot be
        // used. For kBoxView `m_right` points along (-0.6, 1, 0), which sends x to the left and y
        // to the right.
        const MKVector forward = -m_towards;
        m_right = normalise(forward * MKZAxis);
        m_up = m_right * forward;
        // The bounds start inside out so that the first point sets all four. The points must
        // spread in both page directions, because both extents are divisors below.
        double x0 = 1e300, x1 = -1e300, y0 = 1e300, y1 = -1e300;
        for (const MKPosition& p : fit) {
            x0 = std::min(x0, p % m_right);
            x1 = std::max(x1, p % m_right);
            y0 = std::min(y0, p % m_up);
            y1 = std::max(y1, p % m_up);
        }
        // The smaller of the two ratios makes both directions fit and keeps the proportions true.
        // The direction with room to spare is centred by the half differences below.
        m_scale = std::min(w / (x1 - x0), h / (y1 - y0));
        // The page position of the projection (0, 0), chosen so that the leftmost point lands on
        // the left margin and the highest on the top margin. Height is subtracted from m_origin.y
        // because page y runs down, which is why y1 and not y0 appears in the second line.
        m_origin = Pt{x + (w - m_scale * (x1 - x0)) * 0.5 - m_scale * x0,
                      y + (h - m_scale * (y1 - y0)) * 0.5 + m_scale * y1};
    }
    Pt operator()(const MKPosition& p) const
    {
        return Pt{m_origin.x + m_scale * (p % m_right), m_origin.y - m_scale * (p % m_up)};
    }
    // The direction away from the viewer.
    MKUnitVector away() const { return -m_towards; }

private:
    // Points towards the viewer; away() is its opposite. m_scale is in pixels per model unit, and
    // m_origin is where a point with zero components along m_right and m_up falls on the page.
    MKUnitVector m_towards;
    MKVector m_right, m_up;
    double m_scale = 1;
    Pt m_origin{0, 0};
};

// The view of the box figures: x towards the lower left, y towards the right, z up.
const MKVector kBoxView(1, 0.6, 0.7);

// The eight corners of a box as combinations of its ranges' ends: bit 0 takes x high, bit 1
// y high, bit 2 z high. This numbering is only the program's; the library's order is found
// below.
std::vector<MKPosition> corners_by_bits(const MKBox& b)
{
    // The index of a corner in the result equals its bits, and callers rely on that: c[5] has bits
    // 1 and 4 set and is (high, low, high). For the box from (0, 0, 0) to (3, 2, 1.5) that is (3,
    // 0, 1.5).
    std::vector<MKPosition> c;
    for (int bits = 0; bits < 8; ++bits) {
        c.emplace_back((bits & 1) ? b.x_range().high() : b.x_range().low(),
                       (bits & 2) ? b.y_range().high() : b.y_range().low(),
                       (bits & 4) ? b.z_range().high() : b.z_range().low());
    }
    return c;
}

// Compares exactly, so a point that is merely close to a corner is refused. In a box that is flat
// in some direction corners coincide, and the lowest bit number among them is returned.
int find_corner(const std::vector<MKPosition>& corners, const MKPosition& p)
{
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const MKPosition& c = corners[i];
        if (c.x() == p.x() && c.y() == p.y() && c.z() == p.z())
            return static_cast<int>(i);
    }
    throw std::runtime_error("the farthest point is no corner of the box");
}

// The library's corner order, read off its tie rule: along each of the 26 directions with
// components in {-1, 0, 1}, GetFarthestPointOnBoxAlongDirection returns the corner that
// comes first among the corners farthest along it. Each such answer orders the winner
// before the others of its tie; together they must give one order of all eight corners.
// Returns the bit numbers of the corners in that order.
std::vector<int> library_corner_order(const MKBox& b)
{
    const std::vector<MKPosition> corners = corners_by_bits(b);
    // before[i][j] says that corner i was returned while corner j was just as far, so i comes
    // before j. Only observed pairs are entered; nothing is inferred through a third corner.
    bool before[8][8] = {};
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            for (int dz = -1; dz <= 1; ++dz) {
                // Along the zero vector all corners tie, and it is no direction.
                if (dx == 0 && dy == 0 && dz == 0)
                    continue;
                MKUnitVector d;  // taken as given: the components stay exactly -1, 0 or 1
                d.set_x(dx);
                d.set_y(dy);
                d.set_z(dz);
                const int winner = find_corner(corners, GetFarthestPointOnBoxAlongDirection(b, d));
                const double best = corners[static_cast<std::size_t>(winner)] % d;
                for (int i = 0; i < 8; ++i) {
                    // Ties are recognised by exact equality. With components of -1, 0 and 1 a
                    // corner's distance is a plain sum or difference of its coordinates. Along +x,
                    // for example, the four corners with x high give the same value, and the three
                    // losers are recorded after the winner.
                    const double di = corners[static_cast<std::size_t>(i)] % d;
                    check(!(di > best), "a corner farther than the one returned");
                    if (i != winner && di == best)
                        before[winner][i] = true;
                }
            }
    // Sorts the corners by the recorded pairs: each rank goes to a corner that no corner still
    // waiting has beaten. Corners already placed no longer count, which frees the next ones.
    std::vector<int> order;
    std::vector<bool> placed(8, false);
    for (int rank = 0; rank < 8; ++rank) {
        int next = -1;
        for (int i = 0; i < 8 && next < 0; ++i) {
            if (placed[static_cast<std::size_t>(i)])
                continue;
            bool first = true;
            for (int j = 0; j < 8; ++j)
                if (!placed[static_cast<std::size_t>(j)] && before[j][i])
                    first = false;
            if (first)
                next = i;
        }
        // With corners left but none free to go next, the pairs form a cycle, and no order would
        // agree with the library's answers.
        check(next >= 0, "the tie answers contradict each other");
        placed[static_cast<std::size_t>(next)] = true;
        order.push_back(next);
    }
    // Each neighbouring pair must have been observed directly. That proves the order is the only
    // one possible, so the loop's habit of trying low bit numbers first has had no influence on
    // it.
    for (int k = 0; k + 1 < 8; ++k)
        check(before[order[static_cast<std::size_t>(k)]][order[static_cast<std::size_t>(k + 1)]],
              "the tie answers leave the corner order open");
    return order;
}

std::string corner_ends(int bits)
{
    // Spells the bits in the order x, y, z: 5 becomes "(high, low, high)".
    return std::string("(") + ((bits & 1) ? "high" : "low") + ", " + ((bits & 2) ? "high" : "low") +
           ", " + ((bits & 4) ? "high" : "low") + ")";
}

// The twelve edges of a box: pairs of corners (by bits) that differ in one end.
std::vector<std::pair<int, int>> box_edges()
{
    // An edge is taken from the end whose bit is clear, so it is listed once and not again from
    // its other end. Corner 1, for example, contributes (1, 3) and (1, 5). Eight corners with
    // three edges each, halved, give twelve.
    std::vector<std::pair<int, int>> e;
    for (int a = 0; a < 8; ++a)
        for (int bit = 1; bit < 8; bit <<= 1)
            if ((a & bit) == 0)
                e.emplace_back(a, a | bit);
    return e;
}

// The box's edges; those at the corner farthest from the viewer are drawn as hidden.
void draw_box(Svg& svg, const View& view, const MKBox& b, const std::string& cls,
              const std::string& hidden_cls)
{
    const std::vector<MKPosition> c = corners_by_bits(b);
    // Seen from a direction with no zero component, the three edges meeting at the farthest corner
    // are the ones behind the box. With kBoxView that is corner 0, so the edges to corners 1, 2
    // and 4 are dashed.
    const int far = find_corner(c, GetFarthestPointOnBoxAlongDirection(b, view.away()));
    for (const auto& e : box_edges()) {
        const bool hidden = e.first == far || e.second == far;
        svg.line(view(c[static_cast<std::size_t>(e.first)]),
                 view(c[static_cast<std::size_t>(e.second)]), hidden ? hidden_cls : cls);
    }
}

// The coordinate axes as the view shows them, drawn from the page point `at`.
void draw_axes(Svg& svg, const View& view, Pt at, double length)
{
    const char* names[3] = {"x", "y", "z"};
    const MKVector dirs[3] = {MKXAxis, MKYAxis, MKZAxis};
    const MKPosition origin;
    for (int i = 0; i < 3; ++i) {
        // Only the difference of two projected points is used, so the view's own placement cancels
        // out and the axes can stand at `at`. `length` is in model units and is shortened on the
        // page as the view foreshortens each axis.
        const Pt o = view(origin);
        const Pt tip = view(origin + dirs[i] * length);
        const double dx = tip.x - o.x, dy = tip.y - o.y;
        svg.arrow(at, Pt{at.x + dx, at.y + dy}, "axis");
        svg.text(Pt{at.x + dx * 1.3, at.y + dy * 1.3 + 4}, names[i], "label", "middle");
    }
}

// ---------------------------------------------------------------------------------------
// The figures

void box_corners(const std::string& folder)
{
    // Three different side lengths keep the x, y and z edges distinguishable in the drawing.
    const MKBox b(MKPosition(0, 0, 0), MKPosition(3, 2, 1.5));
    const std::vector<int> order = library_corner_order(b);
    const std::vector<MKPosition> c = corners_by_bits(b);
    const View view(kBoxView, c, 150, 75, 330, 245);

    Svg svg(660, 400, "The corners of a box in the order of the box algorithms");
    svg.text(Pt{20, 28}, "The corners of a box, in the order the box algorithms take them",
             "title");
    svg.comment("order read from the tie rule of GetFarthestPointOnBoxAlongDirection");
    // The edges go first: the corner discs are filled with white and cover the line ends, which
    // keeps the numbers in them readable.
    draw_box(svg, view, b, "edge", "hidden");
    const Pt centre = view(b.mid());
    for (int k = 0; k < 8; ++k) {
        const int bits = order[static_cast<std::size_t>(k)];
        const Pt p = view(c[static_cast<std::size_t>(bits)]);
        // The unit direction from the projected centre to the corner; it pushes the label
        // outwards, away from the edges. It needs a corner that does not project onto the centre
        // itself.
        double dx = p.x - centre.x;
        double dy = p.y - centre.y;
        const double len = std::sqrt(dx * dx + dy * dy);
        dx /= len;
        dy /= len;
        svg.circle(p, 10, "corner");
        // The printed number is the rank k in the library's order, not the bit number. Text is
        // placed by its baseline, so 4 pixels down centres a digit in the disc.
        svg.text(Pt{p.x, p.y + 4}, std::to_string(k), "label", "middle");
        // The two corners inside the outline have edges above and below them: their labels
        // go beside them, the upper one to the left and the lower one to the right, on a
        // white halo where an edge passes near.
        const bool inner = std::abs(dx) <= 0.3;
        const Pt t = inner ? Pt{p.x + (dy < 0 ? -14 : 14), p.y + (dy < 0 ? -6 : 20)}
                           : Pt{p.x + dx * 22, p.y + dy * 22 + 4};
        const char* anchor = inner ? (dy < 0 ? "end" : "start")
                                   : (dx < -0.3 ? "end" : (dx > 0.3 ? "start" : "middle"));
        svg.text(t, corner_ends(bits), inner ? "small halo" : "small", anchor);
    }
    draw_axes(svg, view, Pt{570, 250}, 0.5);
    // The tie rule in use: along each axis the first corner of the farthest face wins.
    const char* names[3] = {"+x", "+y", "+z"};
    const MKUnitVector axes[3] = {MKXAxis, MKYAxis, MKZAxis};
    std::string ties = "Ties go to the earlier corner: farthest along";
    for (int i = 0; i < 3; ++i) {
        const int bits = find_corner(c, GetFarthestPointOnBoxAlongDirection(b, axes[i]));
        // Translates the bit number into the library's rank, the number shown in the disc. The
        // search succeeds because `order` holds all eight corners.
        const auto at = std::find(order.begin(), order.end(), bits) - order.begin();
        ties += std::string(i ? "," : "") + " " + names[i] + " is corner " + std::to_string(at);
    }
    svg.text(Pt{20, 370}, ties + ".", "label");
    svg.text(Pt{20, 388},
             "(low, high, ...) are the ends of the x, y and z ranges; dashed edges"
             " lie behind the box.",
             "small");
    write(folder, "box_corners.svg", svg);
}

void projected_box(const std::string& folder)
{
    // The highest point of the plane below this box is at its corner x = 1, y = 0.5, where z is
    // -1.5 + 0.45 x 3 - 0.3 x 0.5 = -0.3. The box starts at z = 1.4, so it stays clear of the
    // plane and the shadow does not run through it.
    const MKBox b(MKPosition(1, 0.5, 1.4), MKPosition(3.2, 1.7, 2.2));
    const MKPosition p(4, 0, -1.5);
    const MKUnitVector n(0.45, 0.3, 1);  // a tilted plane; normalised by the constructor
    const MKBox result = GetProjectedBox(b, p, n);

    const std::vector<MKPosition> c = corners_by_bits(b);
    // A second route to the same result: each corner is projected singly and the feet are boxed
    // again. The feet are also what the figure draws, so the comparison below ties the drawing to
    // GetProjectedBox.
    std::vector<MKPosition> feet;
    for (const MKPosition& q : c) feet.push_back(q.project_on_plane(p, n));
    const MKBox again = CreateBoxFromPoints(feet.data(), static_cast<int>(feet.size()));
    const MKInterval ra[3] = {result.x_range(), result.y_range(), result.z_range()};
    const MKInterval rb[3] = {again.x_range(), again.y_range(), again.z_range()};
    for (int i = 0; i < 3; ++i) {
        // Comes before the comparison because the value stored for a missing bound says nothing
        // about the box. The bounds themselves must agree exactly; even a difference in rounding
        // stops the figure.
        check(ra[i].finite() == 1, "a projected box with an unbounded range");
        check(ra[i].low() == rb[i].low() && ra[i].high() == rb[i].high(),
              "GetProjectedBox differs from the box of the projected corners");
    }

    // A patch of the plane around the shadow: a rectangle of x and y projected onto it.
    std::vector<MKPosition> patch;
    // The margins are taken beyond both the result box and `p`, so the rectangle includes the foot
    // of n. It starts flat at the height of `p`; projecting its corners tilts it into the plane.
    const double x0 = ra[0].low() - 0.9, x1 = std::max(ra[0].high(), p.x()) + 0.5;
    const double y0 = std::min(ra[1].low(), p.y()) - 0.5, y1 = ra[1].high() + 0.9;
    for (const MKPosition& q : {MKPosition(x0, y0, p.z()), MKPosition(x1, y0, p.z()),
                                MKPosition(x1, y1, p.z()), MKPosition(x0, y1, p.z())})
        patch.push_back(q.project_on_plane(p, n));
    // The view is fitted to the patch and the box together. Fitting the box alone would let the
    // plane run off the page.
    std::vector<MKPosition> all = patch;
    all.insert(all.end(), c.begin(), c.end());
    const View view(kBoxView, all, 20, 50, 390, 330);

    Svg svg(660, 400, "A box projected onto a tilted plane");
    svg.text(Pt{20, 28}, "GetProjectedBox(b, p, n): the box of b's shadow on a tilted plane",
             "title");
    std::vector<Pt> patch_pts;
    for (const MKPosition& q : patch) patch_pts.push_back(view(q));
    // From here on the drawing goes from back to front: plane, shadow, result box, projection
    // lines, feet, and last the box itself.
    svg.polygon(patch_pts, "plane");

    // The shadow: the outline of the eight projected corners (gift wrapping on the page).
    std::vector<Pt> fp;
    // Joining the feet in corner order would give a self-crossing outline, since some feet lie
    // inside the shadow. Wrapping keeps only the outer ones.
    for (const MKPosition& f : feet) fp.push_back(view(f));
    std::vector<Pt> hull;
    // The leftmost point is certain to lie on the outline, so the walk can begin and end there.
    std::size_t start = 0;
    for (std::size_t i = 1; i < fp.size(); ++i)
        if (fp[i].x < fp[start].x)
            start = i;
    std::size_t cur = start;
    do {
        hull.push_back(fp[cur]);
        // Starts with any point other than `cur`. A negative cross product means that point i lies
        // outside the line from `cur` to `next`, so it replaces `next`. `cur` itself and points on
        // the line give 0 and change nothing, so after the loop no point is left on the outer
        // side.
        std::size_t next = (cur + 1) % fp.size();
        for (std::size_t i = 0; i < fp.size(); ++i) {
            const double cross = (fp[next].x - fp[cur].x) * (fp[i].y - fp[cur].y) -
                                 (fp[next].y - fp[cur].y) * (fp[i].x - fp[cur].x);
            if (cross < 0)
                next = i;
        }
        // The walk normally ends on returning to `start`. The size limit stops it after at most
        // nine points should rounding make it miss the start.
        cur = next;
    } while (cur != start && hull.size() <= fp.size());
    svg.polygon(hull, "shadow");

    draw_box(svg, view, result, "result", "result-hidden");
    for (std::size_t i = 0; i < c.size(); ++i) svg.line(view(c[i]), fp[i], "guide");
    for (const Pt& f : fp) svg.circle(f, 3, "point");
    draw_box(svg, view, b, "edge", "hidden");

    const Pt pp = view(p);
    // `n` has unit length, so 0.8 is the arrow's length in model units, and its label at 0.9 sits
    // just beyond the tip.
    svg.arrow(pp, view(p + n * 0.8), "axis");
    svg.circle(pp, 3.5, "end");
    svg.text(Pt{pp.x + 8, pp.y + 14}, "p", "label");
    const Pt nt = view(p + n * 0.9);
    svg.text(Pt{nt.x + 6, nt.y + 4}, "n", "label");
    const Pt bt = view(c[5]);  // (high, low, high): the left of the top face
    svg.text(Pt{bt.x - 8, bt.y}, "b", "label", "end");

    // The left edge of the key. Its samples use the same classes as the shapes in the drawing, so
    // a change of class above has to be made here too.
    const double lx = 440;
    svg.line(Pt{lx, 120}, Pt{lx + 25, 120}, "edge");
    svg.text(Pt{lx + 32, 124}, "the box b", "label");
    svg.line(Pt{lx, 145}, Pt{lx + 25, 145}, "guide");
    svg.text(Pt{lx + 32, 149}, "each corner projected", "label");
    svg.text(Pt{lx + 32, 164}, "along n onto the plane", "label");
    svg.rect(lx + 2, 180, 21, 11, "shadow");
    svg.text(Pt{lx + 32, 190}, "the shadow of b", "label");
    svg.line(Pt{lx, 212}, Pt{lx + 25, 212}, "result");
    svg.text(Pt{lx + 32, 216}, "GetProjectedBox(b, p, n)", "label");
    svg.text(Pt{lx, 256}, "The result is the axis-aligned", "small");
    svg.text(Pt{lx, 270}, "box of the projected corners;", "small");
    svg.text(Pt{lx, 284}, "it has depth in z because the", "small");
    svg.text(Pt{lx, 298}, "plane is tilted. Here:", "small");
    const char* axis_names[3] = {"x", "y", "z"};
    for (int i = 0; i < 3; ++i)
        svg.text(Pt{lx, 318 + 15.0 * i},
                 std::string(axis_names[i]) + " from " + num(ra[i].low()) + " to " +
                     num(ra[i].high()),
                 "mono");
    write(folder, "projected_box.svg", svg);
}

// There is no default case, so a compiler can warn when the enumeration gains a kind. "?" is
// reached only by a value outside the listed ones.
std::string kind_name(eMKIntervalType k)
{
    switch (k) {
    case MK_INTERVAL_AUTO:
        return "MK_INTERVAL_AUTO";
    case MK_INTERVAL_FINITE:
        return "MK_INTERVAL_FINITE";
    case MK_INTERVAL_FINITE_BELOW:
        return "MK_INTERVAL_FINITE_BELOW";
    case MK_INTERVAL_FINITE_ABOVE:
        return "MK_INTERVAL_FINITE_ABOVE";
    case MK_INTERVAL_INFINITE:
        return "MK_INTERVAL_INFINITE";
    }
    return "?";
}

void interval_kinds(const std::string& folder)
{
    // Named variables, because the constructor takes bounds by address and a null pointer stands
    // for a missing one. The caption "low = 1 and high = 3" states these values and must change
    // with them.
    const double lo = 1.0;
    const double hi = 3.0;
    const double* none = nullptr;
    struct Row {
        const char* call;
        MKInterval value;
    };
    // Each text is typed by hand beside the call it describes, so both must be edited together.
    // The kind and the stored values are not typed: they are read from the interval, which shows
    // what MK_INTERVAL_AUTO was resolved to.
    const Row rows[] = {
        {"MKInterval(1, 3)", MKInterval(lo, hi)},
        {"MKInterval(MK_INTERVAL_AUTO, &low, nullptr)", MKInterval(MK_INTERVAL_AUTO, &lo, none)},
        {"MKInterval(MK_INTERVAL_AUTO, nullptr, &high)", MKInterval(MK_INTERVAL_AUTO, none, &hi)},
        {"MKInterval(MK_INTERVAL_INFINITE, nullptr, nullptr)",
         MKInterval(MK_INTERVAL_INFINITE, none, none)},
        {"MKInterval()", MKInterval()},
    };
    const double left = 390;  // page x of the value vmin
    const double unit = 50;   // pixels per unit
    const double vmin = -1.5;
    const double vmax = 5.5;
    // Maps a value to the page: vmin falls on 390, 1 on 515, 3 on 615 and vmax on 740, which
    // leaves room for the "stored" notes to the right.
    auto sx = [&](double v) { return left + (v - vmin) * unit; };

    Svg svg(880, 400, "The kinds of MKInterval");
    svg.text(Pt{20, 28}, "Interval kinds: which bounds exist, and what is stored for the others",
             "title");
    svg.text(Pt{20, 48}, "low = 1 and high = 3 where a bound is given", "small");
    double y = 85;
    for (const Row& r : rows) {
        const MKInterval& a = r.value;
        svg.text(Pt{20, y - 4}, r.call, "mono");
        svg.text(Pt{20, y + 12}, kind_name(a.type()) + (a.empty() ? ", empty" : ""), "small");
        svg.line(Pt{sx(vmin), y}, Pt{sx(vmax), y}, "axis");
        for (int t = -1; t <= 5; ++t) {
            svg.line(Pt{sx(t), y - 4}, Pt{sx(t), y + 4}, "tick");
            svg.text(Pt{sx(t), y + 18}, std::to_string(t), "small", "middle");
        }
        // Asked first, because an empty interval has its stored low above its high and would come
        // out as a bar drawn backwards.
        if (a.empty()) {
            svg.text(Pt{sx(2.0), y - 10},
                     "no value: stored low " + num(a.low()) + " > high " + num(a.high()), "small",
                     "middle");
        } else {
            // An open side stops 12 pixels short of the axis end to make room for the arrowhead.
            // On the left the bar starts at 402, the tip is at 390 and the head's base at 404, so
            // the head overlaps the bar by 2 pixels and leaves no gap.
            const double from = a.bounded_below() ? sx(a.low()) : sx(vmin) + 12;
            const double to = a.bounded_above() ? sx(a.high()) : sx(vmax) - 12;
            svg.line(Pt{from, y}, Pt{to, y}, "bar");
            if (!a.bounded_below())
                arrow_head(svg, Pt{from + 1, y}, Pt{from - 12, y}, 14, "end");
            if (!a.bounded_above())
                arrow_head(svg, Pt{to - 1, y}, Pt{to + 12, y}, 14, "end");
            if (a.bounded_below())
                svg.circle(Pt{sx(a.low()), y}, 5.5, "end");
            if (a.bounded_above())
                svg.circle(Pt{sx(a.high()), y}, 5.5, "end");
            // Names only the bounds that do not exist, since those that do are visible as dots. A
            // finite interval therefore gets no note.
            std::string stored;
            if (!a.bounded_below())
                stored += "low " + num(a.low());
            if (!a.bounded_above())
                stored += std::string(stored.empty() ? "" : ", ") + "high " + num(a.high());
            if (!stored.empty())
                svg.text(Pt{sx(vmax) + 10, y + 4}, "stored: " + stored, "small");
        }
        // Five rows from 85 leave y at 385, where the footnotes follow. Another row would push
        // them past the page height of 400.
        y += 60;
    }
    svg.text(Pt{20, y - 14},
             "A dot is an existing bound, closed; an arrow runs to infinity. The "
             "value stored for a missing bound is ignored by the",
             "small");
    svg.text(Pt{20, y},
             "predicates and set operations, but low(), high(), mid_pt() and the "
             "corners of boxes read it. Only a finite interval can be empty.",
             "small");
    write(folder, "interval_kinds.svg", svg);
}

void interval_crossing(const std::string& folder)
{
    // The two gaps lie on either side of the limit: 1.0000005 - 1 is 0.5e-6 and is bridged, while
    // 1.000002 - 1 is 2e-6 and is not.
    const MKInterval a(0.0, 1.0);
    const MKInterval b(1.0000005, 2.0);
    const MKInterval c(1.000002, 2.0);
    const MKInterval ab = a & b;
    const MKInterval ac = a & c;
    check(ab.scalar() == 1, "[0, 1] & [1.0000005, 2] is not a scalar interval");
    // Compared exactly, so the library has to arrive at the midpoint (low + high) / 2 with the
    // same rounding.
    check(ab.low() == (1.0 + 1.0000005) * 0.5, "the crossing is not met at the midpoint");
    check(ac.empty() == 1 && ac.low() == 1.0 && ac.high() == 0.0,
          "[0, 1] & [1.000002, 2] is not the canonical empty interval");

    // The view around 1.0: 1e-6 is 110 pixels.
    const double x1 = 200;
    const double micro = 110;
    // Stretches the millionths around 1 over the page: 1.0000005 lands on 255, 1.000002 on 420,
    // and the visible range runs from 35 to 508.
    auto sx = [&](double v) { return x1 + (v - 1.0) * 1e6 * micro; };
    const double vmin = 1.0 - 1.5e-6;
    const double vmax = 1.0 + 2.8e-6;

    Svg svg(720, 400, "The crossing rule of interval intersection");
    svg.text(Pt{20, 28}, "Intersection: ranges at most 1e-6 apart meet in the middle of the gap",
             "title");
    struct Case {
        MKInterval other;
        MKInterval result;
        const char* name;
        double y;
    };
    // The intersections computed and checked above are carried along, so the figure draws the
    // values that passed. The name must match the interval beside it.
    const Case cases[] = {{b, ab, "[1.0000005, 2]", 95}, {c, ac, "[1.000002, 2]", 250}};
    for (const Case& k : cases) {
        const double y = k.y;
        svg.text(Pt{20, y - 38}, std::string("[0, 1] & ") + k.name, "mono");
        // The bar begins at the edge of the view, because the true low bound 0 would lie about 110
        // million pixels to the left. The other bar stops at vmax for the same reason.
        svg.line(Pt{sx(vmin), y}, Pt{sx(a.high()), y}, "bar");
        svg.circle(Pt{sx(a.high()), y}, 5, "end");
        svg.text(Pt{sx(vmin), y - 9}, "[0, 1]", "small");
        // The second bar lies 18 pixels lower, so the two ranges stay apart even where their ends
        // nearly meet.
        const double y2 = y + 18;
        svg.line(Pt{sx(k.other.low()), y2}, Pt{sx(vmax), y2}, "bar");
        svg.circle(Pt{sx(k.other.low()), y2}, 5, "end");
        svg.text(Pt{sx(vmax), y2 + 18}, k.name, "small", "end");
        // the number line, in millionths around 1
        const double ya = y + 48;
        svg.line(Pt{sx(vmin), ya}, Pt{sx(vmax), ya}, "axis");
        for (int t = -1; t <= 2; ++t) {
            const double v = 1.0 + t * 1e-6;
            svg.line(Pt{sx(v), ya - 4}, Pt{sx(v), ya + 4}, "tick");
            std::string label = t == 0 ? "1" : (t > 0 ? "1 + " : "1 - ");
            if (t != 0)
                label += std::abs(t) == 1 ? "1e-6" : std::to_string(std::abs(t)) + "e-6";
            svg.text(Pt{sx(v), ya + 18}, label, "small", "middle");
        }
        // after the bounds are taken, low (from the other) lies above high (from [0, 1])
        const double crossing = k.other.low() - a.high();
        // Taken from the result and not from `crossing`, so the sign "<=" or ">" in the label
        // reports what the library decided.
        const bool met = k.result.scalar() == 1;
        // A bracket above the bars, from the end of [0, 1] to the start of the other range,
        // marking the gap that the label gives in figures.
        svg.path("M " + num(sx(a.high())) + " " + num(y - 14) + " L " + num(sx(a.high())) + " " +
                     num(y - 20) + " L " + num(sx(k.other.low())) + " " + num(y - 20) + " L " +
                     num(sx(k.other.low())) + " " + num(y - 14),
                 "guide");
        svg.text(Pt{sx(k.other.low()) + 8, y - 16},
                 "low - high = " + num(crossing * 1e6, 2) + "e-6" + (met ? " <= 1e-6" : " > 1e-6"),
                 "small");
        const double rx = 560;
        if (met) {
            svg.circle(Pt{sx(k.result.low()), ya}, 6, "point");
            svg.text(Pt{rx, y + 2}, "the scalar interval", "label");
            svg.text(Pt{rx, y + 18}, "at the midpoint:", "label");
            // Eight places are needed to show the midpoint 1.00000025; with the usual two it would
            // read "1".
            svg.text(Pt{rx, y + 36}, "[" + num(k.result.low(), 8) + ",", "mono");
            svg.text(Pt{rx, y + 52}, " " + num(k.result.high(), 8) + "]", "mono");
        } else {
            svg.text(Pt{rx, y + 2}, "the canonical empty", "label");
            svg.text(Pt{rx, y + 18}, "interval:", "label");
            svg.text(Pt{rx, y + 36}, "[" + num(k.result.low()) + ", " + num(k.result.high()) + "]",
                     "mono");
            svg.text(Pt{rx, y + 52}, kind_name(k.result.type()), "small");
        }
        // The overlap test is a different rule from the intersection: 1 + 1e-6 is greater than
        // 1.0000005, so the first row gives 1, and not greater than 1.000002, so the second gives
        // 0.
        const int overlap = a && k.other;
        svg.text(Pt{20, y + 90},
                 std::string("[0, 1] && ") + k.name + " is " + std::to_string(overlap), "mono");
    }
    svg.text(Pt{20, 372},
             "Overlap is strict (first.high + 1e-6 > second.low), the crossing rule "
             "includes 1e-6, and containment widens each bound",
             "small");
    svg.text(Pt{20, 386},
             "by 1e-6, inclusive. Intervals read no other tolerance; of the box "
             "operations only equality reads MK_RESABS.",
             "small");
    write(folder, "interval_crossing.svg", svg);
}

void rotation_about_point(const std::string& folder)
{
    const MKPosition p(3, 2, 0);
    const double angle = MK_PI / 3;  // 60 degrees, counter-clockwise seen from +z
    const MKTransf about_p = GetRotateTransf(angle, p, MKZAxis);
    const MKTransf about_origin = GetRotateTransf(angle, MKZAxis);
    // A point on the axis must stay put; this is the property that sets `about_p` apart from the
    // turn about the origin drawn beside it.
    check((p * about_p) == p, "the point on the axis moves");

    // An L without any symmetry, so its turned position is easy to recognise. The order of the
    // vertices matters further down, where vertex 1 carries the arc and vertices 1 and 4 place the
    // labels.
    const std::vector<MKPosition> shape = {MKPosition(4, 1.5, 0),   MKPosition(6, 1.5, 0),
                                           MKPosition(6, 2.1, 0),   MKPosition(4.7, 2.1, 0),
                                           MKPosition(4.7, 3.0, 0), MKPosition(4, 3.0, 0)};
    const double s = 48;
    const Pt o{200, 345};  // page position of the origin
    // Flips y, so a turn that is counter-clockwise in the model is also counter-clockwise on the
    // page. `p` at (3, 2) lands on (344, 249).
    auto sc = [&](const MKPosition& q) { return Pt{o.x + s * q.x(), o.y - s * q.y()}; };

    Svg svg(640, 430, "A rotation about an axis through a point");
    svg.text(Pt{20, 28}, "GetRotateTransf(angle, p, axis): a turn about the line through p",
             "title");
    svg.arrow(Pt{o.x - 3.5 * s, o.y}, Pt{o.x + 8.5 * s, o.y}, "axis");
    svg.arrow(Pt{o.x, o.y + 1.0 * s}, Pt{o.x, o.y - 6.2 * s}, "axis");
    svg.text(Pt{o.x + 8.5 * s, o.y + 18}, "x", "label", "end");
    svg.text(Pt{o.x - 10, o.y - 6.0 * s}, "y", "label", "end");
    svg.circle(o, 2.5, "end");
    svg.text(Pt{o.x - 6, o.y + 16}, "origin", "small", "end");

    std::vector<Pt> before, after, other;
    for (const MKPosition& q : shape) {
        before.push_back(sc(q));
        const MKPosition r = q * about_p;
        // A small tolerance is needed here because the sines and cosines of the rotation are
        // rounded. An exact comparison could fail for a correct turn.
        check(std::abs(r.distance(p) - q.distance(p)) < 1e-12, "the turn changes a distance to p");
        after.push_back(sc(r));
        other.push_back(sc(q * about_origin));
    }
    // The dashed outline goes first, so the two filled shapes stay on top wherever they meet it.
    svg.polygon(other, "other");
    svg.polygon(before, "before");
    svg.polygon(after, "after");

    // The path of one vertex: an arc about p, counter-clockwise on the page.
    const MKPosition q0 = shape[1];
    // In pixels, because the arc is given in page units: sqrt(3 x 3 + 0.5 x 0.5) x 48 is about
    // 146.
    const double radius = q0.distance(p) * s;
    const Pt a0 = sc(q0);
    const Pt a1 = sc(q0 * about_p);
    svg.line(sc(p), a0, "guide");
    svg.line(sc(p), a1, "guide");
    // The flags "0 0 0" mean no tilt of the ellipse, the shorter arc, and counter-clockwise on the
    // page. For an angle above 180 degrees the middle one would have to be 1.
    svg.path("M " + num(a0.x) + " " + num(a0.y) + " A " + num(radius) + " " + num(radius) +
                 " 0 0 0 " + num(a1.x) + " " + num(a1.y),
             "turn", "orange");
    svg.text(Pt{a0.x + 10, (a0.y + a1.y) * 0.5}, "60 degrees", "small");

    const Pt pp = sc(p);
    svg.circle(pp, 7, "corner");
    svg.circle(pp, 2.5, "end");
    svg.text(Pt{pp.x - 12, pp.y + 4}, "p", "label", "end");
    // Below p, clear of the y axis on its left and the shape on its right.
    svg.text(Pt{pp.x, pp.y + 34}, "(the axis +z points at you)", "small", "middle");
    svg.text(Pt{before[1].x, before[1].y + 18}, "shape", "label", "end");
    svg.text(Pt{after[4].x - 8, after[4].y - 6}, "shape * T", "label", "end");
    svg.text(Pt{other[4].x - 8, other[4].y - 4}, "about the origin instead", "small", "end");

    svg.text(Pt{20, 388},
             "T = GetRotateTransf(MK_PI / 3, p, MKZAxis) maps x to ((x - p) x R) + p,"
             " so the points of the axis stay where",
             "small");
    svg.text(Pt{20, 402},
             "they are; a positive angle turns counter-clockwise seen from the tip of "
             "the axis. Dashed: the same turn about",
             "small");
    svg.text(Pt{20, 416}, "the origin, GetRotateTransf(MK_PI / 3, MKZAxis).", "small");
    write(folder, "rotation_about_point.svg", svg);
}

// The keys are addresses that are never dereferenced, so small numbers serve.
void* key_at(std::uintptr_t address) { return reinterpret_cast<void*>(address); }

void hash_probe(const std::string& folder)
{
    struct Entry {
        const char* name;
        std::uintptr_t key;
    };
    // Divided by 10 the keys give 1, 9, 17 and 25, all 1 modulo 8, so the four share home slot 1.
    // With step 7, which is one slot back, A takes slot 1, B slot 0 and C slot 7.
    Entry entries[] = {{"A", 10}, {"B", 90}, {"C", 170}, {"D", 250}};
    auto data_of = [&](int i) { return static_cast<void*>(&entries[i]); };
    // The stored data are the addresses of the entries, so comparing pointers recovers the name.
    // `entries` must therefore stay in place as long as the table is read.
    auto name_of = [&](void* data) {
        for (const Entry& e : entries)
            if (data == &e)
                return std::string(e.name);
        throw std::runtime_error("data that was never added");
    };

    UTILHashTable table;
    for (int i = 0; i < 3; ++i) table.add(data_of(i), key_at(entries[i].key));

    // The slots as the table reports them: getnext() leaves the index just past each live
    // entry, and at the end it stands at the slot count.
    auto read_slots = [&](std::size_t& size) {
        std::vector<std::string> slots;
        std::size_t i = 0;
        // Slots passed over between two live entries are filled in as empty names. After the three
        // adds the index takes the values 1, 2 and 8 for slots 0, 1 and 7. A deleted slot reads as
        // empty too, so the two cannot be told apart here.
        while (void* data = table.getnext(i)) {
            slots.resize(i, "");
            slots[i - 1] = name_of(data);
        }
        size = i;
        slots.resize(size, "");
        return slots;
    };
    std::size_t size = 0;
    const std::vector<std::string> added = read_slots(size);
    check(size == 8, "a default-made table does not have 8 slots after its first adds");
    check(table.remove(key_at(entries[2].key)) == 1, "remove(C) found nothing");
    std::size_t size_removed = 0;
    const std::vector<std::string> removed = read_slots(size_removed);

    // The documented placement rule: home slot (key / 10) mod size, probe step size / 8 - 1
    // (size - 1 while size / 8 is 1). D takes the first slot of its path that is empty or a
    // deletion marker; C's slot became a marker when C was removed.
    const std::size_t step = size / 8 == 1 ? size - 1 : size / 8 - 1;
    const std::size_t home = (entries[3].key / 10) % size;
    // `size` stands for "not found". The slot is looked up in the state before the removal, since
    // a marker no longer shows its name, and the check below tests the index before using it.
    std::size_t marker = size;
    for (std::size_t i = 0; i < size; ++i)
        if (added[i] == "C")
            marker = i;
    check(marker < size && removed[marker].empty(), "C is still live after remove(C)");
    // Walks the slots as they were before the removal, where C's slot still counts as taken, so
    // the marker has to be named as a stopping place. The path is 1, 0, 7: (1 + 7) mod 8 is 0 and
    // (0 + 7) mod 8 is 7. The size limit ends the walk if neither a gap nor the marker turns up.
    std::vector<std::size_t> path{home};
    while (path.back() != marker && !added[path.back()].empty() && path.size() < size)
        path.push_back((path.back() + step) % size);

    // Added only after the path has been worked out, so the prediction cannot lean on the
    // library's answer.
    table.add(data_of(3), key_at(entries[3].key));
    std::size_t size_after = 0;
    const std::vector<std::string> after = read_slots(size_after);
    check(size_after == size, "the table grew");
    check(after[path.back()] == "D", "D is not where the placement rule puts it");
    check(table.get(key_at(entries[3].key)) == data_of(3), "get(D) does not find D");
    // C's lookup follows the same path, finds D's key in slot 7 where C used to be, and ends at
    // the empty slot 6.
    check(table.get(key_at(entries[2].key)) == nullptr, "get(C) finds the removed C");

    Svg svg(720, 360, "A probe path in UTILHashTable");
    svg.text(Pt{20, 28},
             "UTILHashTable: a key's home slot, its probe path, a reused deletion marker", "title");
    const double x0 = 90;
    const double w = 66;
    const double box = w - 8;
    // The middle of a slot on the page: slot 0 is centred on 119 and slot 7 on 581.
    auto mid_x = [&](std::size_t i) { return x0 + static_cast<double>(i) * w + box / 2; };
    struct Row {
        const std::vector<std::string>* slots;
        std::string caption;
        double y;
        bool before_d;
    };
    const Row rows[] = {
        {&removed, "add A, B, C (keys 10, 90, 170) to a new table, then remove(C):", 120, true},
        {&after,
         "add D (key 250): its probe path ends in the marker, slot " + std::to_string(path.back()),
         250, false},
    };
    for (const Row& r : rows) {
        const double y = r.y;
        svg.text(Pt{20, y - (r.before_d ? 62 : 22)}, r.caption, "label");
        svg.text(Pt{20, y + 25}, "slots", "small");
        for (std::size_t i = 0; i < size; ++i) {
            const std::string& name = (*r.slots)[i];
            const bool is_marker = r.before_d && i == marker;
            const bool reused = !r.before_d && i == path.back();
            // The order of the tests matters: the reused slot also has a name and would otherwise
            // be drawn as an ordinary live one.
            const char* cls = reused         ? "reused"
                              : is_marker    ? "marker"
                              : name.empty() ? "slot"
                                             : "live";
            svg.rect(mid_x(i) - box / 2, y, box, 40, cls);
            if (is_marker) {
                svg.text(Pt{mid_x(i), y + 18}, "C", "label", "middle");
                svg.text(Pt{mid_x(i), y + 32}, "deleted", "small", "middle");
            } else {
                svg.text(Pt{mid_x(i), y + 25}, name, "label", "middle");
            }
            svg.text(Pt{mid_x(i), y + 56}, std::to_string(i), "small", "middle");
        }
        if (r.before_d) {
            svg.text(Pt{mid_x(home), y + 70}, "home of D", "small", "middle");
            // One arc for each step of the path, two in this case. Each is lifted 10 pixels more
            // than the one before it so that long and short jumps remain distinguishable.
            for (std::size_t k = 0; k + 1 < path.size(); ++k) {
                const double xa = mid_x(path[k]);
                const double xb = mid_x(path[k + 1]);
                const double lift = y - 16 - 10 * static_cast<double>(k);
                svg.path("M " + num(xa) + " " + num(y - 3) + " C " + num(xa) + " " +
                             num(lift - 14) + " " + num(xb) + " " + num(lift - 14) + " " + num(xb) +
                             " " + num(y - 3),
                         "probe", "orange");
            }
        }
    }
    std::string path_text;
    for (std::size_t k = 0; k < path.size(); ++k)
        path_text += (k ? " -> " : "") + std::to_string(path[k]);
    svg.text(Pt{20, 326},
             "Home slot (key / 10) mod " + std::to_string(size) + " = " + std::to_string(home) +
                 ", probe step " + std::to_string(step) + " modulo " + std::to_string(size) +
                 "; D's path " + path_text +
                 " passes the live slots of other "
                 "keys and takes",
             "small");
    svg.text(Pt{20, 341},
             "the first empty slot or deletion marker. Slots as read back through "
             "getnext(); a lookup of D walks the same path.",
             "small");
    write(folder, "hash_probe.svg", svg);
}

void list_reverse(const std::string& folder)
{
    char items[] = {'a', 'b', 'c', 'd', 'e'};
    const int n = static_cast<int>(sizeof items);
    // An item is handed back as an untyped pointer; here it leads to a single char, which becomes
    // the label.
    auto name_of = [&](void* item) { return std::string(1, *static_cast<char*>(item)); };

    // The list of the figure: made from the array (physical order = array order), then
    // list[1], then reverse(). The cursor is the list's own working state, not readable
    // from outside: the figure places it by the documented rule (list[i] leaves it on
    // position i; reverse() moves neither the cursor nor a link).
    AMK_Lin_List list(items, n, sizeof items[0], 0);
    std::vector<std::string> logical_before;
    // These reads run up to the last position, so they must come before the access that puts the
    // cursor on position 1.
    for (int i = 0; i < n; ++i) logical_before.push_back(name_of(list[i]));
    const int cursor_position = 1;
    (void)list[cursor_position];
    list.reverse();
    // What the list reports afterwards (these reads move the cursor; the figure shows the
    // state before them).
    std::vector<std::string> logical_after;
    // Must run before pop(), which takes an item out and would shorten the list under this loop.
    for (int i = 0; i < n; ++i) logical_after.push_back(name_of(list[i]));
    for (int i = 0; i < n; ++i) {
        // Together the two checks pin the order down: position 0 gives a before reverse() and e
        // after it, since items[5 - 1 - 0] is e.
        check(logical_before[static_cast<std::size_t>(i)] == std::string(1, items[i]),
              "the list does not present the array in order");
        check(logical_after[static_cast<std::size_t>(i)] == std::string(1, items[n - 1 - i]),
              "reverse() does not turn the order around");
    }
    const std::string popped = name_of(list.pop());
    check(popped == std::string(1, items[0]), "pop() after reverse() does not take the head");

    Svg svg(660, 350, "AMK_Lin_List before and after reverse()");
    svg.text(Pt{20, 28}, "AMK_Lin_List: the cursor and reverse()", "title");
    const double x0 = 170;
    const double w = 84;
    // Takes the physical place of a node. Both rows use the same places and names, so only the
    // position numbers and the labels for the ends and the cursor's row differ between them.
    auto node_x = [&](int physical) { return x0 + physical * w; };
    struct Row {
        const char* caption;
        bool reversed;
        double y;
    };
    const Row rows[] = {{"after list[1]", false, 85}, {"after reverse()", true, 215}};
    for (const Row& r : rows) {
        const double y = r.y;
        svg.text(Pt{20, y + 23}, r.caption, "label");
        svg.text(Pt{20, y - 10}, "position", "small");
        for (int k = 0; k < n; ++k) {
            const double x = node_x(k);
            svg.rect(x, y, 44, 36, "node");
            svg.text(Pt{x + 22, y + 23}, logical_before[static_cast<std::size_t>(k)], "label",
                     "middle");
            // After reverse() positions count from the tail: node b, physically 1, gets 5 - 1 - 1
            // = 3.
            const int position = r.reversed ? n - 1 - k : k;
            svg.text(Pt{x + 22, y - 10}, std::to_string(position), "label", "middle");
            if (k + 1 < n) {
                svg.arrow(Pt{x + 46, y + 12}, Pt{x + w - 2, y + 12}, "link", "blue");
                svg.arrow(Pt{x + w - 2, y + 26}, Pt{x + 46, y + 26}, "link", "blue");
            }
        }
        svg.text(Pt{node_x(0) + 22, y + 52}, "head", "small", "middle");
        svg.text(Pt{node_x(n - 1) + 22, y + 52}, "tail", "small", "middle");
        // push and pop work at the logical end, which is the tail at first and the head once the
        // list is reversed. The pop() checked above confirms it by returning a.
        const double end_x = node_x(r.reversed ? 0 : n - 1) + 22;
        svg.text(Pt{end_x, y + 66}, "push, pop", "small", "middle");
        // The cursor remembers a node and its physical position; reverse() moves neither.
        const double cx = node_x(cursor_position) + 22;
        svg.polygon({Pt{cx, y + 44}, Pt{cx - 7, y + 56}, Pt{cx + 7, y + 56}}, "cursor");
        svg.text(Pt{cx, y + 70}, "cursor", "small", "middle");
    }
    svg.text(Pt{20, 318},
             "reverse() only flips a flag: no link changes, and the cursor stays on "
             "node b, now at position 3. pop() then",
             "small");
    svg.text(Pt{20, 332},
             "takes " + popped +
                 ", the new logical end. Reading positions in "
                 "rising order from the cursor costs one link each.",
             "small");
    write(folder, "list_reverse.svg", svg);
}

}  // namespace

int main(int argc, char** argv)
{
    // Extra arguments are ignored. The path is used as given, relative to the current folder
    // unless it is absolute.
    const std::string folder = argc > 1 ? argv[1] : ".";
    try {
        // The figures do not depend on one another. The first exception ends the run, so files
        // written before it remain and later ones are not made; a build step must go by the exit
        // code, not by the presence of files.
        box_corners(folder);
        projected_box(folder);
        interval_kinds(folder);
        interval_crossing(folder);
        rotation_about_point(folder);
        hash_probe(folder);
        list_reverse(folder);
    } catch (const std::exception& e) {
        std::cerr << "tavrel_make_figures: " << e.what() << "\n";
        return 1;
    }
    return 0;
}
