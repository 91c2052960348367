#pragma once

#include "engine/widgets/ProgressBar.h"

namespace engine {

/// A bar whose value is set by pressing or dragging.
class Slider : public ProgressBar {
public:
    std::string knob; ///< a sprite name
    float knobSize = 24;
    float thickness = 8;

    Event release; ///< when the pointer lets go

    void Draw(Painter& painter) override;
    void OnCreate() override;
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 /*delta*/) override { FollowPointer(); }

private:
    Rect Travel() const;
    void FollowPointer();
};

} // namespace engine
