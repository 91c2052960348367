/*
 * Ties a fade, an animation or a tween to the showing and hiding of its object. The components do
 * their work in the show and hide hooks; the fade can also be driven by the open and close
 * messages.
 */
#include "ui/AnimationStarters.h"

#include "engine/scene/Reflect.h"
#include "engine/widgets/Label.h"

namespace prxm2 {

void KZPAlphaAnimation::init() {
    Tween::To(GetObject(), Property::Alpha, 1, duration, Ease::In, startDelay);
}

void KZPAlphaAnimation::setDisable() {
    for (Label* label : GetObject().GetAllBelow<Label>())
        label->color = kWhite;
    // OnCreate comes through here too, so with constrolActive set the object hides itself as soon
    // as it is created.
    if (constrolActive)
        Hide();
}

void KZPPlayAnimation::OnShow() {
    m_anim->Stop();
    GetObject().look.alpha = 0;
    m_anim->Play();
}

void KZPTweenPlay::OnCreate() {
    mEvent = GetObject().Get<Tween>();
    if (mEvent) {
        mEvent->playOnShow = false;
        mEventName = mEvent->tweenName;
    }
    // The pose at creation is the one every later showing starts from.
    backupPos = GetObject().transform.position;
    backupScale = GetObject().transform.scale;
}

void KZPTweenPlay::OnShow() {
    if (!HasEvent())
        return;
    Restore();
    mEvent->Play();
}

void KZPTweenPlay::OnHide() {
    if (!HasEvent())
        return;
    mEvent->Stop();
    Restore();
}

void KZPTweenPlay::Restore() const {
    // Assigns a whole transform, so any member other than position and scale goes back to its
    // default.
    GetObject().transform = {.position = backupPos, .scale = backupScale};
}

ENGINE_COMPONENT(KZPAlphaAnimation, Component) {
    ENGINE_FIELDS(constrolActive, duration, startDelay);
    ENGINE_HANDLERS(open, close);
}

ENGINE_COMPONENT(KZPPlayAnimation, Component) {}
ENGINE_COMPONENT(KZPTweenPlay, Component) {}
ENGINE_COMPONENT(KZPEffectTexture, Component) {}

} // namespace prxm2
