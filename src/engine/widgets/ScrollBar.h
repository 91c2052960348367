#pragma once

#include <string>

#include "engine/draw/Graphic.h"

namespace engine {

class ScrollView;

/// The bar of the scroll view above it, along that view's far edge. It shows only when the content is longer
/// than the view.
class ScrollBar : public Graphic {
public:
    std::string thumb; ///< a sprite name

    float Value() const;
    void SetValue(float value);
    float ThumbSize() const; ///< the fraction of the content that is in view

    void Draw(Painter& painter) override;
    void OnCreate() override;
    void OnLateFrame() override;
    void OnDrag(Vec2 delta) override;

private:
    ScrollView& View() const;
    int Axis() const;
    float ThumbLength() const;
};

} // namespace engine
