#pragma once

#include <array>
#include <map>

#include "club/SquadEnums.h"
#include "engine/anim/Animation.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Toggle.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlCard;
class KZPCtrlGroup;
class KZPCtrlList;
class KZPCtrlPopupPlayerCompare;
class KZPCtrlPopupPlayerList;
class KZPCtrlSquadList;
class LiveSquad;

/// The squad editor: the edited preset as a board of formation slots beside the card list, with the team's
/// tactics and set-piece takers on two more tabs. The Squad screen opens it as type 0, the live match as
/// type 1 (pitch and bench only; exchanges there are substitutions), the match confirmation as type 2 (with
/// the preset list open). It saves when it is left with changes.
class KZPCtrlPopupSquad : public KZPCtrl {
public:
    enum class eTab { Lineup, Tactics, SetPiece, Num };
    static constexpr int kTacticChoices = 5; ///< toggle 0 stands for "none" and is not shown
    static constexpr int kMaxSubstitutions = 3;
    static constexpr int kTabCount = static_cast<int>(eTab::Num);

    int m_iType = 0;
    eTab m_eCurrent = eTab::Lineup;
    std::array<Ref<Object>, Index(eTab::Num)> m_trmContents;
    /// Each tab's help. Its replay shows on the Squad screen only, so the editor over a match has none.
    std::array<Ref<Object>, Index(eTab::Num)> m_btnHelp;

    // The selection: a card of the board or of the card list, and the card that it is to replace.
    Ref<KZPCtrlCard> m_srcPlayer;
    Ref<KZPCtrlCard> m_destPlayer;

    Ref<KZPCtrlGroup> m_ctrlGroupSqaud;
    Ref<KZPCtrlGroup> m_ctrlGroupSetpiece;
    Ref<KZPCtrlPopupPlayerList> m_ctrlPlayerList;
    Ref<KZPCtrl> m_ctrlPlayer;
    Ref<KZPCtrlPopupPlayerCompare> m_ctrlCompare;
    Ref<KZPCtrlSquadList> m_ctrlSquadList;

    Ref<Object> m_trmOnlyLive;
    Ref<Label> m_lblChangeCount;
    std::map<int, int> m_curChangedID; ///< taken off to brought on, since the editor opened in type 1

    Ref<Label> m_lblCurSet;
    Ref<Label> m_lblCurSetName;
    Ref<Label> m_lblAbilitySum;
    Ref<Animation> m_animAbilityEffect;
    int oldSum = 0;

    Ref<Object> m_ctrlViewButtons;
    std::array<Ref<Object>, 4> m_btnViewButtons; ///< save, cancel, automatic squad, exit
    Ref<Object> m_btnSquadList;

    // Tactics: a toggle and an arrow per choice.
    std::array<Ref<Object>, 2> m_ctrlViewTactics;
    std::array<Ref<Toggle>, kTacticChoices> m_toogleAttack;
    std::array<Ref<Toggle>, kTacticChoices> m_toogleDefense;
    std::array<Ref<Object>, kTacticChoices> m_trmTacticsArrowsOffen;
    std::array<Ref<Object>, kTacticChoices> m_trmTacticsArrowsDefen;

    // Set pieces: one row per role, named after it.
    Ref<KZPCtrlList> m_ctrlViewSetpiece;

    /// Connected by the application; without it type 1 changes no match.
    LiveSquad* m_live = nullptr;

    /// The registered editor, or null.
    static KZPCtrlPopupSquad* Find();
    static bool IsLineup(); ///< the editor is open on its Lineup tab

    void SetPopup() override { SetPopup(0); }
    void SetPopup(int initType);
    void OnClickTab(int index);
    /// A help button: the controls lie outside the screens, so its replay is handed to the screen manager.
    void OnClickHelp(int stage) const;
    void OnUpdateCard() override;
    void OnUpdateSquad();
    void OnClickSquadList();
    void OnClickCard();
    void OnSwapCard();
    void SetSwapSrcPlayer(KZPCtrlCard& objSelected);
    void OnMoveField();
    void OnClickField() {}
    void OnPopupChangeOK();
    void OnPopupSwapOK();
    void OnPopupSwapCancel();
    void OnClickExit() override;
    void OnClickChangeCancel();
    void OnBackKey() override { OnClickExit(); }

    // Tactics, set pieces and saving.
    void OnClickStrategyAttack(int idx);
    void OnClickStrategyDefense(int idx);
    void OnClickSetpiece(int index);
    void OnClickSetpieceDelete(int index);
    void OnClickSaveAll();
    void OnClickAutoSquad();

    /// Sends the board to the server, and in a match applies it there too. `savedToast` is shown once the
    /// server has taken it; empty for the usual one.
    Routine OnSaveSquad(bool bExit, std::string savedToast = {});

    /// Whether the board holds a squad that can be saved.
    bool IsValidSquad() const;

    // The steps that every edit ends with.
    void SetDefaultTarget();
    void FocusEnable();
    void FocusClear() const;
    bool IsSwapEnable() const;
    int CheckAlreadyExistsInLineup(int srcLicense) const;
    void UpdateRolePosition() const;
    void _UpdateTotalAbility();
    static void SetPlayer(Ref<KZPCtrlCard>& card, KZPCtrlCard* cardObject);
    static void ClearPlayer(Ref<KZPCtrlCard>& card);

    void OnCreate() override;
    void OnHide() override;

private:
    void ShowTitle() const;
    void ShowViewButtons() const;
    void ShowChangeCount() const;
    int SubstitutionsLeft() const;
    bool IsTakenOff(int playerID) const;
    void RebuildBoard();
    void RefreshInPlace();
    void RebindSource(int sourceID);
    KZPCtrlCard& MakeSlotCard(KZPCtrlGroup& group, int index, int slot, Object* checkRoot);
    void AssignRole();
    void WriteEverySlot() const;
    void ExchangeOnBoard();
    void OfferFromList();
    void OpenCompare(KZPCtrlCard& in, KZPCtrlCard& out, const std::string& answer);
    void OpenTactics();
    void OpenSetPiece();
    void ShowTactic(int group, int idx) const;

    bool m_bForceRebuild = false; ///< another preset is shown, so the board is made anew whatever
};

/// What `FocusEnable` and the exchanges take a card's place to be.
bool IsOnPitch(const KZPCtrlCard& card);
bool IsOnBench(const KZPCtrlCard& card);
bool IsOnBoard(const KZPCtrlCard& card);

} // namespace prxm2
