#include "engine/anim3d/BoneClip.h"

#include <algorithm>
#include <cmath>

#include "engine/draw3d/Space.h"

namespace engine {
namespace {

Vec3 Between(Vec3 from, Vec3 to, float t) {
    return glm::mix(from, to, t);
}

/// Unit, as Slerp's results are.
Quat Between(Quat from, Quat to, float t) {
    return space::Slerp(from, to, t);
}

/// A key's own value, where the time lies outside the keys; its rotation made unit.
Vec3 Held(Vec3 value) {
    return value;
}

Quat Held(Quat value) {
    return space::Normalized(value);
}

template <typename Value>
Value ValueAt(const std::vector<BoneClip::Key<Value>>& keys, float time) {
    const auto next = std::ranges::upper_bound(keys, time, {}, &BoneClip::Key<Value>::time);
    if (next == keys.begin())
        return Held(keys.front().value);
    if (next == keys.end())
        return Held(keys.back().value);
    const BoneClip::Key<Value>& previous = *std::prev(next);
    const float span = next->time - previous.time;
    return Between(previous.value, next->value, span > 0 ? (time - previous.time) / span : 1);
}

} // namespace

std::vector<int> BoneClip::BonesIn(const Skeleton& skeleton) const {
    std::vector<int> bones;
    for (const Track& track : tracks)
        bones.push_back(skeleton.Find(track.bone));
    return bones;
}

void BoneClip::Sample(const Skeleton& skeleton, float time, Pose& pose) const {
    Sample(BonesIn(skeleton), time, pose);
}

void BoneClip::Sample(std::span<const int> bones, float time, Pose& pose) const {
    if (!std::isfinite(time))
        time = 0;
    if (loops && duration > 0) {
        time = std::fmod(time, duration);
        if (time < 0)
            time += duration;
    }
    for (std::size_t each = 0; each < tracks.size() && each < bones.size(); ++each) {
        const Track& track = tracks[each];
        const int bone = bones[each];
        if (bone < 0 || bone >= static_cast<int>(pose.local.size()))
            continue;
        BoneTransform& transform = pose.local[bone];
        if (!track.positions.empty())
            transform.position = ValueAt(track.positions, time);
        if (!track.rotations.empty())
            transform.rotation = ValueAt(track.rotations, time);
    }
}

float ClipPlayback::Progress() const {
    if (!m_clip || !(m_clip->duration > 0))
        return m_ended ? 1.f : 0.f;
    return static_cast<float>(m_laps) + m_time / m_clip->duration;
}

void ClipPlayback::SetProgress(float fraction) {
    if (!m_clip)
        return;
    fraction = std::isfinite(fraction) ? std::clamp(fraction, 0.f, 1.f) : 0.f;
    m_time = fraction * m_clip->duration;
    m_ended = !m_clip->loops && fraction >= 1;
    m_started = true;
}

void ClipPlayback::Advance(float seconds, const ClipEventSink& sink) {
    if (!m_clip || m_ended)
        return;
    const BoneClip& clip = *m_clip;
    const float duration = std::isfinite(clip.duration) ? std::max(clip.duration, 0.f) : 0.f;
    const bool loops = clip.loops && duration > 0;
    const float from = m_time;
    const float to = from + (std::isfinite(seconds) ? std::max(seconds, 0.f) : 0.f);
    // Events at exactly `from` were raised by the step that reached it, unless playing has just begun.
    const bool takesFrom = !m_started;
    m_started = true;

    // The moment of each event's first passing in this step, or a negative number when it is not passed. In
    // a loop the end is the next lap's start, and an event is passed once however many laps the step takes.
    const auto passing = [&](const ClipEvent& event) {
        const float time = std::isfinite(event.time) ? std::clamp(event.time, 0.f, duration) : 0.f;
        if (!loops) {
            const bool after = time > from || (takesFrom && time == from);
            return after && time <= std::min(to, duration) ? time : -1.f;
        }
        float at = time < duration ? time : 0;
        if (at < from || (!takesFrom && at == from))
            at += duration * std::floor((from - at) / duration + 1);
        return at <= to ? at : -1.f;
    };

    // One walk through the passed events in the order of their passing, those passed together in their
    // order in the clip.
    float lastAt = -1; // before any event
    std::size_t lastIndex = 0;
    for (;;) {
        const ClipEvent* next = nullptr;
        float nextAt = 0;
        std::size_t nextIndex = 0;
        for (std::size_t index = 0; index < clip.events.size(); ++index) {
            const float at = passing(clip.events[index]);
            if (at < 0)
                continue;
            const bool later = at > lastAt || (at == lastAt && index > lastIndex);
            if (later && (!next || at < nextAt))
                next = &clip.events[index], nextAt = at, nextIndex = index;
        }
        if (!next)
            break;
        if (sink)
            sink(*next);
        lastAt = nextAt;
        lastIndex = nextIndex;
    }

    if (!loops) {
        m_time = std::min(to, duration);
        m_ended = to >= duration;
        return;
    }
    float laps = std::floor(to / duration);
    float rest = to - laps * duration;
    // Rounding can leave the rest a hair outside the lap.
    if (rest < 0)
        laps -= 1, rest += duration;
    if (rest >= duration)
        laps += 1, rest -= duration;
    m_laps += static_cast<int>(laps);
    m_time = std::clamp(rest, 0.f, duration);
}

} // namespace engine
