/*
 * Generates the footballer's meshes from formulas. Build describes a part as ellipsoids, tubes or
 * the head's own surface, and AddSurface samples each as a grid, adding normals, texture
 * coordinates and bone weights to one shared MeshData. Once all vertices stand, Build runs Shape
 * and Smile over them to record the morphs. Everything is placed in one T-pose space with the
 * ground at y = 0, the face towards +z and his left at -x. The weights and the shapes choose
 * vertices by fixed heights and widths in that space, so moving a part means checking those limits
 * too.
 */
#include "live/model/FootballerMesh.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>

#include <glm/gtc/constants.hpp>

#include "live/model/FootballerSkeleton.h"

namespace prxm2::footballer {

using engine::MeshData;
using engine::SkinWeights;
using engine::Vec2;
using engine::Vec3;

namespace {

constexpr float kPi = glm::pi<float>();

// The shapes of face and body, two core morphs each: more of it, then less.
constexpr const char* kShapes[] = {
    "HeadWidth",     "HeadLength", "ForeheadHeight", "JawWidth",    "ChinLength",  "ChinDepth",
    "CheekFullness", "EyeSize",    "EyeSpacing",     "BrowHeight",  "BrowDepth",   "NoseWidth",
    "NoseLength",    "NoseDepth",  "MouthWidth",     "LipFullness", "EarSize",     "NeckWidth",
    "ShoulderWidth", "ChestDepth", "WaistWidth",     "ArmMuscle",   "ThighMuscle", "CalfMuscle"};
// A shape's place in kShapes is its case number in Shape and, doubled, the place of its two morph
// names. EyeSize is 7, so its pair is 14 and 15; a name inserted in the middle shifts all that
// follow.
constexpr int kShapeCount = static_cast<int>(std::size(kShapes));
// The 24 pairs and the smile fill 49 places, and the other 376 are filled with spare names that no
// mesh has deltas for.
constexpr int kMorphCount = 425;

// Where the head is, and how large: an eighth of his height, about as wide as it is deep.
constexpr Vec3 kHeadCentre{0, 1.673f, 0.012f};
// Before HeadPoint reshapes it, this puts the crown at 1.791 and the lowest point at 1.555.
constexpr Vec3 kHeadRadii{0.093f, 0.118f, 0.1f};
// The eyes, from the head's centre, and their size.
constexpr Vec3 kEye{0.033f, 0.006f, 0.08f};
constexpr float kEyeRadius = 0.0145f;
// The corners of the mouth, from the head's centre.
constexpr Vec3 kMouthCorner{0.027f, -0.066f, 0.084f};

int Bone(std::string_view name) {
    return FootballerSkeleton()->Find(name);
}

// The two weights add up to 1, and the unused pair stays at bone 0 with no weight. Indices are
// stored as bytes, so both bones must lie between 0 and 255.
SkinWeights Weigh(int first, int second, float towardsSecond) {
    const float t = std::clamp(towardsSecond, 0.f, 1.f);
    SkinWeights skin;
    skin.bones = {static_cast<std::uint8_t>(first), static_cast<std::uint8_t>(second), 0, 0};
    skin.weights = {1 - t, t, 0, 0};
    return skin;
}

/// Along a chain of bones that start at the given distances, blended over `blend` at each joint.
SkinWeights Chain(float along, std::initializer_list<std::pair<float, std::string_view>> bones, float blend) {
    // The entries must be in rising order, since the walk stops at the first joint not yet
    // reached. The first bone is taken whatever its distance, so points before it belong to it as
    // well.
    const auto* at = bones.begin();
    for (const auto* next = at + 1; next != bones.end(); ++next) {
        if (along < next->first - blend)
            break;
        at = next;
    }
    const auto* after = at + 1;
    // Past the last joint there is no next bone, so the last one carries the whole weight.
    if (after == bones.end())
        return Weigh(Bone(at->second), Bone(at->second), 0);
    const float t = (along - (after->first - blend)) / (2 * blend);
    return Weigh(Bone(at->second), Bone(after->second), t);
}

// Picks the chain of bones by region. The order of the tests matters: head and neck go first by
// height, then arms, then legs, and the trunk takes what is left. A point at x = 0 counts as the
// right side.
SkinWeights BodyWeights(Vec3 p) {
    const float side = p.x < 0 ? -1.f : 1.f;
    const bool left = side < 0;
    if (p.y > 1.56f)
        return Chain(p.y, {{0, bones::kNeck}, {1.62f, bones::kHead}}, 0.03f);
    if (std::abs(p.x) > 0.16f && p.y > 1.3f)
        return Chain(std::abs(p.x),
                     {{0, left ? bones::kShoulderL : bones::kShoulderR},
                      {0.18f, left ? bones::kUpperArmL : bones::kUpperArmR},
                      {0.46f, left ? bones::kLowerArmL : bones::kLowerArmR},
                      {0.71f, left ? bones::kHandL : bones::kHandR}},
                     0.04f);
    // Height is negated so that distances rise down the leg, as Chain needs. A point at y = 0.3
    // gives -0.3, which is past the lower leg's -0.49 and short of the foot's -0.08, so the lower
    // leg carries it.
    if (p.y < 0.86f)
        return Chain(-p.y,
                     {{-1.f, left ? bones::kUpperLegL : bones::kUpperLegR},
                      {-0.49f, left ? bones::kLowerLegL : bones::kLowerLegR},
                      {-0.08f, left ? bones::kFootL : bones::kFootR},
                      {0.0f, left ? bones::kToeL : bones::kToeR}},
                     0.05f);
    return Chain(p.y,
                 {{0, bones::kHips}, {1.04f, bones::kSpine}, {1.24f, bones::kChest}, {1.47f, bones::kNeck}},
                 0.05f);
}

// A smooth hill, 1 at the centre and 0 from the radius outwards; halfway out it is (1 - 0.25)
// squared, or 0.5625. Its slope is zero at the centre and at the rim, so what it moves shows no
// crease where it ends.
float Bump(Vec3 p, Vec3 centre, float radius) {
    const float d = glm::length(p - centre) / radius;
    return d >= 1 ? 0 : (1 - d * d) * (1 - d * d);
}

bool IsHead(Part part) {
    return part == Part::Head || part == Part::Hair || part == Part::Eye || part == Part::Masking;
}

/// How far a point of a part moves under one shape at full strength.
Vec3 Shape(int shape, Part part, Vec3 p) {
    const Vec3 h = p - kHeadCentre;
    const float sx = p.x < 0 ? -1.f : 1.f;
    // The height limit keeps the lower neck, which is part of the Head mesh, out of the head
    // shapes. Hair follows the shapes of the whole head but not those of the face.
    const bool head = IsHead(part) && p.y > 1.58f;
    const bool face = head && part != Part::Hair;
    const bool torso = part == Part::Shirt || part == Part::Shorts;
    const bool arms = (part == Part::Shirt || part == Part::Skin || part == Part::Gloves) &&
                      std::abs(p.x) > 0.16f && p.y > 1.3f;
    // The vertical line through the middle of the leg, at the point's own height. Subtracting it
    // leaves no y, so the leg shapes thicken the limb without stretching it.
    const Vec3 legAxis(0.1f * sx, p.y, 0);
    switch (shape) {
    case 0: return head ? Vec3(h.x * 0.12f, 0, 0) : Vec3(0);
    case 1: return head ? Vec3(0, h.y * 0.1f, h.z * 0.05f) : Vec3(0);
    // Measured from where the shape begins, so the shift grows from 0 and leaves no step: at the
    // crown, 0.118 above the centre, it is 0.088 * 0.25 = 0.022.
    case 2: return head && h.y > 0.03f ? Vec3(0, (h.y - 0.03f) * 0.25f, 0) : Vec3(0);
    case 3:
        // Ramps from nothing at 0.03 below the head's centre to the full quarter at 0.09 below, so
        // the jaw widens without a ledge under the cheeks.
        return face && h.y < -0.03f ? Vec3(h.x * 0.25f * std::min(1.f, (-0.03f - h.y) / 0.06f), 0, 0)
                                    : Vec3(0);
    case 4:
        return face && h.y < -0.06f ? Vec3(0, -0.012f, 0) * std::min(1.f, (-0.06f - h.y) / 0.04f) : Vec3(0);
    case 5:
        return face && h.z > 0 ? Vec3(0, 0, 0.012f) * Bump(p, kHeadCentre + Vec3(0, -0.1f, 0.09f), 0.05f)
                               : Vec3(0);
    case 6:
        return face ? Vec3(0.006f * sx, 0, 0.004f) *
                          Bump(p, kHeadCentre + Vec3(0.06f * sx, -0.035f, 0.065f), 0.04f)
                    : Vec3(0);
    // Scales each eye about its own centre, so it grows in place: the radius goes from 0.0145 to
    // 0.0181.
    case 7: return part == Part::Eye ? (p - kHeadCentre - kEye * Vec3(sx, 1, 1)) * 0.25f : Vec3(0);
    case 8: return part == Part::Eye ? Vec3(0.005f * sx, 0, 0) : Vec3(0);
    case 9:
        return face ? Vec3(0, 0.006f, 0) * Bump(p, kHeadCentre + Vec3(0.035f * sx, 0.03f, 0.09f), 0.035f)
                    : Vec3(0);
    case 10:
        return face ? Vec3(0, 0, 0.006f) * Bump(p, kHeadCentre + Vec3(0.035f * sx, 0.03f, 0.09f), 0.035f)
                    : Vec3(0);
    case 11:
        return face ? Vec3(0.006f * sx, 0, 0) * Bump(p, kHeadCentre + Vec3(0.012f * sx, -0.03f, 0.1f), 0.025f)
                    : Vec3(0);
    case 12:
        return face ? Vec3(0, -0.006f, 0.003f) * Bump(p, kHeadCentre + Vec3(0, -0.035f, 0.105f), 0.03f)
                    : Vec3(0);
    case 13:
        return face ? Vec3(0, 0, 0.008f) * Bump(p, kHeadCentre + Vec3(0, -0.025f, 0.105f), 0.03f) : Vec3(0);
    case 14:
        return face ? Vec3(0.005f * sx, 0, 0) *
                          Bump(p, kHeadCentre + Vec3(0.03f * sx, -0.065f, 0.085f), 0.025f)
                    : Vec3(0);
    case 15:
        return face ? Vec3(0, 0, 0.004f) * Bump(p, kHeadCentre + Vec3(0, -0.065f, 0.095f), 0.025f) : Vec3(0);
    case 16:
        return face ? Vec3(0.008f * sx, 0, -0.002f) * Bump(p, kHeadCentre + Vec3(0.085f * sx, 0, 0), 0.035f)
                    : Vec3(0);
    case 17: return (part == Part::Head && p.y < 1.62f) ? Vec3(p.x * 0.2f, 0, p.z * 0.2f) : Vec3(0);
    case 18: return (torso || arms) && std::abs(p.x) > 0.1f && p.y > 1.25f ? Vec3(0.02f * sx, 0, 0) : Vec3(0);
    case 19:
        return part == Part::Shirt && p.z > 0 ? Vec3(0, 0, 0.02f) * Bump(p, Vec3(0, 1.32f, 0.12f), 0.16f)
                                              : Vec3(0);
    case 20: return torso && p.y < 1.12f && p.y > 0.8f ? Vec3(p.x * 0.12f, 0, p.z * 0.06f) : Vec3(0);
    // Thickens the arm about the line y = 1.45, z = 0, on which the arm and sleeve tubes are laid.
    // Nothing moves along x, so the arm keeps its length.
    case 21: return arms ? Vec3(0, p.y - 1.45f, p.z) * 0.15f : Vec3(0);
    case 22:
        return (part == Part::Shorts || part == Part::Skin) && p.y < 0.95f && p.y > 0.55f
                   ? (p - legAxis) * 0.14f
                   : Vec3(0);
    case 23:
        // The hill depends on height alone, so a whole ring swells together. It peaks at y = 0.36,
        // where the sock is widest, and at 0.46 it has fallen to 0.18 * 0.5625, about 0.10.
        return (part == Part::Socks || part == Part::Skin) && p.y < 0.5f && p.y > 0.15f
                   ? (p - legAxis) * 0.18f * Bump(Vec3(0, p.y, 0), Vec3(0, 0.36f, 0), 0.2f)
                   : Vec3(0);
    default: return Vec3(0);
    }
}

/// Widens and raises the corners of the mouth, lifts the cheeks, and narrows the eyes.
Vec3 Smile(Part part, Vec3 p) {
    const float sx = p.x < 0 ? -1.f : 1.f;
    // The beard patch takes the same movement as the face, or the skin would push through it at
    // the corners of the mouth.
    if (part == Part::Head || part == Part::Masking) {
        const float corner = Bump(p, kHeadCentre + kMouthCorner * Vec3(sx, 1, 1), 0.028f);
        const float cheek = Bump(p, kHeadCentre + Vec3(0.045f * sx, -0.03f, 0.078f), 0.035f);
        return Vec3(0.011f * sx, 0.017f, -0.006f) * corner + Vec3(0, 0.006f, 0.005f) * cheek;
    }
    // Flattens the eyeball towards its middle height by 45 percent: its top, 0.0145 above the
    // centre, ends about 0.008 above.
    if (part == Part::Eye)
        return Vec3(0, (kHeadCentre.y + kEye.y - p.y) * 0.45f, 0);
    return Vec3(0);
}

/// A grid of quads over a surface P(u, v), for u and v from 0 to 1, that faces away from `inside(v)`.
struct Surface {
    std::function<Vec3(float u, float v)> point;
    // A point within the surface at the height v. It decides which way normals and triangles face,
    // so a surface may run its u and v in either direction.
    std::function<Vec3(float v)> inside;
    // Counts of quads, so the grid has one more vertex than this each way: 18 by 14 gives 19 * 15
    // = 285.
    int columns = 8, rows = 8;
    // The rectangle of the texture that the surface covers, which lets several surfaces of one
    // mesh share a texture.
    Vec2 uvFrom{0}, uvTo{1};
    /// Where the grid's u and v lie on the surface, for a grid finer in some places than in others.
    std::function<Vec2(Vec2 uv)> spacing;
};

void AddSurface(MeshData& data, const Surface& surface, bool skinned = true) {
    // Indices are counted from here, as earlier surfaces may already have filled part of the same
    // mesh.
    const auto base = static_cast<std::uint32_t>(data.vertices.size());
    for (int row = 0; row <= surface.rows; ++row) {
        for (int column = 0; column <= surface.columns; ++column) {
            Vec2 grid(static_cast<float>(column) / surface.columns, static_cast<float>(row) / surface.rows);
            // Done before the point and the texture coordinates are worked out, so both use the
            // spaced values and the picture stays in place on the surface however the grid is
            // bunched.
            if (surface.spacing)
                grid = surface.spacing(grid);
            const float u = grid.x, v = grid.y;
            const Vec3 p = surface.point(u, v);
            constexpr float e = 1e-3f;
            // The slopes come from neighbouring points on either side. At the borders one of them
            // is held at 0 or 1, which shortens the step but keeps its direction, and the
            // direction is what the normal needs.
            const Vec3 du = surface.point(std::min(u + e, 1.f), v) - surface.point(std::max(u - e, 0.f), v);
            const Vec3 dv = surface.point(u, std::min(v + e, 1.f)) - surface.point(u, std::max(v - e, 0.f));
            Vec3 normal = glm::cross(du, dv);
            const Vec3 out = p - surface.inside(v);
            // At the poles of an ellipsoid all u meet in one point, so the cross product vanishes
            // and could not be normalised. The way out from the inside point stands in for it.
            if (glm::length(normal) < 1e-9f)
                normal = out;
            normal = glm::normalize(glm::dot(normal, out) < 0 ? -normal : normal);
            data.vertices.push_back({p, normal, glm::mix(surface.uvFrom, surface.uvTo, Vec2(u, v))});
            // Skin runs parallel to the vertices, one entry for each, so a mesh should be skinned
            // in all its surfaces or in none.
            if (skinned)
                data.skin.push_back(BodyWeights(p));
        }
    }
    const auto at = [&](int row, int column) {
        return base + static_cast<std::uint32_t>(row * (surface.columns + 1) + column);
    };
    for (int row = 0; row < surface.rows; ++row) {
        for (int column = 0; column < surface.columns; ++column) {
            const std::uint32_t quad[4] = {at(row, column), at(row, column + 1), at(row + 1, column + 1),
                                           at(row + 1, column)};
            for (const auto& triangle :
                 {std::array{quad[0], quad[1], quad[2]}, std::array{quad[0], quad[2], quad[3]}}) {
                const Vec3 a = data.vertices[triangle[0]].position, b = data.vertices[triangle[1]].position,
                           c = data.vertices[triangle[2]].position;
                const Vec3 out = data.vertices[triangle[0]].normal + data.vertices[triangle[1]].normal +
                                 data.vertices[triangle[2]].normal;
                // Compares the triangle's own facing with its vertex normals and swaps two corners
                // if they disagree, so triangles run anticlockwise when seen from outside. Those
                // squeezed flat at a pole give 0 and are kept as they are.
                const bool flip = glm::dot(glm::cross(b - a, c - a), out) < 0;
                data.indices.insert(data.indices.end(), {triangle[0], flip ? triangle[2] : triangle[1],
                                                         flip ? triangle[1] : triangle[2]});
            }
        }
    }
}

/// An ellipsoid; u runs round from the back through the front (u = 0.5 faces +z), v from top to bottom.
Vec3 Round(Vec3 centre, Vec3 radii, float u, float v) {
    // v = 0 is the top and v = 1 the bottom. From the front at u = 0.5, u = 0.75 is towards +x and
    // u = 0.25 towards -x, which puts the seam at the back.
    const float down = kPi * v, round = 2 * kPi * (u - 0.5f);
    return centre +
           radii * Vec3(std::sin(down) * std::sin(round), std::cos(down), std::sin(down) * std::cos(round));
}

Surface Ellipsoid(Vec3 centre, Vec3 radii, int columns, int rows) {
    return {[=](float u, float v) { return Round(centre, radii, u, v); }, [=](float) { return centre; },
            columns, rows};
}

/// An ellipsoid whose first radius lies along `along`, turned about it so that its second stays level.
Surface Ellipsoid(Vec3 centre, Vec3 along, Vec3 radii, int columns, int rows) {
    const Vec3 x = glm::normalize(along);
    // Crossing with the up direction makes z horizontal, and y is then the most upright direction
    // at right angles to `along`. `along` must be neither zero nor vertical, or this cross product
    // has no length to normalise.
    const Vec3 z = glm::normalize(glm::cross(x, Vec3(0, 1, 0)));
    const Vec3 y = glm::cross(z, x);
    return {[=](float u, float v) {
                const Vec3 q = Round(Vec3(0), radii, u, v);
                return centre + x * q.x + y * q.y + z * q.z;
            },
            [=](float) { return centre; }, columns, rows};
}

/// The head's surface: a skull, with cheekbones, a square jaw and chin, a nose and a brow, and a jaw line
/// that meets the neck; `out` lifts it off the skin along the way from the centre.
Vec3 HeadPoint(float u, float v, float out = 0) {
    Vec3 h = Round(Vec3(0), kHeadRadii, u, v);
    // `lower` goes from 0 at the centre's height to 1 at 0.08 below it, and `front` from 0 at z =
    // -0.03 to 1 at z = 0.03. Together they widen the jaw by up to 0.16 * 0.65, about 10 percent,
    // and leave the back of the head alone.
    const float lower = std::clamp(-h.y / 0.08f, 0.f, 1.f);
    const float front = std::clamp(h.z / 0.06f + 0.5f, 0.f, 1.f);
    // The jaw stays wide below the cheeks, where a plain ellipsoid would narrow to an egg.
    h.x *= 1 + 0.16f * lower * (1 - lower * 0.35f) * front;
    // The back of the skull is fuller, and the face a little flatter.
    if (h.z < 0)
        h.z *= 1 + 0.08f * std::max(0.f, 1 - std::abs(h.y - 0.02f) / 0.09f);
    else
        h.z *= 0.96f;
    Vec3 p = kHeadCentre + h;
    // Reads `p` by reference, so each bump is measured from the surface as the earlier ones left
    // it, and changing their order changes the face.
    const auto bump = [&](Vec3 at, float radius) { return Bump(p, kHeadCentre + at, radius); };
    for (const float s : {-1.f, 1.f}) {
        p.x += s * 0.007f * bump({s * 0.058f, -0.012f, 0.068f}, 0.035f);        // cheekbones
        p.z -= 0.005f * bump(kEye * Vec3(s, 1, 1) + Vec3(0, 0, 0.012f), 0.02f); // eye sockets
    }
    p.z += 0.007f * bump({0, 0.028f, 0.093f}, 0.04f);                                          // brow
    // Heights are scaled by 0.55 before measuring, which makes the nose longer than it is wide:
    // the bump reaches 0.026 sideways but 0.026 / 0.55 = 0.047 up and down.
    p.z += 0.024f * Bump((p - kHeadCentre) * Vec3(1, 0.55f, 1), {0, -0.014f, 0.097f}, 0.026f); // nose
    p.z += 0.012f * bump({0, -0.098f, 0.082f}, 0.035f);                                        // chin
    // Under the jaw the head rises from the chin back to the neck.
    const float jaw = kHeadCentre.y - 0.1f + std::max(0.f, 0.08f - (p.z - kHeadCentre.z)) * 0.42f;
    // The floor is 1.573 wherever z is at least 0.08 ahead of the centre, and rises behind that:
    // at 0.1 behind the centre it is 1.573 + 0.18 * 0.42 = 1.649.
    p.y = std::max(p.y, jaw);
    if (out != 0)
        p += glm::normalize(p - kHeadCentre) * out;
    return p;
}

/// Finer columns at the face and finer rows about the eyes and mouth, where the shapes and the smile move.
Vec2 FaceSpacing(Vec2 grid) {
    // Near the face the columns lie at 0.45 of even spacing and at the back at 1.55; the rows go
    // from 1.45 at the poles to 0.55 halfway down. Both factors must stay below 1, or the grid
    // would fold back over itself.
    return {grid.x - 0.55f * std::sin(2 * kPi * (grid.x - 0.5f)) / (2 * kPi),
            grid.y + 0.45f * std::sin(2 * kPi * grid.y) / (2 * kPi)};
}

/// A tube through rings: each its centre and its two radii across the axis. `alongX` lays it along x.
struct RingAt {
    Vec3 centre;
    // `across` runs along x in an upright tube and along y in one laid along x; `deep` runs along
    // z in both.
    float across, deep;
};
// Needs at least two rings and leaves both ends open, so each end has to be hidden inside another
// part. Every stretch between rings gets an equal share of v, however long it is.
Surface Tube(std::vector<RingAt> rings, bool alongX, int sides, int rowsPerRing = 1) {
    const int segments = static_cast<int>(rings.size()) - 1;
    const auto ring = [rings, segments](float v) {
        const float at = v * segments;
        // At v = 1 the index would name a stretch beyond the last ring, so it is held to the final
        // one, where t becomes 1 and gives the last ring exactly.
        const int index = std::min(static_cast<int>(at), segments - 1);
        const float t = at - index;
        // The centre moves evenly but the radii ease in and out, so the outline has no corner at a
        // ring.
        const float smooth = t * t * (3 - 2 * t);
        const RingAt &a = rings[index], &b = rings[index + 1];
        return RingAt{glm::mix(a.centre, b.centre, t), glm::mix(a.across, b.across, smooth),
                      glm::mix(a.deep, b.deep, smooth)};
    };
    return {[=](float u, float v) {
                // In an upright tube u = 0 is the front and u = 0.5 the back, the opposite of
                // Round. A tube along x starts at the top.
                const RingAt r = ring(v);
                const float angle = 2 * kPi * u;
                return alongX ? r.centre + Vec3(0, std::cos(angle) * r.across, std::sin(angle) * r.deep)
                              : r.centre + Vec3(std::sin(angle) * r.across, 0, std::cos(angle) * r.deep);
            },
            [=](float v) { return ring(v).centre; }, sides, segments * rowsPerRing};
}

struct Detail {
    int sides, headColumns, headRows, small;
};
// From the nearest level to the farthest. `sides` goes round the tubes, and `small` sets the grids
// of hands, ears, eyes and boots; below 6 it also drops the thumb.
constexpr Detail kDetail[kLevels] = {{12, 18, 14, 8}, {10, 16, 12, 8}, {8, 11, 8, 6}, {6, 7, 6, 4}};

/// A mitten, palm down as in the T-pose, and a thumb before it where the level can afford one.
void Hand(MeshData& data, const Detail& d, float side, float scale) {
    AddSurface(data, Ellipsoid({side * 0.79f, 1.445f, 0.004f}, Vec3(0.072f, 0.024f, 0.043f) * scale, d.small,
                               d.small / 2 + 2));
    if (d.small >= 6)
        AddSurface(data, Ellipsoid(Vec3(side * 0.758f, 1.438f, 0.04f), Vec3(side * 0.7f, -0.15f, 0.7f),
                                   Vec3(0.03f, 0.014f, 0.015f) * scale, d.small - 2, d.small / 2));
}

void Arms(MeshData& data, const Detail& d, float from, bool hands) {
    for (const float s : {-1.f, 1.f}) {
        if (!hands) {
            AddSurface(data, Tube({{{s * from, 1.45f, 0}, 0.048f, 0.05f},
                                   {{s * 0.46f, 1.45f, 0}, 0.038f, 0.04f},
                                   {{s * 0.6f, 1.45f, 0}, 0.036f, 0.038f},
                                   {{s * 0.72f, 1.45f, 0}, 0.026f, 0.032f}},
                                  true, d.sides));
        }
        // A glove is the same hand enlarged by 12 percent, so it encloses the bare one, which
        // stays in the Skin mesh.
        Hand(data, d, s, hands ? 1.12f : 1.f);
    }
}

MeshData Build(Part part, int level, int style) {
    const Detail& d = kDetail[level];
    MeshData data;
    switch (part) {
    case Part::Head: {
        // The face's texture is laid out by the angles round and down, so the grid's spacing is its uvs.
        Surface head{[](float u, float v) { return HeadPoint(u, v); }, [](float) { return kHeadCentre; },
                     d.headColumns, d.headRows};
        head.spacing = FaceSpacing;
        AddSurface(data, head);
        // The neck and the ears take a plain patch of the face's texture, below the back of the head.
        Surface neck = Tube({{{0, 1.42f, -0.01f}, 0.07f, 0.066f}, {{0, 1.62f, -0.006f}, 0.06f, 0.062f}},
                            false, d.sides, 2);
        neck.uvFrom = {0.02f, 0.9f};
        neck.uvTo = {0.08f, 0.97f};
        AddSurface(data, neck);
        // The last level has a `small` of 4, which would leave an ear two columns and no
        // thickness.
        if (level < 3) {
            for (const float s : {-1.f, 1.f}) {
                Surface ear =
                    Ellipsoid(kHeadCentre + Vec3(s * 0.095f, -0.002f, -0.012f), Vec3(s * 0.3f, 0, -1),
                              Vec3(0.024f, 0.031f, 0.008f), d.small - 2, d.small / 2);
                ear.uvFrom = {0.02f, 0.9f};
                ear.uvTo = {0.08f, 0.97f};
                AddSurface(data, ear);
            }
        }
        break;
    }
    case Part::Eye:
        // The lower bounds keep the eyes solid at the far levels: with a `small` of 4 the sums
        // would give two columns and two rows, and the eyes get 4 and 3.
        for (const float s : {-1.f, 1.f})
            AddSurface(data, Ellipsoid(kHeadCentre + kEye * Vec3(s, 1, 1), Vec3(kEyeRadius),
                                       std::max(4, d.small - 2), std::max(3, d.small / 2)));
        break;
    case Part::Masking: {
        // The lower face, a little above the skin, for stubble and beards.
        Surface beard{[](float u, float v) {
                          // A window on the head, 0.22 to 0.78 round and 0.52 to 0.90 down, over
                          // which the beard texture is stretched whole. Changing it moves the
                          // mouth and lip boxes painted in Beard.
                          const float round = 0.22f + 0.56f * u, down = 0.52f + 0.38f * v;
                          return HeadPoint(round, down, 0.0015f);
                      },
                      [](float) { return kHeadCentre; },
                      d.headColumns / 2,
                      d.headRows / 3,
                      {0, 0},
                      {1, 1}};
        AddSurface(data, beard);
        break;
    }
    case Part::Skin:
        // The arms start at 0.33, inside the sleeves that end at 0.36. The bare legs likewise run
        // from 0.66, above the hem of the shorts at 0.63, to 0.44, below the top of the socks at
        // 0.47.
        Arms(data, d, 0.33f, false);
        for (const float s : {-1.f, 1.f})
            AddSurface(data, Tube({{{s * 0.1f, 0.66f, 0}, 0.064f, 0.068f},
                                   {{s * 0.1f, 0.44f, 0.005f}, 0.055f, 0.06f}},
                                  false, d.sides, 2));
        break;
    case Part::Hair: {
        const std::string_view name = kHairStyles[style];
        // How far the hair stands off, as a share of the distance from the head's centre; t is 0
        // at the crown and 1 at the hairline. A style not named below keeps 0.06.
        const auto thickness = [name](float u, float t) {
            const float front = std::cos(2 * kPi * (u - 0.5f)); // 1 at the face, -1 at the back
            const float side = std::sin(2 * kPi * (u - 0.5f));
            const float edge = std::clamp((1 - t) / 0.25f, 0.f, 1.f);
            float th = 0.06f;
            if (name == "Buzz")
                th = 0.025f;
            if (name == "Crop")
                th = 0.055f;
            // The extra volume lies where `side` is positive, towards +x and so on his right, and
            // thins out towards the hairline.
            if (name == "SidePart")
                th = 0.07f + 0.03f * std::max(0.f, side) * (1 - t);
            // Raised only over the front and the upper 0.6 of the way down. At the crown's front
            // it is 0.06 + 0.22 * 0.7 * 0.6, about 0.15.
            if (name == "Quiff")
                th = 0.06f + 0.22f * std::max(0.f, front - 0.3f) * std::max(0.f, 0.6f - t);
            if (name == "Curls")
                th = 0.1f + 0.02f * std::sin(u * 60) * std::sin(t * 25);
            if (name == "Long")
                th = 0.08f;
            // A knot at the back, fullest at t = 0.35, where it reaches 0.05 + 0.5 * 0.4 * 0.5 * 2
            // = 0.25.
            if (name == "Bun")
                th = 0.05f +
                     0.5f * std::max(0.f, -front - 0.6f) * std::max(0.f, 0.5f - std::abs(t - 0.35f)) * 2;
            // `side` is near 0 at both front and back, so the ridge runs over the whole midline,
            // and the rest is almost shaven.
            if (name == "Mohawk")
                th = 0.012f + 0.3f * std::max(0.f, 1 - std::abs(side) / 0.3f) * (1 - t * 0.5f);
            if (name == "Afro")
                th = 0.42f;
            // `edge` falls from 1 to 0 over the last quarter before the hairline, so the hair
            // tapers to 0.012 above the skin. That remainder keeps it from sinking into the scalp.
            return 0.012f + th * edge * edge * (3 - 2 * edge);
        };
        // How far down the head the hair goes: v = 0.3 over the forehead, 0.64 at the back or 0.82
        // for Long, and midway between the two at the sides.
        const auto reach = [name](float u) {
            const float front = std::cos(2 * kPi * (u - 0.5f));
            const float back = name == "Long" ? 0.82f : 0.64f;
            return glm::mix(back, 0.3f, (front + 1) / 2) + (name == "Afro" ? 0.04f : 0);
        };
        Surface hair{[=](float u, float t) {
                         const float v = t * reach(u);
                         const Vec3 dir = HeadPoint(u, v) - kHeadCentre;
                         Vec3 p = kHeadCentre + dir * (1 + thickness(u, t));
                         // Long hair is pushed outwards below this height to hang clear of the
                         // neck. The small backward term gives a direction even where `dir` is
                         // vertical and would leave nothing to normalise.
                         if (name == "Long" && p.y < 1.66f)
                             p += glm::normalize(Vec3(dir.x, 0, dir.z) + Vec3(0, 0, -0.001f)) * 0.02f;
                         return p;
                     },
                     [](float) { return kHeadCentre; }, d.headColumns, std::max(3, d.headRows / 2)};
        AddSurface(data, hair);
        break;
    }
    case Part::Shirt: {
        AddSurface(data,
                   Tube({{{0, 0.91f, 0}, 0.16f, 0.108f},
                         {{0, 0.98f, 0}, 0.158f, 0.108f},
                         {{0, 1.12f, 0.005f}, 0.158f, 0.112f},
                         {{0, 1.28f, 0.01f}, 0.182f, 0.124f},
                         {{0, 1.39f, 0}, 0.198f, 0.118f},
                         {{0, 1.46f, -0.005f}, 0.15f, 0.095f},
                         {{0, 1.49f, 0}, 0.074f, 0.07f}},
                        false, d.sides + 4),
                   true);
        // The texture's lowest fifth holds the sleeves.
        for (const float s : {-1.f, 1.f}) {
            // Starts at 0.13, inside the trunk, whose half-width at the chest is 0.198, so the
            // open end is buried.
            Surface sleeve =
                Tube({{{s * 0.13f, 1.43f, 0}, 0.075f, 0.07f}, {{s * 0.36f, 1.45f, 0}, 0.058f, 0.06f}}, true,
                     d.sides, 2);
            sleeve.uvFrom = {0, 0.82f};
            sleeve.uvTo = {1, 1};
            AddSurface(data, sleeve);
        }
        for (auto& vertex : data.vertices) {
            if (vertex.uv.y < 0.82f && std::abs(vertex.position.x) < 0.21f)
                vertex.uv.y = vertex.uv.y * 0.8f;
        }
        break;
    }
    case Part::Number: {
        // A plate on the back, just off the shirt; its texture reads from behind.
        const auto base = static_cast<std::uint32_t>(data.vertices.size());
        // The shirt's back reaches z = -0.118 behind the plate, which leaves a gap of about 0.015.
        const float z = -0.133f;
        for (const Vec2 corner : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            // Seen from behind, his left (-x) is on the left, where the texture starts.
            const Vec3 p(-0.095f + corner.x * 0.19f, 1.36f - corner.y * 0.2f, z);
            data.vertices.push_back({p, {0, 0, -1}, corner});
            data.skin.push_back(BodyWeights(p));
        }
        // Set by hand, as AddSurface is not used here. The corners run so that the triangles face
        // -z, like the normals given above.
        data.indices = {base, base + 1, base + 2, base, base + 2, base + 3};
        break;
    }
    case Part::Shorts: {
        // The texture holds the waist at the top, then his right leg, then his left.
        Surface waist = Tube({{{0, 0.99f, 0}, 0.168f, 0.114f}, {{0, 0.86f, -0.005f}, 0.178f, 0.118f}}, false,
                             d.sides + 4, 2);
        waist.uvTo = {1, 0.3f};
        AddSurface(data, waist);
        for (const float s : {-1.f, 1.f}) {
            // The legs begin at 0.92, inside the waist that reaches down to 0.86, so the two
            // overlap rather than meet at an edge.
            Surface leg =
                Tube({{{s * 0.095f, 0.92f, 0}, 0.092f, 0.1f}, {{s * 0.1f, 0.63f, 0.005f}, 0.078f, 0.084f}},
                     false, d.sides, 3);
            leg.uvFrom = {0, s > 0 ? 0.3f : 0.65f};
            leg.uvTo = {1, s > 0 ? 0.65f : 1.f};
            AddSurface(data, leg);
        }
        // The seat between the legs, so that nothing shows through the gap below the waist.
        Surface seat =
            Ellipsoid({0, 0.86f, -0.005f}, {0.12f, 0.07f, 0.1f}, d.sides, std::min(4, d.small / 2));
        // Borrows a patch from the waist's share of the texture, which ends at v = 0.3.
        seat.uvFrom = {0, 0.1f};
        seat.uvTo = {0.2f, 0.28f};
        AddSurface(data, seat);
        break;
    }
    case Part::Socks:
        for (const float s : {-1.f, 1.f})
            AddSurface(data, Tube({{{s * 0.1f, 0.47f, 0.005f}, 0.058f, 0.063f},
                                   {{s * 0.1f, 0.36f, -0.005f}, 0.06f, 0.066f},
                                   {{s * 0.1f, 0.18f, 0.0f}, 0.04f, 0.045f},
                                   {{s * 0.1f, 0.08f, 0.01f}, 0.038f, 0.046f}},
                                  false, d.sides));
        break;
    case Part::Boots:
        for (const float s : {-1.f, 1.f}) {
            Surface boot =
                Ellipsoid({s * 0.1f, 0.05f, 0.045f}, {0.045f, 0.05f, 0.13f}, d.small, d.small / 2 + 2);
            // A copy of the old function, taken before it is replaced: the new one calls it, and
            // going through boot.point would call itself without end.
            const auto round = boot.point;
            boot.point = [round](float u, float v) {
                Vec3 p = round(u, v);
                p.y = std::max(p.y, 0.0f); // a flat sole
                return p;
            };
            AddSurface(data, boot);
        }
        break;
    case Part::Gloves: Arms(data, d, 0.6f, true); break;
    }
    // The shapes that reach this part.
    const auto addMorph = [&](std::string name, auto&& move) {
        // Keeps just the vertices that really move. A morph that moves none is left out of the
        // part, so a morph's place in data.morphs differs between parts and it has to be matched
        // by name.
        engine::Morph morph{std::move(name), {}};
        for (std::uint32_t vertex = 0; vertex < data.vertices.size(); ++vertex) {
            const Vec3 delta = move(data.vertices[vertex].position);
            if (glm::length(delta) > 1e-5f)
                morph.deltas.push_back({vertex, delta, Vec3(0)});
        }
        if (!morph.deltas.empty())
            data.morphs.push_back(std::move(morph));
    };
    for (int shape = 0; shape < kShapeCount; ++shape) {
        // The second of the pair is the first reversed at 0.7 of its strength: HeadWidth widens
        // the head by 12 percent and HeadWidthLess narrows it by 8.4.
        addMorph(MorphNames()[2 * shape], [&](Vec3 p) { return Shape(shape, part, p); });
        addMorph(MorphNames()[2 * shape + 1], [&](Vec3 p) { return -Shape(shape, part, p) * 0.7f; });
    }
    addMorph(kSmile, [&](Vec3 p) { return Smile(part, p); });
    return data;
}

} // namespace

// The order is fixed: each shape followed by its opposite, then the smile, then the spares. Build
// relies on the pairs when it asks for 2 * shape and 2 * shape + 1.
const std::vector<std::string>& MorphNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const char* shape : kShapes) {
            all.emplace_back(shape);
            all.push_back(std::string(shape) + "Less");
        }
        all.emplace_back(kSmile);
        // A spare is numbered by its own index, so the first is Spare49 and the last Spare424.
        while (all.size() < kMorphCount)
            all.push_back("Spare" + std::to_string(all.size()));
        return all;
    }();
    return names;
}

// Levels outside the range use the nearest one, so 7 gives level 3. `style` is not clamped and,
// for hair, must be an index into kHairStyles. Each call builds a new mesh, so callers should keep
// the result.
std::shared_ptr<engine::Mesh> MeshOf(Part part, int level, int style) {
    return std::make_shared<engine::Mesh>(Build(part, std::clamp(level, 0, kLevels - 1), style));
}

} // namespace prxm2::footballer
