// The eyes, brows, nose and mouth, each drawn about its own origin.

#include "club/portraits/Likeness.h"
#include "club/portraits/Sketch.h"

namespace prxm2 {
namespace {

constexpr Color kLashes{0.11f, 0.07f, 0.06f};
// From this age DrawEye adds a line under the eye, and DrawMouth adds the folds beside the mouth
// even without a grin.
constexpr int kAgeOfLines = 29;
constexpr float kGrin = 0.55f;

// clang-format off

void DrawEye(Sketch& sketch, const Likeness& face) {
    // Painted from back to front: socket, white, iris, pupil, then the lashes across the top of
    // the iris. A deeper brow darkens the socket, from 0.42 at depth 0 to 0.54 at depth 1.
    sketch.Glow({-1, -1.5f}, {9.5f, 6}, face.Shadow(0.42f + 0.12f * face.browDepth));
    sketch.Fill("M-5,0.7C-3.2,-2.9 2.8,-3.1 5.4,0C3,2.5 -2.6,2.6 -5,0.7Z", {0.95f, 0.93f, 0.9f});
    sketch.Oval({-0.1f, -0.2f}, {2.4f, 2.3f}, face.iris);
    sketch.Oval({-0.1f, -0.2f}, {1.15f, 1.15f}, {0.04f, 0.03f, 0.03f});
    sketch.Fill("M-5.4,0.9C-3.4,-4 3,-4.3 6.2,0.2C2.6,-2.3 -2.8,-2.3 -5.4,0.9Z", kLashes);
    sketch.Stroke("M-4.4,-2.6C-2,-4.7 3,-4.7 5.6,-2.2", face.Shadow(0.55f), 0.6f);
    sketch.Stroke("M-4,1.6C-1.6,2.7 2.8,2.6 5,0.7", face.Shadow(0.6f), 0.6f);
    if (face.age >= kAgeOfLines)
        sketch.Stroke("M-3,4C-1,5 2.5,5 5,3.4", face.Shadow(0.25f), 0.6f);
}

void DrawBrow(Sketch& sketch, const Likeness& face) {
    const float thick = 2.6f + 0.8f * face.browDepth;
    // y grows downwards, so a smile of 0.5 gives 0.6 and a raised inner end, while -0.5 gives 1.4
    // and a lowered one.
    const float inner = 1 - 0.8f * face.smile; // a stern man's brows dip towards the nose
    // A start point, then groups of two handles and an end: 13 points make four curves, the last
    // one back at the start. Points have to be added or removed in threes.
    sketch.Fill(Curves({{-7, inner + 0.4f}, {-7.4f, inner - 1}, {-7, inner - thick}, {-6, inner - thick},
                        {-2, 0.2f - thick}, {1, -0.8f - thick}, {3.6f, -0.5f - thick},
                        {5.6f, -thick}, {7.4f, -1}, {8.4f, 1},
                        {4, -1.8f}, {0, -0.6f}, {-7, inner + 0.4f}}), face.Whiskers().WithAlpha(0.95f));
}

void DrawNose(Sketch& sketch, const Likeness& face) {
    // The bridge is shaded on the right only and lit left of its middle, so the nose is placed
    // once and not mirrored; just the nostrils are paired.
    sketch.Fill("M2,-15C2,-9 3.6,-6 5.4,-2.6C5.8,-0.6 4,0 2.4,0C3.4,-4 1,-8 2,-15Z", face.Shadow(0.3f));
    sketch.Fill("M-5.2,-1.6C-3,-1.4 -2,-0.4 0,-0.4C2,-0.4 3,-1.4 5.2,-1.6C5,1 2.6,2.4 0.4,2.4C-2,2.4 -5,0.6 -5.2,-1.6Z",
                face.Shadow(0.42f));
    sketch.Glow({-0.6f, -6.5f}, {2.2f, 7}, face.Light(0.7f));
    sketch.Paired({0, 0}, {1, 1}, [&] {
        sketch.Stroke("M4.6,-4C6,-2.6 6,-0.8 4.8,-0.3", face.Shadow(0.55f), 0.7f);
        sketch.Oval({2.9f, -0.3f}, {1.35f, 0.7f}, face.Shadow(0.95f) * Color{0.7f, 0.7f, 0.7f});
    });
}

void DrawMouth(Sketch& sketch, const Likeness& face) {
    // Green and blue are cut more than red, so the lips come out redder than the skin, whatever
    // its tone.
    const Color lip = face.skin * Color{0.88f, 0.66f, 0.66f};
    const Color line = face.Shadow(1) * Color{0.7f, 0.6f, 0.6f};
    const float full = 1 + 0.3f * face.lipFullness;
    const float corner = -0.7f - 0.9f * face.smile;
    // With fullness 0, a smile of 0.6 opens the mouth by 2.2 and puts the lower lip's edge at 5.4;
    // a smile of 0.5 leaves it shut, with the edge at 3.2.
    const float open = face.smile > kGrin ? 2.2f : 0;
    const float lower = open + 3.2f * full;

    sketch.Glow({0, lower + 1.6f}, {6, 2}, face.Shadow(0.45f));
    sketch.Fill(Symmetric({{0, 0}, {3, 0}, {6, 0}, {8.2f, corner}, {6, lower - 0.6f}, {3.5f, lower}, {0, lower}}), lip);
    sketch.Glow({-0.8f, open + 1.6f * full}, {4, 1.1f}, face.Light(0.45f));
    sketch.Fill(Symmetric({{0, -1.4f * full}, {2, -2.6f * full}, {5, -1.4f * full}, {8.4f, corner},
                           {5, 0.3f}, {2, 0.2f}, {0, 0.4f}}), lip * Color{0.84f, 0.8f, 0.8f});
    // The lower lip is filled from the middle of the mouth down and so covers the opening; the
    // teeth have to be painted over it.
    if (open > 0) {
        sketch.Fill(Symmetric({{0, 0.2f}, {3, 0.2f}, {5, 0}, {7.6f, corner + 0.3f},
                               {5.5f, open}, {3, open + 0.4f}, {0, open + 0.4f}}), {0.97f, 0.95f, 0.92f});
    }
    sketch.Stroke(Curves({{-8.5f, corner}, {-5, 0.4f}, {-2, 0}, {0, 0.3f}, {2, 0}, {5, 0.4f}, {8.5f, corner}}),
                  line, 0.8f);
    // The comparison depends on the order of Beard's values: those after Stubble get no folds.
    if (face.beard <= Beard::Stubble && (open > 0 || face.age >= kAgeOfLines))
        sketch.Paired({0, 0}, {1, 1}, [&] { sketch.Stroke("M7.4,-8C9.6,-6 11,-3.6 11,-1", face.Shadow(0.25f), 0.7f); });
}

// clang-format on

} // namespace

// Puts each feature at its place on the head. The brows follow the eyes because the socket's
// shadow reaches up to where they lie.
void DrawFeatures(Sketch& sketch, const Likeness& face) {
    const Vec2 eye(10.8f + 0.9f * face.eyeSpacing, 52);
    sketch.Paired(eye, {1 + 0.05f * face.eyeSize, 0.95f + 0.16f * face.eyeSize},
                  [&] { DrawEye(sketch, face); });
    // The glints are placed outside the mirrored pair so that both sit to the upper left of their
    // pupil, towards the light. With an eye at 10.8 they stand at x 9.9 and -11.7.
    for (const float side : {-1.f, 1.f})
        sketch.Oval({side * eye.x - 0.9f, eye.y - 0.8f}, Vec2(0.55f), kWhite.WithAlpha(0.9f));
    sketch.Paired({eye.x, 46.4f - face.browHeight}, {1, 1}, [&] { DrawBrow(sketch, face); });
    sketch.Placed({0, face.NoseY()}, {1 + 0.2f * face.noseWidth, 1}, [&] { DrawNose(sketch, face); });
    sketch.Placed({0, face.MouthY()}, {1 + 0.12f * face.mouthWidth, 1}, [&] { DrawMouth(sketch, face); });
}

} // namespace prxm2
