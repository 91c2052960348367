#pragma once

#include <string>
#include <vector>

#include "engine/scene/Object.h"

/// How tests name what is on the screen. A target is an object's name; a path such as "Mail/btnGetAll", whose
/// earlier names may be any of its ancestors, in order; or a visible text in double quotes, matched whole if
/// any label has just that text and in part otherwise.
namespace engine {

/// The shown objects that match, in tree order.
std::vector<Object*> FindTargets(std::string_view target);

/// The first of them. Throws DataError when there is none.
Object& RequireTarget(std::string_view target);

/// A point of the canvas at which a touch reaches one of them. Throws DataError, saying why, when all are
/// off the screen, covered or disabled.
Vec2 TouchPoint(std::string_view target);
bool IsTappable(std::string_view target);

/// What the object's label or input shows, without colour tags.
std::string VisibleText(const Object& object);

/// Every label in view that is cut short, lacks a glyph, or shows a missing string, a string's key, a colour
/// tag that was not read or a placeholder that was not filled.
std::vector<std::string> UnreadableLabels();

/// Those, and every sprite in view that names no picture, and every control that is shown off the canvas.
/// What a scroll view holds may lie outside it, but the scroll view itself may not.
std::vector<std::string> ScreenFaults();

} // namespace engine
