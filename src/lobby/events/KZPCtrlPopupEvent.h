#pragma once

#include <array>
#include <memory>

#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "net/records/EventRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlEventBingo;
class KZPCtrlEventCharge;
class KZPCtrlEventCollect;
class KZPCtrlEventDaily;

/// The event window: the attendance board, the bingo, the collect event and the two charge pages, each in a
/// tab that shows only while its event runs. Each opening asks for the four events one after another, marks
/// the tabs with something to claim and counts each event's time down.
class KZPCtrlPopupEvent : public KZPCtrl {
public:
    enum class eTab { Daily, Bingo, Collect, DailyCharge, AccumCharge, Num };
    static constexpr int kTabs = static_cast<int>(eTab::Num);

    /// Some tab has its badge on; Home's menu shows it.
    static inline bool mProgress = false;

    std::array<bool, kTabs> m_bReceiveData{};
    std::array<float, kTabs> m_fCool{};    ///< seconds left
    std::array<bool, kTabs> m_fProgress{}; ///< the event runs, rather than only its after-period
    std::array<double, kTabs>
        m_fReplyTime{}; ///< when the tab's last reply came, which its seconds count from
    std::array<Ref<Toggle>, kTabs> m_toggleMenu;
    std::array<Ref<Object>, kTabs> m_trmNoticeIcon;
    std::array<Ref<Label>, kTabs> m_lblProgress;
    eTab m_eCurrent = eTab::Daily;
    double m_lastUpdateTime = 0; ///< when the opening chain started
    Ref<Object> m_ctrlListMenu;
    Ref<KZPCtrlEventDaily> m_ctrlDaily;
    Ref<KZPCtrlEventBingo> m_ctrlBingo;
    Ref<KZPCtrlEventCollect> m_ctrlCollect;
    Ref<KZPCtrlEventCharge> m_ctrlDailyCharge;
    Ref<KZPCtrlEventCharge> m_ctrlAccumCharge;

    void OnCreate() override;
    void SetPopup() override;
    void OnClickExit() override;
    void OnClickTab(int tab);

    void OnReceiveDaily(std::shared_ptr<const CAttendanceList> list);
    void OnReceiveBingo(std::shared_ptr<const CBingoInfo> info,
                        std::shared_ptr<const CBingoPlayerList> players,
                        std::shared_ptr<const CBingoLineList> lines);
    void OnReceiveCollect(std::shared_ptr<const CEvent> event);
    void OnReceiveCharge(std::shared_ptr<const CChargeInfo> info, std::shared_ptr<const CChargeList> list);

private:
    Routine OnRequest();
    Routine OnCalcReamain();

    KZPCtrl& Pane(eTab tab) const;
    void Arrived(eTab tab);
    void SetBadge(eTab tab, bool on);
    void UpdateProgress();

    bool m_bDailyRead = false; ///< the day's reward flag has been read in this opening
};

} // namespace prxm2
