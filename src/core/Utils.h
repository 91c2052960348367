#pragma once

#include <string>
#include <string_view>

#include "core/Prelude.h"
#include "engine/base/Color.h"
#include "engine/base/Geometry.h"

namespace engine {
class Painter;
}

namespace prxm2 {
inline namespace Norvale {
namespace Utils {

/// One line, " [tag] message". The tag names the object or feature that logs.
void Log(std::string_view tag, std::string_view message);
void LogWarning(std::string_view tag, std::string_view message);
void LogError(std::string_view tag, std::string_view message);

Color HexToColor(int HexVal);

/// "RRGGBB" or "RRGGBBAA", with any "0x" and "#" ignored. Anything else is white.
Color HexToColor(std::string_view hex);

std::string ColorToHex(Color color); ///< "#RRGGBBAA"
std::string ColorTo6Digits(Color color);

/// For debug overlays.
void DrawLine(Painter& painter, Vec2 pointA, Vec2 pointB, Color color = kWhite, float width = 1);
void DrawLine(Painter& painter, const Rect& rect, Color color = kWhite, float width = 1);

} // namespace Utils
} // namespace Norvale
} // namespace prxm2
