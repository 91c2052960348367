#pragma once

#include <optional>

#include "engine/scene/Object.h"

namespace engine {

class ScrollBar;

/// Shows a part of content that is longer than itself, moved by dragging, the wheel or its bar. Offsets are
/// in units from the start of the content, and always stay within bounds.
class ScrollView : public Component {
public:
    static constexpr float kWheelStep = 96; ///< units for one notch

    Ref<ScrollBar> bar;

    bool IsVertical() const { return m_axis == kY; }
    void SetHorizontal(bool horizontal);

    Vec2 ViewSize() const;
    float MaxOffset() const;
    float Offset() const;
    void SetOffset(float offset); ///< and stops any motion

    /// From 0 at the start to 1 at the end; 0 when everything fits.
    float Position() const;
    void SetPosition(float position) { SetOffset(position * MaxOffset()); }

    /// How much of the content is in view, from 0 to 1.
    float VisibleFraction() const;

    /// The offset that puts the centre of an object inside the content at the centre of the view.
    float OffsetOf(const Object& row) const;
    void ScrollTo(const Object& row) { SetOffset(OffsetOf(row)); }

    /// Glides to an offset, the faster the greater the strength.
    void SpringTo(float offset, float strength = 14);
    bool IsSpringing() const { return m_target.has_value(); }
    bool HasSprung() const { return m_hasSprung; }

    void OnCreate() override;
    void OnFrame() override;
    void OnLayout() override;
    void OnHide() override;
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override { m_dragging = false; }
    void OnWheel(float notches) override;

private:
    void Move(float offset);
    float Sign() const;

    int m_axis = kY;
    float m_offset = 0;
    float m_maxOffset = 0;
    float m_velocity = 0;
    float m_draggedThisFrame = 0;
    std::optional<float> m_target;
    float m_strength = 0;
    bool m_dragging = false;
    bool m_hasSprung = false;
};

} // namespace engine
