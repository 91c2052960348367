/*
 * Builds an SVG document by appending text, so what is drawn later lies on top. The constructor
 * opens the document and a centring group, the drawing methods add elements inside it, and Finish
 * returns the text with both closed. Curves and Symmetric make the path text that Fill and Stroke
 * take.
 */
#include "club/portraits/Sketch.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <fmt/format.h>

namespace prxm2 {
namespace {

// Clamps first, then adds a half so that the cast rounds to the nearest: 0.5 gives 127.5 + 0.5 =
// 128.
int Byte(float channel) {
    return static_cast<int>(std::clamp(channel, 0.f, 1.f) * 255 + 0.5f);
}

// Alpha is left out, so callers write it as an opacity of its own. The padding to six digits keeps
// dark colours valid: pure blue is "#0000ff", not "#ff".
std::string Hex(Color color) {
    return fmt::format("#{:06x}", Byte(color.r) << 16 | Byte(color.g) << 8 | Byte(color.b));
}

std::string Stops(Color start, Color end) {
    constexpr std::string_view kStop = R"(<stop offset="{}" stop-color="{}" stop-opacity="{}"/>)";
    return fmt::format(kStop, 0, Hex(start), start.a) + fmt::format(kStop, 1, Hex(end), end.a);
}

std::string Trace(const std::vector<Vec2>& points) {
    std::string path;
    for (size_t index = 0; index < points.size(); ++index) {
        // Point 0 is the move, and each group of three after it is one curve, so "C" falls on
        // points 1, 4, 7 and so on. The list must therefore hold 3n + 1 points.
        const char command = index == 0 ? 'M' : index % 3 == 1 ? 'C' : ' ';
        fmt::format_to(std::back_inserter(path), "{}{},{}", command, points[index].x, points[index].y);
    }
    return path;
}

} // namespace

Sketch::Sketch() : m_text(R"(<svg width="112" height="112" viewBox="0 0 112 112">)") {
    // Shifts x = 0 to the middle of the 112 units. This group stays open until Finish closes it.
    BeginGroup({56, 0}, Vec2(1));
}

void Sketch::BeginGroup(Vec2 origin, Vec2 scale) {
    m_text +=
        fmt::format(R"svg(<g transform="matrix({} 0 0 {} {} {})">)svg", scale.x, scale.y, origin.x, origin.y);
}

void Sketch::Fill(std::string_view path, Color color) {
    m_text += fmt::format(R"(<path d="{}" fill="{}" opacity="{}"/>)", path, Hex(color), color.a);
}

// The counter gives each gradient an id of its own in the document, and the path refers to it by
// that id. The end points are in the same units as the path, not fractions of its box.
void Sketch::Fill(std::string_view path, const Gradient& gradient) {
    const auto [from, start, to, end] = gradient;
    m_text += fmt::format(R"(<linearGradient id="g{0}" gradientUnits="userSpaceOnUse" x1="{1}" y1="{2}" )"
                          R"svg(x2="{3}" y2="{4}">{5}</linearGradient><path d="{6}" fill="url(#g{0})"/>)svg",
                          ++m_gradients, from.x, from.y, to.x, to.y, Stops(start, end), path);
}

void Sketch::Stroke(std::string_view path, Color color, float width) {
    m_text += fmt::format(R"(<path d="{}" fill="none" stroke="{}" opacity="{}" stroke-width="{}" )"
                          R"(stroke-linecap="round" stroke-linejoin="round"/>)",
                          path, Hex(color), color.a, width);
}

void Sketch::Oval(Vec2 center, Vec2 radii, Color color) {
    m_text += fmt::format(R"(<ellipse cx="{}" cy="{}" rx="{}" ry="{}" fill="{}" opacity="{}"/>)", center.x,
                          center.y, radii.x, radii.y, Hex(color), color.a);
}

void Sketch::Glow(Vec2 center, Vec2 radii, Color color) {
    constexpr float kRadius = 10;
    // A circle of radius 10 is stretched to the radii, which stretches the fade with it: radii of
    // 5 and 3 become scales of 0.5 and 0.3. Only the alpha changes towards the edge, not the hue.
    Placed(center, radii / kRadius, [&] {
        m_text += fmt::format(R"(<radialGradient id="g{0}" gradientUnits="userSpaceOnUse" cx="0" cy="0" )"
                              R"svg(r="{1}">{2}</radialGradient><circle r="{1}" fill="url(#g{0})"/>)svg",
                              ++m_gradients, kRadius, Stops(color, color.WithAlpha(0)));
    });
}

std::string Curves(std::initializer_list<Vec2> points) {
    return Trace(points);
}

std::string Symmetric(std::initializer_list<Vec2> points) {
    std::vector<Vec2> whole(points);
    // Starts one before the last point, which both halves share, so four points become seven, or
    // two curves. Walking backwards also puts the mirrored handles in the right order. The list
    // needs at least one point, and the last should lie at x = 0 for the halves to meet on the
    // axis.
    for (auto point = std::next(std::rbegin(points)); point != std::rend(points); ++point)
        whole.emplace_back(-point->x, point->y);
    return Trace(whole) + "Z";
}

} // namespace prxm2
