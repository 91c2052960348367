/*
 * Takes a graphic's box and its mirroring from its object's placement, with the box's corner moved
 * to zero.
 */
#include "engine/draw/Graphic.h"

#include "engine/scene/Reflect.h"

namespace engine {

Rect Graphic::Bounds() const {
    return {Vec2(0), GetObject().GetPlacement().rect.Size()};
}

bool Graphic::IsMirrored() const {
    return GetObject().GetPlacement().rightToLeft;
}

ENGINE_COMPONENT(Graphic, Component) {
    ENGINE_FIELDS(color);
}

} // namespace engine
