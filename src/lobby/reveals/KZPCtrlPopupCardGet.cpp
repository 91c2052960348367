/*
 * Plays the reveal of a list of player cards as one timed coroutine. SetPopup stores the list and
 * hands BeginEffectScene to the base class's Begin, which stops an earlier run first. With two or
 * more cards the scene builds hidden rows, picks the best by main stat, lands that one in the
 * large view, then uncovers the others one at a time. The rows' names and button parameters are
 * indexes into m_plyerlist, so the list and the rows must stay in the same order.
 */
#include "lobby/reveals/KZPCtrlPopupCardGet.h"

#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "core/KZPDataManager.h"
#include "core/audio/KZPAudioManager.h"
#include "engine/anim/Tween.h"
#include "engine/scene/Reflect.h"
#include "growth/potential/ChatBoast.h"
#include "live/preview/KZPCtrlPreviewPlayer.h"
#include "net/KZPWebServer.h"
#include "tutorial/KZPTutorialManager.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr float kSpinIn = 0.5f;
constexpr float kGradeFlash = 1;
constexpr float kNextRow = 0.3f;
constexpr float kBeforeSkip = 1;

KZPEffectUI* EffectOf(const std::array<Ref<KZPEffectUI>, KZPCtrlPopupCardGet::kGrades>& effects, int grade) {
    // Grades count from 1 and the array from 0, so grade 3 takes effects[2]. A grade outside 1 to
    // 5 gives null, as does an empty slot, and the caller then plays no flash.
    if (grade < 1 || grade > static_cast<int>(effects.size()))
        return nullptr;
    return effects[grade - 1].Get();
}

} // namespace

// Starts from index 0 and moves on only for a larger value, so a tie keeps the earlier card: 70,
// 85, 85 gives 1. An empty list gives 0.
int KZPCtrlPopupCardGet::TopIndex(const std::vector<int>& mainStats) {
    int top = 0;
    for (int index = 1; index < static_cast<int>(mainStats.size()); ++index) {
        if (mainStats[index] > mainStats[top])
            top = index;
    }
    return top;
}

void KZPCtrlPopupCardGet::SetPopup(std::shared_ptr<CPlayerList> plyaerlist, bool bExchange) {
    if (!plyaerlist || plyaerlist->rows.empty())
        return;
    m_plyerlist = std::move(plyaerlist);
    exchange = bExchange;
    Begin(BeginEffectScene());
    // Runs after Begin has stopped the old scene, which could otherwise still be looking up these
    // rows. The new scene adds its own rows a frame later, so this call does not remove them.
    m_ctrlView->DeleteAllItem();
}

Routine KZPCtrlPopupCardGet::BeginEffectScene() {
    using enum eKZPMSGPlayer;
    m_trmContent->Hide();
    m_lblSkip->GetObject().Hide();
    m_sprCardRotate->GetObject().Hide();
    m_lblTitle->SetText("");
    m_iTopIndex = 0;
    // The list is emptied by the caller once this has stopped the last reveal; wait for its rows to go.
    co_await NextFrame();
    // A single card gets no rows, and m_iTopIndex stays at the 0 set above.
    if (m_plyerlist->rows.size() > 1)
        AddRows();
    ShowTopCard(m_iTopIndex);
    for (const Ref<KZPEffectUI>& effect : effectGrade) {
        if (effect)
            effect->ReadyEffect();
    }
    m_effectStart->PlayEffect();
    co_await Seconds(kSpinIn);

    Object& spinner = m_sprCardRotate->GetObject();
    spinner.transform.scale = Vec3(1);
    spinner.Show();
    if (Tween* tween = Tween::Find(spinner, "ScaleFrom"))
        tween->Play();
    // This reference is held across the waits below. It stays good because SetPopup, which
    // replaces m_plyerlist, goes straight on to stop this routine before it can resume.
    const CPlayer& top = *m_plyerlist->rows[m_iTopIndex];
    if (KZPEffectUI* effect = EffectOf(effectGrade, top.Int(Grade)))
        effect->PlayEffect();
    co_await Seconds(kGradeFlash);

    spinner.Hide();
    m_trmContent->Show();
    m_ctrlTopCard->GetObject().Show();
    KZPAudioManager::inst().PlayAudioClip(eKZPAudioClip::GetEnd, 1, 1);
    Boast(top);
    // Inline rather than a routine of its own, which would outlive a stop of this one.
    for (int index = 0; index < static_cast<int>(m_plyerlist->rows.size()); ++index) {
        // The best card is already in the large view, so its row stays hidden. With three cards
        // and the best at index 1, rows 0 and 2 follow 0.3 seconds apart, and the skip text comes
        // about 3.1 seconds after the start: 0.5 + 1 + 2 x 0.3 + 1.
        if (m_plyerlist->rows.size() < 2 || index == m_iTopIndex)
            continue;
        ShowRow(index);
        co_await Seconds(kNextRow);
    }

    m_lblTitle->SetText(KZPDataManager::GetString("label", "getCard1"));
    if (!exchange)
        KZPWebServer::inst().RequestMissionTutorialClear(kFirstCardMission);
    co_await Seconds(kBeforeSkip);
    m_lblSkip->GetObject().Show();
}

