/*
 * Turns the object's show, hover, press and click callbacks into triggers for PlayOn, which lets
 * just the chosen one sound.
 */
#pragma once

#include "core/audio/KZPAudioManager.h"

namespace prxm2 {

/// Gives a button or widget its sound.
class KZPPlaySound : public Component {
public:
    enum class Trigger { OnClick, OnMouseOver, OnMouseOut, OnPress, OnRelease, OnShow };

    eKZPAudioClip audioClip = eKZPAudioClip::Base;
    Trigger trigger = Trigger::OnClick;

    void OnShow() override { PlayOn(Trigger::OnShow); }
    void OnHover(bool isOver) override { PlayOn(isOver ? Trigger::OnMouseOver : Trigger::OnMouseOut); }
    // Press and release are separate events, so a component set to OnPress stays silent on
    // release.
    void OnPress(bool isPressed) override { PlayOn(isPressed ? Trigger::OnPress : Trigger::OnRelease); }
    void OnClick() override { PlayOn(Trigger::OnClick); }

private:
    void PlayOn(Trigger event) const;
};

} // namespace prxm2
