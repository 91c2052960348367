#pragma once

#include <functional>
#include <span>
#include <string>
#include <vector>

#include "engine/anim3d/Skeleton.h"

namespace engine {

/// A name raised at a moment of a clip, which the game hears by name: the moment a foot meets the ball, or
/// the ball enters a hand.
struct ClipEvent {
    float time = 0; ///< seconds from the clip's start, 0 to its duration
    std::string name;
    int value = 0;
};

using ClipEventSink = std::function<void(const ClipEvent&)>;

/// Keyframed bone movements over time. A bone that a clip does not move keeps its pose.
struct BoneClip {
    template <typename Value>
    struct Key {
        float time; ///< seconds; keys are in time order
        Value value;
    };

    struct Track {
        std::string bone;
        std::vector<Key<Vec3>> positions; ///< none leaves the position alone
        std::vector<Key<Quat>> rotations; ///< none leaves the rotation alone
    };

    std::string name;
    float duration = 1;
    bool loops = false;
    std::vector<Track> tracks;
    std::vector<ClipEvent> events; ///< in time order

    /// The pose `time` seconds in, over `pose`: between two keys, positions move linearly and rotations by a
    /// spherical interpolation; before the first key and after the last the nearest holds. The time wraps
    /// when the clip loops. Tracks of bones that the skeleton lacks are skipped.
    void Sample(const Skeleton& skeleton, float time, Pose& pose) const;

    /// The same with the bone of each track found beforehand, by BonesIn().
    void Sample(std::span<const int> bones, float time, Pose& pose) const;

    /// The skeleton's bone for each track, or -1 where it has none.
    std::vector<int> BonesIn(const Skeleton& skeleton) const;
};

/// Where a clip is in its playing, and the events it has passed.
class ClipPlayback {
public:
    ClipPlayback() = default;
    explicit ClipPlayback(const BoneClip& clip) : m_clip(&clip) {}

    const BoneClip* GetClip() const { return m_clip; }

    /// Seconds from the clip's start, within its duration.
    float Time() const { return m_time; }

    /// 0 to 1 through the clip. Counts the laps of a looping clip: 2.5 is half way through the third.
    float Progress() const;

    /// The clip has played to its end and does not loop.
    bool Ended() const { return m_ended; }

    /// Moves on by `seconds` (none when negative) and raises each event passed on the way, once, in order.
    /// An event at the start is raised by the first step, and one at the end by the step that reaches it. A
    /// step longer than a whole lap raises each event only once, rather than once for every lap skipped.
    void Advance(float seconds, const ClipEventSink& sink);

    /// Jumps to a fraction of the way through a lap, raising nothing.
    void SetProgress(float fraction);

private:
    const BoneClip* m_clip = nullptr;
    float m_time = 0;
    int m_laps = 0;
    bool m_ended = false;
    bool m_started = false; ///< events at the very start have been raised
};

} // namespace engine
