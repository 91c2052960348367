/*
 * Draws a thumb for the ScrollView on its parent object and turns drags of that thumb into scroll
 * positions. It stores no position itself: axis, value and thumb size are read from the view at
 * each use, so the bar follows whatever moves the view.
 */
#include "engine/widgets/ScrollBar.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/ScrollView.h"
#include "engine/widgets/Sprite.h"

namespace engine {
namespace {

constexpr float kGripWidth = 12;
constexpr float kThumbWidth = 4;
constexpr float kShortestThumb = 32;

} // namespace

ScrollView& ScrollBar::View() const {
    return GetObject().Parent()->Require<ScrollView>();
}

int ScrollBar::Axis() const {
    return View().IsVertical() ? kY : kX;
}

float ScrollBar::Value() const {
    return View().Position();
}

void ScrollBar::SetValue(float value) {
    View().SetPosition(value);
}

float ScrollBar::ThumbSize() const {
    return View().VisibleFraction();
}

float ScrollBar::ThumbLength() const {
    const float length = Bounds().Size()[Axis()];
    // In a bar of 400, a view of one twentieth would give 20 and is raised to 32. The outer limit
    // keeps the travel in OnDrag from going negative when the bar itself is shorter than that.
    return std::min(std::max(length * ThumbSize(), kShortestThumb), length);
}

void ScrollBar::OnCreate() {
    Box& box = GetObject().EditBox();
    // ScrollView::OnLayout skips overlay children, so the bar does not count as content.
    box.overlay = true;
    box.size[1 - Axis()] = kGripWidth;
    box.anchor[1 - Axis()] = Align::End;
    GetObject().sense = {Touch::Ignore, DragAxes::Both, false, false};
}

void ScrollBar::OnLateFrame() {
    GetObject().sense.touch = ThumbSize() < 1 ? Touch::Accept : Touch::Ignore;
}

void ScrollBar::Draw(Painter& painter) {
    if (ThumbSize() >= 1)
        return;
    const int axis = Axis();
    Vec2 size(kThumbWidth);
    Vec2 place(1);
    size[axis] = ThumbLength();
    // A place is a fraction of the room left beside the thumb; the 1 kept on the other axis means
    // the far edge.
    place[axis] = Value();
    if (IsMirrored())
        place.x = 1 - place.x;
    DrawSprite(painter, thumb, Rect::At((Bounds().Size() - size) * place, size), color);
}

void ScrollBar::OnDrag(Vec2 delta) {
    const int axis = Axis();
    const float travel = Bounds().Size()[axis] - ThumbLength();
    // With a thumb of 80 in a bar of 400, the travel is 320 and a drag of 32 moves the position by
    // 0.1.
    if (travel > 0)
        SetValue(Value() + (axis == kX && IsMirrored() ? -1 : 1) * delta[axis] / travel);
}

ENGINE_COMPONENT(ScrollBar, Graphic) {
    type.Property("thumb", [](ScrollBar& bar, std::string_view name) { bar.thumb = RequireSprite(name); });
}

} // namespace engine
