/*
 * Draws a player card from a record and turns presses on it into drags, long presses and swaps.
 * Every SetPlayerData overload ends in the one that takes a record: it copies the record into
 * members first, and the Show methods then draw largely from those. The index of the card in the
 * club's list ties it to the card manager's slots and to its check group. OnPress, OnDrag and
 * OnFixedStep share m_check and the time in added, which together decide whether a press becomes a
 * drag or a long press.
 */
#include "club/cards/KZPCtrlCard.h"

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/ability/KZPCtrlAbilityElement.h"
#include "club/cards/KZPCardManager.h"
#include "club/player/KZPCtrlPopupPlayer.h"
#include "club/portraits/Portraits.h"
#include "club/squad/KZPCtrlPopupSquad.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "core/audio/KZPAudioManager.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "ui/GridCtrl.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

struct MainGroup {
    StatGroup group;
    std::string_view title;
};
// Indexed by position, from goalkeeper to forward, so the order must follow eKZPPosition.
constexpr std::array<MainGroup, 4> kMainGroups{{{StatGroup::Goalkeeping, "GK"},
                                                {StatGroup::Defense, "DEF"},
                                                {StatGroup::Technique, "TEH"},
                                                {StatGroup::Attack, "ATK"}}};

// Indexed by role, from Captain to PlayMaker. ShowRole checks that range before it reads a letter.
constexpr std::array<std::string_view, 3> kRoleLetters{"C", "S", "P"};
// Leads from a bid state to its place in m_StateColor: state 2 takes colour 7.
constexpr std::array<size_t, 3> kBidStateColors{0, 2, 7};
// The routine is started under this name so that WatchTraining can stop the one before it.
constexpr std::string_view kTrainingRoutine = "CalcTraining";
constexpr float kLongPressSeconds = 0.8f;
constexpr float kPressShownAfter = 0.2f;

// What the state label shows: a key in the "player" strings, a place in m_StateColor, and an
// ending for the text.
struct State {
    std::string_view key;
    size_t color;
    std::string_view suffix = {};
};

// The tests rely on the order of the slots: the pitch lies before Sub0 and the bench before
// Training. At a camp, a time of zero means that the training is over.
State StateOf(const KZPCtrlCard& card) {
    using enum eKZPFormation;
    if (card.m_eFormation < Sub0)
        return {"state0", 2};
    if (card.m_eFormation < Training)
        return {"state1", 3};
    if (card.m_eFormation == Training)
        return card.m_fTrainingRemainTime != 0 ? State{"training", 5} : State{"trainingcomplete", 4};
    if (card.m_eFormation == Reserve)
        return card.m_bSubLineup ? State{"state2", 8, "*"} : State{"state2", 0};
    return {"state3", 0};
}

// Every widget is optional.

void SetText(const Ref<Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

void SetSprite(const Ref<Sprite>& sprite, std::string_view name) {
    if (sprite)
        sprite->SetSprite(name);
}

void SetColor(const Ref<Graphic>& graphic, Color color) {
    if (graphic)
        graphic->color = color;
}

template <typename Widget>
void SetShown(const Ref<Widget>& widget, bool shown) {
    if (widget)
        widget->Show(shown);
}

// Gives someone who is not in the club's list a player record, so that his card takes the same
// path as the others. Fields not set here, the stats among them, carry nothing about him.
CPlayer MakeRecord(int id, int licence, int potential) {
    using enum eKZPMSGPlayer;
    CPlayer player;
    player.Set(ID, id);
    player.Set(License, licence);
    player.Set(Name, KZPDataManager::inst().GetPlayerName(licence, eNameType::display));
    player.Set(Potential, potential);
    player.Set(PotentialExp, 0);
    return player;
}

} // namespace

void KZPCtrlCard::OnShow() {
    KZPCtrl::OnShow();
    // Takes up the wait for the end of training whenever the card is shown. An earlier wait is
    // stopped first, so there is never a second one.
    WatchTraining();
}

void KZPCtrlCard::SetPlayerData(const CPlayer& player, bool bBase) {
    // Must come first, since the Show methods below use the members that it fills.
    ReadRecord(player);
    ShowIdentity();
    ShowPortrait();
    ShowAbility(player, bBase);
    ShowState();
    ShowRole();
    // A card may be filled again for another player, so the swap and select buttons and the focus
    // start hidden. Whoever wants them shows them after this call.
    SetShown(m_btnSwap, false);
    SetShown(m_btnSelect, false);
    SetShown(m_sprFocus, false);
}

