/*
 * Draws the shown meshes as each camera sees them. RenderAllShown picks the cameras of one kind of
 * target from the list that OnShow and OnHide keep, sorts them by depth and calls Render on each.
 * Render gets its matrices from the object's transform and the checked lens, culls the meshes by
 * the balls around them, sorts what is left and hands it to the renderer, shadows first. The
 * matrices are worked out anew at each call, so a moved object or a changed field counts from the
 * next call on.
 */
#include "engine/draw3d/Camera3D.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/draw3d/DebugLines.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

// A type of its own, so that RunState can tell this list from the others. It holds plain pointers
// and owns none: a camera is in it from OnShow to OnHide.
struct ShownCameras3D : std::vector<Camera3D*> {};

bool DrawsIntoWindow(const Camera3D& camera) {
    // One side of zero or less is enough: a resolution of 640 by 0 means the window too.
    return camera.resolution.x <= 0 || camera.resolution.y <= 0;
}

/// The six planes of what a matrix to clip space sees, each pointing inwards, as (normal, distance).
struct ViewPlanes {
    // A point is in view while -w <= x <= w, and likewise for y and z. Written as w + x >= 0 and w
    // - x >= 0, each half is a plane made of two rows of the matrix. glm stores columns, so `row`
    // gathers one element from each of them.
    explicit ViewPlanes(const glm::mat4& toClip) {
        const auto row = [&](int index) {
            return glm::vec4(toClip[0][index], toClip[1][index], toClip[2][index], toClip[3][index]);
        };
        for (int axis = 0; axis < 3; ++axis) {
            planes[static_cast<size_t>(2 * axis)] = row(3) + row(axis);
            planes[static_cast<size_t>(2 * axis + 1)] = row(3) - row(axis);
        }
    }

    /// Whether any of a ball lies inside.
    bool Touch(Vec3 center, float radius) const {
        // The normals are not of unit length, so the radius is scaled by them instead: with a
        // normal of (2, 0, 0), a ball of radius 3 passes down to -6. A ball just outside a corner
        // may pass every plane, which costs a needless draw but loses no visible mesh.
        return std::ranges::all_of(planes, [&](const glm::vec4& plane) {
            return glm::dot(Vec3(plane), center) + plane.w >= -radius * glm::length(Vec3(plane));
        });
    }

    std::array<glm::vec4, 6> planes;
};

// The first three columns are the object's axes in the world, and their lengths its scales: 1, 3
// and 2 give 3.
float LargestScale(const glm::mat4& toWorld) {
    return std::max(
        {glm::length(Vec3(toWorld[0])), glm::length(Vec3(toWorld[1])), glm::length(Vec3(toWorld[2]))});
}

} // namespace

Camera3D::Lens Camera3D::SaneLens() const {
    const Camera3D defaults;
    // NaN has to go before the clamping, since std::clamp would hand it back unchanged.
    const auto orDefault = [](float value, float fallback) { return std::isnan(value) ? fallback : value; };
    Lens lens{
        .fieldOfView = std::clamp(orDefault(fieldOfView, defaults.fieldOfView), 1.f, 179.f),
        .orthographicSize = std::max(orDefault(orthographicSize, defaults.orthographicSize), 0.01f),
        .nearPlane = std::clamp(orDefault(nearPlane, defaults.nearPlane), 0.01f, 1e6f),
        .farPlane = orDefault(farPlane, defaults.farPlane),
    };
    // Keeps the depth range from being empty or reversed, which the projections would divide by: a
    // near plane of 2000 with a far one of 1000 gives 3000. Infinity passes the comparison, so it
    // is tested for separately.
    if (!(lens.farPlane > lens.nearPlane * 1.001f) || std::isinf(lens.farPlane))
        lens.farPlane = lens.nearPlane + defaults.farPlane;
    return lens;
}

std::shared_ptr<Surface> Camera3D::Target() {
    if (DrawsIntoWindow(*this))
        return nullptr;
    // A resolution of 0.5 is above zero, so it counts as a surface, yet it truncates to 0 pixels;
    // hence at least 1. PictureSize must round in the same way, or the picture would not fit its
    // surface.
    return m_target.Of(glm::max(Size(resolution), 1));
}

