#pragma once

#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/anim3d/BoneClip.h"

namespace engine {

/// What a model can do and how it moves from one thing to the next: its parameters, its states and the
/// transitions between them. Made once and shared by every controller of that model.
struct AnimationGraph {
    enum class Kind { Float, Int, Bool, Trigger };

    struct Parameter {
        std::string name;
        Kind kind = Kind::Float;
        float initial = 0; ///< for a bool or a trigger, set when not 0
    };

    /// A test of one parameter. A trigger passes when set, and a transition that it lets through resets it.
    struct Condition {
        enum class Test { Greater, Less, Equals, NotEquals, IsTrue, IsFalse };
        std::string parameter;
        Test test = Test::IsTrue;
        float value = 0;
    };

    /// One clip of a state, placed on its blend parameter's scale.
    struct Motion {
        const BoneClip* clip = nullptr; ///< outlives the graph
        float threshold = 0;
    };

    /// Plays one clip, or blends the two motions on either side of a float parameter's value (walk and run
    /// by the speed). Blended clips keep in step through a shared fraction of their laps.
    struct State {
        std::string name;
        std::vector<Motion> motions; ///< in rising order of threshold
        std::string blendBy;         ///< a float or int parameter; empty with a single motion
        float speed = 1;
    };

    struct Transition {
        std::string from; ///< empty for any state but `to` itself
        std::string to;
        std::vector<Condition> when; ///< all must pass
        float fade = 0.2f;           ///< seconds of cross-fade
        /// When set, the transition waits until `from` is that far through its clip (1 = its end).
        std::optional<float> after;
    };

    /// Turns a bone (the head) towards a point.
    struct LookAt {
        std::string bone;
        Vec3 facing{0, 0, 1}; ///< the bone's own axis that looks out
        float limit = 60;     ///< the largest turn from where the clips point it, in degrees
    };

    std::vector<Parameter> parameters;
    std::vector<State> states; ///< the first is where a controller starts
    std::vector<Transition> transitions;
    std::optional<LookAt> lookAt;
};

/// Plays a graph on one model. The owner steps it with the game's time and reads the pose, so a test can run
/// hours of play in a moment. Setting or reading a parameter that the graph lacks, or of the wrong kind,
/// throws DataError, and so does a graph that names a missing state or parameter.
class AnimationController {
public:
    AnimationController(std::shared_ptr<const Skeleton> skeleton,
                        std::shared_ptr<const AnimationGraph> graph);

    void SetFloat(std::string_view name, float value);
    void SetInt(std::string_view name, int value);
    void SetBool(std::string_view name, bool value);
    void SetTrigger(std::string_view name);
    void ResetTrigger(std::string_view name);

    float GetFloat(std::string_view name) const;
    int GetInt(std::string_view name) const;
    bool GetBool(std::string_view name) const; ///< also reads a trigger

    /// Multiplies the pace of every clip; none below 0, and none for one that is not a finite number.
    void SetSpeed(float speed) { m_speed = std::isfinite(speed) ? std::max(speed, 0.f) : 0.f; }
    float GetSpeed() const { return m_speed; }

    /// Turns the graph's look-at bone towards `target`, in the model's space, by `weight` from 0 to 1.
    void SetLookAt(Vec3 target, float weight);
    void ClearLookAt() { m_look.reset(); }

    /// Where clip events go. They come from the state being played or faded into, and from each one being
    /// faded out until its fade ends, so that a kick left in its last moments still lets go of the ball. A
    /// fade cut short by another does not end those of the states it was fading: they raise theirs until the
    /// later of their own fade's end and the new fade's. The events of one update come in time order, and
    /// those raised at the same moment oldest state first. None comes from a state left without a fade.
    ClipEventSink events;

    /// Takes the transitions whose conditions pass, then moves the clips on by `seconds`. A time that is not
    /// a finite number counts as none, and so does a fade of that kind.
    ///
    /// A trigger lasts only while the state being played has a transition that tests it: before the
    /// transitions are tried, any other is reset. One set for a state already left, or for none, would
    /// otherwise wait for the next state that tests it and let that one through at once.
    void Update(float seconds);

    const std::string& CurrentState() const;
    bool IsFading() const { return m_fade.has_value(); }

    /// The pose after the last update, in the bones' local spaces.
    const Pose& GetPose() const { return m_pose; }

    /// What a skinned mesh of the pose after the last update is drawn with, placed by `toWorld`, written into
    /// `out` with one matrix a bone. `out` is reused, so that a model posed every frame allocates nothing.
    void Skinning(const glm::mat4& toWorld, std::vector<glm::mat4>& out);

private:
    struct Playing {
        int state = -1;
        std::vector<ClipPlayback> motions; ///< one a motion of the state, all at the same fraction
    };
    struct Fade {
        std::optional<Playing> from; ///< empty when a fade was cut short, whose pose is held instead
        Pose held;
        float elapsed = 0;
        float length = 0;
    };
    /// A state whose pose went into a held one when a fade was cut short. It plays on unseen, to raise its
    /// events, for `left` more seconds.
    struct Echo {
        Playing playing;
        float left = 0;
    };
    /// An event of this update, and how far through the update it came, from 0 to 1.
    struct Raised {
        float at;
        const ClipEvent* event; ///< in its clip, which outlives the graph
    };

    int ParameterNamed(std::string_view name) const;
    int Parameter(std::string_view name, AnimationGraph::Kind kind) const;
    int StateNamed(const std::string& name) const;
    bool Passes(const AnimationGraph::Condition& condition, int parameter) const;
    void TakeTransitions();
    void Start(int state, float fade);
    /// The motion on either side of the blend parameter, and how far towards the second.
    std::tuple<int, int, float> Blend(const Playing& playing) const;
    /// Moves a state on by `seconds` of an update that lasts `span`, noting its events in m_raised.
    void Advance(Playing& playing, float seconds, float span);
    void ResetUntestedTriggers();
    void Sample(const Playing& playing, Pose& pose);
    void ApplyLook();

    std::shared_ptr<const Skeleton> m_skeleton;
    std::shared_ptr<const AnimationGraph> m_graph;
    std::vector<float> m_values; ///< by parameter
    Playing m_current;
    std::optional<Fade> m_fade;
    std::vector<Echo> m_echoes;   ///< oldest first
    std::vector<Raised> m_raised; ///< kept to spare allocations
    Pose m_pose;
    Pose m_bind;
    Pose m_blended; ///< room for the second clip of a blend, kept to spare allocations
    Pose m_fading;
    std::vector<glm::mat4> m_model; ///< each bone's model transform, kept to spare allocations
    bool m_modelFresh = false;      ///< m_model is of the pose of the last update
    std::vector<int> m_blendBy;     ///< by state, its blend parameter, or -1
    std::vector<std::vector<std::vector<int>>> m_bones; ///< by state, motion and track
    /// A transition with its names found once, since it is tested every frame.
    struct Route {
        const AnimationGraph::Transition* transition;
        int to;
        std::vector<int> parameters; ///< by condition
    };
    std::vector<std::vector<Route>> m_routes; ///< by state, those that may leave it, in the graph's order
    std::vector<int> m_triggers;              ///< the trigger parameters
    std::vector<std::vector<char>> m_tests;   ///< by state and parameter, whether a way out tests it
    float m_speed = 1;
    struct LookTarget {
        Vec3 target;
        float weight;
    };
    std::optional<LookTarget> m_look;
    int m_lookBone = -1;
};

} // namespace engine