void KZPCtrlCard::SetPlayerData(int iPlayerIDX, Object* panelRoot, Object* checkRoot) {
    // Set before JoinGroup, which passes the index on to the check option.
    m_iIdx = iPlayerIDX;
    JoinGroup(checkRoot);
    CopyPlayerData(iPlayerIDX);
    SetButtonTarget(panelRoot);
    ResetPlace();
}

void KZPCtrlCard::SetPlayerData(const sDataPlayer& data) {
    SetPlayerData(MakeRecord(0, data.iLicenseID, 0), false);
}

void KZPCtrlCard::SetPlayerDataByExchange(const CExchangePlayer& exPlayer, Object* panelRoot,
                                          Object* checkRoot) {
    using enum eKZPMSGExchangePlayer;
    // The id of the offer takes the place of a player's id here, so m_iID does not identify a club
    // player on such a card.
    SetPlayerData(MakeRecord(exPlayer.Int(ExchangeID), exPlayer.Int(License), exPlayer.Int(Potential)),
                  false);
    // The made-up record has no stats, so the offer's own value replaces what ShowAbility wrote.
    // The setter divides by the stats in a group, hence the factor: with six, 70 goes in as 420
    // and is shown as 70.
    if (m_ctrlMainStat)
        m_ctrlMainStat->SetAbilityElementByRounding(exPlayer.Int(Stats) * float{kStatsPerGroup});

    const int bidState = exPlayer.Int(BuyState);
    // Replaces the text that ShowState has just written, so it has to follow SetPlayerData. A
    // state without a colour in the table keeps the colour set there.
    SetText(m_lblState, KZPDataManager::GetString("label", Format("bidStatus{0}", bidState)));
    if (bidState >= 0 && bidState < std::ssize(kBidStateColors))
        SetColor(m_lblState, KZPColorManager::inst().m_StateColor.at(kBidStateColors[bidState]));

    JoinGroup(checkRoot);
    // Without a panel the button keeps its target and the arrow stays as it was.
    if (panelRoot)
        SetButtonTarget(panelRoot);
}

void KZPCtrlCard::CopyPlayerData(int srcIndx) {
    const CPlayerList& players = *KZPClubManager::inst().m_cMyPlayerList;
    // An index outside the list leaves the card with its former contents.
    if (srcIndx >= 0 && srcIndx < players.nCount())
        SetPlayerData(*players[srcIndx], false);
}

void KZPCtrlCard::ReadRecord(const CPlayer& player) {
    using Field = eKZPMSGPlayer;
    m_iID = player.Int(Field::ID);
    m_iLicense = player.Int(Field::License);
    m_iGrade = player.Int(Field::Grade);
    m_iPoten = player.Int(Field::Potential);
    m_iLock = player.Int(Field::Locking);
    m_eFormation = static_cast<eKZPFormation>(player.Int(Field::Formation));
    // Despite its name this is the moment at which training ends, not a length of time: a list
    // that came at 1000 with 300 to go gives 1300.
    m_fTrainingRemainTime = KZPCardManager::inst().m_fLastUpdateTime + player.Int(Field::TrainingCool);
    m_szItemName = KZPGlobal::GetRealPlayerName(player.Text(Field::Name), m_iLicense);
    m_bSubLineup = KZPSquadPresets::inst().IsSqaudPlayer(player);

    const sDataPlayer& row = KZPDataManager::inst().GetPlayer(m_iLicense);
    const int number = player.Int(Field::No);
    // A player without a number of his own, stored as 0, wears the one from the data table.
    m_iBackNumber = number != 0 ? number : row.iNo;
    m_ePosition = static_cast<eKZPPosition>(row.iPosition);
    GetObject().SetName(player.Text(Field::ID));
}

void KZPCtrlCard::ShowIdentity() {
    SetText(m_lblName, m_szItemName);
    SetText(m_lblNumber, std::to_string(m_iBackNumber));
    SetText(m_lblPoten, Format("'{0}", m_iPoten));
    SetShown(m_sprLock, IsLock());
    SetSprite(m_sprNation, Format("flag_{0}", KZPDataManager::inst().GetPlayer(m_iLicense).iNation));
    SetShown(m_sprNation, true);

    const Color positionColor = KZPColorManager::inst().m_PositionColor.at(Index(m_ePosition));
    SetText(m_lblPosition, m_strPosition.at(Index(m_ePosition)));
    SetColor(m_lblPosition, positionColor);
    SetColor(m_sprPosition, positionColor);

    // Held within the known grades, so that the name lookup cannot run past its table. Grade 0 has
    // a frame and a tile but no name.
    const int grade = std::clamp<int>(m_iGrade, 0, KZPGlobal::m_szGradeName.size() - 1);
    SetSprite(m_sprFrame, Format("card_frame{0}", grade));
    SetSprite(m_sprTile, Format("card_tile{0}", grade));
    SetText(m_lblGrade, grade > 0 ? KZPGlobal::m_szGradeName[grade] : "");
}

