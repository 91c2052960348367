/*
 * Shows up to three rewards by filling hidden rows and revealing them one after another.
 * InitReward prepares the rows and must come before SetReward, which fills them and starts the
 * reveal. SetRewardDue changes only what the empty list says, and so can be called on its own
 * while the reply is awaited.
 */
#include "match/result/KZPCtrlReward.h"

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"
#include "engine/xml/Layouts.h"
#include "match/result/KZPCtrlRewardItem.h"
#include "ui/KZPCtrlList.h"

namespace prxm2 {
namespace {

using Field = eKZPMSGMatchReward;

constexpr float kRevealDelay = 1;

} // namespace

Object* KZPCtrlReward::Row(int number) const {
    return m_ctrlViewReward->GetListItem(number);
}

void KZPCtrlReward::InitReward() {
    // A reveal still running from an earlier match would show rows again after they are hidden
    // below.
    StopRoutines("OnStartReward");
    // The rows are made on the first call and reused afterwards; row 1 stands for all three.
    if (!Row(1)) {
        m_ctrlViewReward->BeginAdd();
        for (int number = 1; number <= kRewards; ++number)
            m_ctrlViewReward->Adding<KZPCtrlRewardItem>(*m_prefItem, number);
        m_ctrlViewReward->EndAdd();
    }
    for (int number = 1; number <= kRewards; ++number)
        Row(number)->Hide();
    m_lblItemCount->SetText("0");
    m_lblItemCount->Show();
}

void KZPCtrlReward::SetReward(const CMatchReward& cList) {
    int rewards = 0;
    for (int number = 1; number <= kRewards; ++number) {
        // Each reward takes three fields in a row, beginning with its item id: reward 2 starts at
        // ItemID1 + 3 and reward 3 at ItemID1 + 6.
        const Field first = Field::ItemID1 + 3 * (number - 1);
        const int itemID = cList.Int(first);
        auto& item = Row(number)->Require<KZPCtrlRewardItem>();
        if (itemID != 0) {
            item.SetReceiveItem(itemID, cList.Int(first + 1), cList.Int(first + 2));
            ++rewards;
        } else {
            // The empty name is the mark by which OnStartReward skips the row. It also clears a
            // name left by an earlier match.
            item.m_lblName->SetText("");
        }
        Row(number)->Hide();
    }
    m_lblItemCount->Hide();
    m_lblItemCount->SetText(Format("{0}", rewards));
    // The rows come one a second; until then the list still waits for them.
    SetRewardDue(rewards > 0);
    StopRoutines("OnStartReward");
    StartRoutine(OnStartReward(), "OnStartReward");
}

void KZPCtrlReward::SetRewardDue(bool due) {
    Object* empty = m_ctrlViewReward->m_objEmpty.Get();
    if (!empty)
        return;
    for (const auto& child : empty->ChildList()) {
        if (auto* text = child->Get<Label>())
            Layouts::Localize(*text, due ? "result/rewardsComing" : "result/noRewards");
        if (auto* icon = child->Get<Sprite>())
            icon->SetSprite(due ? "icon:hourglass_empty" : "icon:card_giftcard");
    }
}

Routine KZPCtrlReward::OnStartReward() {
    m_lblItemCount->Show();
    co_await Seconds(kRevealDelay);
    for (int number = 1; number <= kRewards; ++number) {
        Object* row = Row(number);
        // A skipped row costs no wait: with rewards 1 and 3 only, row 1 appears after one second
        // and row 3 after two.
        if (!row || row->Require<KZPCtrlRewardItem>().m_lblName->Text().empty())
            continue;
        row->Show();
        m_ctrlViewReward->RefreshAllItem();
        co_await Seconds(kRevealDelay);
    }
}

ENGINE_COMPONENT(KZPCtrlReward, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlViewReward, m_prefItem, m_lblItemCount);
}

} // namespace prxm2
