/*
 * Builds the ruler from three unlit, shadowless meshes, each on a child of its own: the pole, the
 * short ticks and the longer half-metre ticks. Boxes are gathered by kind first because a part
 * carries a single colour.
 */
#include "live/tool/LookRuler.h"

#include "engine/draw3d/MeshRenderer.h"
#include "live/stadium/MeshBuilder.h"

namespace prxm2 {
namespace {

constexpr float kHeight = 2;
constexpr float kStep = 0.1f;
constexpr float kSide = 0.55f; ///< beside him, clear of his arms
constexpr float kPole = 0.012f;
constexpr Color kInk{0.58f, 0.63f, 0.74f, 1}; // the theme's muted text
constexpr Color kMark{1, 0.76f, 0.13f, 1};    // its gold

void AddPart(Object& ruler, MeshBuilder& shape, Color color, int layer) {
    MeshRenderer& part = ruler.AddChild().Add<MeshRenderer>();
    part.mesh = shape.Build();
    part.material.baseColor = color;
    part.material.lit = false;
    part.layer = layer;
    part.castsShadow = false;
    part.receivesShadow = false;
}

} // namespace

void BuildRuler(Object& ruler, int layer) {
    // A ruler that has children counts as built, so a repeated call adds nothing and leaves the
    // layer as it was.
    if (!ruler.Children().empty())
        return;
    MeshBuilder pole;
    pole.Box({kSide - kPole, 0, -kPole}, {kSide + kPole, kHeight, kPole});
    MeshBuilder ticks;
    MeshBuilder halves;
    // The half rounds to the nearest whole, as a float quotient a hair below 20 would otherwise be
    // cut to 19 and lose the top tick.
    const int count = static_cast<int>(kHeight / kStep + 0.5f);
    for (int tick = 1; tick <= count; ++tick) {
        const float y = static_cast<float>(tick) * kStep;
        // Ticks 5, 10, 15 and 20, at 0.5, 1, 1.5 and 2, are the long ones.
        const bool half = tick % 5 == 0;
        const float length = half ? 0.09f : 0.05f;
        (half ? halves : ticks).Box({kSide - length, y - 0.004f, -kPole}, {kSide, y + 0.004f, kPole});
    }
    AddPart(ruler, pole, kInk, layer);
    AddPart(ruler, ticks, kInk, layer);
    AddPart(ruler, halves, kMark, layer);
}

} // namespace prxm2
