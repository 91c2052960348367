#pragma once

#include <functional>

#include "club/SquadEnums.h"
#include "core/Prelude.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"

namespace prxm2 {

/// The parts of one name tag, on the tag template.
class KZPHUDText : public Component {
public:
    Ref<Label> m_lblText;
    Ref<Sprite> m_sprPosition; ///< the strip in the colour of his position
    Ref<Sprite> m_sprFocus;    ///< lights up behind the one on the ball
    Ref<Sprite> m_sprRoleIcon;
    Ref<Label> m_lblRole;
};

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

/// The parent of every name tag. Each live scene has one, under which it makes "HUDRoot", hidden; the live
/// screen shows it and the result hides it.
class KZPHUDRoot : public Component {
public:
    /// "HUDRoot" of the live scene, or null before there is one.
    static Ref<Object>& mRoot();

    void OnCreate() override;
};

/// A live player's name tag: a copy of the template under the root that follows `target`. Every setter does
/// nothing until InitialHUD has made the tag.
class KZPHUDDisplay : public Component {
public:
    Ref<Object> m_prefab; ///< the tag template
    Ref<Object> target;   ///< the point of the live player that the tag follows
    Ref<KZPHUDText> mText;
    Ref<KZPHUDFollowTarget> mTarget;
    bool bInitial = false;

    /// Without a root it disables itself. A second call does nothing.
    void InitialHUD();

    void SetHUDText(const std::string& text);
    void SetHUDEnable(bool enable);
    void SetHUDColor(Color color);
    void SetRoleIcon(eKZPRolePos role);
    void SetPositionColor(eKZPPosition position);
    void SetFocusColor(Color color);
    void SetPivotTarget(int type);

    void OnCreate() override;

private:
    KZPHUDText* Tag() const;
};

} // namespace prxm2
