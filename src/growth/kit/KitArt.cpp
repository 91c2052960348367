/*
 * Reads the kit colours and paints the shirt, shorts, socks, boots, gloves and back numbers in
 * code. Each painter hands Paint a function that turns a pixel into a colour. For the shirt,
 * shorts and socks, later tests overwrite earlier colours, so their order decides what lies on
 * top; boots and gloves return at the first match instead. Front patterns are convex polygons on a
 * square of 100, built once and used by both Shirt and TrimAt.
 */
#include "growth/kit/KitArt.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>

#include <glm/gtc/constants.hpp>
#include <nlohmann/json.hpp>

#include "engine/base/DataError.h"
#include "engine/base/Files.h"

namespace prxm2 {

using engine::Color;
using engine::Vec2;

namespace {

constexpr float kPi = glm::pi<float>();

using Polygon = std::vector<Vec2>;

Color Hex(const nlohmann::json& value) {
    const std::string text = value.get<std::string>();
    // The # is optional. Text that doesn't parse ends the load with an error that quotes it.
    const std::optional<Color> color = engine::ParseHexColor(text.starts_with('#') ? text.substr(1) : text);
    if (!color)
        throw engine::DataError("A kit colour is not a colour: " + text);
    return *color;
}

// The corners have to run round the outline in order, because Inside walks them as edges.
Polygon Box(float x0, float y0, float x1, float y1) {
    return {{x0, y0}, {x1, y0}, {x1, y1}, {x0, y1}};
}

// A band with upright sides, whose height is measured straight down and not across the slope.
// Slant(0, 50, 20, 46, 16) covers y 20 to 36 at x 0, and 46 to 62 at x 50.
Polygon Slant(float left, float right, float topLeft, float topRight, float height) {
    return {{left, topLeft}, {right, topRight}, {right, topRight + height}, {left, topLeft + height}};
}

Polygon Diamond(float x, float y, float rx, float ry) {
    return {{x, y - ry}, {x + rx, y}, {x, y + ry}, {x - rx, y}};
}

/// Where the trim colour lies on each pattern's front: the same convex shapes as the kit pictures.
std::map<std::string, std::vector<Polygon>, std::less<>> MakePatterns() {
    std::map<std::string, std::vector<Polygon>, std::less<>> p;
    p["plain"] = {};
    p["sleeves"] = {};
    for (float x : {17.5f, 43.5f, 69.5f})
        p["stripes"].push_back(Box(x, 0, x + 13, 100));
    for (int x = 11; x < 100; x += 13)
        p["pinstripes"].push_back(Box(x - 1.f, 0, x + 1.f, 100));
    for (int y = 16; y < 100; y += 24)
        p["hoops"].push_back(Box(0, y, 100, y + 12.f));
    p["halves"] = {Box(50, 0, 100, 100)};
    p["quarters"] = {Box(50, 0, 100, 50), Box(0, 50, 50, 100)};
    // Shapes may overrun the square: the sash goes from y -12 at the right to 113 at the left, so
    // that its ends are cut by the edges.
    p["sash"] = {Slant(0, 100, 86, -12, 27)};
    p["band"] = {Box(0, 34, 100, 52), Box(0, 28, 100, 31), Box(0, 55, 100, 58)};
    p["centre"] = {Box(37, 0, 63, 100), Box(31, 0, 34, 100), Box(66, 0, 69, 100)};
    p["cross"] = {Box(41, 0, 59, 100), Box(0, 36, 100, 51)};
    // The tops lie above the square, which leaves no gap at the collar; the trim reaches down to y
    // 24 at the sides and 34 in the middle.
    p["yoke"] = {Slant(0, 50, -20, -10, 44), Slant(50, 100, -10, -20, 44)};
    p["chevron"] = {Slant(0, 50, 20, 46, 16), Slant(50, 100, 46, 20, 16)};
    for (int x = 0; x < 5; ++x) {
        for (int y = 0; y < 6; ++y) {
            // Odd sums take the trim, so the top left check keeps the shirt's colour.
            if ((x + y) % 2)
                p["checks"].push_back(Box(x * 20.f, y * 17.f, x * 20.f + 20, y * 17.f + 17));
        }
    }
    // The steps of 26 and 30 are twice the radii, so neighbouring diamonds touch at their corners.
    for (int x = -2; x < 110; x += 26) {
        for (int y = 0; y < 110; y += 30)
            p["diamonds"].push_back(Diamond(x, y, 13, 15));
    }
    // Each band is 1 taller than the one above, while the starts stay 8 apart: 26 to 27, 34 to 36,
    // and so on. The gaps shrink from 7 to nothing, which makes the trim solid from 82 down.
    for (int i = 0; i < 10; ++i)
        p["fade"].push_back(Box(0, 26.f + i * 8, 100, 27.f + i * 9));
    for (int x = 0; x < 8; ++x) {
        // Even pieces fall by 9 and odd ones rise by 9, so their ends meet: the first row's top
        // edge goes from 30 to 39, then back to 30.
        for (float y : {30.f, 47.f})
            p["zigzag"].push_back(Slant(x * 12.5f, x * 12.5f + 12.5f, y + x % 2 * 9, y + 9 - x % 2 * 9, 9));
    }
    return p;
}

// The cross product tells on which side of each edge the point lies; signs that differ put it
// outside. For Box(50, 0, 100, 100), the point (40, 50) gives 2500 at the top edge but -1000 at
// the left one. A point on an edge gives 0 there and counts as inside. This holds for convex
// shapes only, in either winding.
bool Inside(const Polygon& polygon, Vec2 point) {
    bool negative = false, positive = false;
    for (size_t i = 0; i < polygon.size(); ++i) {
        const Vec2 a = polygon[i], b = polygon[(i + 1) % polygon.size()];
        const float cross = (b.x - a.x) * (point.y - a.y) - (b.y - a.y) * (point.x - a.x);
        negative |= cross < 0;
        positive |= cross > 0;
    }
    return !(negative && positive);
}

bool TrimSleeves(const std::string& pattern) {
    return pattern == "sleeves" || pattern == "yoke";
}

/// A faint weave, so that a plain colour still reads as cloth up close.
float Weave(int x, int y) {
    // The remainder of 0 to 4 becomes -2 to 2, so the factor stays between 0.975 and 1.025.
    return 1 + 0.025f * static_cast<float>(((x * 7 + y * 13) % 5) - 2) / 2;
}

// Clamped because amounts above 1 are used too, as on the laces; alpha is left alone.
Color Shade(Color color, float amount) {
    return {std::clamp(color.r * amount, 0.f, 1.f), std::clamp(color.g * amount, 0.f, 1.f),
            std::clamp(color.b * amount, 0.f, 1.f), color.a};
}

/// A colour that stands out on `base`: `wanted`, unless it is the same.
Color Against(Color base, Color wanted, Color otherwise) {
    return wanted == base ? otherwise : wanted;
}

// Runs `colour` for all pixels before it returns, which is why the painters may capture their
// locals by reference.
template <typename Colour>
std::shared_ptr<engine::Surface> Paint(engine::Size size, const Colour& colour) {
    engine::Image image{size};
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x)
            image.At(x, y) = engine::ToPixel(colour(x, y));
    }
    return std::make_shared<engine::Surface>(std::move(image));
}

