#pragma once

#include "club/player/PlayerPages.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPCtrlList;

/// The combine tab of the player popup: a reserve card of the player's grade band is used up, for SP, and the
/// server returns the improved card. Bands: grades 1-2, 3-4 and 5. Its layout is
/// growth/combine/player_combine.xml.
class KZPCtrlPlayerCombine : public KZPCtrl, public CombinePage {
public:
    static constexpr int kCombineHandle = 0;
    static constexpr int kNotEnoughSPHandle = 104; ///< the control manager's: it opens the shop

    Ref<KZPCtrlCard> m_ctrTargetCard;
    Ref<KZPCtrlCard> m_ctrConsumCard; ///< the chosen material
    Ref<Object> m_trmConsumEmpty;     ///< stands in its place while none is chosen
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Object> m_prefCard;
    Ref<Object> m_prefEmpty;
    Ref<Label> m_lblCost;
    Ref<Button> m_btnCombine;
    Ref<Object> m_effectBG;
    int m_playerID = 0;
    int m_PlayerGrade = 0;
    int m_cost = 50000;

    void SetCombineTarget(int playerID, int playerIndex) override;
    void AddConsumPlayer(const KZPCtrlCard& card);
    void OnClickCard();
    void OnClickCombine();
    void OnPopupOK(int handle);

    /// Whether a card of that grade may be used up for a target of this one.
    static bool IsSameBand(int targetGrade, int grade);

    void OnCreate() override;
    void OnHide() override;

private:
    void ShowConsum(bool shown);
    int m_consumID = 0;
};

} // namespace prxm2
