/*
 * Films a subtree into a surface that the camera owns. Showing and hiding keep a list of cameras
 * per run, which RenderAllShown goes through once a frame in the order they were shown. Capture
 * takes the same path at once, whether or not the camera is in that list.
 */
#include "engine/draw/Camera.h"

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/draw/Drawing.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

struct ShownCameras : std::vector<Camera*> {};

} // namespace

const std::shared_ptr<Surface>& Camera::Target() {
    // A resolution below one still gives a surface of one pixel.
    return m_target.Of(glm::max(Size(resolution), 1));
}

Renderer* Camera::Render() {
    Renderer* renderer = Engine::GetWindow().GetRenderer();
    if (renderer)
        DrawInto(*renderer, Target()->TextureOn(*renderer), subject ? *subject : GetObject());
    return renderer;
}

Image Camera::Capture() {
    Renderer* renderer = Render();
    // Read follows the drawing directly, before anything else can begin on the renderer.
    return renderer ? renderer->Read() : Image();
}

void Camera::RenderAllShown() {
    for (Camera* camera : RunState<ShownCameras>())
        camera->Render();
}

void Camera::OnShow() {
    RunState<ShownCameras>().push_back(this);
}

void Camera::OnHide() {
    std::erase(RunState<ShownCameras>(), this);
}

ENGINE_COMPONENT(Camera, Component) {
    ENGINE_FIELDS(subject, resolution);
}

} // namespace engine
