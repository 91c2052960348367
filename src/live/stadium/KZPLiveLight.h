#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace engine {
class DirectionalLight;
}

namespace prxm2 {

/// The floodlights over the pitch, which cast shadows when the settings ask for them, and the light of the
/// footballer in the preview, on his own layer.
class KZPLiveLight : public Component {
public:
    Ref<DirectionalLight> lightDirectionShadow;
    Ref<DirectionalLight> lightDirectionSub;

    /// Soft shadows, or none.
    void SetShadows(bool shadows);

    void OnCreate() override;
    void OnFrame() override;

private:
    bool m_shadows = false;
};

} // namespace prxm2
