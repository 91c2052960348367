#pragma once

#include "core/effects/KZPEffectManager.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// What the card reveal and the box opening share: they play over a modal background with the music off, as
/// a timed sequence that can be closed only once its skip text shows. Whichever way one is hidden, its
/// effects end and the music comes back unless the other is still playing.
class KZPCtrlReveal : public KZPCtrl {
public:
    Ref<Object> m_trmContent;
    Ref<Label> m_lblSkip;
    Ref<KZPEffectUI> m_effectStart;

    void OnShow() override;
    void OnHide() override;

    /// The back key does what the exit does, so that it cannot cut the sequence short either.
    void OnBackKey() override { OnClickExit(); }

    bool IsSkippable() const { return m_lblSkip->GetObject().IsActive(); }

protected:
    /// Shows it, stopping a sequence that is still running, and starts the next.
    void Begin(Routine scene);

    /// Hides it and releases its background.
    void Close() { ClosePopup(); }

    virtual void EndEffects();

private:
    Routine OfferSkipAfter(RoutineHandle scene);
};

} // namespace prxm2
