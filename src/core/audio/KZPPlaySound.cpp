/*
 * Plays the component's clip through the audio manager when the event matches its trigger.
 */
#include "core/audio/KZPPlaySound.h"

#include "engine/scene/Reflect.h"

namespace prxm2 {

void KZPPlaySound::PlayOn(Trigger event) const {
    if (event == trigger)
        KZPAudioManager::inst().PlayAudioClip(audioClip);
}

ENGINE_COMPONENT(KZPPlaySound, Component) {
    ENGINE_FIELDS(audioClip, trigger);
}

} // namespace prxm2
