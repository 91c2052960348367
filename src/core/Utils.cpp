/*
 * Formats tagged log lines, converts colours to and from hexadecimal, and hands debug lines to the
 * painter.
 */
#include "core/Utils.h"

#include <fmt/core.h>

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/draw/Painter.h"

namespace prxm2::Norvale::Utils {
namespace {

void Write(LogLevel level, std::string_view tag, std::string_view message) {
    WriteLog(level, fmt::format(" [{}] {}", tag, message));
}

/// Halves go to the even neighbour.
int ToByte(float channel) {
    // The clamp keeps the result within 0 to 255, so it fits the two digits each channel gets. A
    // channel of 0.5 gives 127.5 and so 128, written 80.
    return static_cast<int>(std::nearbyint(std::clamp(channel, 0.f, 1.f) * 255));
}

} // namespace

void Log(std::string_view tag, std::string_view message) {
    Write(LogLevel::Debug, tag, message);
}

void LogWarning(std::string_view tag, std::string_view message) {
    Write(LogLevel::Warning, tag, message);
}

void LogError(std::string_view tag, std::string_view message) {
    Write(LogLevel::Error, tag, message);
}

Color HexToColor(int HexVal) {
    // 0xFF8000 gives red 1, green 128/255 and blue 0. Bits above the low 24 are ignored, and alpha
    // is 1.
    return {(HexVal >> 16 & 0xFF) / 255.f, (HexVal >> 8 & 0xFF) / 255.f, (HexVal & 0xFF) / 255.f, 1};
}

Color HexToColor(std::string_view hex) {
    const std::string digits = ReplaceAll(ReplaceAll(hex, "0x", ""), "#", "");
    // Only a length of exactly eight keeps its alpha digits; other texts are cut to six at most
    // before they are parsed.
    return ParseHexColor(digits.size() == 8 ? digits : digits.substr(0, 6)).value_or(kWhite);
}

std::string ColorToHex(Color color) {
    return fmt::format("#{}{:02X}", ColorTo6Digits(color), ToByte(color.a));
}

std::string ColorTo6Digits(Color color) {
    return fmt::format("{:02X}{:02X}{:02X}", ToByte(color.r), ToByte(color.g), ToByte(color.b));
}

void DrawLine(Painter& painter, Vec2 pointA, Vec2 pointB, Color color, float width) {
    painter.DrawLine(pointA, pointB, width, color);
}

void DrawLine(Painter& painter, const Rect& rect, Color color, float width) {
    // The line is the rectangle's diagonal, from its min corner to its max.
    DrawLine(painter, rect.min, rect.max, color, width);
}

} // namespace prxm2::Norvale::Utils
