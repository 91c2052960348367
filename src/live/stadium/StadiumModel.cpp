#include "live/stadium/StadiumModel.h"

#include <cmath>
#include <string>
#include <vector>

#include "engine/draw/Surface.h"
#include "engine/draw3d/MeshRenderer.h"
#include "live/stadium/BannerControl.h"
#include "live/stadium/MeshBuilder.h"
#include "live/stadium/StadiumArt.h"

namespace prxm2 {
namespace {

// How far the grass runs past the lines.
constexpr float kLine = 0.15f; // a little over the law's 0.12, so that far lines do not break up
constexpr float kGrassHalfLength = 59.06f;
constexpr float kGrassHalfWidth = 40;
constexpr int kStripes = 18;

// The stands: a bowl from a low wall at its front edge up to its back.
constexpr Vec2 kStandFront{62, 42};
constexpr Vec2 kStandBack{90, 70};
constexpr float kStandFrontHeight = 1.3f;
constexpr float kStandBackHeight = 21;
constexpr float kCrowdRepeat = 50;

// The goal: 7.32 wide and 2.44 tall between the posts, with a net 2 deep.
constexpr float kGoalHalfWidth = 3.66f;
constexpr float kGoalHeight = 2.44f;
constexpr float kNetDepth = 2;
constexpr float kPost = 0.12f;

Color Rgb(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

MeshRenderer& Show(Object& parent, std::string name, MeshBuilder& mesh, Color color,
                   std::shared_ptr<Surface> texture = nullptr) {
    Object& object = parent.AddChild(std::move(name));
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh.Build();
    renderer.material.baseColor = color;
    renderer.material.texture = std::move(texture);
    return renderer;
}

void Grass(Object& root) {
    MeshBuilder light;
    MeshBuilder dark;
    const float stripe = 2 * kGrassHalfLength / kStripes;
    for (int index = 0; index < kStripes; ++index) {
        const float x0 = -kGrassHalfLength + stripe * static_cast<float>(index);
        MeshBuilder& mesh = index % 2 == 0 ? light : dark;
        mesh.Quad({x0, 0, -kGrassHalfWidth}, {x0 + stripe, 0, -kGrassHalfWidth},
                  {x0 + stripe, 0, kGrassHalfWidth}, {x0, 0, kGrassHalfWidth}, {0, 1, 0});
    }
    MeshRenderer& lighter = Show(root, "GrassLight", light, Rgb(52, 118, 58));
    MeshRenderer& darker = Show(root, "GrassDark", dark, Rgb(40, 98, 48));
    lighter.castsShadow = darker.castsShadow = false;

    // The ground between the grass and the stands.
    MeshBuilder apron;
    constexpr float y = -0.02f;
    const Vec2 in{kGrassHalfLength, kGrassHalfWidth};
    const Vec2 out = kStandFront;
    apron.Quad({-out.x, y, -out.y}, {out.x, y, -out.y}, {out.x, y, -in.y}, {-out.x, y, -in.y}, {0, 1, 0});
    apron.Quad({-out.x, y, in.y}, {out.x, y, in.y}, {out.x, y, out.y}, {-out.x, y, out.y}, {0, 1, 0});
    apron.Quad({-out.x, y, -in.y}, {-in.x, y, -in.y}, {-in.x, y, in.y}, {-out.x, y, in.y}, {0, 1, 0});
    apron.Quad({in.x, y, -in.y}, {out.x, y, -in.y}, {out.x, y, in.y}, {in.x, y, in.y}, {0, 1, 0});
    Show(root, "Apron", apron, Rgb(34, 78, 50)).castsShadow = false;
}

/// The markings of the pitch, and the goals' frames and the corner posts, which are as white.
void Markings(MeshBuilder& white) {
    constexpr float y = 0.01f;
    const float L = kHalfLength;
    const float W = kHalfWidth;
    const float h = kLine / 2;
    white.GroundLine({-L - h, -W}, {L + h, -W}, kLine, y);
    white.GroundLine({-L - h, W}, {L + h, W}, kLine, y);
    white.GroundLine({-L, -W}, {-L, W}, kLine, y);
    white.GroundLine({L, -W}, {L, W}, kLine, y);
    white.GroundLine({0, -W}, {0, W}, kLine, y);
    white.GroundArc({0, 0}, 9.15f, 0, 360, kLine, y);
    white.GroundDisc({0, 0}, 0.22f, y);
    for (const float side : {-1.f, 1.f}) {
        const float goalLine = side * L;
        // The penalty area, 16.5 deep and 40.32 wide, and the goal area, 5.5 by 18.32.
        for (const auto& [depth, halfWidth] : {std::pair{16.5f, 20.16f}, std::pair{5.5f, 9.16f}}) {
            const float front = goalLine - side * depth;
            white.GroundLine({goalLine, -halfWidth}, {front, -halfWidth}, kLine, y);
            white.GroundLine({goalLine, halfWidth}, {front, halfWidth}, kLine, y);
            white.GroundLine({front, -halfWidth - h}, {front, halfWidth + h}, kLine, y);
        }
        // The spot 11 out, and the arc of 9.15 round it beyond the area: it meets the area's line where
        // cos(a) = 5.5 / 9.15.
        const Vec2 spot{goalLine - side * 11, 0};
        white.GroundDisc(spot, 0.2f, y);
        const float reach = glm::degrees(std::acos(5.5f / 9.15f));
        const float facing = side > 0 ? 180 : 0;
        white.GroundArc(spot, 9.15f, facing - reach, facing + reach, kLine, y);
        // The corner arcs of 1, inside the pitch.
        for (const float end : {-1.f, 1.f}) {
            const float from = glm::degrees(std::atan2(-end, -side));
            white.GroundArc({goalLine, end * W}, 1, from - 45, from + 45, kLine, y);
        }
    }
}

void GoalFrames(MeshBuilder& white) {
    const float p = kPost / 2;
    for (const float side : {-1.f, 1.f}) {
        const float x = side * (kHalfLength + p);
        for (const float post : {-1.f, 1.f})
            white.Box({x - p, 0, post * kGoalHalfWidth - p}, {x + p, kGoalHeight, post * kGoalHalfWidth + p});
        white.Box({x - p, kGoalHeight - kPost, -kGoalHalfWidth - p},
                  {x + p, kGoalHeight, kGoalHalfWidth + p});
        // The thin bars that hold the net up at its back.
        const float back = side * (kHalfLength + kNetDepth);
        constexpr float bar = 0.03f;
        for (const float post : {-1.f, 1.f})
            white.Box({back - bar, 0, post * kGoalHalfWidth - bar},
                      {back + bar, 1.6f, post * kGoalHalfWidth + bar});
    }
}

void CornerPosts(MeshBuilder& white, MeshBuilder& flags) {
    for (const float side : {-1.f, 1.f}) {
        for (const float end : {-1.f, 1.f}) {
            const float x = side * kHalfLength;
            const float z = end * kHalfWidth;
            white.Box({x - 0.025f, 0, z - 0.025f}, {x + 0.025f, 1.5f, z + 0.025f});
            const Vec3 top{x, 1.5f, z};
            flags.Triangle(top, top - Vec3(0, 0.35f, 0), top + Vec3(-side * 0.45f, -0.17f, 0), {0, 0, 1});
            flags.Triangle(top, top - Vec3(0, 0.35f, 0), top + Vec3(-side * 0.45f, -0.17f, 0), {0, 0, -1});
        }
    }
}

/// The net: strands across the back, the top and the sides, seen from both sides.
void Nets(MeshBuilder& net) {
    constexpr float strand = 0.035f;
    constexpr float mesh = 0.3f;
    for (const float side : {-1.f, 1.f}) {
        const float front = side * (kHalfLength + kPost);
        const float back = side * (kHalfLength + kNetDepth);
        const auto x = [&](float depth) { return glm::mix(front, back, depth); };
        // Down the back, and across the roof from the bar to the back, the roof sloping to 2.1.
        for (float z = -kGoalHalfWidth; z <= kGoalHalfWidth + 0.01f; z += mesh) {
            net.TwoSidedQuad({back, 0, z - strand}, {back, 0, z + strand}, {back, 2.1f, z + strand},
                             {back, 2.1f, z - strand}, {side, 0, 0});
            net.TwoSidedQuad({front, kGoalHeight, z - strand}, {front, kGoalHeight, z + strand},
                             {back, 2.1f, z + strand}, {back, 2.1f, z - strand}, {0, 1, 0});
        }
        for (float y = 0.15f; y < 2.1f; y += mesh)
            net.TwoSidedQuad({back, y - strand, -kGoalHalfWidth}, {back, y - strand, kGoalHalfWidth},
                             {back, y + strand, kGoalHalfWidth}, {back, y + strand, -kGoalHalfWidth},
                             {side, 0, 0});
        for (float depth = 0; depth <= 1.01f; depth += 0.2f)
            net.TwoSidedQuad({x(depth) - strand, glm::mix(kGoalHeight, 2.1f, depth), -kGoalHalfWidth},
                             {x(depth) + strand, glm::mix(kGoalHeight, 2.1f, depth), -kGoalHalfWidth},
                             {x(depth) + strand, glm::mix(kGoalHeight, 2.1f, depth), kGoalHalfWidth},
                             {x(depth) - strand, glm::mix(kGoalHeight, 2.1f, depth), kGoalHalfWidth},
                             {0, 1, 0});
        // The sides: uprights from front to back, and strands along them.
        for (const float post : {-1.f, 1.f}) {
            const float z = post * kGoalHalfWidth;
            for (float depth = 0.15f; depth < 1; depth += 0.15f) {
                const float top = glm::mix(kGoalHeight, 2.1f, depth);
                net.TwoSidedQuad({x(depth) - strand, 0, z}, {x(depth) + strand, 0, z},
                                 {x(depth) + strand, top, z}, {x(depth) - strand, top, z}, {0, 0, post});
            }
            for (float y = 0.15f; y < 2.1f; y += mesh)
                net.TwoSidedQuad({front, y - strand, z}, {back, y - strand, z}, {back, y + strand, z},
                                 {front, y + strand, z}, {0, 0, post});
        }
    }
}

/// Boards a metre high, four metres off the touchlines and behind the goals, facing the pitch. Each
/// stretch shows the top quarter of the boards' picture, and the scroll brings on the next.
void Boards(MeshBuilder& boards) {
    constexpr float height = 0.9f;
    constexpr float stretch = 15;
    constexpr float z = kHalfWidth + 4;
    constexpr float x = kHalfLength + 4.5f;
    const auto run = [&](Vec2 from, Vec2 to, Vec3 facing) {
        const float length = glm::distance(from, to);
        const int count = std::max(1, static_cast<int>(std::round(length / stretch)));
        for (int part = 0; part < count; ++part) {
            const Vec2 a = glm::mix(from, to, static_cast<float>(part) / count);
            const Vec2 b = glm::mix(from, to, static_cast<float>(part + 1) / count);
            boards.Quad({a.x, 0, a.y}, {b.x, 0, b.y}, {b.x, height, b.y}, {a.x, height, a.y}, facing,
                        {0, 0.25f}, {1, 0.25f}, {1, 0}, {0, 0});
        }
    };
    // Each from the left to the right as seen from the pitch.
    run({x - 6, -z}, {-x + 6, -z}, {0, 0, 1});
    run({-x + 6, z}, {x - 6, z}, {0, 0, -1});
    run({x, z - 6}, {x, -z + 6}, {-1, 0, 0});
    run({-x, -z + 6}, {-x, z - 6}, {1, 0, 0});
}

/// One side of the bowl between two corners of its front edge.
void StandSide(MeshBuilder& seats, MeshBuilder& walls, Vec2 frontA, Vec2 frontB, Vec2 backA, Vec2 backB) {
    const Vec3 fa{frontA.x, kStandFrontHeight, frontA.y};
    const Vec3 fb{frontB.x, kStandFrontHeight, frontB.y};
    const Vec3 ba{backA.x, kStandBackHeight, backA.y};
    const Vec3 bb{backB.x, kStandBackHeight, backB.y};
    const Vec3 facing = glm::normalize(glm::cross(fb - fa, ba - fa));
    const Vec3 up = facing.y > 0 ? facing : -facing;
    // The crowd's picture repeats every 50 along the front, and its rows run a little tighter up the slope.
    const float front = glm::distance(frontA, frontB) / kCrowdRepeat;
    const float back = glm::distance(backA, backB) / kCrowdRepeat;
    const float middle = (back - front) / 2;
    seats.Quad(fa, fb, bb, ba, up, {0, 1.4f}, {front, 1.4f}, {front + middle, 0}, {-middle, 0});
    // The wall at its front, and the back wall above the top row.
    const Vec2 inward = glm::normalize(-(frontA + frontB));
    const Vec3 towardsPitch{inward.x, 0, inward.y};
    walls.Quad({frontA.x, 0, frontA.y}, {frontB.x, 0, frontB.y}, fb, fa, towardsPitch);
    walls.Quad(ba, bb, bb + Vec3(0, 5, 0), ba + Vec3(0, 5, 0), towardsPitch);
}

void Stands(MeshBuilder& seats, MeshBuilder& walls, MeshBuilder& roofs) {
    const Vec2 f = kStandFront;
    const Vec2 b = kStandBack;
    const Vec2 corners[4][2] = {
        {{-1, -1}, {1, -1}}, {{1, -1}, {1, 1}}, {{1, 1}, {-1, 1}}, {{-1, 1}, {-1, -1}}};
    for (const auto& [a, c] : corners)
        StandSide(seats, walls, a * f, c * f, a * b, c * b);
    // A roof over the back half of each stand, dark underneath.
    constexpr float roofHigh = 27;
    constexpr float roofLow = 25.5f;
    const Vec2 front = glm::mix(f, b, 0.45f);
    for (const auto& [a, c] : corners) {
        const Vec3 pa{a.x * front.x, roofLow, a.y * front.y};
        const Vec3 pc{c.x * front.x, roofLow, c.y * front.y};
        const Vec3 qa{a.x * b.x, roofHigh, a.y * b.y};
        const Vec3 qc{c.x * b.x, roofHigh, c.y * b.y};
        roofs.Quad(pa, pc, qc, qa, {0, -1, 0});
        roofs.Quad(pa, pc, qc, qa, {0, 1, 0});
        roofs.Quad(pa, pc, pc + Vec3(0, 1.2f, 0), pa + Vec3(0, 1.2f, 0), {-a.x - c.x, 0, -a.y - c.y});
    }
}

/// Four floodlight masts behind the corners, each with a bank of lamps facing the pitch. Gives where each
/// bank's glow goes.
std::vector<Vec3> Floodlights(MeshBuilder& masts, MeshBuilder& lamps) {
    std::vector<Vec3> glows;
    for (const float sx : {-1.f, 1.f}) {
        for (const float sz : {-1.f, 1.f}) {
            const Vec2 foot{sx * 96, sz * 74};
            masts.Box({foot.x - 0.8f, 0, foot.y - 0.8f}, {foot.x + 0.8f, 46, foot.y + 0.8f});
            const Vec3 centre{foot.x - sx * 1.5f, 48, foot.y - sz * 1.5f};
            const Vec3 towards = glm::normalize(Vec3(-foot.x, -28, -foot.y));
            const Vec3 across = glm::normalize(glm::cross(Vec3(0, 1, 0), towards));
            const Vec3 up = glm::normalize(glm::cross(towards, across));
            const Vec3 halfAcross = across * 6.f;
            const Vec3 halfUp = up * 2.5f;
            masts.Quad(centre - halfAcross - halfUp, centre + halfAcross - halfUp,
                       centre + halfAcross + halfUp, centre - halfAcross + halfUp, -towards);
            // The lamps stand out a little in front of their frame.
            const Vec3 face = centre + towards * 0.3f;
            glows.push_back(centre + towards * 1.5f);
            for (int row = 0; row < 3; ++row) {
                for (int column = 0; column < 6; ++column) {
                    const Vec3 lamp = face + across * (-5.f + 2 * column) + up * (-1.6f + 1.6f * row);
                    lamps.Quad(lamp - across * 0.7f - up * 0.6f, lamp + across * 0.7f - up * 0.6f,
                               lamp + across * 0.7f + up * 0.6f, lamp - across * 0.7f + up * 0.6f, towards);
                }
            }
        }
    }
    return glows;
}

/// A soft glow round each bank of lamps, turned to whichever camera shows the stadium.
void Glows(Object& root, const std::vector<Vec3>& places) {
    const auto glow = std::make_shared<Surface>(stadium_art::Glow());
    MeshBuilder quad;
    constexpr float half = 11;
    quad.Quad({-half, -half, 0}, {half, -half, 0}, {half, half, 0}, {-half, half, 0}, {0, 0, -1}, {0, 1},
              {1, 1}, {1, 0}, {0, 0});
    const std::shared_ptr<Mesh> mesh = quad.Build();
    for (const Vec3 place : places) {
        Object& object = root.AddChild("Glow");
        object.transform.position = place;
        MeshRenderer& renderer = object.Add<MeshRenderer>();
        renderer.mesh = mesh;
        renderer.material.texture = glow;
        renderer.material.lit = false;
        renderer.material.transparent = true;
        renderer.castsShadow = false;
        renderer.receivesShadow = false;
        object.Add<BillBoard>();
    }
}

/// The dugouts either side of halfway on the near touchline.
void Benches(MeshBuilder& shells, MeshBuilder& seats) {
    for (const float side : {-1.f, 1.f}) {
        const float x = side * 9;
        constexpr float z = kHalfWidth + 5.6f;
        shells.Box({x - 4, 0, z + 1.2f}, {x + 4, 2.1f, z + 1.5f});     // back
        shells.Box({x - 4, 1.95f, z - 0.2f}, {x + 4, 2.1f, z + 1.5f}); // roof
        shells.Box({x - 4.1f, 0, z - 0.2f}, {x - 3.9f, 2.1f, z + 1.5f});
        shells.Box({x + 3.9f, 0, z - 0.2f}, {x + 4.1f, 2.1f, z + 1.5f});
        seats.Box({x - 3.7f, 0, z + 0.6f}, {x + 3.7f, 0.5f, z + 1.15f});
        seats.Box({x - 3.7f, 0.5f, z + 1.0f}, {x + 3.7f, 1.05f, z + 1.15f});
    }
}

/// A standing figure of `height`, facing -z: legs, body and arms in `cloth`, the head in `skin`.
void Figure(MeshBuilder& cloth, MeshBuilder& skin, Vec3 feet, float height) {
    const float s = height / 1.8f;
    const auto box = [&](Vec3 low, Vec3 high) { cloth.Box(feet + low * s, feet + high * s); };
    box({-0.2f, 0, -0.1f}, {-0.03f, 0.85f, 0.1f});
    box({0.03f, 0, -0.1f}, {0.2f, 0.85f, 0.1f});
    box({-0.24f, 0.85f, -0.13f}, {0.24f, 1.5f, 0.13f});
    box({-0.33f, 0.85f, -0.07f}, {-0.24f, 1.45f, 0.07f});
    box({0.24f, 0.85f, -0.07f}, {0.33f, 1.45f, 0.07f});
    skin.Ball(feet + Vec3(0, 1.64f, 0) * s, 0.13f * s);
}

} // namespace

sStadiumParts BuildStadium(Object& root) {
    sStadiumParts parts;
    Grass(root);

    MeshBuilder white;
    MeshBuilder flags;
    Markings(white);
    GoalFrames(white);
    CornerPosts(white, flags);
    Show(root, "Markings", white, Rgb(240, 242, 238));
    Show(root, "Flags", flags, Rgb(255, 200, 30));

    MeshBuilder net;
    Nets(net);
    MeshRenderer& nets = Show(root, "Nets", net, Rgb(226, 230, 236));
    nets.receivesShadow = false;

    MeshBuilder boards;
    Boards(boards);
    MeshRenderer& board =
        Show(root, "Boards", boards, kWhite, std::make_shared<Surface>(stadium_art::AdvertBoards()));
    board.material.lit = false; // lit from within, as LED boards are
    board.GetObject().Add<BannerControl>();
    parts.boards = board.GetObject();

    Object& crowd = root.AddChild("Crowd");
    MeshBuilder seats;
    MeshBuilder walls;
    MeshBuilder roofs;
    Stands(seats, walls, roofs);
    Show(crowd, "Stands", seats, kWhite).castsShadow = false;
    Show(crowd, "Walls", walls, Rgb(40, 48, 66)).castsShadow = false;
    Show(crowd, "Roofs", roofs, Rgb(30, 36, 50)).castsShadow = false;
    parts.crowd = crowd;

    MeshBuilder masts;
    MeshBuilder lamps;
    const std::vector<Vec3> glows = Floodlights(masts, lamps);
    Show(root, "Masts", masts, Rgb(70, 78, 96)).castsShadow = false;
    MeshRenderer& lamp = Show(root, "Lamps", lamps, Rgb(255, 252, 236));
    lamp.material.lit = false;
    lamp.castsShadow = false;
    Glows(root, glows);

    MeshBuilder dugouts;
    MeshBuilder benchSeats;
    Benches(dugouts, benchSeats);
    Show(root, "Dugouts", dugouts, Rgb(24, 34, 58));
    Show(root, "BenchSeats", benchSeats, Rgb(200, 40, 48));

    Object& managers = root.AddChild("Managers");
    MeshBuilder suits;
    MeshBuilder faces;
    Figure(suits, faces, {-9, 0, kHalfWidth + 3.8f}, 1.82f);
    Figure(suits, faces, {9, 0, kHalfWidth + 3.8f}, 1.78f);
    Show(managers, "Suits", suits, Rgb(28, 30, 38));
    Show(managers, "Faces", faces, Rgb(214, 168, 130));
    parts.managers = managers;

    // Stewards in yellow at the corners and photographers behind the goals.
    Object& people = root.AddChild("People");
    MeshBuilder vests;
    MeshBuilder heads;
    for (const float side : {-1.f, 1.f}) {
        for (const float z : {-12.f, -7.f, 7.f, 12.f})
            Figure(vests, heads, {side * (kHalfLength + 3.2f), 0, z}, 1.75f);
        for (const float end : {-1.f, 1.f})
            Figure(vests, heads, {side * (kHalfLength + 6), 0, end * (kHalfWidth + 2.5f)}, 1.8f);
    }
    Show(people, "Vests", vests, Rgb(236, 196, 40));
    Show(people, "Heads", heads, Rgb(186, 140, 106));
    parts.people = people;
    return parts;
}

} // namespace prxm2
