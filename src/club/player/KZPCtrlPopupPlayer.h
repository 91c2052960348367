#pragma once

#include <array>

#include "engine/widgets/Button.h"
#include "engine/widgets/TextInput.h"
#include "ui/KZPCtrl.h"
#include "ui/SwitchButton.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPCtrlPlayerDetail;
class KZPCtrlPopupPlayerList;

/// One of the user's players, and what can be done with him: lock, rename, renumber, sell, personal tactics,
/// potential and combining. The card list beside it chooses the player. It opens as a popup over another
/// screen, or as the content of the Player screen. Its layout is club/player/popup_player.xml.
class KZPCtrlPopupPlayer : public KZPCtrl {
public:
    enum class eTab { Base, Tactics, Poten, Combine, Num };
    static constexpr int kSellHandle = 3;

    eTab m_eCurrent = eTab::Base;
    bool m_bIsPanel = false; ///< the content of the Player screen
    bool m_bIsLive = false;  ///< opened during a match
    Ref<Object> m_trmOnlyPopup;

    /// The page of each tab. A tab whose page is missing cannot be chosen, and its button is disabled.
    std::array<Ref<KZPCtrl>, static_cast<size_t>(eTab::Num)> m_ctrlContents;
    Ref<KZPCtrlPopupPlayerList> m_ctrlPlayerList;

    Ref<Button> m_btnTactics;
    Ref<Button> m_btnSell;
    Ref<SwitchButton> m_btnLock; ///< on while the player is locked
    Ref<Button> m_btnPoten;
    Ref<Button> m_btnCombine;
    Ref<Button> m_btnReturn;
    Ref<Button> m_btnInit;
    Ref<Button> m_btnSave;
    Ref<Button> m_btnExit;
    Ref<KZPCtrlCard> m_ctrlCardDetail;
    Ref<TextInput> m_inpName;
    Ref<TextInput> m_inpBackNumber;

    /// The help of the player, his camps and engravings, potential, exp and combining. Their replays show on
    /// the Player screen only, so the popup over another screen has none.
    enum class eHelp { Player, Growth, Potential, Exp, Combine, Num };
    std::array<Ref<Object>, static_cast<size_t>(eHelp::Num)> m_btnHelp;

    /// Opens it over the current screen, or as the Player screen's content beside the card list.
    void SetPopupPlayer(bool isPanel);

    void OnClickTab(int index);
    /// A help button: the controls lie outside the screens, so its replay is handed to the screen manager.
    void OnClickHelp(int stage) const;

    /// Shows the card list's chosen player, or its first one when none is chosen.
    void OnClickCard();
    void OnLanguageChanged(); ///< shows the player again in the new language

    /// After a new player list: the cards are refreshed, and the player shown stays if he is still there.
    void OnUpdateCard() override;

    void OnClickExit() override;
    void OnBackKey() override { OnClickExit(); }
    void OnClickLock();
    void OnClickSell();
    void OnPopupOK(int handle);
    void OnClickNameChange();
    void OnClickBackNumberChange();
    void OnClickTacticsInit();
    void OnClickTacticsSave();

    /// The card list's card of the player shown, kept across openings; null when there is none.
    static void SetTargetCard(KZPCtrlCard* card);
    static KZPCtrlCard* GetTargetCard();

    /// The player shown, by id; 0 for none. It carries him across a rebuild of the card list, and others set
    /// it to have the popup show a particular player after the next player list.
    static int GetTargetID();
    static void SetTargetID(int playerID);

    /// Selects the card list's first card, and shows it. Nothing when the list has no card.
    void SetDefaultTarget();

    /// Whether the player shown must not be sold or combined, after toasting why.
    bool _ExceptDuetoLock() const;

    KZPCtrlPlayerDetail* Detail() const;

private:
    bool IsPlayerTab(eTab tab) const { return m_ctrlContents[static_cast<size_t>(tab)].Get() != nullptr; }
    void ShowButtons(const KZPCtrlCard* target) const;
    void ShowTabContent(const KZPCtrlCard& target);
    void Select(KZPCtrlCard& card) const;
};

} // namespace prxm2
