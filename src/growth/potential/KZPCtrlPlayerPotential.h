#pragma once

#include <array>

#include "club/player/PlayerPages.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPCtrlPotentialDistribution;
class KZPCtrlPotentialTransfer;

/// The potential tab of the player popup: the granted level and what the next breakthrough costs, and three
/// menus: an overview (0), distributing the granted points (1) and feeding exp (2). Its layout is
/// growth/potential/player_potential.xml.
class KZPCtrlPlayerPotential : public KZPCtrl, public PotentialPage {
public:
    static constexpr int kBreakthroughHandle = 1;
    static constexpr int kResetHandle = 2;
    static constexpr int kNotEnoughSPHandle = 104; ///< the control manager's: it opens the shop
    static constexpr int kBreakthroughItem = 103;
    static constexpr int kResetItem = 102;

    Ref<Label> m_lblPotenBreakEnable;
    Ref<Label> m_lblPotenBreakCur;
    Ref<Label> m_lblPotenBreakNextNeedItem;
    Ref<Label> m_lblPotenBreakNextNeedSP;
    Ref<Button> m_btnBreak;
    Ref<KZPCtrlCard> m_ctrlCard; ///< optional
    std::array<Ref<Object>, 3> m_trmPotenContents;
    std::array<Ref<Object>, 3> m_trmAlram; ///< breakthrough possible, points to distribute, never
    Ref<KZPCtrlPotentialDistribution> m_ctrlDistribution;
    Ref<KZPCtrlPotentialTransfer> m_ctrlTransfer;

    int m_playerID = 0;
    int m_poten = 0;     ///< the granted level
    int m_usedPoten = 0; ///< the points spent
    int m_allExp = 0;
    int m_curLevel = 0; ///< the level that the exp has reached
    int m_nextBreakNeedItem = 0;
    int m_nextBreakNeedSP = 0;
    int m_curPotenMenu = 0;
    bool bUpdate = false; ///< the next menu switch refreshes even the menu shown

    void SetPotentialTarget(int playerID) override;
    void OnClickPotenContents(int index);
    void OnClickPotenBreakthrough();
    void OnClickPotenDistribute(int type);
    void OnClickPotenRedistribute();
    void OnPopupOK(int handle);

    void OnHide() override { m_playerID = 0; }

private:
    void ShowBreakthrough();
};

} // namespace prxm2
