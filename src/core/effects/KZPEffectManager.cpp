/*
 * Switches each filmed effect together with its camera, and gives the camera's target to the
 * picture that shows it. Effects with a sound work apart from this, on a copy of their own.
 */
#include "core/effects/KZPEffectManager.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Picture.h"

namespace prxm2 {

std::shared_ptr<Surface> KZPEffectManager::ActiveEffect(eKZPEffect eType) {
    // The checked access throws for a type out of range, before the unchecked one below uses the
    // same index.
    Camera& camera = *m_camRenderTex.at(Index(eType));
    camera.Show();
    m_effects[Index(eType)]->Show();
    return camera.Target();
}

void KZPEffectManager::DisableEffect(eKZPEffect eType) {
    // Empty slots are skipped, so DisableEffectAll can run through the whole array.
    if (const Ref<Camera>& camera = m_camRenderTex.at(Index(eType)))
        camera->Hide();
    if (const Ref<Object>& effect = m_effects[Index(eType)])
        effect->Hide();
}

void KZPEffectManager::DisableEffectAll() {
    for (size_t type = 0; type < m_effects.size(); ++type)
        DisableEffect(static_cast<eKZPEffect>(type));
}

void KZPEffectTex::SetActive(bool bActive) {
    if (bActive) {
        Show();
        GetObject().Require<Picture>().surface = KZPEffectManager::inst().ActiveEffect(m_effectType);
    } else if (!KZPDataManager::inst().bQuit) {
        // OnHide leads here too, so the camera also stops when the object is hidden from
        // elsewhere. During quit this is skipped, since inst() makes a new manager when it finds
        // none.
        KZPEffectManager::inst().DisableEffect(m_effectType);
        Hide();
    }
}

void KZPEffectUI::ReadyEffect() {
    if (instance)
        return;
    instance = GetObject().AddClone(*effect);
    instance->transform.scale = Vec3(1);
}

void KZPEffectUI::PlayEffect() {
    ReadyEffect();
    instance->Show();
    KZPAudioManager::inst().PlayAudioClip(eAudio);
}

void KZPEffectUI::EndEffect() {
    // The handle is cleared as the copy goes, so a second call does nothing and the next
    // PlayEffect makes a new copy.
    if (instance)
        std::exchange(instance, nullptr)->Destroy();
}

ENGINE_COMPONENT(KZPEffectManager, Component) {
    ENGINE_FIELDS(m_camRenderTex, m_effects);
}

ENGINE_COMPONENT(KZPEffectTex, Component) {
    ENGINE_FIELDS(m_effectType);
}

ENGINE_COMPONENT(KZPEffectUI, Component) {
    ENGINE_FIELDS(effect, eAudio, lifeTime, loof);
}

} // namespace prxm2