Size Camera3D::PictureSize() const {
    return DrawsIntoWindow(*this) ? Engine::GetWindow().PixelSize() : glm::max(Size(resolution), 1);
}

glm::mat4 Camera3D::WorldToView() const {
    const glm::mat4 toWorld = ToWorld(GetObject());
    // The eye keeps its place and its turn, but not its scale.
    const Vec3 position(toWorld[3]);
    // quat_cast reads a turn only from axes of unit length.
    const glm::mat3 turn(glm::normalize(Vec3(toWorld[0])), glm::normalize(Vec3(toWorld[1])),
                         glm::normalize(Vec3(toWorld[2])));
    return space::ViewOf(position, glm::quat_cast(turn));
}

glm::mat4 Camera3D::ViewToClip() const {
    // At least one pixel a side, so that a window without height does not divide by zero.
    const Vec2 size(glm::max(PictureSize(), 1));
    const float aspect = size.x / size.y;
    const Lens lens = SaneLens();
    return orthographic ? space::Orthographic(lens.orthographicSize, aspect, lens.nearPlane, lens.farPlane)
                        : space::Perspective(lens.fieldOfView, aspect, lens.nearPlane, lens.farPlane);
}

space::PicturePoint Camera3D::Project(Vec3 world) const {
    return space::Project(ViewToClip(), WorldToView(), world);
}

// Radius over half the height is the same as diameter over the whole. In perspective at 60
// degrees, a ball of radius 1 at a distance of 10 gives 1 / (10 × tan 30°), about 0.17.
float Camera3D::ScreenHeight(Vec3 center, float radius) const {
    const Lens lens = SaneLens();
    if (orthographic)
        return radius / lens.orthographicSize;
    // The depth along the eye's forward, not the straight distance, since that is what the height
    // of the view grows with.
    const float distance = (WorldToView() * glm::vec4(center, 1)).z;
    const float halfHeight = distance * std::tan(glm::radians(lens.fieldOfView) / 2);
    return halfHeight > 0 ? radius / halfHeight : std::numeric_limits<float>::max();
}

Vec2 Camera3D::ToCanvas(const space::PicturePoint& point) const {
    const Vec2 pixels = point.fraction * Vec2(PictureSize());
    return DrawsIntoWindow(*this) ? Canvas::ToPixels().Inverse()(pixels) : pixels;
}

