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
    fraction = std::clamp(fraction, 0.f, 1.f);
    m_time = fraction * m_clip->duration;
    m_ended = !m_clip->loops && fraction >= 1;
    m_started = true;
}

void ClipPlayback::Advance(float seconds, const ClipEventSink& sink) {
    if (!m_clip || m_ended)
        return;
    const BoneClip& clip = *m_clip;
    const float duration = std::max(clip.duration, 0.f);
    const float from = m_time;
    const float to = m_time + std::max(seconds, 0.f);
    // Events at exactly `from` were raised by the step that reached it, unless playing has just begun.
    const bool takesFrom = !m_started;
    m_started = true;
    // Each event passed, at the moment of its first passing in this step.
    std::vector<std::pair<float, const ClipEvent*>> passed;
    const auto pass = [&](float start, float end, bool takesStart, bool takesEnd, float lapStart) {
        for (const ClipEvent& event : clip.events) {
            // In a loop the end is the next lap's start.
            const float time = clip.loops && event.time >= duration ? 0 : event.time;
            if ((time > start || (takesStart && time == start)) &&
                (time < end || (takesEnd && time == end)) &&
                std::ranges::find(passed, &event, &std::pair<float, const ClipEvent*>::second) ==
                    passed.end())
                passed.emplace_back(lapStart + time, &event);
        }
    };
    if (!clip.loops || !(duration > 0)) {
        pass(from, std::min(to, duration), takesFrom, true, 0);
        m_time = std::min(to, duration);
        m_ended = to >= duration;
    } else if (to < duration) {
        pass(from, to, takesFrom, true, 0);
        m_time = to;
    } else {
        // Up to the end of this lap, then the laps after it from their starts.
        pass(from, duration, takesFrom, false, 0);
        const float laps = std::floor(to / duration);
        const float rest = to - laps * duration;
        pass(0, laps >= 2 ? duration : rest, true, laps < 2, duration);
        m_laps += static_cast<int>(laps);
        m_time = rest;
    }
    std::ranges::stable_sort(passed, {}, &std::pair<float, const ClipEvent*>::first);
    if (sink) {
        for (const auto& [at, event] : passed)
            sink(*event);
    }
}

} // namespace engine
