#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// A shown object with all that it inherits from its ancestors.
struct VisibleObject {
    Object* object = nullptr;
    Affine toCanvas;
    Rect clip;
    Color tint;
    float glow = 0;

    bool Contains(Vec2 point) const;
};

/// The shown objects of the canvas from back to front, less the rows that are scrolled far out of view.
/// Drawing and hit tests both use it, so they cannot disagree.
std::vector<VisibleObject> VisibleObjects();

/// The same for one subtree on a canvas of its own size.
std::vector<VisibleObject> VisibleObjects(Object& root);

} // namespace engine
