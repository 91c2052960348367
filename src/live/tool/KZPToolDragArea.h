#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

/// Hands each move of a drag over its object to `drag`, with the distance moved on the canvas.
class KZPToolDragArea : public Component {
public:
    Event drag;

    void OnCreate() override;
    void OnDrag(Vec2 delta) override { drag.Raise(delta); }
};

} // namespace prxm2
