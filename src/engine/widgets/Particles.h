#pragma once

#include <string>

#include "engine/draw/Graphic.h"

namespace engine {

/// A stream of fading sprites, for fire and sparks. Each is a function of time and its own number, so nothing
/// is stepped or stored. Places and sizes are fractions of the box, and its colour is that of a new particle.
class Particles : public Graphic {
public:
    std::string sprite;
    Color endColor;
    int count = 32;
    float life = 1; ///< in seconds
    Vec2 origin{0.5f};
    Vec2 scatter{0}; ///< how far from the origin one may be born
    Vec2 travel{0};  ///< where all drift in their life
    float burst = 0; ///< how far each flies in a direction of its own
    float startSize = 0.2f;
    float endSize = 0;

    void Draw(Painter& painter) override;
};

} // namespace engine
