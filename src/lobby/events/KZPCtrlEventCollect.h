#pragma once

#include <array>
#include <memory>

#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/EventRecords.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrl.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {

/// The collect event: playing earns exchange points, every ten of which buy one reward box, and ranking
/// points, which place the club on a ranking whose reward can be claimed once the event has ended.
class KZPCtrlEventCollect : public KZPCtrl {
public:
    static constexpr int kExchangeCost = 10;

    /// What an exchange may give, as the pane shows it.
    static constexpr std::array<int, 10> kPreview{5001, 4001, 3001, 202, 201, 131, 123, 122, 103, 101};

    std::shared_ptr<const CEvent> m_cCollectEvent;
    float m_fCool = 0;
    Ref<Sprite> m_sprIcon;
    Ref<KZPCtrlList> m_ctrlView; ///< the rank rewards
    Ref<Object> m_pfItem;
    Ref<Object> m_ctrlViewReward; ///< the preview icons, named "1" to "10"
    Ref<Label> m_lblRemainTime;
    Ref<Label> m_lblCount;
    Ref<Label> m_lblCurrentCount;
    Ref<Label> m_lblCurrentPoint;
    Ref<Button> m_btnGetReward;
    Ref<Button> m_btnExchange;

    void OnCreate() override { m_pfItem->Hide(); }

    void SetEventData(double lastUpdate);
    void OnClickExchange(int index);
    void OnClickGetReward();
    void OnClickMyRank();
    void OnReciveRank(const CEventRankerList& list);
    void OnSuccessEventItemExchange(const CReceiveItemList& list);

private:
    Routine OnCalcReamain();
};

} // namespace prxm2
