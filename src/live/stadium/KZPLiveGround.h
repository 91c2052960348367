#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace engine {
class DirectionalLight;
}

namespace prxm2 {

/// The stadium round the pitch: the stands with their crowd, the people round the pitch, and the two
/// managers, who are at their benches only while a match is on. It builds the stadium when first shown.
class KZPLiveGround : public Component {
public:
    Ref<Object> mCrowd;
    Ref<Object> mManagers;
    Ref<Object> mPeople;
    bool m_bEnable = false; ///< the managers shown

    /// Shows or hides the managers.
    void SetEnable(bool enable);

    void OnCreate() override;
    void OnStart() override;
};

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
