#pragma once

namespace engine {

class Object;

/// A number of an object that can be animated. X follows the writing direction.
enum class Property { Alpha, X, Y, Scale, ScaleX, ScaleY, Angle };

float GetProperty(const Object& object, Property property);
void SetProperty(Object& object, Property property, float value);

} // namespace engine
