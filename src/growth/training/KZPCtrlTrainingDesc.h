#pragma once

#include <string>

#include "club/SquadEnums.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// What one camp slot holds: a running camp with its countdown and the early finish, or a finished one with
/// its roll and the re-roll. It lies over the detail page beside the slots.
class KZPCtrlTrainingDesc : public KZPCtrl {
public:
    static constexpr int kRetryItem = 122;
    static constexpr int kFinishItem = 123;
    static constexpr int kFinishHandle = 0;
    static constexpr int kRetryHandle = 1;

    Ref<Sprite> m_sprNation;
    Ref<Label> m_lblName;
    Ref<Label> m_lblTitle;
    Ref<Label> m_lblRemainTime;
    Ref<Label> m_lblInitialItem;
    Ref<Label> m_lblImmediateItem;
    Ref<Label> m_lblContent1;
    Ref<Label> m_lblContent2;
    Ref<Button> m_btnComplete;
    Ref<Button> m_btnImmediate;
    Ref<Button> m_btnRetry;
    Ref<Button> m_btnCancel;   ///< offers to call a running camp off; optional
    Ref<Object> m_objTraining; ///< the camp area, which answers that question

    int m_slot = 0;
    int m_playerID = -1;
    eKZPFormation m_eFormation = eKZPFormation::Reserve;

    /// The countdown of the running camp, which the camp area writes and every description shows.
    static inline std::string m_strRemainTime;

    void SetPopupDesc(int playerID, int slot);

    void OnClickTrainingComplete();
    void OnClickImmediate(); ///< finishes early with item 123
    void OnClickInitial();   ///< rolls again with item 122
    void OnClickCancelTraining();
    void OnPopupOK(int handle);

    void OnFrame() override;

private:
    void ShowItemCount(Label& label, int item) const;
};

} // namespace prxm2