void KZPCtrlCard::ShowPortrait() {
    // While the face is hidden its picture is not looked up. ShowFace makes up for that when it
    // turns the face on.
    if (!m_trmFace || m_trmFace->IsActive())
        SetSprite(m_sprPicture, PortraitOf(m_iLicense));
}

void KZPCtrlCard::ShowFace(bool show) {
    if (m_trmFace && m_trmFace->IsActive() != show) {
        // Has to come before ShowPortrait, which sets the picture only on an active face.
        m_trmFace->Show(show);
        ShowPortrait();
    }
}

void KZPCtrlCard::ShowAbility(const CPlayer& player, bool bBase) {
    if (m_lblMainStat)
        m_lblMainStat->SetText(std::to_string(KZPGlobal::GetHighestAbility(player)));
    const auto [group, title] = kMainGroups.at(Index(m_ePosition));
    const float sum = KZPGlobal::GetPlayerAbility(player, nullptr, nullptr, bBase)[Index(group)];
    // Keeps the sum of the group's stats, whereas the element shows their average: 420 is kept
    // where 70 is shown.
    m_iMainStat = static_cast<int>(sum);
    if (m_ctrlMainStat) {
        m_ctrlMainStat->SetAbilityElementByRounding(sum);
        SetText(m_ctrlMainStat->m_lblTitle, title);
    }
}

void KZPCtrlCard::ShowState() {
    if (!m_lblState)
        return;
    const State state = StateOf(*this);
    m_lblState->Show();
    m_lblState->SetText(KZPDataManager::GetString("player", state.key).append(state.suffix));
    m_lblState->color = KZPColorManager::inst().m_StateColor.at(state.color);
    WatchTraining();
}

void KZPCtrlCard::WatchTraining() {
    // Stops the former wait even if no new one follows. Otherwise a card given to another player
    // could later be marked as finished with his predecessor's training.
    StopRoutines(kTrainingRoutine);
    // The label is tested here because CalcTraining writes to it without asking. A time of zero is
    // a training already seen to its end.
    if (m_lblState && m_eFormation == eKZPFormation::Training && m_fTrainingRemainTime > 0)
        StartRoutine(CalcTraining(), std::string(kTrainingRoutine));
}

Routine KZPCtrlCard::CalcTraining() {
    co_await Until([this] { return Time::Now() >= m_fTrainingRemainTime; });
    // Zero makes StateOf report a completed training if the state is drawn again.
    m_fTrainingRemainTime = 0;
    m_lblState->SetText(KZPDataManager::GetString("player", "trainingcomplete"));
}

void KZPCtrlCard::ShowRole() {
    if (!m_sprRoleIcon || !m_lblRole)
        return;
    // The role does not come from the record, and ReadRecord leaves it as it is, so a change of
    // role needs another call of this method. A role outside the range hides the badge.
    const bool hasBadge = m_myRolePos >= eKZPRolePos::Captain && m_myRolePos <= eKZPRolePos::PlayMaker;
    m_sprRoleIcon->color = kWhite.WithAlpha(hasBadge ? 0.8f : 0);
    m_sprRoleIcon->Show(hasBadge); // the letter lies inside it
    if (hasBadge) {
        m_lblRole->SetText(kRoleLetters[Index(m_myRolePos)]);
        m_lblRole->color = KZPColorManager::inst().m_RoleColor.at(Index(m_myRolePos));
    }
}

void KZPCtrlCard::JoinGroup(Object* checkRoot) {
    auto* option = GetObject().Get<KZPCheckboxOption>();
    if (!option || !checkRoot)
        return;
    // The option carries the index in the club's list, not the player's id.
    option->m_iID = m_iIdx;
    if (const auto* grid = checkRoot->Get<GridCtrl>())
        option->m_listRoot = grid->GetGridRoot().Get<KZPCheckbox>();
}

void KZPCtrlCard::SetButtonTarget(Object* target) {
    // A null target is stored too, and the arrow is hidden even on a card without a button.
    if (auto* button = GetObject().Get<KZPButtonMessage>())
        button->target = target;
    SetShown(m_sprArrow, false);
}

void KZPCtrlCard::ResetPlace() {
    GetObject().transform = {};
}

void KZPCtrlCard::SetParent(Object& parent) {
    GetObject().SetParent(parent);
    ResetPlace();
}

