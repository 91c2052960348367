#pragma once

#include <vector>

#include "engine/scene/Object.h"

namespace engine {

/// Lets its object be carried by the pointer above everything else. When let go it springs back to its place
/// and reports what lay under the pointer.
class Draggable : public Component {
public:
    Event pick;
    Event drop;

    /// During `drop`: everything under the pointer that takes or blocks touches, the topmost first.
    std::vector<Object*> Targets() const;

    void OnCreate() override;
    void OnHide() override { PutDown(); }
    void OnDragStart() override;
    void OnDrag(Vec2 delta) override;
    void OnDragEnd() override;

private:
    void PutDown();

    std::optional<Vec3> m_home;
};

} // namespace engine