float Segment(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a;
    // Clamping t measures beyond either end to the end point, which rounds the ends of the
    // strokes. The 1e-6 avoids dividing by zero when a and b coincide.
    const float t = std::clamp(glm::dot(p - a, ab) / std::max(glm::dot(ab, ab), 1e-6f), 0.f, 1.f);
    return glm::length(p - a - ab * t);
}

/// The strokes of each digit on a box of 1 x 1, y down: an athletic block face.
const std::array<std::vector<std::pair<Vec2, Vec2>>, 10>& DigitStrokes() {
    static const std::array<std::vector<std::pair<Vec2, Vec2>>, 10> strokes = [] {
        const Vec2 tl{0, 0}, tr{1, 0}, ml{0, 0.5f}, mr{1, 0.5f}, bl{0, 1}, br{1, 1};
        std::array<std::vector<std::pair<Vec2, Vec2>>, 10> s;
        s[0] = {{tl, tr}, {tr, br}, {br, bl}, {bl, tl}};
        s[1] = {{{0.55f, 0}, {0.55f, 1}}, {{0.55f, 0}, {0.15f, 0.25f}}};
        s[2] = {{tl, tr}, {tr, mr}, {mr, ml}, {ml, bl}, {bl, br}};
        s[3] = {{tl, tr}, {tr, br}, {br, bl}, {{0.25f, 0.5f}, mr}};
        s[4] = {{{0.75f, 0}, {0.75f, 1}}, {{0.75f, 0}, {0, 0.66f}}, {{0, 0.66f}, {1, 0.66f}}};
        s[5] = {{tr, tl}, {tl, ml}, {ml, mr}, {mr, br}, {br, bl}};
        s[6] = {{tr, tl}, {tl, bl}, {bl, br}, {br, mr}, {mr, ml}};
        s[7] = {{tl, tr}, {tr, {0.35f, 1}}};
        s[8] = {{tl, tr}, {tr, br}, {br, bl}, {bl, tl}, {ml, mr}};
        s[9] = {{mr, ml}, {ml, tl}, {tl, tr}, {tr, br}, {br, bl}};
        return s;
    }();
    return strokes;
}

