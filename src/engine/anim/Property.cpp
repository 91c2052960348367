/*
 * Reads and writes an object's animatable numbers by Property. Both directions mirror X alike, so
 * a value that was read can be written back unchanged.
 */
#include "engine/anim/Property.h"

#include "engine/scene/Object.h"

namespace engine {
namespace {

// The factor is -1 under a right-to-left parent, where an X of 10 is stored as -10. An object
// without a parent counts as left to right.
float Forward(const Object& object) {
    return object.Parent() && object.Parent()->GetPlacement().rightToLeft ? -1 : 1;
}

} // namespace

float GetProperty(const Object& object, Property property) {
    const Transform& transform = object.transform;
    switch (property) {
    case Property::Alpha: return object.look.alpha;
    case Property::X: return transform.position.x * Forward(object);
    case Property::Y: return transform.position.y;
    // Reading Scale reports the x axis alone, while writing it sets all three, so an uneven scale
    // becomes even at the first write.
    case Property::Scale:
    case Property::ScaleX: return transform.scale.x;
    case Property::ScaleY: return transform.scale.y;
    case Property::Angle: return transform.Angle();
    }
    return 0;
}

void SetProperty(Object& object, Property property, float value) {
    Transform& transform = object.transform;
    switch (property) {
    case Property::Alpha: object.look.alpha = value; break;
    case Property::X: transform.position.x = value * Forward(object); break;
    case Property::Y: transform.position.y = value; break;
    case Property::Scale: transform.scale = Vec3(value); break;
    case Property::ScaleX: transform.scale.x = value; break;
    case Property::ScaleY: transform.scale.y = value; break;
    case Property::Angle: transform.SetAngle(value); break;
    }
}

} // namespace engine
