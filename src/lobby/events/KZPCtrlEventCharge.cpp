/*
 * Draws one charge page from two shared records: the club's progress and the list of steps. Both
 * pages use this class, and m_pageType picks the steps, the progress number they are measured
 * against and the wording, so it has to be set before anything is drawn or tested. A claim travels
 * from a row's button to OnClickGetReward and on to the server; nothing on the page changes until
 * SetChargeData runs again.
 */
#include "lobby/events/KZPCtrlEventCharge.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "lobby/events/KZPCtrlItemEventCharge.h"
#include "net/KZPWebServer.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {

// Days charged on the daily page, GP on the accumulated one, and 0 while there is no info record,
// so IsNewReward needs only the list to be present.
int KZPCtrlEventCharge::Value() const {
    using enum eKZPMSGChargeInfo;
    return m_cChargeInfo ? m_cChargeInfo->Int(m_pageType == kDaily ? EventDay : EventAccumulate) : 0;
}

void KZPCtrlEventCharge::SetChargeData(double /*lastUpdate*/) {
    if (!m_cChargeInfo || !m_cChargeList)
        return;
    using enum eKZPMSGCharge;
    const int value = Value();
    int line = 0;
    for (const auto& step : *m_cChargeList) {
        if (step->Int(Type) != m_pageType)
            continue;
        auto& row = m_ctrlView->KeyedRow<KZPCtrlItemEventCharge>(*m_prefItem, std::to_string(line));
        if (m_pageType == kAccumulated)
            row.SetDataAccum(line, step->Int(Complete), value, step->Int(Count));
        else
            row.SetDataDaily(line, step->Int(Complete), value, step->Int(Count));
        if (auto* message = row.m_btnReward->GetObject().Get<KZPButtonMessage>())
            message->target = GetObject();
        row.GetObject().Show();
        ++line;
    }
    if (m_pageType == kAccumulated)
        m_lblCount->SetText(
            Format("{0}: {1:n0}", KZPDataManager::GetString("label", "accumulatedChargeGP"), value));
    else
        m_lblCount->SetText(Format("{0}: {1}", KZPDataManager::GetString("label", "dailyChargeDay"),
                                   Format(KZPDataManager::GetString("label", "days"), value)));
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, false);
}

bool KZPCtrlEventCharge::IsNewReward() const {
    if (!m_cChargeList)
        return false;
    using enum eKZPMSGCharge;
    const int value = Value();
    // Has to agree with the test that enables the row's button in KZPCtrlItemEventCharge::SetData.
    return std::ranges::any_of(*m_cChargeList, [&](const auto& step) {
        return step->Int(Type) == m_pageType && step->Int(Complete) != 1 && step->Int(Count) <= value;
    });
}

void KZPCtrlEventCharge::OnClickGetReward(int line) {
    // Lines count from 0 and the request from 1, so the first row asks for step 1.
    KZPWebServer::inst().RequestChargeComplete(m_pageType, line + 1);
}

ENGINE_COMPONENT(KZPCtrlEventCharge, KZPCtrl) {
    ENGINE_FIELDS(m_lblCount, m_ctrlView, m_prefItem);
    ENGINE_HANDLERS(OnClickGetReward);
}

} // namespace prxm2
