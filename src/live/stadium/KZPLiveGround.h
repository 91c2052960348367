#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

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

} // namespace prxm2
