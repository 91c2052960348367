#pragma once

#include <array>

#include "core/Singleton.h"
#include "core/audio/KZPAudioManager.h"
#include "engine/draw/Camera.h"

namespace prxm2 {

enum class eKZPEffect { BlueFire, GhostFire, RoseFire, ElectricBall, Num };

/// The particle effects that cameras of their own film, for the interface to show.
class KZPEffectManager : public Singleton<KZPEffectManager> {
public:
    std::array<Ref<Camera>, Index(eKZPEffect::Num)> m_camRenderTex;
    std::array<Ref<Object>, Index(eKZPEffect::Num)> m_effects;

    std::shared_ptr<Surface> ActiveEffect(eKZPEffect eType);
    void DisableEffect(eKZPEffect eType);
    void DisableEffectAll();
};

/// Shows one of those effects in the picture on its object.
class KZPEffectTex : public Component {
public:
    eKZPEffect m_effectType = eKZPEffect::BlueFire;

    void SetActive(bool bActive);

    void OnHide() override { SetActive(false); }
};

/// An effect with a sound, copied from a hidden template when it is needed.
class KZPEffectUI : public Component {
public:
    Ref<Object> effect;
    Ref<Object> instance;
    eKZPAudioClip eAudio = eKZPAudioClip::None;
    float lifeTime = 0; ///< this and `loof` are for the screen that plays it
    bool loof = false;

    void ReadyEffect();
    void PlayEffect();
    void EndEffect();
};

} // namespace prxm2
