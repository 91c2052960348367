#include "engine/draw3d/MeshRenderer.h"

#include "engine/draw3d/Space.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

struct ShownMeshes : std::vector<MeshRenderer*> {};
struct ShownLights : std::vector<DirectionalLight*> {};

} // namespace

const std::vector<MeshRenderer*>& MeshRenderer::AllShown() {
    return RunState<ShownMeshes>();
}

void MeshRenderer::OnShow() {
    RunState<ShownMeshes>().push_back(this);
}

void MeshRenderer::OnHide() {
    std::erase(RunState<ShownMeshes>(), this);
}

Lighting DirectionalLight::Current() {
    const ShownLights& lights = RunState<ShownLights>();
    if (lights.empty())
        return {.light = kBlack, .ambient = kWhite};
    const DirectionalLight& light = *lights.front();
    const Vec3 along = glm::mat3(ToWorld(light.GetObject())) * space::kForward;
    const float length = glm::length(along);
    return {length > 0 ? -along / length : space::kUp, light.color, light.ambient};
}

void DirectionalLight::OnShow() {
    RunState<ShownLights>().push_back(this);
}

void DirectionalLight::OnHide() {
    std::erase(RunState<ShownLights>(), this);
}

glm::mat4 ToWorld(const Object& object) {
    const Transform& own = object.transform;
    const glm::mat4 local = space::Compose(own.position, own.rotation, own.scale);
    return object.Parent() ? ToWorld(*object.Parent()) * local : local;
}

ENGINE_COMPONENT(MeshRenderer, Component) {
    ENGINE_FIELDS(layer);
}

ENGINE_COMPONENT(DirectionalLight, Component) {
    ENGINE_FIELDS(color, ambient);
}

} // namespace engine
