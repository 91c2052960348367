#pragma once

#include <functional>

#include "core/Prelude.h"
#include "engine/draw3d/Camera3D.h"

namespace prxm2 {

/// Keeps a tag over the point that it follows, as the live camera sees it. A point outside the camera's
/// picture, or behind a perspective camera, hides the tag's children; they are shown or hidden only when that
/// changes. The canvas is the 2D camera: the tag takes the same fraction of it as the point of the picture.
class KZPHUDFollowTarget : public Component {
public:
    enum ePivot { Follow = 0, TopView = 1 };

    std::function<void(bool)> onChange; ///< with the new visibility
    Ref<Object> target;
    Ref<Camera3D> gameCamera; ///< the current live camera, taken each frame
    bool disableIfInvisible = true;
    bool destroyWithTarget = true;
    int mIsVisible = -1; ///< -1 before it is first placed
    int m_iType = Follow;

    bool isVisible() const { return mIsVisible == 1; }
    void SetPivoitType(int type) { m_iType = type; }

    /// Whether a point of the camera's picture is seen: strictly inside it, and in front of the eye unless
    /// the camera is orthographic.
    static bool IsSeen(bool orthographic, const space::PicturePoint& point);

    /// The point followed for a target at that place: the place itself, or high over it in the top view.
    static Vec3 PivotOf(Vec3 targetPosition, int type);

    void OnStart() override;
    void OnShow() override;
    void OnFrame() override;

private:
    void Place();
    void SetVisible(bool visible);
};

} // namespace prxm2