const std::vector<Polygon>& PatternOf(const std::string& pattern) {
    static const auto patterns = MakePatterns();
    // Static because a reference to it is returned. An unknown pattern name ends here and is
    // painted as plain.
    static const std::vector<Polygon> none;
    const auto found = patterns.find(pattern);
    return found == patterns.end() ? none : found->second;
}

bool InAny(const std::vector<Polygon>& shapes, Vec2 point) {
    return std::ranges::any_of(shapes, [&](const Polygon& shape) { return Inside(shape, point); });
}

} // namespace

const std::vector<sKitColours>& KitColours() {
    static const std::vector<sKitColours> kits = [] {
        // A throw in here leaves the static unset, so the next call reads the file again.
        const std::optional<std::string> text = engine::ReadFile(engine::AssetPath("tables/Kits.json"));
        if (!text)
            throw engine::DataError("The kit colours are missing");
        std::vector<sKitColours> list;
        for (const nlohmann::json& kit : nlohmann::json::parse(*text)) {
            // The values are matched by position and have to follow the order of the fields in
            // sKitColours.
            list.push_back({kit.at("id").get<int>(), kit.at("pattern").get<std::string>(),
                            Hex(kit.at("shirt")), Hex(kit.at("trim")), Hex(kit.at("shorts")),
                            Hex(kit.at("socks")), Hex(kit.at("number"))});
        }
        return list;
    }();
    return kits;
}

