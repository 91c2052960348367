/*
 * Imitates an advert service with timers. Load waits briefly and raises loaded or failedToLoad,
 * and Play uses up the loaded state and opens a dialog that counts down. The dialog's answer comes
 * back as earnedReward and closed, or closed alone.
 */
#include "platform/desktop/RewardedAd.h"

#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/ProgressBar.h"

namespace prxm2 {
namespace {

constexpr float kLoadSeconds = 0.5f;
constexpr float kPlaySeconds = 5;

/// The advert's view. It counts as accepted once it has run to its end.
class AdvertDialog : public ServiceDialog {
public:
    Ref<Label> m_lblWait;
    Ref<ProgressBar> m_progress;
    Ref<Object> m_btnCollect;

    void OnShow() override { StartRoutine(CountDown()); }

private:
    Routine CountDown() {
        // With 1.2 of the 5 seconds left, the label shows 2 and the bar stands at 0.76.
        for (float left = kPlaySeconds; left > 0; left -= Time::RealDelta()) {
            m_lblWait->SetText(Format(KZPDataManager::GetString("platform", "advertWait"), std::ceil(left)));
            m_progress->SetValue(1 - left / kPlaySeconds);
            co_await NextFrame();
        }
        // From here any way of closing the dialog counts as watched; closing it earlier does not.
        m_accepted = true;
        m_progress->SetValue(1);
        m_lblWait->Hide();
        m_btnCollect->Show();
    }
};

ENGINE_COMPONENT(AdvertDialog, ServiceDialog) {
    ENGINE_FIELDS(m_lblWait, m_progress, m_btnCollect);
}

} // namespace

void RewardedAd::Load(const std::string& adUnitId) {
    m_isLoaded = false;
    // Ends a load still waiting, so that two quick calls raise one outcome.
    StopAllRoutines();
    StartRoutine(FinishLoading(!adUnitId.empty()));
}

Routine RewardedAd::FinishLoading(bool hasUnit) {
    co_await RealSeconds(kLoadSeconds);
    // Set before the event, so a handler of `loaded` may call Play at once.
    m_isLoaded = hasUnit;
    if (hasUnit)
        loaded.Raise();
    else
        failedToLoad.Raise(std::string("the build has no advert unit"));
}

void RewardedAd::Play() {
    if (!std::exchange(m_isLoaded, false))
        return failedToShow.Raise(std::string("no advert is loaded"));
    // The dialog can outlast this component. The second check is needed because a handler of
    // earnedReward may destroy it.
    ServiceDialog::Open("platform/advert.xml", [self = Ref(this)](bool watched) {
        if (self && watched)
            self->earnedReward.Raise();
        if (self)
            self->closed.Raise();
    });
    opening.Raise();
}

} // namespace prxm2