void KZPCtrlPopupCardGet::AddRows() {
    std::vector<int> mainStats;
    const Object& pattern = KZPCardManager::inst().m_pfCardList->GetObject();
    m_ctrlView->BeginAdd();
    for (int index = 0; index < static_cast<int>(m_plyerlist->rows.size()); ++index) {
        auto& card = m_ctrlView->Adding<KZPCtrlCard>(pattern, index);
        card.SetPlayerData(*m_plyerlist->rows[index], true);
        // ShowRow finds the row by this name, so it has to be set after SetPlayerData.
        card.GetObject().SetName(std::to_string(index)); // the card names itself after the player
        card.GetObject().Hide();
        if (card.m_lblState)
            card.m_lblState->GetObject().Hide();
        if (auto* button = card.GetObject().Get<KZPButtonMessage>()) {
            button->target = &GetObject();
            button->functionName = "OnClickCard";
            button->parameter = index;
        }
        // One value is added per row, in list order, so the index TopIndex returns is also the
        // index of the card.
        mainStats.push_back(card.GetMainStat());
    }
    m_ctrlView->EndAdd();
    m_iTopIndex = TopIndex(mainStats);
}

void KZPCtrlPopupCardGet::ShowTopCard(int index) {
    using enum eKZPMSGPlayer;
    // at() throws for an index outside the list; OnClickCard checks the range before it calls
    // this.
    const CPlayer& player = *m_plyerlist->rows.at(index);
    mLicence = player.Int(License);
    m_ctrlPreview->ReadyPlayer(mLicence, 0);
    m_trmTopHolder->transform.SetAngle(0);
    m_ctrlTopCard->SetPlayerData(player, false);
}

void KZPCtrlPopupCardGet::Boast(const CPlayer& player) const {
    using enum eKZPMSGPlayer;
    KZPGlobal::SetChatBoast(exchange ? eKZPChatType::Boast3 : eKZPChatType::Boast0, player.Int(License),
                            player.Int(Grade), player.Int(Potential));
}

void KZPCtrlPopupCardGet::ShowRow(int index) {
    Boast(*m_plyerlist->rows[index]);
    if (Object* row = m_ctrlView->GetListItem(std::to_string(index))) {
        // The list's card has no animation of its own, so it fades in here.
        SetProperty(*row, Property::Alpha, 0);
        row->Show();
        // The fade lasts as long as the scene's wait between rows, so one row is fully visible
        // about when the next begins.
        Tween::To(*row, Property::Alpha, 1, kNextRow);
    }
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

void KZPCtrlPopupCardGet::OnClickCard(int index) {
    if (!m_plyerlist || index < 0 || index >= static_cast<int>(m_plyerlist->rows.size()))
        return;
    ShowTopCard(index);
}

// The back key arrives here too, through the base class. The tutorial step is added only when the
// popup really closes, so an early press does not move the tutorial on.
void KZPCtrlPopupCardGet::OnClickExit() {
    if (!IsSkippable())
        return;
    Close();
    KZPTutorialManager::inst().AddStep();
}

// Adds the grade flashes to what the base class ends. Begin and OnHide both call this, so a flash
// is cut off by a new reveal as well as by closing.
void KZPCtrlPopupCardGet::EndEffects() {
    KZPCtrlReveal::EndEffects();
    for (const Ref<KZPEffectUI>& effect : effectGrade) {
        if (effect)
            effect->EndEffect();
    }
}

ENGINE_COMPONENT(KZPCtrlPopupCardGet, KZPCtrlReveal) {
    ENGINE_FIELDS(m_lblTitle, m_sprCardRotate, effectGrade, m_trmTopHolder, m_ctrlTopCard, m_ctrlView,
                  m_ctrlPreview);
    // The row buttons name OnClickCard as text, so the handler must stay listed here under that
    // same name.
    ENGINE_HANDLERS(OnClickCard, OnClickExit);
}

} // namespace prxm2
