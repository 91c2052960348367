/*
 * Drives one property from a start value to an end value over game time. Play records the start,
 * and OnFrame adds up the time, eases it and writes the result. The elapsed time begins at minus
 * the delay, so one counter serves both the wait and the movement.
 */
#include "engine/anim/Tween.h"

#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {

template <typename Predicate>
Tween* FindTween(const Object& object, Predicate matches) {
    for (const auto& component : object.Components()) {
        if (auto* tween = dynamic_cast<Tween*>(component.get()); tween && matches(*tween))
            return tween;
    }
    return nullptr;
}

} // namespace

Tween& Tween::To(Object& object, Property property, float to, float duration, Ease ease, float delay) {
    // Reusing the unnamed tween keeps two of them from writing the same property. Named tweens are
    // left alone.
    Tween* found = FindTween(
        object, [&](const Tween& each) { return each.tweenName.empty() && each.property == property; });
    Tween& tween = found ? *found : object.Add<Tween>();
    tween.property = property;
    // Starting from the present value lets a tween that is interrupted midway turn without a jump.
    tween.from.reset();
    tween.to = to;
    tween.duration = duration;
    tween.delay = delay;
    tween.ease = ease;
    tween.repeat = Repeat::Once;
    tween.playOnShow = false;
    tween.Play();
    return tween;
}

Tween* Tween::Find(const Object& object, std::string_view name) {
    return FindTween(object, [&](const Tween& each) { return each.tweenName == name; });
}

void Tween::Play() {
    m_start = from.value_or(GetProperty(GetObject(), property));
    m_elapsed = -delay;
    m_playing = true;
    // Written at once, so the object already shows the start value during the delay.
    SetProperty(GetObject(), property, m_start);
}

void Tween::OnShow() {
    if (playOnShow)
        Play();
}

void Tween::OnFrame() {
    if (!m_playing || (m_elapsed += Time::Delta()) < 0)
        return;
    // A duration of zero counts as one full round, which avoids the division.
    const float rounds = duration > 0 ? m_elapsed / duration : 1;
    float t = std::min(rounds, 1.f);
    // At 1.25 rounds, Once holds at 1, Loop is at 0.25 and PingPong is on its way back at 0.75.
    if (repeat == Repeat::Loop)
        t = std::fmod(rounds, 1.f);
    else if (repeat == Repeat::PingPong)
        t = 1 - std::abs(std::fmod(rounds, 2.f) - 1);
    SetProperty(GetObject(), property, std::lerp(m_start, to, Eased(ease, t)));
    if (repeat == Repeat::Once && rounds >= 1) {
        // Stopped first, so that a handler can call Play again.
        Stop();
        finished.Raise();
    }
}

ENGINE_COMPONENT(Tween, Component) {
    ENGINE_FIELDS(tweenName, property, from, to, duration, delay, ease, repeat, playOnShow, finished);
}

} // namespace engine