int Camera3D::Render(Renderer& renderer, bool clear) {
    struct Shown {
        MeshRenderer* renderer;
        Mesh* mesh;
        glm::mat4 toWorld;
        float distance; ///< of its origin, along the eye's forward
    };
    const DirectionalLight* light = DirectionalLight::FirstFor(layerMask);
    Lighting lighting = light ? light->Given() : Lighting{.light = kBlack, .ambient = kWhite};
    const glm::mat4 worldToView = WorldToView();
    const glm::mat4 worldToClip = ViewToClip() * worldToView;
    const ViewPlanes view(worldToClip);
    // Set only when a light gave shadows, so wherever it holds a value `light` is not null.
    const std::optional<ViewPlanes> shadowBox =
        lighting.shadows ? std::optional(ViewPlanes(lighting.worldToShadow)) : std::nullopt;

    // What the camera sees, and, for the shadows, what lies in the light's box and casts on a layer that the
    // light lights, at the level of detail that the camera sees it.
    std::vector<Shown> opaque;
    std::vector<Shown> transparent;
    std::vector<Shown> casters;
    for (MeshRenderer* shown : MeshRenderer::AllShown()) {
        if (!Sees(shown->layer))
            continue;
        const glm::mat4 toWorld = ToWorld(shown->GetObject());
        Mesh* chosen = shown->MeshFor(*this, toWorld);
        if (!chosen)
            continue;
        // Reach is measured from the object's origin, so the ball is centred there and not on the
        // middle of the mesh.
        const Vec3 center(toWorld[3]);
        const float radius = shown->Reach(*chosen) * LargestScale(toWorld);
        const Shown each{shown, chosen, toWorld, (worldToView * glm::vec4(center, 1)).z};
        const bool isTransparent = shown->material.transparent;
        // The two tests are independent: a mesh out of view can still throw its shadow into it,
        // and one that passes both is drawn twice and counted twice.
        if (view.Touch(center, radius))
            (isTransparent ? transparent : opaque).push_back(each);
        if (shadowBox && !isTransparent && shown->castsShadow && light->Lights(shown->layer) &&
            shadowBox->Touch(center, radius))
            casters.push_back(each);
    }
    // The near opaque meshes first, so that the far ones are hidden before they are coloured in.
    std::ranges::stable_sort(opaque, {}, &Shown::distance);
    // Blending needs what lies behind to be there already. Meshes at the same distance keep the
    // order of their showing, so they do not swap from frame to frame.
    std::ranges::stable_sort(transparent, std::greater<>(), &Shown::distance);

    const auto draw = [&](const Shown& each) {
        Mesh& mesh = *each.mesh;
        const Material& material = each.renderer->material;
        renderer.DrawMesh({
            .mesh = mesh.On(renderer),
            .toWorld = each.toWorld,
            .color = material.baseColor,
            .texture = material.texture ? &material.texture->TextureOn(renderer) : nullptr,
            .textureScale = material.textureScale,
            .textureOffset = material.textureOffset,
            .bones = mesh.Skinned() ? each.renderer->BoneMatrices() : std::span<const glm::mat4>(),
            .morphed = each.renderer->MorphedVertices(mesh),
            .lit = material.lit && light && light->Lights(each.renderer->layer),
            .transparent = material.transparent,
            .cutoff = material.cutoff,
            .gloss = material.gloss,
            .receivesShadow = each.renderer->receivesShadow,
        });
    };

    const std::shared_ptr<Surface> target = Target();
    Texture* texture = target ? &target->TextureOn(renderer) : nullptr;
    if (lighting.shadows) {
        renderer.BeginShadows(lighting.worldToShadow);
        std::ranges::for_each(casters, draw);
    }
    // The light knows nothing of the camera, so the eye is filled in here, before Begin3D takes
    // the lighting.
    lighting.eye = Vec3(ToWorld(GetObject())[3]);
    renderer.Begin3D(texture, PictureSize(), clear ? std::optional(clearColor) : std::nullopt, worldToClip,
                     lighting);
    std::ranges::for_each(opaque, draw);
    std::ranges::for_each(transparent, draw);
    const std::span<const LineVertex> lines = Sees(0) ? DebugLines::Given() : std::span<const LineVertex>();
    if (!lines.empty())
        renderer.DrawLines(lines);
    return static_cast<int>(casters.size() + opaque.size() + transparent.size() + (lines.empty() ? 0 : 1));
}

Image Camera3D::Capture() {
    Renderer* renderer = Engine::GetWindow().GetRenderer();
    if (!renderer)
        return {};
    Render(*renderer, true);
    return renderer->Read();
}

Camera3D::Rendered Camera3D::RenderAllShown(Renderer& renderer, Targets targets) {
    // A copy, so that the erasing and sorting below leave the order of showing alone.
    std::vector<Camera3D*> cameras = RunState<ShownCameras3D>();
    std::erase_if(cameras, [&](const Camera3D* camera) {
        return DrawsIntoWindow(*camera) != (targets == Targets::Window);
    });
    std::ranges::stable_sort(cameras, {}, &Camera3D::depth);
    Rendered rendered;
    for (Camera3D* camera : cameras) {
        // Cameras of the window share one picture, so only the first may clear its colour; each
        // surface has its own and is cleared every time.
        const bool first = !rendered.intoWindow;
        rendered.drawCalls += camera->Render(renderer, targets == Targets::Surfaces || first);
        rendered.intoWindow = targets == Targets::Window;
    }
    return rendered;
}

void Camera3D::OnShow() {
    RunState<ShownCameras3D>().push_back(this);
}

void Camera3D::OnHide() {
    std::erase(RunState<ShownCameras3D>(), this);
}

ENGINE_COMPONENT(Camera3D, Component) {
    ENGINE_FIELDS(orthographic, fieldOfView, orthographicSize, nearPlane, farPlane, layerMask, clearColor,
                  depth, resolution);
}

} // namespace engine
