#pragma once

#include "core/Prelude.h"
#include "engine/anim/Animation.h"
#include "engine/anim/Tween.h"

namespace prxm2 {

/// Fades its object in from its present opacity whenever it is shown.
class KZPAlphaAnimation : public Component {
public:
    bool constrolActive = false; ///< closing also hides the object
    float duration = 0.2f;
    float startDelay = 0.2f;

    void open() { init(); }
    void close() { setDisable(); }

    void OnCreate() override { setDisable(); }
    void OnShow() override { init(); }
    void OnHide() override { setDisable(); }

private:
    void init();
    void setDisable();
};

/// Makes its object transparent whenever it is shown, and plays its animation from the start.
class KZPPlayAnimation : public Component {
public:
    void OnCreate() override { m_anim = GetObject().Require<Animation>(); }
    void OnShow() override;
    void OnHide() override { m_anim->Stop(); }

private:
    Ref<Animation> m_anim;
};

/// Plays its object's named tween at each showing, always from the same pose.
class KZPTweenPlay : public Component {
public:
    void OnCreate() override;
    void OnShow() override;
    void OnHide() override;

private:
    bool HasEvent() const { return mEvent && !mEventName.empty(); }
    void Restore() const;

    std::string mEventName;
    Ref<Tween> mEvent;
    Vec3 backupPos{0};
    Vec3 backupScale{1};
};

/// Marks the picture of an effect.
class KZPEffectTexture : public Component {};

} // namespace prxm2
