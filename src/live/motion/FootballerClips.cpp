#include "live/motion/FootballerClips.h"

#include <algorithm>
#include <cmath>
#include <optional>
#include <ranges>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "engine/base/DataError.h"
#include "engine/draw3d/Space.h"

namespace prxm2 {
namespace {

using engine::BoneClip;
using engine::ClipEvent;
using engine::Quat;
using engine::Vec3;

constexpr float kPi = 3.14159265f;
const Vec3 kHipsRest{0, 0.98f, 0};
const Vec3 kBallRest{0, 0.05f, 0.30f};     ///< before the chest
const Vec3 kBallCarried{0, -0.01f, 0.29f}; ///< hugged against the chest
/// How long after a keeper's save begins the ball reaches his hands: the match shows the save that long
/// ahead of the ball, or less when the shot gives him less time.
constexpr float kSaveReach = 0.45f;
/// When a header or a trap meets the ball: the match shows them at the touch itself, so the touch comes as
/// soon as the fade into the clip is nearly done.
constexpr float kTouch = 0.08f;

/// A joint's turn in degrees about x, y and z of its parent. With the arms hanging, a turn below 0 about x
/// swings a leg or an arm forward; above 0 about x bends a knee, points the toes or leans the trunk forward.
struct Turn {
    std::string bone;
    Vec3 degrees;
};

/// One moment of a clip: the turns that differ from the stance, how far the hips have moved from their rest,
/// and where a held ball sits, from the chest, when the clip moves it.
struct Frame {
    float time;
    std::vector<Turn> turns;
    Vec3 hips{0};
    std::optional<Vec3> ball;
};

/// Arms about the ball held against the chest, as a keeper carries it: elbows at his sides, forearms
/// forward and turned in around the ball.
const std::vector<Turn> kCarry{{"UpperArm.R", {-22, -26, -76}},
                               {"UpperArm.L", {-22, 26, 76}},
                               {"LowerArm.R", {0, -80, 0}},
                               {"LowerArm.L", {0, 80, 0}},
                               {"Hand.R", {0, -15, 0}},
                               {"Hand.L", {0, 15, 0}},
                               {"Spine", {4, 0, 0}}};

/// Standing at ease: arms down at the sides, elbows and knees soft.
const std::vector<Turn>& Stance() {
    static const std::vector<Turn> stance{
        {"UpperArm.L", {0, 0, 74}},  {"UpperArm.R", {0, 0, -74}}, {"LowerArm.L", {0, 14, 0}},
        {"LowerArm.R", {0, -14, 0}}, {"UpperLeg.L", {-3, 0, -2}}, {"UpperLeg.R", {-3, 0, 2}},
        {"LowerLeg.L", {5, 0, 0}},   {"LowerLeg.R", {5, 0, 0}},   {"Foot.L", {-2, 0, 0}},
        {"Foot.R", {-2, 0, 0}},      {"Spine", {2, 0, 0}},        {"Hand.L", {0, 0, 8}},
        {"Hand.R", {0, 0, -8}},      {"Hips", {0, 0, 0}},         {"Chest", {0, 0, 0}},
        {"Neck", {0, 0, 0}},         {"Head", {0, 0, 0}},         {"Shoulder.L", {0, 0, 0}},
        {"Shoulder.R", {0, 0, 0}},   {"Toe.L", {0, 0, 0}},        {"Toe.R", {0, 0, 0}},
    };
    return stance;
}

std::string Mirrored(std::string_view bone) {
    std::string name(bone);
    if (name.ends_with(".L"))
        name.back() = 'R';
    else if (name.ends_with(".R"))
        name.back() = 'L';
    return name;
}

/// The same moment done with the other side of the body.
std::vector<Frame> Mirror(const std::vector<Frame>& frames) {
    std::vector<Frame> mirrored;
    for (const Frame& frame : frames) {
        Frame& other = mirrored.emplace_back(frame);
        other.turns.clear();
        for (const Turn& turn : frame.turns)
            other.turns.push_back({Mirrored(turn.bone), {turn.degrees.x, -turn.degrees.y, -turn.degrees.z}});
        other.hips.x = -frame.hips.x;
        if (frame.ball)
            other.ball->x = -frame.ball->x;
    }
    return mirrored;
}

/// The clip of those moments, each bone keyed at every one of them. Bones that a moment leaves out stand as
/// they do at ease.
BoneClip Build(std::string name, const std::vector<Frame>& frames, bool loops,
               std::vector<ClipEvent> events = {}) {
    BoneClip clip{std::move(name), frames.back().time, loops};
    std::vector<std::string> bones;
    for (const Turn& turn : Stance())
        bones.emplace_back(turn.bone);
    for (const Frame& frame : frames) {
        for (const Turn& turn : frame.turns) {
            if (std::ranges::find(bones, turn.bone) == bones.end())
                bones.emplace_back(turn.bone);
        }
    }
    // A later turn of the same bone in a moment overrides an earlier one.
    const auto degreesOf = [](const Frame& frame, const std::string& bone) {
        for (const Turn& turn : std::ranges::reverse_view(frame.turns)) {
            if (turn.bone == bone)
                return turn.degrees;
        }
        for (const Turn& turn : Stance()) {
            if (turn.bone == bone)
                return turn.degrees;
        }
        return Vec3(0);
    };
    for (const std::string& bone : bones) {
        BoneClip::Track& track = clip.tracks.emplace_back(BoneClip::Track{bone, {}, {}});
        for (const Frame& frame : frames)
            track.rotations.push_back({frame.time, engine::space::FromEuler(degreesOf(frame, bone))});
        if (bone == "Hips") {
            for (const Frame& frame : frames)
                track.positions.push_back({frame.time, kHipsRest + frame.hips});
        }
    }
    if (std::ranges::any_of(frames, [](const Frame& frame) { return frame.ball.has_value(); })) {
        BoneClip::Track& ball = clip.tracks.emplace_back(BoneClip::Track{"BallHold", {}, {}});
        for (const Frame& frame : frames)
            ball.positions.push_back({frame.time, frame.ball.value_or(kBallRest)});
    }
    std::ranges::stable_sort(events, {}, &ClipEvent::time);
    clip.events = std::move(events);
    return clip;
}

/// A run, a walk or a backward trot, two strides a lap. `swing` is the thighs' reach either side, in
/// degrees: below 0 runs backwards. The lap and the reach are chosen together so that a planted foot goes
/// back under the body as fast as the body goes forward.
struct Stride {
    float lap;
    float swing;
    float knee;     ///< the most the knee of a swinging leg bends
    float arms;     ///< the arms' swing
    float elbows;   ///< how far the elbows are bent
    float lean;     ///< of the trunk, forward
    float bob;      ///< how far the hips fall as a foot lands
    float spread;   ///< of the arms from the sides, for balance
    float headDown; ///< a dribbler watches the ball
};

std::vector<Frame> Gait(const Stride& stride) {
    constexpr int kKeys = 12;
    std::vector<Frame> frames;
    for (int key = 0; key <= kKeys; ++key) {
        const float phase = 2 * kPi * static_cast<float>(key % kKeys) / kKeys;
        const float right = std::sin(phase);
        const float left = -right;
        // A leg swings forward while its sine falls; the knee folds through the swing and straightens only
        // as the foot reaches out to land.
        const float rightSwing = std::sqrt(std::max(0.f, std::cos(phase)));
        const float leftSwing = std::sqrt(std::max(0.f, -std::cos(phase)));
        const float backwards = stride.swing < 0 ? -1.f : 1.f;
        const float reach = std::abs(stride.swing);
        const float thighR = -reach * right * backwards - stride.lean * 0.3f;
        const float thighL = -reach * left * backwards - stride.lean * 0.3f;
        const float kneeR = 6 + stride.knee * rightSwing + 0.15f * stride.knee * std::max(0.f, -right);
        const float kneeL = 6 + stride.knee * leftSwing + 0.15f * stride.knee * std::max(0.f, -left);
        // Toes push off behind the body and lift through the swing.
        const float footR = 0.5f * reach * std::max(0.f, -right * backwards) - 10 * rightSwing;
        const float footL = 0.5f * reach * std::max(0.f, -left * backwards) - 10 * leftSwing;
        const float arm = stride.arms * right;
        const float twist = 0.25f * reach * right * backwards;
        frames.push_back({
            static_cast<float>(key) * stride.lap / kKeys,
            {
                {"UpperLeg.R", {thighR, 0, 2}},
                {"UpperLeg.L", {thighL, 0, -2}},
                {"LowerLeg.R", {kneeR, 0, 0}},
                {"LowerLeg.L", {kneeL, 0, 0}},
                {"Foot.R", {footR, 0, 0}},
                {"Foot.L", {footL, 0, 0}},
                {"UpperArm.R", {arm, 0, -74 + stride.spread}},
                {"UpperArm.L", {-arm, 0, 74 - stride.spread}},
                {"LowerArm.R", {0, -stride.elbows, 0}},
                {"LowerArm.L", {0, stride.elbows, 0}},
                {"Hips", {0, -0.5f * twist, 0}},
                {"Spine", {stride.lean * 0.5f, 0.3f * twist, 0}},
                {"Chest", {stride.lean * 0.5f, 0.5f * twist, 0}},
                {"Head", {stride.headDown - stride.lean * 0.6f, -0.6f * twist, 0}},
            },
            {0, -stride.bob * (0.5f - 0.5f * std::cos(2 * phase)) - 0.01f * reach / 10, 0},
        });
    }
    return frames;
}

/// Feet set apart, stepping to his right (or, mirrored, his left), two shuffles a lap.
std::vector<Frame> Shuffle(float lap, float width, float crouch, const std::vector<Turn>& arms) {
    std::vector<Frame> frames;
    constexpr int kKeys = 8;
    for (int key = 0; key <= kKeys; ++key) {
        const float phase = 2 * kPi * static_cast<float>(key % kKeys) / kKeys;
        const float open = width * std::sin(phase);
        const float lift = std::max(0.f, std::sin(phase));
        Frame frame{static_cast<float>(key) * lap / kKeys,
                    {
                        {"UpperLeg.R", {-8 - crouch - 6 * lift, 0, 4 + open}},
                        {"UpperLeg.L", {-8 - crouch, 0, -4 + 0.6f * open}},
                        {"LowerLeg.R", {14 + crouch * 1.6f + 10 * lift, 0, 0}},
                        {"LowerLeg.L", {14 + crouch * 1.6f, 0, 0}},
                        {"Foot.R", {-4 - crouch * 0.6f, 0, -0.3f * open}},
                        {"Foot.L", {-4 - crouch * 0.6f, 0, -0.3f * open}},
                        {"Spine", {6 + crouch * 0.5f, 0, 0}},
                        {"Chest", {4, 0, 0}},
                        {"Head", {-8 - crouch * 0.4f, 0, 0}},
                    },
                    {0.02f * std::sin(phase), -0.04f - crouch * 0.006f - 0.02f * lift, 0}};
        frame.turns.insert(frame.turns.end(), arms.begin(), arms.end());
        frames.push_back(std::move(frame));
    }
    return frames;
}

/// The moments of a clip, written out.
/// Down on his knees with his hands on his head, leaning forward by `spine` and looking down by `head`: a
/// keeper who has just been beaten.
std::vector<Turn> KneelingWithHandsOnHead(float spine, float head) {
    return {{"UpperLeg.R", {5, 0, 6}},      {"UpperLeg.L", {5, 0, -6}},    {"LowerLeg.R", {95, 0, 0}},
            {"LowerLeg.L", {95, 0, 0}},     {"Foot.R", {40, 0, 0}},        {"Foot.L", {40, 0, 0}},
            {"Spine", {spine, 0, 0}},       {"Chest", {10, 0, 0}},         {"Head", {head, 0, 0}},
            {"UpperArm.R", {-120, 0, -50}}, {"UpperArm.L", {-120, 0, 50}}, {"LowerArm.R", {0, -130, 0}},
            {"LowerArm.L", {0, 130, 0}}};
}
const Vec3 kKneelingHips{0, -0.5f, -0.05f};

std::vector<Frame> Keys(std::initializer_list<Frame> frames) {
    return frames;
}

/// A strike of the right foot. The foot meets the ball at `contact`; the kicker is back on his feet at
/// `recovered`.
struct Strike {
    float contact = 0.125f;
    float backswing = 40; ///< of the thigh, behind him
    float knee = 95;      ///< folded behind him before the strike
    float follow = 75;    ///< of the thigh, in front, after the strike
    float footPoint = 35; ///< toes pointed at the strike: 0 for a toe-poke
    float footTurn = 0;   ///< the foot turned out (inside of the foot) or in (outside), degrees
    float hipsTurn = 18;  ///< the body's turn into the kick
    float lean = 8;       ///< of the trunk over the ball at the strike: below 0 leans back, for a chip
    float power = 1;      ///< 1 a full shot, about 0.5 a compact pass: the arms, the lean, the follow-through
    float sideways = 0;   ///< the leg swung out to the side, for a stab
    bool runUp = false;   ///< two steps before a set piece
    float recovered = 0.62f;
};

std::vector<Frame> Kick(const Strike& strike) {
    const float c = strike.contact;
    const float wind = c * 0.7f;
    std::vector<Frame> frames;
    float start = 0;
    if (strike.runUp) {
        // Two steps in, left then right, landing on the left beside the ball at the wind-up.
        frames.push_back(
            {0, {{"UpperLeg.R", {-10, 0, 2}}, {"UpperLeg.L", {10, 0, -2}}, {"Spine", {8, 0, 0}}}});
        frames.push_back({wind * 0.45f,
                          {{"UpperLeg.R", {20, 0, 2}},
                           {"LowerLeg.R", {40, 0, 0}},
                           {"UpperLeg.L", {-24, 0, -2}},
                           {"UpperArm.R", {-20, 0, -70}},
                           {"UpperArm.L", {20, 0, 70}},
                           {"Spine", {8, 0, 0}}},
                          {0, -0.03f, 0}});
        start = wind * 0.45f;
    } else {
        frames.push_back({0, {{"Spine", {6, 0, 0}}}});
    }
    const float rise = strike.sideways != 0 ? 0 : 1;
    const float power = strike.power;
    // Stepping onto the plant foot beside the ball, the arm on that side thrown out wide and the trunk
    // leaning over onto it.
    frames.push_back(
        {start + (wind - start) * 1,
         {
             {"UpperLeg.R", {strike.backswing, strike.footTurn * 0.5f, 4 + strike.sideways * 0.3f}},
             {"LowerLeg.R", {strike.knee, 0, 0}},
             {"Foot.R", {strike.footPoint * 0.7f, strike.footTurn, 0}},
             {"UpperLeg.L", {-20, 0, -4}},
             {"LowerLeg.L", {30, 0, 0}},
             {"Foot.L", {-12, 0, 0}},
             {"Hips", {0, -strike.hipsTurn, -3 * power}},
             {"Spine", {8 + strike.lean * 0.5f, -strike.hipsTurn * 0.4f, 5 * power}},
             {"Chest", {4, -strike.hipsTurn * 0.3f, 0}},
             {"UpperArm.L", {-35, 0, 74 - 48 * power}},
             {"UpperArm.R", {10 + 25 * power, 0, -62}},
             {"LowerArm.L", {0, 25, 0}},
             {"LowerArm.R", {0, -30, 0}},
             {"Head", {22, strike.hipsTurn * 0.5f, 0}},
         },
         {0.02f * power, -0.07f - 0.03f * power, 0}});
    // The strike: the plant knee flexed, the body over the ball (or leaning back for a chip), eyes on it.
    frames.push_back({c,
                      {
                          {"UpperLeg.R", {-18 * rise, strike.footTurn * 0.6f, 2 + strike.sideways}},
                          {"LowerLeg.R", {22, 0, 0}},
                          {"Foot.R", {strike.footPoint, strike.footTurn, 0}},
                          {"UpperLeg.L", {-8, 0, -4}},
                          {"LowerLeg.L", {32, 0, 0}},
                          {"Foot.L", {-24, 0, 0}},
                          {"Hips", {0, strike.hipsTurn * 0.3f, -4 * power}},
                          {"Spine", {8 + strike.lean, 0, 7 * power}},
                          {"Chest", {strike.lean * 0.5f, 0, 0}},
                          {"UpperArm.L", {-20, 0, 74 - 60 * power}},
                          {"UpperArm.R", {-25 * power, 0, -58}},
                          {"LowerArm.L", {0, 20, 0}},
                          {"LowerArm.R", {0, -35, 0}},
                          {"Head", {26, 0, 0}},
                      },
                      {0.03f * power, -0.09f - 0.02f * power, 0}});
    // Following through: the leg swings on up, the body turns through and a shot lifts him onto his toes.
    frames.push_back(
        {c + 0.17f,
         {
             {"UpperLeg.R", {-strike.follow * rise, strike.footTurn * 0.6f, 4 + strike.sideways}},
             {"LowerLeg.R", {8 + 10 * (1 - power), 0, 0}},
             {"Foot.R", {strike.footPoint * 0.8f, strike.footTurn * 0.7f, 0}},
             {"UpperLeg.L", {6 * power, 0, -4}},
             {"LowerLeg.L", {14 + 10 * (1 - power), 0, 0}},
             {"Foot.L", {24 * power - 10, 0, 0}},
             {"Hips", {0, strike.hipsTurn * 0.8f, -2 * power}},
             {"Spine", {4 + strike.lean * 0.7f, strike.hipsTurn * 0.2f, 4 * power}},
             {"Chest", {strike.lean * 0.4f, 0, 0}},
             {"UpperArm.L", {20 * power, 0, 74 - 45 * power}},
             {"UpperArm.R", {-40 * power, 0, -55}},
             {"LowerArm.L", {0, 30, 0}},
             {"LowerArm.R", {0, -40, 0}},
             {"Head", {14, 0, 0}},
         },
         {0.02f * power, -0.05f + 0.05f * power, 0}});
    // Landing on the kicking foot, a stride on.
    frames.push_back({strike.recovered,
                      {{"UpperLeg.R", {-16, 0, 2}},
                       {"LowerLeg.R", {22, 0, 0}},
                       {"Foot.R", {-6, 0, 0}},
                       {"UpperLeg.L", {10, 0, -2}},
                       {"LowerLeg.L", {24, 0, 0}},
                       {"Spine", {7, 0, 0}},
                       {"UpperArm.L", {0, 0, 66}},
                       {"UpperArm.R", {0, 0, -66}}},
                      {0, -0.04f, 0}});
    frames.push_back({strike.recovered + 0.12f, {}});
    return frames;
}

/// Three moments of a keeper's dive to his right, along the grass (`high` 0) or up towards the bar (1),
/// landing on his side. His arms reach past his head, along his body, towards the ball. The centre of the
/// blend is a catch in front of him.
std::vector<Frame> Dive(float high, bool fists) {
    const float arm = -15 - 15 * high; // a little before the line of his body
    const float roll = -55 - 20 * (1 - high);
    const std::vector<Turn> reach{
        {"UpperArm.R", {arm, 0, 78}},
        {"UpperArm.L", {arm, 0, -78}},
        {"LowerArm.R", {0, fists ? 0 : -10, 0}},
        {"LowerArm.L", {0, fists ? 0 : 10, 0}},
        {"Hand.R", {0, 0, fists ? -40.f : 0}},
        {"Hand.L", {0, 0, fists ? 40.f : 0}},
    };
    Frame set{0,
              {{"UpperLeg.R", {-25, 0, 8}},
               {"UpperLeg.L", {-25, 0, -8}},
               {"LowerLeg.R", {45, 0, 0}},
               {"LowerLeg.L", {45, 0, 0}},
               {"Spine", {18, 0, 0}},
               {"UpperArm.R", {-30, 0, -50}},
               {"UpperArm.L", {-30, 0, 50}}},
              {0, -0.16f, 0}};
    Frame flight{kSaveReach,
                 {{"Hips", {0, 0, roll * 0.8f}},
                  {"Spine", {0, 0, roll * 0.15f}},
                  {"Chest", {0, 0, roll * 0.05f}},
                  {"UpperLeg.R", {-10, 0, 20}},
                  {"UpperLeg.L", {-20, 0, 5}},
                  {"LowerLeg.R", {20, 0, 0}},
                  {"LowerLeg.L", {40, 0, 0}},
                  {"Head", {0, 0, -roll * 0.2f}}},
                 {0.35f, -0.1f + 0.25f * high, 0}};
    flight.turns.insert(flight.turns.end(), reach.begin(), reach.end());
    Frame land{kSaveReach + 0.33f,
               {{"Hips", {0, 0, roll}},
                {"Spine", {0, 0, roll * 0.1f}},
                {"UpperLeg.R", {-20, 0, 10}},
                {"UpperLeg.L", {-35, 0, 0}},
                {"LowerLeg.R", {40, 0, 0}},
                {"LowerLeg.L", {70, 0, 0}},
                {"Head", {0, 0, -roll * 0.3f}}},
               {0.5f, -0.72f, 0}};
    land.turns.insert(land.turns.end(), reach.begin(), reach.end());
    Frame down = land;
    down.time = kSaveReach + 0.68f;
    return {set, flight, land, down};
}

/// `first`, then `then`, which overrides it where both turn a bone.
std::vector<Turn> Joined(const std::vector<Turn>& first, std::initializer_list<Turn> then) {
    std::vector<Turn> turns = first;
    turns.insert(turns.end(), then.begin(), then.end());
    return turns;
}

/// A keeper taking the ball in front of him: a crouch for a low ball, a jump for a high one.
std::vector<Frame> Gather(float high, bool fists) {
    const float arm = -50 - 95 * high;
    return {
        {0,
         {{"UpperLeg.R", {-25, 0, 8}},
          {"UpperLeg.L", {-25, 0, -8}},
          {"LowerLeg.R", {45, 0, 0}},
          {"LowerLeg.L", {45, 0, 0}},
          {"Spine", {18, 0, 0}}},
         {0, -0.16f, 0}},
        {kSaveReach,
         {{"UpperLeg.R", {-40 * (1 - high), 0, 6}},
          {"UpperLeg.L", {-40 * (1 - high), 0, -6}},
          {"LowerLeg.R", {70 * (1 - high) + 10, 0, 0}},
          {"LowerLeg.L", {70 * (1 - high) + 10, 0, 0}},
          {"Spine", {30 * (1 - high), 0, 0}},
          {"UpperArm.R", {arm, fists ? 0.f : 20.f, -78}},
          {"UpperArm.L", {arm, fists ? 0.f : -20.f, 78}},
          {"LowerArm.R", {0, fists ? 0.f : -50.f, 0}},
          {"LowerArm.L", {0, fists ? 0.f : 50.f, 0}},
          {"Head", {-10 * high, 0, 0}}},
         {0, -0.3f * (1 - high) + 0.35f * high, 0},
         Vec3(0, 0.05f + 0.5f * high, 0.32f)},
        {kSaveReach + 0.3f,
         Joined(kCarry, {{"UpperLeg.R", {-15, 0, 4}},
                         {"UpperLeg.L", {-15, 0, -4}},
                         {"LowerLeg.R", {25, 0, 0}},
                         {"LowerLeg.L", {25, 0, 0}},
                         {"Spine", {12, 0, 0}}}),
         {0, -0.06f, 0},
         kBallCarried},
        {kSaveReach + 0.55f, kCarry, {}, kBallCarried},
    };
}

/// A breathing stand, with one movement of its own.
std::vector<Frame> Idle(float lap, int variant) {
    std::vector<Frame> frames;
    constexpr int kKeys = 8;
    for (int key = 0; key <= kKeys; ++key) {
        const float phase = 2 * kPi * static_cast<float>(key % kKeys) / kKeys;
        const float s = std::sin(phase);
        Frame frame{static_cast<float>(key) * lap / kKeys,
                    {{"Chest", {-1.5f * s, 0, 0}}, {"Spine", {2 + s, 0, 0}}, {"Head", {s, 0, 0}}},
                    {0, -0.005f - 0.005f * s, 0}};
        switch (variant) {
        case 1: // looks about him
            frame.turns.push_back({"Neck", {0, 25 * std::sin(phase), 0}});
            frame.turns.push_back({"Head", {4, 15 * std::sin(phase), 0}});
            break;
        case 2: // shifts his weight from one leg to the other
            frame.turns.push_back({"UpperLeg.R", {-3, 0, 2 + 3 * s}});
            frame.turns.push_back({"UpperLeg.L", {-3, 0, -2 + 3 * s}});
            frame.turns.push_back({"Hips", {0, 0, -2 * s}});
            frame.turns.push_back({"Chest", {-1.5f * s, 0, 3 * s}});
            frame.hips.x = 0.03f * s;
            break;
        case 3: // bounces on his toes
            frame.turns.push_back({"Foot.R", {12 * std::max(0.f, std::sin(2 * phase)), 0, 0}});
            frame.turns.push_back({"Foot.L", {12 * std::max(0.f, std::sin(2 * phase)), 0, 0}});
            frame.hips.y = 0.03f * std::max(0.f, std::sin(2 * phase));
            break;
        case 4: // shakes out a leg
            frame.turns.push_back({"UpperLeg.R", {-15 - 10 * std::max(0.f, s), 0, 6}});
            frame.turns.push_back({"LowerLeg.R", {30 + 25 * std::max(0.f, std::sin(3 * phase)), 0, 0}});
            frame.turns.push_back({"UpperArm.R", {0, 0, -60}});
            frame.turns.push_back({"UpperArm.L", {0, 0, 60}});
            frame.hips.x = -0.04f;
            break;
        default: break;
        }
        frames.push_back(std::move(frame));
    }
    return frames;
}

/// Joy: `run` arms spread like wings while running, or fists pumping overhead while walking in.
std::vector<Frame> Celebration(bool run) {
    const Stride stride =
        run ? Stride{0.72f, 32, 85, 0, 10, 8, 0.05f, 0, 0} : Stride{1.1f, 18, 40, 0, 25, 0, 0.02f, 0, -10};
    std::vector<Frame> frames = Gait(stride);
    for (std::size_t key = 0; key < frames.size(); ++key) {
        const float phase = 2 * kPi * static_cast<float>(key % 12) / 12;
        if (run) {
            // Arms out wide, banking from side to side.
            const float bank = 14 * std::sin(phase);
            frames[key].turns.push_back({"UpperArm.R", {-10, 0, -6 + bank}});
            frames[key].turns.push_back({"UpperArm.L", {-10, 0, 6 + bank}});
            frames[key].turns.push_back({"LowerArm.R", {0, -5, 0}});
            frames[key].turns.push_back({"LowerArm.L", {0, 5, 0}});
            frames[key].turns.push_back({"Spine", {4, 0, -bank * 0.4f}});
            frames[key].turns.push_back({"Head", {-14, 0, 0}});
        } else {
            // Both fists punched at the sky, twice a lap.
            const float punch = 0.5f + 0.5f * std::sin(2 * phase);
            frames[key].turns.push_back({"UpperArm.R", {-20 - 40 * punch, 0, 40 + 30 * punch}});
            frames[key].turns.push_back({"UpperArm.L", {-20 - 40 * punch, 0, -40 - 30 * punch}});
            frames[key].turns.push_back({"LowerArm.R", {0, -90 + 60 * punch, 0}});
            frames[key].turns.push_back({"LowerArm.L", {0, 90 - 60 * punch, 0}});
            frames[key].turns.push_back({"Head", {-20, 0, 0}});
            frames[key].turns.push_back({"Chest", {-8, 0, 0}});
        }
    }
    return frames;
}

} // namespace

FootballerClips::FootballerClips() {
    const auto add = [this](BoneClip clip) { m_clips.push_back(std::move(clip)); };
    const auto both = [&](const std::string& name, const std::vector<Frame>& frames, bool loops,
                          std::vector<ClipEvent> events = {}) {
        add(Build(name, frames, loops, events));
        add(Build(name + ".L", Mirror(frames), loops, std::move(events)));
    };

    // Standing and moving. The stand lasts a walk's lap, so blending it with the walk shortens the stride.
    constexpr float kIdleLaps[] = {2.333f, 3.633f, 4.333f, 4.667f, 3.333f};
    for (int variant = 0; variant < 5; ++variant)
        add(Build(fmt::format("Idle{}", variant), Idle(kIdleLaps[variant], variant), true));
    add(Build("Stand", Gait({1.1f, 0, 0, 0, 14, 0, 0, 0, 0}), true));
    add(Build("Walk", Gait({1.1f, 30, 45, 14, 18, 2, 0.025f, 0, 0}), true));
    add(Build("Jog", Gait({0.74f, 36, 85, 24, 70, 7, 0.045f, 0, 0}), true));
    add(Build("Run", Gait({0.66f, 47, 105, 36, 85, 11, 0.055f, 0, 0}), true));
    add(Build("Sprint", Gait({0.6f, 56, 120, 50, 90, 15, 0.06f, 0, 0}), true));
    add(Build("BackStep", Gait({0.7f, -20, 55, 10, 60, -4, 0.03f, 6, 0}), true));
    add(Build("DribbleJog", Gait({0.72f, 26, 80, 16, 60, 10, 0.04f, 14, 22}), true));
    add(Build("DribbleRun", Gait({0.62f, 38, 100, 28, 80, 13, 0.05f, 14, 18}), true));
    const std::vector<Turn> sideArms{{"UpperArm.R", {-15, 0, -55}},
                                     {"UpperArm.L", {-15, 0, 55}},
                                     {"LowerArm.R", {0, -45, 0}},
                                     {"LowerArm.L", {0, 45, 0}}};
    both("SideStep", Shuffle(0.6f, 16, 6, sideArms), true);

    // The ball at the feet, then in the air.
    const struct {
        const char* name;
        Strike strike;
    } kicks[] = {
        {"KickInstep", {.lean = 12}},
        {"KickToe",
         {.backswing = 25, .knee = 70, .follow = 45, .footPoint = 0, .hipsTurn = 10, .power = 0.6f}},
        {"KickOutside", {.follow = 55, .footTurn = -30, .hipsTurn = -10, .power = 0.7f, .sideways = -6}},
        {"KickInside",
         {.backswing = 30,
          .knee = 70,
          .follow = 50,
          .footPoint = 10,
          .footTurn = 45,
          .lean = 10,
          .power = 0.6f}},
        {"PassInside",
         {.backswing = 22,
          .knee = 55,
          .follow = 30,
          .footPoint = 5,
          .footTurn = 50,
          .hipsTurn = 8,
          .lean = 10,
          .power = 0.4f}},
        {"KickIntercept",
         {.backswing = 8,
          .knee = 30,
          .follow = 25,
          .footPoint = 10,
          .hipsTurn = 6,
          .lean = 6,
          .power = 0.4f,
          .sideways = 35,
          .recovered = 0.5f}},
        {"KickChip", {.backswing = 35, .follow = 85, .footPoint = 45, .lean = -20, .power = 0.9f}},
        {"SetPieceSlow",
         {.contact = 0.3f,
          .backswing = 28,
          .knee = 70,
          .follow = 40,
          .footPoint = 10,
          .footTurn = 45,
          .power = 0.5f,
          .runUp = true,
          .recovered = 0.8f}},
        {"SetPieceNormal", {.contact = 0.3f, .power = 0.85f, .runUp = true, .recovered = 0.8f}},
        {"SetPieceFast",
         {.contact = 0.3f,
          .backswing = 50,
          .knee = 110,
          .follow = 90,
          .hipsTurn = 24,
          .lean = 12,
          .power = 1.1f,
          .runUp = true,
          .recovered = 0.8f}},
    };
    for (const auto& [name, strike] : kicks) {
        both(name, Kick(strike), false,
             {{strike.contact, "OnEventKickStart"}, {strike.recovered, "OnEventKickEnd"}});
    }

    // A keeper throws the ball out overarm: it leaves his hand at the top of the swing.
    add(Build("ThrowOut",
              Keys({{0, kCarry, {}, kBallCarried},
                    {0.25f,
                     {{"UpperArm.R", {55, 0, -80}},
                      {"LowerArm.R", {0, -40, 0}},
                      {"UpperArm.L", {-70, 0, 74}},
                      {"UpperLeg.L", {-30, 0, -4}},
                      {"LowerLeg.L", {20, 0, 0}},
                      {"UpperLeg.R", {15, 0, 4}},
                      {"Spine", {-6, -25, 0}},
                      {"Chest", {-4, -15, 0}}},
                     {0, -0.04f, 0},
                     Vec3(0.28f, -0.05f, -0.42f)},
                    {0.42f,
                     {{"UpperArm.R", {-160, 0, -80}},
                      {"LowerArm.R", {0, -5, 0}},
                      {"UpperArm.L", {20, 0, 70}},
                      {"UpperLeg.L", {-25, 0, -4}},
                      {"LowerLeg.L", {25, 0, 0}},
                      {"UpperLeg.R", {10, 0, 4}},
                      {"Spine", {18, 15, 0}},
                      {"Chest", {8, 10, 0}}},
                     {0, -0.06f, 0},
                     Vec3(0.22f, 0.72f, 0.2f)},
                    {0.62f,
                     {{"UpperArm.R", {-40, 0, -74}}, {"Spine", {22, 15, 0}}, {"UpperLeg.R", {-20, 0, 4}}},
                     {0, -0.05f, 0}},
                    {0.9f, {}}}),
              false, {{0.42f, "OnEventThrowingStart"}, {0.75f, "OnEventKickEnd"}}));

    // Control: the inside of the foot, a cushion on the thigh, a chest. The touch reaches out to meet the
    // ball and then gives with it, drawing it back under the body; the arms go out for balance.
    const std::vector<Turn> balance{{"UpperArm.R", {-15, 0, -48}},
                                    {"UpperArm.L", {-10, 0, 52}},
                                    {"LowerArm.R", {0, -35, 0}},
                                    {"LowerArm.L", {0, 30, 0}}};
    const auto trap = [&](const std::string& name, std::initializer_list<Turn> meet,
                          std::initializer_list<Turn> give, Vec3 hips) {
        both(name,
             Keys({{0, {{"Spine", {6, 0, 0}}}},
                   {kTouch, Joined(balance, meet), hips},
                   {kTouch + 0.18f, Joined(balance, give), hips * 0.7f},
                   {kTouch + 0.43f, {{"Spine", {6, 0, 0}}}}}),
             false);
    };
    trap("TrapLow",
         {{"UpperLeg.R", {-42, 22, 8}},
          {"LowerLeg.R", {48, 0, 0}},
          {"Foot.R", {-12, 30, 0}},
          {"UpperLeg.L", {-12, 0, -4}},
          {"LowerLeg.L", {30, 0, 0}},
          {"Foot.L", {-6, 0, 0}},
          {"Spine", {14, 0, 0}},
          {"Head", {28, 0, 0}}},
         {{"UpperLeg.R", {-20, 22, 8}},
          {"LowerLeg.R", {36, 0, 0}},
          {"Foot.R", {-8, 30, 0}},
          {"UpperLeg.L", {-10, 0, -4}},
          {"LowerLeg.L", {28, 0, 0}},
          {"Spine", {14, 0, 0}},
          {"Head", {30, 0, 0}}},
         {0, -0.07f, 0});
    trap("TrapThigh",
         {{"UpperLeg.R", {-72, 0, 4}},
          {"LowerLeg.R", {82, 0, 0}},
          {"Foot.R", {12, 0, 0}},
          {"UpperLeg.L", {-8, 0, -4}},
          {"LowerLeg.L", {20, 0, 0}},
          {"Spine", {12, 0, 0}},
          {"Head", {32, 0, 0}}},
         {{"UpperLeg.R", {-45, 0, 4}},
          {"LowerLeg.R", {70, 0, 0}},
          {"Foot.R", {14, 0, 0}},
          {"UpperLeg.L", {-8, 0, -4}},
          {"LowerLeg.L", {24, 0, 0}},
          {"Spine", {14, 0, 0}},
          {"Head", {30, 0, 0}}},
         {0, -0.04f, 0});
    trap("TrapChest",
         {{"Spine", {-14, 0, 0}},
          {"Chest", {-14, 0, 0}},
          {"Head", {30, 0, 0}},
          {"UpperArm.R", {18, 0, -40}},
          {"UpperArm.L", {18, 0, 40}},
          {"LowerArm.R", {0, -65, 0}},
          {"LowerArm.L", {0, 65, 0}},
          {"UpperLeg.R", {-14, 0, 4}},
          {"UpperLeg.L", {-10, 0, -4}},
          {"LowerLeg.R", {26, 0, 0}},
          {"LowerLeg.L", {22, 0, 0}}},
         {{"Spine", {-4, 0, 0}},
          {"Chest", {-6, 0, 0}},
          {"Head", {38, 0, 0}},
          {"UpperArm.R", {8, 0, -50}},
          {"UpperArm.L", {8, 0, 50}},
          {"LowerArm.R", {0, -50, 0}},
          {"LowerArm.L", {0, 50, 0}},
          {"UpperLeg.R", {-14, 0, 4}},
          {"UpperLeg.L", {-10, 0, -4}},
          {"LowerLeg.R", {30, 0, 0}},
          {"LowerLeg.L", {26, 0, 0}}},
         {0, -0.07f, 0});

    // A header: up in the air, leaning back, then a nod through the ball, turned towards where it goes. The
    // fade into the clip is his spring.
    const auto header = [&](const std::string& name, float turn) {
        add(Build(name,
                  Keys({{0,
                         {{"Spine", {-14, turn * 0.4f, 0}},
                          {"Chest", {-10, turn * 0.3f, 0}},
                          {"Head", {-20, turn * 0.3f, 0}},
                          {"UpperArm.R", {-45, 0, -20}},
                          {"UpperArm.L", {-45, 0, 20}},
                          {"LowerArm.R", {0, -70, 0}},
                          {"LowerArm.L", {0, 70, 0}},
                          {"UpperLeg.R", {-5, 0, 4}},
                          {"UpperLeg.L", {-5, 0, -4}},
                          {"LowerLeg.R", {30, 0, 0}},
                          {"LowerLeg.L", {30, 0, 0}},
                          {"Foot.R", {30, 0, 0}},
                          {"Foot.L", {30, 0, 0}}},
                         {0, 0.28f, 0}},
                        {kTouch,
                         {{"Spine", {16, turn * 0.6f, 0}},
                          {"Chest", {10, turn * 0.4f, 0}},
                          {"Head", {25, turn * 0.4f, 0}},
                          {"UpperArm.R", {-20, 0, -35}},
                          {"UpperArm.L", {-20, 0, 35}},
                          {"LowerArm.R", {0, -50, 0}},
                          {"LowerArm.L", {0, 50, 0}},
                          {"LowerLeg.R", {40, 0, 0}},
                          {"LowerLeg.L", {40, 0, 0}}},
                         {0, 0.25f, 0}},
                        {kTouch + 0.27f,
                         {{"UpperLeg.R", {-25, 0, 4}},
                          {"UpperLeg.L", {-25, 0, -4}},
                          {"LowerLeg.R", {50, 0, 0}},
                          {"LowerLeg.L", {50, 0, 0}}},
                         {0, -0.12f, 0}},
                        {kTouch + 0.47f, {}}}),
                  false, {{kTouch, "OnEventHeading"}}));
    };
    header("HeaderLeft", -45);
    header("Header", 0);
    header("HeaderRight", 45);

    // A sliding tackle, the right leg out along the grass.
    const auto tackle = [&](const std::string& name, float turn) {
        add(Build(name,
                  Keys({{0,
                         {{"Spine", {14, 0, 0}}, {"UpperLeg.R", {-25, 0, 4}}, {"LowerLeg.R", {40, 0, 0}}},
                         {0, -0.08f, 0}},
                        {0.2f,
                         {{"Hips", {-50, turn, 0}},
                          {"UpperLeg.R", {-40, 0, 4}},
                          {"LowerLeg.R", {5, 0, 0}},
                          {"Foot.R", {-15, 0, 0}},
                          {"UpperLeg.L", {-10, 0, -8}},
                          {"LowerLeg.L", {100, 0, 0}},
                          {"Spine", {25, 0, 0}},
                          {"Chest", {10, 0, 0}},
                          {"Head", {18, 0, 0}},
                          {"UpperArm.R", {-35, 0, -25}},
                          {"LowerArm.R", {0, -30, 0}},
                          {"UpperArm.L", {35, 0, 55}},
                          {"LowerArm.L", {0, 10, 0}}},
                         {0, -0.55f, -0.1f}},
                        {0.5f,
                         {{"Hips", {-55, turn, 0}},
                          {"UpperLeg.R", {-40, 0, 4}},
                          {"LowerLeg.R", {5, 0, 0}},
                          {"UpperLeg.L", {-15, 0, -8}},
                          {"LowerLeg.L", {100, 0, 0}},
                          {"Spine", {28, 0, 0}},
                          {"Chest", {10, 0, 0}},
                          {"Head", {20, 0, 0}},
                          {"UpperArm.R", {-30, 0, -30}},
                          {"LowerArm.R", {0, -30, 0}},
                          {"UpperArm.L", {40, 0, 60}},
                          {"LowerArm.L", {0, 5, 0}}},
                         {0, -0.6f, -0.1f}},
                        {0.85f,
                         {{"UpperLeg.R", {-40, 0, 4}},
                          {"LowerLeg.R", {80, 0, 0}},
                          {"UpperLeg.L", {-40, 0, -4}},
                          {"LowerLeg.L", {80, 0, 0}},
                          {"Spine", {30, 0, 0}}},
                         {0, -0.35f, 0}},
                        {1.1f, {}}}),
                  false, {{0.2f, "OnEventTackle"}}));
    };
    tackle("TackleLeft", -35);
    tackle("Tackle", 0);
    tackle("TackleRight", 35);

    // A throw-in: the ball held over the head, then thrown from behind it with both hands.
    // Elbows out and up, forearms turned in, so that the hands meet the ball's sides.
    const std::vector<Turn> overhead{{"UpperArm.R", {-160, 35, -88}}, {"UpperArm.L", {-160, -35, 88}},
                                     {"LowerArm.R", {0, -70, 0}},     {"LowerArm.L", {0, 70, 0}},
                                     {"Chest", {-6, 0, 0}},           {"Head", {-6, 0, 0}}};
    const Vec3 aboveHead{0, 0.68f, -0.06f};
    add(Build("ThrowHold",
              Keys({{0, overhead, {}, aboveHead},
                    {0.8f, overhead, {0, -0.01f, 0}, aboveHead},
                    {1.6f, overhead, {}, aboveHead}}),
              false, {{0, "OnEventThrowingReady"}}));
    std::vector<Turn> behind = overhead;
    behind[0].degrees.x = behind[1].degrees.x = -165;
    behind[2].degrees.y = -115, behind[3].degrees.y = 115;
    behind.push_back({"Spine", {-18, 0, 0}});
    behind.push_back({"UpperLeg.L", {-25, 0, -4}});
    behind.push_back({"LowerLeg.L", {15, 0, 0}});
    add(Build("Throw",
              Keys({{0, overhead, {}, aboveHead},
                    {0.25f, behind, {0, -0.04f, -0.05f}, Vec3(0, 0.5f, -0.3f)},
                    {0.4f,
                     {{"UpperArm.R", {-110, 0, -80}},
                      {"UpperArm.L", {-110, 0, 80}},
                      {"LowerArm.R", {0, -10, 0}},
                      {"LowerArm.L", {0, 10, 0}},
                      {"Spine", {18, 0, 0}},
                      {"UpperLeg.L", {-25, 0, -4}},
                      {"LowerLeg.L", {20, 0, 0}}},
                     {0, -0.05f, 0.05f},
                     Vec3(0, 0.6f, 0.35f)},
                    {0.65f,
                     {{"UpperArm.R", {-50, 0, -74}}, {"UpperArm.L", {-50, 0, 74}}, {"Spine", {14, 0, 0}}},
                     {0, -0.03f, 0}},
                    {0.95f, {}}}),
              false, {{0.38f, "OnEventThrowingStart"}, {0.8f, "OnEventThrowingEnd"}}));

    // The keeper's stances: ready, tense (lower, hands wider), set for a shot, arms up for a cross.
    const std::vector<Turn> readyArms{{"UpperArm.R", {-30, 0, -50}},
                                      {"UpperArm.L", {-30, 0, 50}},
                                      {"LowerArm.R", {0, -40, 0}},
                                      {"LowerArm.L", {0, 40, 0}}};
    const std::vector<Turn> highArms{{"UpperArm.R", {-80, 0, -62}},
                                     {"UpperArm.L", {-80, 0, 62}},
                                     {"LowerArm.R", {0, -65, 0}},
                                     {"LowerArm.L", {0, 65, 0}}};
    add(Build("GKReady", Shuffle(2.4f, 0, 6, readyArms), true));
    add(Build("GKTense", Shuffle(1.2f, 2, 18, readyArms), true));
    both("GKSet", Shuffle(0.5f, 14, 16, readyArms), true);
    add(Build("GKSetStill", Shuffle(1.2f, 0, 16, readyArms), true));
    both("GKSetHigh", Shuffle(0.5f, 14, 8, highArms), true);
    add(Build("GKSetHighStill", Shuffle(1.2f, 0, 8, highArms), true));

    // Dives, catches, smothers and punches, to his right (mirrored to his left) and in front of him. A keeper
    // goes down as soon as he reads the shot, up to kSaveReach before it reaches him, so his hands meet the
    // ball at that moment. Only a catch takes the ball in; a punch makes sure it is out of his hands, and a
    // smother leaves it to the match, which may or may not give it to him.
    const struct {
        const char* what;
        bool fists;
        std::vector<ClipEvent> events;
    } saves[] = {
        {"Dive", false, {{kSaveReach, "OnEventCatchBallStart"}}},
        {"Smother", false, {}},
        {"Punch", true, {{kSaveReach, "OnEventCatchBallEnd"}}},
    };
    for (const auto& [what, fists, events] : saves) {
        const std::string name = std::string("GK") + what;
        both(name + "Low", Dive(0, fists), false, events);
        both(name + "High", Dive(1, fists), false, events);
        add(Build(name + "FrontLow", Gather(0, fists), false, events));
        add(Build(name + "FrontHigh", Gather(1, fists), false, events));
    }
    // A catch that did not stick: he lets the ball go as he lands, and gets up.
    std::vector<Frame> missed = Dive(0, false);
    missed.erase(missed.begin(), missed.end() - 1);
    missed.front().time = 0;
    missed.push_back({0.8f, {}});
    add(Build("GKLetGo", missed, false, {{0, "OnEventCatchBallEnd"}}));
    add(Build("GKHold",
              Keys({{0, kCarry, {}, kBallCarried},
                    {1.1f, kCarry, {0, -0.01f, 0}, kBallCarried},
                    {2.2f, kCarry, {}, kBallCarried}}),
              true));
    // Walking out with it, at a walk's stride.
    std::vector<Frame> carrying = Gait({1.1f, 26, 45, 0, 0, 4, 0.025f, 0, 6});
    for (Frame& frame : carrying) {
        frame.turns.insert(frame.turns.end(), kCarry.begin(), kCarry.end());
        frame.ball = kBallCarried;
    }
    add(Build("GKHoldWalk", carrying, true));
    // Beaten: down on his knees, hands on his head.
    add(Build("GKBeaten",
              Keys({{0, {}},
                    {0.4f,
                     {{"UpperLeg.R", {-20, 0, 4}},
                      {"UpperLeg.L", {-20, 0, -4}},
                      {"LowerLeg.R", {60, 0, 0}},
                      {"LowerLeg.L", {60, 0, 0}},
                      {"Spine", {20, 0, 0}}},
                     {0, -0.2f, 0}},
                    {0.9f, KneelingWithHandsOnHead(25, 25), kKneelingHips},
                    {2.5f, KneelingWithHandsOnHead(35, 30), kKneelingHips}}),
              false));

    add(Build("CelebrateWalk", Celebration(false), true));
    add(Build("CelebrateRun", Celebration(true), true));
}

const BoneClip& FootballerClips::operator[](std::string_view name) const {
    const auto found = std::ranges::find(m_clips, name, &BoneClip::name);
    if (found == m_clips.end())
        throw engine::DataError(fmt::format("the footballer has no clip \"{}\"", name));
    return *found;
}

} // namespace prxm2