void KZPCtrlCard::SwapParent(KZPCtrlCard& card) {
    // Noted before the first SetParent, after which this card's former parent could no longer be
    // asked for.
    Object& former = *GetObject().Parent();
    SetParent(*card.GetObject().Parent());
    card.SetParent(former);
    // The slots follow the cards. Both indexes must lie within the slot list, or SwapFMT throws.
    KZPCardManager::inst().SwapFMT(m_iIdx, card.m_iIdx);
}

void KZPCtrlCard::SetChanged(bool bChanged_In, bool bChanged_Out) {
    SetShown(m_sprChanged[0], bChanged_In);
    SetShown(m_sprChanged[1], bChanged_Out);
}

eKZPFormation KZPCtrlCard::GetFormation() const {
    const std::vector<eKZPFormation>& slots = KZPCardManager::inst().m_listFMT;
    // The manager's slot, which may hold an unsent edit, goes before the one from the record. A
    // card without a valid index falls back on the record.
    return m_iIdx >= 0 && m_iIdx < std::ssize(slots) ? slots[m_iIdx] : m_eFormation;
}

void KZPCtrlCard::OnPress(bool pressed) {
    if (m_eCardType == eCardType::Detail)
        return;
    if (pressed) {
        KZPCardManager::inst().PickCard(*this);
    } else {
        KZPCardManager::inst().DropCard();
        KZPAudioManager::inst().PlayAudioClip(eKZPAudioClip::Button2);
    }
    // Starts the count towards a long press, and a release ends it.
    m_check = pressed;
}

void KZPCtrlCard::OnDrag(Vec2 delta) {
    if (m_eCardType != eCardType::Slot)
        return;
    const Object* parent = GetObject().Parent();
    const float scale = parent ? parent->transform.scale.x : 1;
    // Makes up for a parent that is drawn smaller or larger: at a scale of 0.8 the movement is
    // multiplied by 1.2, at 1 it is unchanged.
    KZPCardManager::inst().DragCard(delta * (2 - scale));
    // A press that turns into a drag no longer counts as a long press.
    m_check = false;
}

void KZPCtrlCard::OnFixedStep() {
    if (!m_check || !KZPCtrlPopupSquad::IsLineup() || !m_sprPressed) {
        // Runs once after a press has ended, since it sets the time back to zero. The pressed mark
        // shrinks to nothing and is ready for the next press.
        if (added > 0 && m_sprPressed) {
            m_sprPressed->GetObject().transform.scale = Vec3(0, 0, 1);
            added = 0;
        }
        return;
    }
    const KZPCtrlManager& controls = KZPCtrlManager::inst();
    // The count pauses here without being reset.
    if (!controls.IsActive(eCtrl::PopupSquad) || controls.IsActive(eCtrl::PopupPlayer))
        return;
    if (added > kLongPressSeconds) {
        // Cleared at once, so that a press held longer opens the popup only once. The next step
        // then resets the mark.
        m_check = false;
        if (auto* option = GetObject().Get<KZPCheckboxOption>())
            option->OnActivateCheckMark();
        controls.GetCtrl(eCtrl::PopupSquad).GetObject().SendMessage("OnClickCard");
        // A direct call: the popup is hidden, and a hidden object hears no message.
        if (auto* popup = controls.FindCtrl<KZPCtrlPopupPlayer>(eCtrl::PopupPlayer))
            popup->SetPopupPlayer(false);
        return;
    }
    if (KZPCardManager::inst().IsDragging())
        return;
    if (added > kPressShownAfter) {
        // The mark grows with the time held: after 0.5 seconds it has half its width on a list
        // card, and one and a half times its size on others.
        m_sprPressed->GetObject().transform.scale =
            m_eCardType == eCardType::List ? Vec3(added, 1, 1) : Vec3(added + 1, added + 1, 1);
    }
    added += Time::Delta();
}

void KZPCtrlCard::OnClickSwap() {
    if (KZPCtrlPopupSquad* editor = KZPCtrlPopupSquad::Find())
        editor->SetSwapSrcPlayer(*this);
    Utils::Log(Name(), "OnClickSwap");
}

ENGINE_COMPONENT(KZPCtrlCard, KZPCtrl) {
    ENGINE_FIELDS(m_eCardType, m_sprNation, m_sprPicture, m_sprPosition, m_sprLock, m_sprFrame, m_sprTile,
                  m_lblGrade, m_lblNumber, m_lblMainStat, m_ctrlMainStat, m_sprArrow, m_btnSwap, m_btnSelect,
                  m_sprChanged, m_lblName, m_lblPosition, m_lblPoten, m_sprRoleIcon, m_lblRole, m_lblState,
                  m_sprFocus, m_sprPressed, m_trmFace);
    ENGINE_HANDLERS(OnClickSwap);
}

} // namespace prxm2
