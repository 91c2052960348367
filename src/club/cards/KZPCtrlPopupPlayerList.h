#pragma once

#include <array>

#include "engine/widgets/DropDown.h"
#include "engine/widgets/Label.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPCtrlList;
class KZPCtrlPlayerAbility;

/// The club's cards in the card manager's order, beside the squad editor or on the Player screen. It takes
/// the last 400 units of the canvas' width, below the top bar. Its owners fill it when they refresh their
/// cards, and read the chosen card from `m_ctrlView->m_checkbox`.
class KZPCtrlPopupPlayerList : public KZPCtrl {
public:
    std::array<Ref<DropDown>, 2> m_popupList; ///< the filter and the order
    Ref<KZPCtrlList> m_ctrlView;
    Ref<Label> m_lblCount;
    Ref<Object> m_trmPreview;
    Ref<KZPCtrlCard> m_selectedInList;
    Ref<KZPCtrlPlayerAbility> m_selectedInListAbility;
    Ref<Object> m_btnDetail;
    int m_popupType = 0; ///< 0 beside the squad editor, 1 on the Player screen

    /// Shows it with every card in the first order, and reserves a card refresh.
    void SetPopupPlayerList(int sortType);
    void SetEnable(bool bAcitve) { Show(bAcitve); }

    /// Puts the filter back to All, and reserves a card refresh.
    void InitPopupList();

    /// Refreshes the cards in place, or makes them anew. A hidden list is filled too.
    void OnSetPlayerList(bool bChangedJustProperty);

    KZPCtrlCard* GetPlayerCard(int playerID) const; ///< hidden or not; null when there is none
    void SetSelectedPreview(int playerIndex);

    void OnLateFrame() override;
    void UpdateControl() override;
    void OnClickExit() override;
    void OnClickCard();
    void OnClickDetail();
    void OnChangeSort1(int index);
    void OnChangeSort2(int index);
    void OnLanguageChanged(); ///< names the choices and fills the cards again in the new language

private:
    void SetPopupList(int type);
    void FillCards(bool bChangedJustProperty);
    void RefreshCards();
    void MakeCards();
};

} // namespace prxm2
