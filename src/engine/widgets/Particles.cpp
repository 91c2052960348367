/*
 * Works out each particle afresh from the clock and its index in every draw. The index spreads the
 * births evenly over one lifetime, and a seeded generator gives the same path in each frame of a
 * life.
 */
#include "engine/widgets/Particles.h"

#include <numbers>

#include "engine/base/Random.h"
#include "engine/draw/Painter.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Sprite.h"

namespace engine {

void Particles::Draw(Painter& painter) {
    const Rect room = Bounds();
    const Affine toPixels = painter.state.toPixels;
    // Every particle is the same picture, scaled down, so that it is rasterised once.
    const float largest = std::max(startSize, endSize);
    // The conditions also keep the divisions below away from zero.
    for (int index = 0; index < count && life > 0 && largest > 0; ++index) {
        // The whole part numbers the life and the fraction is the age: at 5 seconds with a life of
        // 2 and 4 particles, index 1 has 2.75, so it is three quarters through.
        const double lives = Time::RealNow() / life + static_cast<double>(index) / count;
        const auto age = static_cast<float>(lives - std::floor(lives));
        Random random(static_cast<std::uint64_t>(lives) * 4096 + index);
        const float angle = random.Value() * 2 * std::numbers::pi_v<float>;
        const Vec2 direction(std::cos(angle), std::sin(angle));
        const Vec2 start = origin + scatter * direction * random.Value() * (1 - age);
        const Vec2 place = start + (travel * random.Range(0.6f, 1.f) + direction * burst) * age;

        const float scale = std::lerp(startSize, endSize, age) / largest;
        // It fades in over the first eighth of its life and is gone at the end, so that no
        // particle pops in or out.
        const Color tint = Mix(color, endColor, age) * kWhite.WithAlpha(std::min(age * 8, 1.f) * (1 - age));
        painter.state.toPixels = toPixels * Affine{glm::mat2(scale), room.PointAt(place)};
        DrawSprite(painter, sprite, Rect::Around(Vec2(0), Vec2(largest * room.Height())), tint);
    }
}

ENGINE_COMPONENT(Particles, Graphic) {
    ENGINE_FIELDS(endColor, count, life, origin, scatter, travel, burst, startSize, endSize);
    type.Property("sprite", [](Particles& particles, std::string_view name) {
        particles.sprite = RequireSprite(name);
    });
}

} // namespace engine
