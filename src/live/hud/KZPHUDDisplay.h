#pragma once

#include "club/SquadEnums.h"
#include "core/Prelude.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "live/hud/KZPHUDFollowTarget.h"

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
