/*
 * Plays clips from the theme by writing properties of an object and its parts. ClipNamed turns a
 * name into a cached Clip, Start makes it the current one, and Pose writes every track's value at
 * a fraction of the clip's time. OnFrame advances that time until the clip wraps or ends.
 * Components keep plain pointers into the cache, so a cached clip must stay where it is for the
 * whole run.
 */
#include "engine/anim/Animation.h"

#include "engine/anim/Ease.h"
#include "engine/anim/Property.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/xml/Theme.h"

namespace engine {

struct Clip {
    struct Track {
        std::string part; ///< the name of a descendant; empty for the object itself
        Property property;
        Ease ease;
        std::vector<Vec2> keys; ///< a fraction of the clip's time, and the value then

        // Needs at least one key, and keys in rising order of time for the binary search. Outside
        // the keys the nearest value holds. With keys (0, 10) and (0.5, 20) and a linear ease,
        // fraction 0.25 is halfway between them and gives 15.
        float ValueAt(float fraction) const {
            const auto next = std::ranges::upper_bound(keys, fraction, {}, &Vec2::x);
            if (next == keys.begin() || next == keys.end())
                return (next == keys.begin() ? keys.front() : keys.back()).y;
            const Vec2 previous = *std::prev(next);
            return std::lerp(previous.y, next->y,
                             Eased(ease, (fraction - previous.x) / (next->x - previous.x)));
        }
    };

    float duration;
    bool loops;
    std::vector<Track> tracks;
};

namespace {

// A type of its own, because RunState finds its objects by type.
struct Clips : StringMap<Clip> {};

const Clip& ClipNamed(const std::string& name) {
    Clips& clips = RunState<Clips>();
    if (const auto found = clips.find(name); found != clips.end())
        return found->second;
    const XmlNode& node = Theme::Require("Clip", name);
    // The lower bound keeps OnFrame from dividing by a duration of zero.
    Clip clip{std::max(node.Get("duration", 1.f), 0.001f), node.Get("loop", false)};
    for (const XmlNode& track : node.children) {
        clip.tracks.push_back({track.Get<std::string>("part", ""), track.Get("property", Property::Alpha),
                               track.Get("ease", Ease::Out), track.Get("keys", std::vector{Vec2(0)})});
    }
    return clips.emplace(name, std::move(clip)).first->second;
}

} // namespace

void Animation::SetClip(const std::string& name) {
    m_usual = &ClipNamed(name);
}

void Animation::Play(const std::string& name) {
    Start(&ClipNamed(name));
}

void Animation::Play() {
    Start(m_usual);
}

void Animation::Start(const Clip* clip) {
    // Brings the old clip to its last pose first, so parts that the new clip does not touch are
    // not left halfway.
    Stop();
    m_playing = clip;
    m_elapsed = 0;
    if (clip)
        Pose(*clip, 0);
}

void Animation::Stop() {
    // Does not raise finished, so a clip cut short by Stop, another Play or hiding ends silently.
    if (m_playing)
        Pose(*std::exchange(m_playing, nullptr), 1);
}

void Animation::OnShow() {
    if (playOnShow)
        Play();
}

void Animation::OnFrame() {
    if (!m_playing)
        return;
    m_elapsed += Time::RealDelta();
    // The remainder keeps the rhythm: at a duration of 2, an elapsed 2.5 becomes 0.5. It is below
    // the duration, so a loop never reaches the Stop below.
    if (m_playing->loops)
        m_elapsed = std::fmod(m_elapsed, m_playing->duration);
    if (m_elapsed < m_playing->duration)
        return Pose(*m_playing, m_elapsed / m_playing->duration);
    // Stops before raising the event, so that a handler can play another clip without having it
    // stopped here.
    Stop();
    finished.Raise();
}

void Animation::Pose(const Clip& clip, float fraction) {
    for (const Clip::Track& track : clip.tracks) {
        if (Object* part = track.part.empty() ? &GetObject() : GetObject().FindDescendant(track.part))
            SetProperty(*part, track.property, track.ValueAt(fraction));
    }
}

ENGINE_COMPONENT(Animation, Component) {
    ENGINE_FIELDS(playOnShow, finished);
    type.Property<&Animation::SetClip>("clip");
}

} // namespace engine
