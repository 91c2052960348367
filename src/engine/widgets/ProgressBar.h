#pragma once

#include <string>

#include "engine/draw/Graphic.h"
#include "engine/scene/Message.h"

namespace engine {

/// A bar that fills from its start edge. Its colour tints the fill.
class ProgressBar : public Graphic {
public:
    std::string track; ///< sprite names
    std::string fill;
    int steps = 0; ///< with two or more, the value is one of that many evenly spaced ones

    Event change; ///< only when the value really changed, whoever changed it

    /// From 0 to 1. Anything else is brought into that range.
    float Value() const { return m_value; }
    void SetValue(float value);
    void SetValueQuietly(float value);

    void Draw(Painter& painter) override;

protected:
    void DrawBar(Painter& painter, const Rect& bar) const;

private:
    float m_value = 0;
};

} // namespace engine
