#pragma once

#include <memory>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/EventRecords.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// The attendance board: a row for each day of the round, the last day's reward apart, and the current day
/// brought into view. It draws itself the frame after it is shown, or after its list has come.
class KZPCtrlEventDaily : public KZPCtrl {
public:
    std::shared_ptr<const CAttendanceList> m_cDailyList;
    Ref<KZPCtrlList> m_ctrlDailyView; ///< rows named by day
    Ref<Object> m_pfDailyItem;
    Ref<Object> m_ctrlFinalItem; ///< the last day's reward
    Ref<Sprite> m_sprFinalIcon;
    Ref<Label> m_lblFinalName;

    bool m_bDailyReward = false; ///< the day's reward is new, as the window read it on opening

    void OnCreate() override { m_pfDailyItem->Hide(); }
    void SetList(std::shared_ptr<const CAttendanceList> list);
    void UpdateControl() override;
};

} // namespace prxm2
