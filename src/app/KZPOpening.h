#pragma once

#include <array>

#include "core/Prelude.h"
#include "engine/widgets/ProgressBar.h"

namespace prxm2 {

/// The first scene: the logo, and then a progress bar while the main scene loads.
class KZPOpening : public Component {
public:
    enum class eOpening { Logo, Login, Num };

    std::array<Ref<Object>, static_cast<size_t>(eOpening::Num)> m_trmOpening;
    Ref<ProgressBar> m_sldDataLoading;
    float m_fVolume = 1;
    bool bPlaying = true;

    void OnClickSkip() { bPlaying = false; }

    void OnCreate() override;
    void OnShow() override;

private:
    Routine IntroScene();
    void ShowOnly(eOpening part);
};

} // namespace prxm2
