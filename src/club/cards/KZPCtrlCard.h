#pragma once

#include <array>
#include <string>

#include "club/SquadEnums.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "net/records/MarketRecords.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlAbilityElement;
struct sDataPlayer;

enum class eCardType { None, List, SlimList, Slot, Detail, Preview };

/// A player's card, wherever the game shows one. Its layouts are in layouts/club/cards/, and each of its
/// widgets is optional. Its object is named after the player's id.
class KZPCtrlCard : public KZPCtrl {
public:
    static constexpr std::array<std::string_view, 4> m_strPosition{"GK", "DF", "MF", "FW"};

    eCardType m_eCardType = eCardType::List;
    Ref<Sprite> m_sprNation;
    Ref<Sprite> m_sprPicture;
    Ref<Sprite> m_sprPosition;
    Ref<Sprite> m_sprLock;
    Ref<Sprite> m_sprFrame; ///< the grade's large frame
    Ref<Sprite> m_sprTile;  ///< the grade's small one
    Ref<Label> m_lblGrade;
    Ref<Label> m_lblNumber;
    Ref<Label> m_lblMainStat;
    Ref<KZPCtrlAbilityElement> m_ctrlMainStat;
    Ref<Sprite> m_sprArrow;
    Ref<KZPButtonMessage> m_btnSwap;
    Ref<KZPButtonMessage> m_btnSelect;
    std::array<Ref<Sprite>, 2> m_sprChanged; ///< came in, went out
    Ref<Label> m_lblName;
    Ref<Label> m_lblPosition;
    Ref<Label> m_lblPoten;
    Ref<Sprite> m_sprRoleIcon;
    Ref<Label> m_lblRole;
    Ref<Label> m_lblState;
    Ref<Object> m_sprFocus;
    Ref<Sprite> m_sprPressed;
    Ref<Object> m_trmFace; ///< all that a list card shows of its player

    int m_iGrade = -1;
    int m_iID = -1;
    int m_iIdx = -1; ///< in the club's player list
    int m_iBackNumber = 0;
    int m_iBids = 0;
    int m_iLicense = -1;
    int m_iPoten = -1;
    int m_iLock = 0;
    int m_iMainStat = 0;       ///< the sum of the main group
    bool m_bSubLineup = false; ///< on the pitch or bench of any preset
    double m_fTrainingRemainTime = 0;
    eKZPFormation m_eFormation = eKZPFormation::Reserve;
    eKZPPosition m_ePosition = eKZPPosition::GK;
    eKZPRolePos m_myRolePos = eKZPRolePos::None; ///< shown from the next fill on
    bool m_check = false;                        ///< a press that may become a long press is going on
    float added = 0;                             ///< how long it has lasted

    /// `bBase` leaves the club-wide bonuses out of the main ability element.
    void SetPlayerData(const CPlayer& player, bool bBase);

    /// Binds it to one of the user's players. A tap then sends "OnClickCard" to `panelRoot`, and selects it
    /// in the radio group of `checkRoot`, which holds a KZPCtrlList or a KZPCtrlField. Either may be null.
    void SetPlayerData(int iPlayerIDX, Object* panelRoot, Object* checkRoot);

    /// A footballer whom the user need not own.
    void SetPlayerData(const sDataPlayer& data);
    void SetPlayerDataByExchange(const CExchangePlayer& exPlayer, Object* panelRoot, Object* checkRoot);

    /// Shows the user's player at that index, if there is one, without being bound to him.
    void CopyPlayerData(int srcIndx);

    /// A long list hides the faces that are out of view, which spares their texts and portraits.
    void ShowFace(bool show);

    void SetButtonTarget(Object* target);
    void SetParent(Object& parent);
    void SwapParent(KZPCtrlCard& card); ///< and their entries in the card manager's slot list
    void SetChanged(bool bChanged_In, bool bChanged_Out);

    int GetID() const { return m_iID; }
    int GetIndex() const { return m_iIdx; }
    int GetGrade() const { return m_iGrade; }
    int GetLicense() const { return m_iLicense; }
    int GetPotential() const { return m_iPoten; }
    const std::string& GetName() const { return m_szItemName; }
    eKZPPosition GetPosition() const { return m_ePosition; }
    eCardType GetCardType() const { return m_eCardType; }
    int GetMainStat() const { return m_iMainStat; }
    eKZPRolePos GetRolePosition() const { return m_myRolePos; }
    void SetRolePosition(eKZPRolePos role) { m_myRolePos = role; }

    eKZPFormation GetFixedFormation() const { return m_eFormation; } ///< as the server knows it
    eKZPFormation GetFormation() const;                              ///< as it is being edited

    bool IsGK() const { return m_ePosition == eKZPPosition::GK; }
    bool IsLock() const { return m_iLock == 1; }
    bool IsLineup() const { return m_eFormation < eKZPFormation::Reserve || m_bSubLineup; }

    void OnShow() override;

    // In the squad editor: a press picks the card up, a drag carries it, a long press opens its player.
    void OnPress(bool pressed) override;
    void OnDrag(Vec2 delta) override;
    void OnFixedStep() override;
    void OnClickSwap();

private:
    void ReadRecord(const CPlayer& player);
    void ShowIdentity();
    void ShowPortrait();
    void ShowAbility(const CPlayer& player, bool bBase);
    void ShowState();
    void ShowRole();
    void JoinGroup(Object* checkRoot);
    void ResetPlace();
    void WatchTraining();
    Routine CalcTraining();
};

} // namespace prxm2