namespace kitart {

// Covers the front pattern alone: "halves" is true at (75, 10), while "sleeves" is false
// everywhere, though its sleeves are in the trim colour.
bool TrimAt(const std::string& pattern, Vec2 point) {
    return InAny(PatternOf(pattern), point);
}

std::shared_ptr<engine::Surface> Shirt(const sKitColours& kit) {
    constexpr int kSize = 128;
    constexpr float kBody = 0.8f, kSleeves = 0.82f;
    const bool trimSleeves = TrimSleeves(kit.pattern);
    const Color sleeve = trimSleeves ? kit.trim : kit.shirt;
    // Sleeves in the trim colour get cuffs in the shirt's. Otherwise the cuffs take the trim, or
    // the number's colour where trim and shirt are equal. The collar uses the same colour.
    const Color cuff = trimSleeves ? kit.shirt : Against(kit.shirt, kit.trim, kit.number);
    const std::vector<Polygon>& pattern = PatternOf(kit.pattern);
    // u runs round the body from the front through his right.
    std::array<float, kSize> across{}, facing{};
    for (int x = 0; x < kSize; ++x) {
        // Projects the round body onto the flat front: column 0 lands near 50, a quarter of the
        // way round near 0, and three quarters near 100. The back therefore repeats the front
        // pattern. `facing` tells them apart, near 1 in front and near -1 behind.
        across[x] = 50 - 50 * std::sin(2 * kPi * (x + 0.5f) / kSize);
        facing[x] = std::cos(2 * kPi * (x + 0.5f) / kSize);
    }
    return Paint({kSize, kSize}, [&](int x, int y) {
        const float v = (y + 0.5f) / kSize;
        Color c = kit.shirt;
        // Rows between kBody and kSleeves match neither branch and stay in the shirt's colour, as
        // a margin between the two areas.
        if (v < kBody) {
            // Up the body from the hem.
            const float up = v / kBody;
            // The texture starts at the hem but the pattern at the collar, so y is flipped: v 0.4
            // is halfway up and gives y 50, while v 0 gives 100.
            const Vec2 front{across[x], 100 * (1 - up)};
            if (InAny(pattern, front))
                c = kit.trim;
            if (up > 0.955f)
                c = cuff; // the collar
            else if (up < 0.03f)
                c = Shade(c, 0.88f); // the hem
            // The crest, on his left breast.
            const Vec2 crest = front - Vec2(77, 27);
            // Without the test on `facing`, the crest would show on the back as well. The lower
            // edge is level at 4 up to 2.5 from the middle, then rises to 1 at 5.5, which makes a
            // shield.
            if (facing[x] > 0.3f && std::abs(crest.x) < 5.5f && crest.y > -4 &&
                crest.y < 4 - std::max(0.f, std::abs(crest.x) - 2.5f)) {
                // The sides and top edge get a darker shirt colour, the rest gold.
                c = std::abs(crest.x) > 4.2f || crest.y < -2.8f ? Shade(kit.shirt, 0.5f)
                                                                : Color{1, 0.84f, 0.36f, 1};
            }
        } else if (v >= kSleeves) {
            const float along = (v - kSleeves) / (1 - kSleeves); // from the shoulder to the cuff
            c = along > 0.84f ? cuff : sleeve;
        }
        return Shade(c, Weave(x, y));
    });
}

std::shared_ptr<engine::Surface> Shorts(const sKitColours& kit) {
    constexpr int kSize = 128;
    const Color piping = Against(kit.shorts, kit.trim, kit.shirt);
    return Paint({kSize, kSize}, [&](int x, int y) {
        const float u = (x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
        Color c = kit.shorts;
        // The waist first, then his right leg and his left; a stripe down the outer side of each.
        const float side = v < 0.3f    ? std::min(std::abs(u - 0.25f), std::abs(u - 0.75f))
                           : v < 0.65f ? std::abs(u - 0.25f)
                                       : std::abs(u - 0.75f);
        // With 128 columns this makes the stripe 8 pixels wide.
        if (side < 0.028f)
            c = piping;
        // Tested after the piping, so the waistband runs over it unbroken.
        if (v < 0.04f)
            c = Shade(kit.shorts, 0.82f); // the waistband
        return Shade(c, Weave(x, y));
    });
}

std::shared_ptr<engine::Surface> Socks(const sKitColours& kit) {
    constexpr int kSize = 64;
    // The trim comes first, then the shirt's colour, and the number's if the shirt matches the
    // socks as well.
    const Color band = Against(kit.socks, kit.trim, kit.shirt == kit.socks ? kit.number : kit.shirt);
    return Paint({kSize, kSize}, [&](int x, int y) {
        const float v = (y + 0.5f) / kSize; // from the top down to the ankle
        Color c = kit.socks;
        if ((v > 0.07f && v < 0.13f) || (v > 0.17f && v < 0.2f))
            c = band;
        if (v < 0.035f)
            c = Shade(kit.socks, 0.85f);
        return Shade(c, Weave(x, y));
    });
}

std::shared_ptr<engine::Surface> Boots(int style) {
    struct Style {
        Color upper, stripe, sole;
    };
    static constexpr Style kStyles[kBootStyles] = {
        {{0.08f, 0.08f, 0.09f, 1}, {1, 1, 1, 1}, {0.9f, 0.9f, 0.9f, 1}},
        {{0.95f, 0.95f, 0.96f, 1}, {0.85f, 0.1f, 0.15f, 1}, {0.2f, 0.2f, 0.22f, 1}},
        {{0.85f, 0.66f, 0.22f, 1}, {0.08f, 0.08f, 0.09f, 1}, {0.1f, 0.1f, 0.1f, 1}},
        {{0.12f, 0.35f, 0.9f, 1}, {1, 0.5f, 0.1f, 1}, {0.95f, 0.95f, 0.95f, 1}}};
    // A style outside the table takes the nearest one.
    const Style& s = kStyles[std::clamp(style, 0, kBootStyles - 1)];
    constexpr int kSize = 64;
    return Paint({kSize, kSize}, [&](int x, int y) {
        const float u = (x + 0.5f) / kSize, v = (y + 0.5f) / kSize;
        // 0 along the middle of the instep at u 0.5 and at the texture's side edges, 1 halfway
        // between, at u 0.25 and 0.75.
        const float side = std::abs(std::sin(2 * kPi * (u - 0.5f)));
        if (v > 0.5f)
            return s.sole;
        // A stripe that sweeps along each side, and the laces over the instep.
        const float sweep = 0.34f + 0.08f * std::cos(2 * kPi * (u - 0.5f));
        // The limit on `side` ends the stripe before it reaches the laces.
        if (side > 0.45f && std::abs(v - sweep) < 0.05f)
            return s.stripe;
        // Two light rows alternate with two dark ones, which reads as separate laces.
        if (std::abs(u - 0.5f) < 0.035f && v < 0.3f && v > 0.08f)
            return Shade(s.upper, y % 4 < 2 ? 1.35f : 0.8f);
        return s.upper;
    });
}

std::shared_ptr<engine::Surface> Gloves(int style) {
    struct Style {
        Color back, palm, strap;
    };
    static constexpr Style kStyles[kGloveStyles] = {
        {{0.7f, 0.9f, 0.15f, 1}, {0.12f, 0.12f, 0.14f, 1}, {0.1f, 0.1f, 0.1f, 1}},
        {{1, 0.45f, 0.08f, 1}, {0.95f, 0.95f, 0.95f, 1}, {0.15f, 0.15f, 0.2f, 1}},
        {{0.15f, 0.4f, 0.95f, 1}, {0.95f, 0.95f, 0.95f, 1}, {1, 1, 1, 1}},
        {{0.95f, 0.95f, 0.96f, 1}, {0.15f, 0.15f, 0.18f, 1}, {0.85f, 0.1f, 0.15f, 1}}};
    const Style& s = kStyles[std::clamp(style, 0, kGloveStyles - 1)];
    constexpr int kSize = 64;
    // The column plays no part, so each colour forms a band across the full width.
    return Paint({kSize, kSize}, [&](int /*x*/, int y) {
        const float v = (y + 0.5f) / kSize; // from the back of the hand round to the palm
        if (v > 0.55f)
            return s.palm;
        if (std::abs(v - 0.3f) < 0.06f)
            return s.strap;
        return s.back;
    });
}

std::shared_ptr<engine::Surface> Number(int number) {
    constexpr int kWidth = 64, kHeight = 64;
    const int shown = std::clamp(number, 1, kNumbers);
    const std::vector<int> digits = shown < 10 ? std::vector{shown} : std::vector{shown / 10, shown % 10};
    constexpr float kGlyphWidth = 23, kGlyphHeight = 46, kGap = 6, kStroke = 4.25f;
    // Centres the digits: two take 23 + 6 + 23 = 52 of the 64 pixels and start at 6, while one
    // starts at 20.5.
    const float left = (kWidth - (digits.size() * kGlyphWidth + (digits.size() - 1) * kGap)) / 2;
    const float top = (kHeight - kGlyphHeight) / 2;
    return Paint({kWidth, kHeight}, [&](int x, int y) {
        if (y < top - 1 || y > top + kGlyphHeight + 1)
            return engine::kClear;
        float nearest = 1e9f;
        for (size_t d = 0; d < digits.size(); ++d) {
            const float glyphLeft = left + d * (kGlyphWidth + kGap);
            // The margin of 1 leaves room for the soft edge. A pixel near no digit keeps the huge
            // distance and comes out clear.
            if (x < glyphLeft - 1 || x > glyphLeft + kGlyphWidth + 1)
                continue;
            // kStroke is half a stroke's width, so insetting the centre lines by it keeps the
            // outer edges within the 23 x 46 glyph.
            const Vec2 corner{glyphLeft + kStroke, top + kStroke};
            const Vec2 scale{kGlyphWidth - 2 * kStroke, kGlyphHeight - 2 * kStroke};
            for (const auto& [a, b] : DigitStrokes()[digits[d]])
                nearest = std::min(nearest,
                                   Segment(Vec2(x + 0.5f, y + 0.5f), corner + a * scale, corner + b * scale));
        }
        // Fades the edge over one pixel: a distance of 3.75 is fully white, 4.25 half and 4.75
        // clear.
        const float cover = std::clamp(kStroke - nearest + 0.5f, 0.f, 1.f);
        return Color{1, 1, 1, cover};
    });
}

} // namespace kitart
} // namespace prxm2
