#include "engine/draw3d/Camera3D.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

struct ShownCameras3D : std::vector<Camera3D*> {};

bool DrawsIntoWindow(const Camera3D& camera) {
    return camera.resolution.x <= 0 || camera.resolution.y <= 0;
}

} // namespace

std::shared_ptr<Surface> Camera3D::Target() {
    if (DrawsIntoWindow(*this))
        return nullptr;
    return m_target.Of(glm::max(Size(resolution), 1));
}

Size Camera3D::PictureSize() const {
    return DrawsIntoWindow(*this) ? Engine::GetWindow().PixelSize() : glm::max(Size(resolution), 1);
}

glm::mat4 Camera3D::WorldToView() const {
    const glm::mat4 toWorld = ToWorld(GetObject());
    // The eye keeps its place and its turn, but not its scale.
    const Vec3 position(toWorld[3]);
    const glm::mat3 turn(glm::normalize(Vec3(toWorld[0])), glm::normalize(Vec3(toWorld[1])),
                         glm::normalize(Vec3(toWorld[2])));
    return space::ViewOf(position, glm::quat_cast(turn));
}

glm::mat4 Camera3D::ViewToClip() const {
    const Vec2 size(glm::max(PictureSize(), 1));
    const float aspect = size.x / size.y;
    return orthographic ? space::Orthographic(orthographicSize, aspect, nearPlane, farPlane)
                        : space::Perspective(fieldOfView, aspect, nearPlane, farPlane);
}

space::PicturePoint Camera3D::Project(Vec3 world) const {
    return space::Project(ViewToClip(), WorldToView(), world);
}

float Camera3D::ScreenHeight(Vec3 center, float radius) const {
    if (orthographic)
        return orthographicSize > 0 ? radius / orthographicSize : std::numeric_limits<float>::max();
    const float distance = (WorldToView() * glm::vec4(center, 1)).z;
    const float halfHeight = distance * std::tan(glm::radians(fieldOfView) / 2);
    return halfHeight > 0 ? radius / halfHeight : std::numeric_limits<float>::max();
}

Vec2 Camera3D::ToCanvas(const space::PicturePoint& point) const {
    const Vec2 pixels = point.fraction * Vec2(PictureSize());
    return DrawsIntoWindow(*this) ? Canvas::ToPixels().Inverse()(pixels) : pixels;
}

int Camera3D::Render(Renderer& renderer) {
    struct Shown {
        MeshRenderer* renderer;
        Mesh* mesh;
    };
    std::vector<Shown> seen;
    for (MeshRenderer* shown : MeshRenderer::AllShown()) {
        if (!Sees(shown->layer))
            continue;
        if (Mesh* chosen = shown->MeshFor(*this))
            seen.push_back({shown, chosen});
    }
    const auto draw = [&](const Shown& each) {
        Mesh& mesh = *each.mesh;
        const Material& material = each.renderer->material;
        renderer.DrawMesh({
            .mesh = mesh.On(renderer),
            .toWorld = ToWorld(each.renderer->GetObject()),
            .color = material.baseColor,
            .texture = material.texture ? &material.texture->TextureOn(renderer) : nullptr,
            .bones = mesh.Skinned() ? each.renderer->BoneMatrices() : std::span<const glm::mat4>(),
            .morphed = each.renderer->MorphedVertices(mesh),
            .receivesShadow = each.renderer->receivesShadow,
        });
    };

    int drawCalls = 0;
    const std::shared_ptr<Surface> target = Target();
    Texture* texture = target ? &target->TextureOn(renderer) : nullptr;
    const Lighting lighting = DirectionalLight::Current();
    // The casters are those that this camera sees, at the level of detail that it sees them.
    if (lighting.shadows) {
        renderer.BeginShadows(lighting.worldToShadow);
        for (const Shown& each : seen) {
            if (each.renderer->castsShadow) {
                draw(each);
                ++drawCalls;
            }
        }
    }
    renderer.Begin3D(texture, PictureSize(), clearColor, ViewToClip() * WorldToView(), lighting);
    for (const Shown& each : seen)
        draw(each);
    return drawCalls + static_cast<int>(seen.size());
}

Image Camera3D::Capture() {
    Renderer* renderer = Engine::GetWindow().GetRenderer();
    if (!renderer)
        return {};
    Render(*renderer);
    return renderer->Read();
}

Camera3D::Rendered Camera3D::RenderAllShown(Renderer& renderer) {
    std::vector<Camera3D*> cameras = RunState<ShownCameras3D>();
    std::ranges::stable_sort(cameras, {}, &Camera3D::depth);
    Rendered rendered;
    for (Camera3D* camera : cameras) {
        rendered.drawCalls += camera->Render(renderer);
        rendered.intoWindow = rendered.intoWindow || DrawsIntoWindow(*camera);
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
