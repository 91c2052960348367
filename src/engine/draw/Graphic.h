#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

namespace engine {

class Painter;

/// A component that draws in its object's box, below the object's children.
class Graphic : public Component {
public:
    Color color;

    /// Draws in the object's own space. It must not change the tree.
    virtual void Draw(Painter& painter) = 0;

    /// The room that it asks for, without the object's padding.
    virtual float NaturalWidth() const { return 0; }
    virtual float HeightFor(float /*width*/) const { return 0; }

    /// A background is drawn before the object's other graphics.
    virtual bool IsBackground() const { return false; }

    Graphic* AsGraphic() final { return this; }

protected:
    /// In the object's own space, as last laid out.
    Rect Bounds() const;
    bool IsMirrored() const;
};

} // namespace engine
