/*
 * Scrolls the children of its object along one axis by writing a signed offset into the object's
 * placement. OnLayout measures the content and sets the upper bound, and Move clamps each new
 * offset to it. OnFrame then runs at most one of three motions: it measures the speed of a drag,
 * springs towards m_target, or glides on with the speed the drag left behind.
 */
#include "engine/widgets/ScrollView.h"

#include "engine/layout/Layout.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/ScrollBar.h"

namespace engine {
namespace {

// After one second about 1% of the speed is left, as exp(-4.5) is 0.011.
constexpr float kFriction = 4.5f; ///< the rate at which a glide dies away
constexpr float kRestingSpeed = 8;
constexpr float kSpeedSmoothing = 25;

} // namespace

void ScrollView::SetHorizontal(bool horizontal) {
    m_axis = horizontal ? kX : kY;
    GetObject().EditBox().scrollAxis = m_axis;
}

void ScrollView::OnCreate() {
    SetHorizontal(m_axis == kX);
    Object& object = GetObject();
    object.look.clips = true;
    object.sense = {Touch::Accept, IsVertical() ? DragAxes::Y : DragAxes::X, true, false};
}

Vec2 ScrollView::ViewSize() const {
    return SizeOf(GetObject());
}

float ScrollView::MaxOffset() const {
    UpdateLayout();
    return m_maxOffset;
}

float ScrollView::Offset() const {
    UpdateLayout();
    return m_offset;
}

void ScrollView::SetOffset(float offset) {
    UpdateLayout();
    m_velocity = 0;
    m_target.reset();
    Move(offset);
}

float ScrollView::Position() const {
    // MaxOffset() comes first because it updates the layout, so both members are current when they
    // are divided.
    return MaxOffset() > 0 ? m_offset / m_maxOffset : 0;
}

float ScrollView::VisibleFraction() const {
    const float view = ViewSize()[m_axis];
    return m_maxOffset > 0 ? view / (view + m_maxOffset) : 1;
}

float ScrollView::OffsetOf(const Object& row) const {
    const Vec2 center = ToCanvas(GetObject()).Inverse()(CanvasRect(row).Center());
    // The row is measured where it stands now, so its distance from the view's centre is added to
    // the current offset. In a vertical view 400 high at offset 100, a row centred at 350 gives
    // 100 + (350 - 200) = 250. The result is not clamped here; SetOffset does that.
    return m_offset - Sign() * (center - ViewSize() / 2.f)[m_axis];
}

void ScrollView::SpringTo(float offset, float strength) {
    m_target = std::clamp(offset, 0.f, MaxOffset());
    m_strength = strength;
    m_velocity = 0;
    m_hasSprung = true;
}

/// Which way the content moves as the offset grows.
float ScrollView::Sign() const {
    return m_axis == kX && GetObject().GetPlacement().rightToLeft ? 1 : -1;
}

void ScrollView::Move(float offset) {
    // Written as a comparison so that a NaN also ends at 0.
    m_offset = offset > 0 ? std::min(offset, m_maxOffset) : 0;
    GetObject().GetPlacement().scroll[m_axis] = Sign() * m_offset;
}

void ScrollView::OnLayout() {
    const Object& object = GetObject();
    float length = 0;
    for (const auto& child : object.ChildList()) {
        if (child->IsActive() && !child->GetBox().overlay)
            length = std::max(length,
                              (child->GetPlacement().rect.Size() + child->GetBox().margin.Total())[m_axis]);
    }
    const float excess = length - ContentRect(object).Size()[m_axis];
    // An excess of half a unit or less counts as fitting, so rounding in the layout does not make
    // a view scrollable.
    m_maxOffset = excess > 0.5f ? excess : 0;
    // Content may have become shorter: an offset of 500 with a new bound of 300 is pulled back to
    // 300.
    Move(m_offset);
}

void ScrollView::OnFrame() {
    const float seconds = Time::RealDelta();
    if (m_dragging && seconds > 0) {
        // Empties what OnDrag gathered since the last frame. A frame without movement counts as
        // speed 0, so holding still before letting go ends the glide.
        const float speed = std::exchange(m_draggedThisFrame, 0) / seconds;
        m_velocity = glm::mix(speed, m_velocity, std::exp(-kSpeedSmoothing * seconds));
    } else if (m_target) {
        // The bound may have shrunk since SpringTo clamped the target.
        const float target = std::min(*m_target, m_maxOffset);
        Move(glm::mix(target, m_offset, std::exp(-m_strength * seconds)));
        // The approach is exponential and would not quite arrive, so the last half unit is a jump.
        // SetOffset also clears the target, which ends the spring.
        if (std::abs(target - m_offset) < 0.5f)
            SetOffset(target);
    } else if (std::abs(m_velocity) > kRestingSpeed) {
        Move(m_offset + m_velocity * seconds);
        // Reaching either end stops the glide at once.
        m_velocity *= m_offset > 0 && m_offset < m_maxOffset ? std::exp(-kFriction * seconds) : 0;
    }
}

void ScrollView::OnHide() {
    m_dragging = false;
    m_velocity = 0;
}

void ScrollView::OnDragStart() {
    // Setting the offset to itself catches moving content, since it clears both the speed and the
    // spring.
    SetOffset(m_offset);
    m_dragging = true;
    m_draggedThisFrame = 0;
}

void ScrollView::OnDrag(Vec2 delta) {
    // A drag is a distance, not a point, so only the linear part of the transform applies.
    const float distance = Sign() * (ToCanvas(GetObject()).Inverse().linear * delta)[m_axis];
    m_draggedThisFrame += distance;
    Move(m_offset + distance);
}

void ScrollView::OnWheel(float notches) {
    // Notches add to the pending target, so three quick ones go 288 units from the start of the
    // first, not from wherever the glide has got to.
    SpringTo(m_target.value_or(m_offset) - notches * kWheelStep);
}

ENGINE_COMPONENT(ScrollView, Component) {
    ENGINE_FIELDS(bar);
    type.Property<&ScrollView::SetHorizontal>("horizontal");
}

} // namespace engine
