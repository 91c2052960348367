#include "live/stadium/KZPLiveLight.h"

#include "core/KZPDataManager.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {

ENGINE_COMPONENT(KZPLiveLight, Component) {
    ENGINE_FIELDS(lightDirectionShadow, lightDirectionSub);
}

void KZPLiveLight::OnCreate() {
    if (!lightDirectionShadow) {
        // High over the far corner, as the floodlights are, and a little warm.
        Object& main = GetObject().AddChild("lightDirectionShadow");
        main.transform.rotation = space::FromEuler({58, 35, 0});
        DirectionalLight& light = main.Add<DirectionalLight>();
        light.color = {0.86f, 0.85f, 0.82f, 1};
        light.ambient = {0.4f, 0.42f, 0.5f, 1};
        light.shadowSize = 62;
        light.layerMask = 1 << 0; // the world
        lightDirectionShadow = light;
    }
    if (!lightDirectionSub) {
        Object& fill = GetObject().AddChild("lightDirectionSub");
        // The preview's footballer, on his own layer: a warm key, which models his face and kit, over a cool
        // ambient that keeps his far side from going dark. Its shadows fall on him alone; the preview sets
        // the light over him and turns it with its camera.
        DirectionalLight& light = fill.Add<DirectionalLight>();
        light.color = {0.74f, 0.71f, 0.66f, 1};
        light.ambient = {0.46f, 0.48f, 0.56f, 1};
        light.shadows = true;
        light.shadowSize = 1.3f;
        light.layerMask = 1 << 1;
        lightDirectionSub = light;
    }
    SetShadows(KZPDataManager::inst().m_bShadows);
}

void KZPLiveLight::SetShadows(bool shadows) {
    m_shadows = shadows;
    if (lightDirectionShadow)
        lightDirectionShadow->shadows = shadows;
}

void KZPLiveLight::OnFrame() {
    // The settings screen changes the option; the light follows it in the next frame.
    if (const bool wanted = KZPDataManager::inst().m_bShadows; wanted != m_shadows)
        SetShadows(wanted);
}

} // namespace prxm2
