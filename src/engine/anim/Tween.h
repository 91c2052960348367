#pragma once

#include <optional>
#include <string>

#include "engine/anim/Ease.h"
#include "engine/anim/Property.h"
#include "engine/scene/Object.h"

namespace engine {

/// Moves one property of its object to a value over game time. Hiding the object stops it where it is.
class Tween : public Component {
public:
    enum class Repeat { Once, Loop, PingPong };

    std::string tweenName;
    Property property = Property::Alpha;
    std::optional<float> from; ///< the property's value at the start when empty
    float to = 1;
    float duration = 0.2f;
    float delay = 0;
    Ease ease = Ease::Out;
    Repeat repeat = Repeat::Once;
    bool playOnShow = true;

    Event finished;

    /// Starts the object's one unnamed tween of that property anew, from the present value.
    static Tween& To(Object& object, Property property, float to, float duration, Ease ease = Ease::Out,
                     float delay = 0);

    /// The object's tween of that name, or null.
    static Tween* Find(const Object& object, std::string_view name);

    void Play();
    void Stop() { m_playing = false; }
    bool IsPlaying() const { return m_playing; }

    void OnShow() override;
    void OnHide() override { Stop(); }
    void OnFrame() override;

private:
    float m_start = 0;
    float m_elapsed = 0;
    bool m_playing = false;
};

} // namespace engine
