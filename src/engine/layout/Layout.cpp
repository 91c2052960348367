/*
 * Fits a canvas to the window, has the Solver lay out the world on it, and turns the resulting
 * placements into transforms between an object, its parent and the canvas. SetShape and
 * FollowWindow both refit the canvas. SizeOf and ToCanvas bring the layout up to date first, and
 * CanvasRect and MoveCenterTo do so through them; ToParent and ContentRect read the placement as
 * it stands.
 */
#include "engine/layout/Layout.h"

#include <algorithm>

#include "engine/layout/Solver.h"
#include "engine/scene/World.h"

namespace engine {
namespace {

Affine Accumulate(const Object& object) {
    return object.Parent() ? Accumulate(*object.Parent()) * ToParent(object) : ToParent(object);
}

} // namespace

void Canvas::SetShape(const Shape& shape) {
    RunState<Canvas>().m_shape = shape;
    RunState<Canvas>().Refit();
}

void Canvas::FollowWindow(Size pixels) {
    // Never below 1, as Refit divides by the width.
    RunState<Canvas>().m_window = glm::max(pixels, 1);
    RunState<Canvas>().Refit();
}

void Canvas::Refit() {
    const Vec2 window(m_window);
    const float height = std::trunc(m_shape.width * window.y / window.x);
    // With a width of 1000 and heights up to 1600, a window of 1000 by 2000 gets a canvas of 1000
    // by 1600 at scale 1, with 200 pixels free above and below.
    m_size = {m_shape.width, std::clamp(height, m_shape.minHeight, m_shape.maxHeight)};
    const float scale = std::min(window.x / m_size.x, window.y / m_size.y);
    // The 0.01 keeps a rounding error just below 0 from being floored to -1.
    m_toPixels = {glm::mat2(scale), glm::floor((window - m_size * scale) / 2.f + 0.01f)};
}

Vec2 Canvas::GetSize() {
    return RunState<Canvas>().m_size;
}

Affine Canvas::ToPixels() {
    return RunState<Canvas>().m_toPixels;
}

void Canvas::SetRightToLeft(bool rightToLeft) {
    RunState<Canvas>().m_rightToLeft = rightToLeft;
}

bool Canvas::IsRightToLeft() {
    return RunState<Canvas>().m_rightToLeft;
}

void UpdateLayout() {
    RunState<Solver>().Update(World::Root(), Canvas::Bounds(), Canvas::IsRightToLeft());
}

std::int64_t LayoutWorkDone() {
    return RunState<Solver>().WorkDone();
}

Vec2 SizeOf(const Object& object) {
    UpdateLayout();
    return object.GetPlacement().rect.Size();
}

Affine ToParent(const Object& object) {
    const Rect& rect = object.GetPlacement().rect;
    const Transform& transform = object.transform;
    const bool scrolls = object.Parent() && !object.GetBox().overlay;
    const Vec2 corner =
        rect.min + Vec2(transform.position) + (scrolls ? object.Parent()->GetPlacement().scroll : Vec2(0));

    glm::mat2 linear(transform.scale.x, 0, 0, transform.scale.y);
    if (transform.rotation.w != 1)
        linear = glm::mat2(glm::mat3_cast(transform.rotation)) * linear;
    Vec2 pivot = object.look.pivot;
    if (object.GetPlacement().rightToLeft)
        pivot.x = 1 - pivot.x;
    pivot *= rect.Size();
    // Keeps the pivot in place: 100 wide with pivot 0.5 and scale 2, the object shifts by 50 - 100
    // = -50 and grows evenly both ways.
    return {linear, corner + pivot - linear * pivot};
}

Affine ToCanvas(const Object& object) {
    UpdateLayout();
    return Accumulate(object);
}

Rect CanvasRect(const Object& object) {
    return ToCanvas(object)(Rect{Vec2(0), SizeOf(object)});
}

void MoveCenterTo(Object& object, Vec2 point) {
    const Affine toParent = object.Parent() ? ToCanvas(*object.Parent()).Inverse() : Affine{};
    // Both points go through the parent's inverse, so the step is right even when the parent is
    // scaled or turned.
    object.transform.position += Vec3(toParent(point) - toParent(CanvasRect(object).Center()), 0);
}

Rect ContentRect(const Object& object) {
    const Placement& placement = object.GetPlacement();
    return Rect{Vec2(0), placement.rect.Size()}.Inside(
        object.GetBox().padding.Mirrored(placement.rightToLeft));
}

} // namespace engine
