/*
 * Draws the canvas and filmed subtrees through one path, DrawObjects, with an atlas shared by
 * both. DrawCanvas sets the order of a frame: reset the count, prepare the atlas, film into
 * surfaces, draw the world, then the canvas. Cameras come back into this code through DrawInto, so
 * their draw calls join the same count.
 */
#include "engine/draw/Drawing.h"

#include "engine/Engine.h"
#include "engine/Window.h"
#include "engine/draw/Camera.h"
#include "engine/draw/Graphic.h"
#include "engine/draw/Painter.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/layout/Layout.h"
#include "engine/layout/Visible.h"
#include "engine/scene/RunState.h"

namespace engine {
namespace {

/// Less than this changes no pixel.
constexpr float kFaintest = 1.f / 512;

struct DrawingState {
    std::optional<Atlas> atlas;
    int drawCalls = 0;
};

Atlas& AtlasFor(Renderer& renderer) {
    std::optional<Atlas>& atlas = RunState<DrawingState>().atlas;
    // Made on first use and bound to that renderer for the rest of the run.
    return atlas ? *atlas : atlas.emplace(renderer);
}

void DrawObjects(Renderer& renderer, const std::vector<VisibleObject>& objects, const Affine& toPixels) {
    Painter painter(renderer, AtlasFor(renderer), toPixels.linear[1].y);
    for (const VisibleObject& each : objects) {
        if (each.tint.a < kFaintest)
            continue;
        // Two passes over the object's components, so backgrounds lie below its other graphics
        // whatever order the components are in.
        for (const bool backgrounds : {true, false}) {
            each.object->Notify([&](Component& component) {
                if (Graphic* graphic = component.AsGraphic();
                    graphic && graphic->IsBackground() == backgrounds) {
                    painter.state = {toPixels * each.toCanvas, toPixels(each.clip), each.tint, each.glow};
                    graphic->Draw(painter);
                }
            });
        }
    }
    // What is still queued must be drawn before the calls are counted.
    painter.Flush();
    RunState<DrawingState>().drawCalls += painter.DrawCalls();
}

} // namespace

void DrawCanvas(Renderer& renderer) {
    RunState<DrawingState>().drawCalls = 0;
    // Must come before the cameras film, since they draw from this atlas too and it may replace
    // its page here.
    AtlasFor(renderer).BeginFrame();
    // The 3D world lies under the canvas, so the menus stand over it. What is filmed into a surface is
    // filmed before what shows it, where the kinds of camera allow.
    const Camera3D::Rendered filmed = Camera3D::RenderAllShown(renderer, Camera3D::Targets::Surfaces);
    Camera::RenderAllShown();
    const Camera3D::Rendered world = Camera3D::RenderAllShown(renderer, Camera3D::Targets::Window);
    // Only the 3D calls are added by hand; DrawObjects adds its own.
    RunState<DrawingState>().drawCalls += filmed.drawCalls + world.drawCalls;
    // Clears to black only when no 3D camera drew into the window, as clearing would wipe the
    // world.
    renderer.Begin(nullptr, Engine::GetWindow().PixelSize(),
                   world.intoWindow ? std::nullopt : std::optional(kBlack));
    DrawObjects(renderer, VisibleObjects(), Canvas::ToPixels());
}

void DrawInto(Renderer& renderer, Texture& target, Object& subject) {
    const Vec2 pixels(target.GetSize());
    const Vec2 size = glm::max(SizeOf(subject), 1.f);
    // Height alone sets the scale, and the width is centred. A subject of 100 by 200 in a texture
    // of 256 by 256 is scaled by 1.28 to a width of 128, with 64 pixels free on either side; a
    // wider one can run past the edges.
    const float scale = pixels.y / size.y;
    renderer.Begin(&target, target.GetSize(), kClear);
    // A hidden subject still leaves the texture cleared, not showing its last picture.
    if (subject.IsShown())
        DrawObjects(renderer, VisibleObjects(subject), {glm::mat2(scale), (pixels - size * scale) / 2.f});
}

int LastDrawCalls() {
    return RunState<DrawingState>().drawCalls;
}

} // namespace engine
