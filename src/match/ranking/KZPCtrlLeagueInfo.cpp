/*
 * Draws a season's daily points as bars. SetData turns the points into target heights and shows
 * the bars concerned, then starts a routine that fills them in turn. The routine works on the
 * shared m_destValue and index, so a running one is stopped before new targets are written and
 * when the control hides.
 */
#include "match/ranking/KZPCtrlLeagueInfo.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"

namespace prxm2 {
namespace {

constexpr const char* kDraw = "StartDraw";

} // namespace

float KZPCtrlLeagueInfo::BarValue(int point) {
    if (point < kLowPoint)
        return 0;
    if (point > kHighPoint)
        return 1;
    // The casts keep the fraction: 1450 points give 650 / 1300 = 0.5, where whole numbers would
    // give 0.
    return static_cast<float>(point - kLowPoint) / static_cast<float>(kHighPoint - kLowPoint);
}

void KZPCtrlLeagueInfo::NameDays() {
    for (int bar = 0; bar < kDays; ++bar) {
        if (m_lblDays[bar])
            m_lblDays[bar]->SetText(Format(KZPDataManager::GetString("label", "days"), bar + 1));
    }
}

void KZPCtrlLeagueInfo::SetData(const CWorldRankingDailyList& list, int curDay, int curPoint) {
    using enum eKZPMSGWorldRankingDaily;
    StopRoutines(kDraw);
    NameDays();
    for (int bar = 0; bar < kDays; ++bar) {
        m_destValue[bar] = 1;
        for (const auto& daily : list) {
            // Days count from 1 and bars from 0. If a day comes twice, the later entry wins.
            if (daily->Int(Daily) - 1 != bar)
                continue;
            m_ctrlSlider[bar]->GetObject().Show();
            m_destValue[bar] = BarValue(daily->Int(Point));
        }
    }
    const int today = curDay - 1;
    if (today > kDays - 1 || today < 0)
        return;
    m_ctrlSlider[today]->GetObject().Show();
    // Written after the list, so the current points replace an entry that the list may have for
    // today.
    m_destValue[today] = BarValue(curPoint);
    StartRoutine(StartDraw(), kDraw);
}

Routine KZPCtrlLeagueInfo::StartDraw() {
    for (const Ref<ProgressBar>& bar : m_ctrlSlider)
        bar->SetValue(0);
    for (index = 0; index < kDays; ++index) {
        ProgressBar& bar = *m_ctrlSlider[index];
        // A hidden bar takes one frame and is passed over, so its target is not drawn.
        if (!bar.GetObject().IsActive()) {
            co_await NextFrame();
            continue;
        }
        // A target of 0.5 takes about half a second. Adding the frame time before comparing keeps
        // the bar from overshooting.
        const float target = m_destValue[index];
        // One whole bar a second, and exactly the target at the end.
        while (bar.Value() + Time::Delta() < target) {
            bar.SetValue(bar.Value() + Time::Delta());
            co_await NextFrame();
        }
        bar.SetValue(target);
        co_await NextFrame();
    }
    m_destValue.fill(0);
}

void KZPCtrlLeagueInfo::ClearBars() {
    // Hiding belongs here because SetData only shows bars.
    for (const Ref<ProgressBar>& bar : m_ctrlSlider) {
        bar->SetValue(0);
        bar->GetObject().Hide();
    }
}

void KZPCtrlLeagueInfo::OnCreate() {
    ClearBars();
}

void KZPCtrlLeagueInfo::OnHide() {
    StopRoutines(kDraw);
    ClearBars();
}

ENGINE_COMPONENT(KZPCtrlLeagueInfo, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlSlider, m_lblDays);
}

} // namespace prxm2
