#pragma once

#include <optional>
#include <string_view>

namespace engine {

/// Red, green, blue and opacity, each from 0 to 1. White by default.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const {
        return {r * other.r, g * other.g, b * other.b, a * other.a};
    }
    bool operator==(const Color&) const = default;
};

constexpr Color kWhite{1, 1, 1, 1};
constexpr Color kBlack{0, 0, 0, 1};
constexpr Color kClear{0, 0, 0, 0};

constexpr Color Mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

/// Reads exactly "RRGGBB" or "RRGGBBAA", in either case.
std::optional<Color> ParseHexColor(std::string_view digits);

} // namespace engine
