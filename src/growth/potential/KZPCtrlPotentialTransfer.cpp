/*
 * Lets the user choose reserve cards and exp item units, previews the level they would bring, and
 * feeds them to the player. SetTranferData fills the material list and starts two routines, one
 * that applies the tab and one that draws the gauge. Clicks change m_mapSelected, the one record
 * of the choice; DrawPotenExp turns it into a total in m_changedEXP, and below the top level the
 * gauge routine follows that number frame by frame. Sending runs through OnClickPotenTrans,
 * StartEffect and SendFeeding, with m_bFeeding holding off further presses meanwhile.
 */
#include "growth/potential/KZPCtrlPotentialTransfer.h"

#include <climits>

#include "club/KZPClubManager.h"
#include "club/SquadEnums.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlCard.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/Toasts.h"
#include "core/tables/GlobalConstants.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "net/KZPWebServer.h"
#include "ui/KZPButtonMessage.h"
#include "ui/KZPCheckbox.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr int kTopLevel = KZPGlobal::iMaxPlayerPoten;
constexpr float kEffectSeconds = 0.5f;
constexpr std::string_view kEmptyRow = "0";
constexpr int kItemLanes = 4;

int RowID(const Object& row) {
    // The sign of a row's ID tells its kind: above 0 a player card, below 0 an item unit. The
    // empty note is named 0, and a name that is no number reads as 0 too, so it counts as neither.
    return TryParseInt(row.Name()).value_or(0);
}

sDataPotential LevelByExp(int exp) {
    return KZPDataManager::inst().GetPotentialByExp(exp);
}

/// Fed, chosen or not: reserve cards in no stored preset, never the player himself.
bool IsMaterial(const CPlayer& player, int targetID) {
    using enum eKZPMSGPlayer;
    return player.Int(ID) != targetID && player.Int(Formation) == static_cast<int>(eKZPFormation::Reserve) &&
           !KZPSquadPresets::inst().IsSqaudPlayer(player);
}

Object* Picked(const KZPCtrlList& list) {
    const auto* group = list.GetGridRoot().Get<KZPCheckbox>();
    return group ? group->GetSelected() : nullptr;
}

void ClearPick(const KZPCtrlList& list) {
    if (auto* group = list.GetGridRoot().Get<KZPCheckbox>())
        group->SetSelected(nullptr);
}

void SetText(const Ref<Label>& label, std::string_view text) {
    if (label)
        label->SetText(text);
}

} // namespace

int KZPCtrlPotentialTransfer::ItemOf(int id) {
    if (id >= 0)
        return 0;
    // Integer division drops the unit number: -20003 gives 20003 / 10000 - 1 = 1, so item 105. IDs
    // from -1 to -9999 give -1 and those past the last item give 5 or more; both end as 0.
    const int kind = -id / kUnitsPerItem - 1;
    return kind >= 0 && kind < kExpItems ? kFirstExpItem + kind : 0;
}

void KZPCtrlPotentialTransfer::OnCreate() {
    for (const auto& pattern :
         {m_prefPlayerList, m_prefPlayerSlot, m_prefItemList, m_prefItemSlot, m_prefEmpty})
        pattern->Hide();
}

void KZPCtrlPotentialTransfer::OnHide() {
    m_ctrlView->DeleteAllItem();
    m_ctrlViewSelected->DeleteAllItem();
    m_mapSelected.clear();
    m_bFeeding = false;
}

void KZPCtrlPotentialTransfer::SetTranferData(int playerID, int allExp) {
    m_playerID = playerID;
    m_allExp = allExp;
    // StopAllRoutines below also ends a StartEffect that is still waiting, and with it the line
    // that would clear this flag.
    m_bFeeding = false;
    StopAllRoutines();
    m_ctrlViewSelected->DeleteAllItem();
    m_mapSelected.clear();
    m_ctrlView->DeleteAllItem();

    m_ctrlView->BeginAdd();
    const KZPClubManager& club = KZPClubManager::inst();
    const std::vector<int>& sorted = KZPCardManager::inst().m_listSorted;
    for (auto index = sorted.rbegin(); index != sorted.rend(); ++index) {
        if (!IsMaterial(*club.GetPlayerbyIndex(*index), playerID))
            continue;
        auto& card = m_ctrlView->Adding(*m_prefPlayerList).Require<KZPCtrlCard>();
        card.SetPlayerData(*index, &GetObject(), &m_ctrlView->GetObject());
        // Rows start hidden; OnClickListTab shows those of the current tab one fixed step later.
        card.GetObject().Hide();
    }
    // Ids hold 9999 units of an item; more would run into the next item's ids.
    for (int item = kFirstExpItem; item < kFirstExpItem + kExpItems; ++item) {
        const int units = std::min(club.GetInvenCount(item), kUnitsPerItem - 1);
        for (int unit = 0; unit < units; ++unit)
            AddItemRow(*m_ctrlView, *m_prefItemList, UnitID(item, unit)).Hide();
    }
    m_ctrlView->Adding(*m_prefEmpty).SetName(std::string(kEmptyRow));
    m_ctrlView->EndAdd();

    StartRoutine(OnDelay(), "OnDelay");
    DrawPotenExp(allExp);
    StartRoutine(OnDrawGage(), "OnDrawGage");
}

Object& KZPCtrlPotentialTransfer::AddItemRow(KZPCtrlList& list, const Object& pattern, int id) {
    const int item = ItemOf(id);
    Object& row = list.Adding(pattern);
    row.SetName(std::to_string(id));
    row.Show();
    if (auto* icon = row.FindDescendant("sprIcon"))
        icon->Require<Sprite>().SetSprite(KZPDataManager::inst().GetItemDesc(item).szIconName);
    if (auto* name = row.FindDescendant("lblName"))
        name->Require<Label>().SetText(KZPDataManager::GetString("item", item));
    if (auto* button = row.Get<KZPButtonMessage>())
        button->target = &GetObject();
    return row;
}

Routine KZPCtrlPotentialTransfer::OnDelay() {
    co_await NextFixedStep();
    OnClickListTab(m_curTabList);
}

void KZPCtrlPotentialTransfer::OnClickListTab(int index) {
    m_curTabList = index == 1 ? 1 : 0;
    int shown = 0;
    Object* empty = nullptr;
    for (Object* row : m_ctrlView->GetGridRoot().Children()) {
        if (row->Name() == kEmptyRow) {
            empty = row;
            continue;
        }
        const int id = RowID(*row);
        const bool show = m_curTabList == 0 ? id > 0 : id < 0;
        row->Show(show);
        shown += show ? 1 : 0;
    }
    if (empty) {
        if (auto* label = empty->FindDescendant("lblEmpty"))
            label->Require<Label>().SetText(
                KZPDataManager::GetString("label", m_curTabList == 1 ? "emptyItem" : "emptyPlayer"));
        empty->Show(shown == 0);
    }
    // Item units are small tiles, side by side; player cards and the empty note take the whole width.
    m_ctrlView->m_grid->GetObject().EditBox().lanes = m_curTabList == 1 && shown > 0 ? kItemLanes : 1;
    m_ctrlView->RefreshAllItem();
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

void KZPCtrlPotentialTransfer::OnClickCard() {
    // Each list has its own checkbox group. The picks are cleared at the end so that the next
    // click on the same row counts as a fresh pick.
    if (const Object* picked = Picked(*m_ctrlView))
        AddConsumPlayer(*picked);
    if (const Object* picked = Picked(*m_ctrlViewSelected))
        DellConsumPlayer(RowID(*picked));
    ClearPick(*m_ctrlView);
    ClearPick(*m_ctrlViewSelected);
}

void KZPCtrlPotentialTransfer::AddConsumPlayer(const Object& row) {
    const int id = RowID(row);
    if (id == 0 || m_bFeeding)
        return;
    const auto* card = row.Get<KZPCtrlCard>();
    if (card && card->IsLock())
        return Toasts::Post(KZPDataManager::GetClientMessage("locking"));
    if (LevelByExp(m_allExp).iCurLevel >= kTopLevel)
        return;
    // Leaving comes before the limit is tested, so a chosen row can still be taken out when ten
    // are chosen.
    if (m_mapSelected.contains(id))
        return DellConsumPlayer(id);
    if (static_cast<int>(m_mapSelected.size()) >= kMaxSelected)
        return;

    if (card) {
        auto& slot = m_ctrlViewSelected->Adding(*m_prefPlayerSlot).Require<KZPCtrlCard>();
        slot.SetPlayerData(card->GetIndex(), &GetObject(), &m_ctrlViewSelected->GetObject());
        slot.GetObject().Show();
        // For a card the first number is its grade, counted from 1; for an item unit it is the
        // item's place counted from 0, so item 106 is stored as 2. DrawPotenExp relies on the
        // difference when it picks from the two exp tables.
        m_mapSelected[id] = {card->GetGrade(), 0};
    } else {
        AddItemRow(*m_ctrlViewSelected, *m_prefItemSlot, id);
        m_mapSelected[id] = {ItemOf(id) - kFirstExpItem, 1};
    }
    ShowFocus(id, true);
    DrawPotenExp(m_allExp);
    m_ctrlViewSelected->RefreshAllItem();
}

void KZPCtrlPotentialTransfer::DellConsumPlayer(int id) {
    // Erasing doubles as the test: an ID that isn't chosen erases nothing and ends here.
    if (m_bFeeding || !m_mapSelected.erase(id))
        return;
    if (Object* slot = m_ctrlViewSelected->GetListItem(id))
        slot->DestroyNow();
    ShowFocus(id, false);
    DrawPotenExp(m_allExp);
    m_ctrlViewSelected->RefreshAllItem();
}

void KZPCtrlPotentialTransfer::ShowFocus(int id, bool shown) const {
    // A chosen material keeps its row in the material list and is only marked there, so a second
    // click on it can take it back.
    if (const Object* row = m_ctrlView->GetListItem(id)) {
        if (Object* focus = row->FindDescendant("focus"))
            focus->Show(shown);
    }
}

// The preview is summed afresh from the whole choice each time, on top of allExp, so adding and
// removing can't drift apart. With 100 exp, a grade 5 card and a unit of item 105 the total is 100
// + 10 + 20 = 130.
void KZPCtrlPotentialTransfer::DrawPotenExp(int allExp) {
    const std::string levelTitle = KZPDataManager::GetString("label", "potenLevel");
    const std::string nextTitle = KZPDataManager::GetString("label", "potenNextExp");
    SetText(m_lblPotenLevel, Format("{0}: Lv {1}", levelTitle, LevelByExp(allExp).iCurLevel));

    int total = allExp;
    // The old count is kept so that ShowBonus can tell whether the number of cards changed;
    // choosing an item unit does not replay the animation.
    prevBounsCnt = iBounsCnt;
    iBounsCnt = 0;
    for (const auto& [id, chosen] : m_mapSelected) {
        if (chosen.type == 1) {
            total += m_ItemCardExp.at(chosen.grade);
        } else {
            // A grade outside 1 to 5 adds no exp, yet the card still counts for the bonus.
            total += chosen.grade >= 1 && chosen.grade <= 5 ? m_playerCardExp.at(chosen.grade - 1) : 0;
            ++iBounsCnt;
        }
    }
    m_changedEXP = total;

    // iPrevExp is the exp at which the level starts and iCurExp its span: if the level starts at
    // 100 and spans 50, a total of 130 reads 30/50.
    const sDataPotential reached = LevelByExp(total);
    if (reached.iCurLevel < kTopLevel) {
        SetText(m_lblPotenCurExp,
                Format("{2}: {0}/{1}", total - reached.iPrevExp, reached.iCurExp, nextTitle));
    } else {
        SetText(m_lblPotenLevel, Format("{0}: Lv {1}", levelTitle, kTopLevel));
        SetText(m_lblPotenCurExp, Format("{0}: 0", nextTitle));
    }
    SetText(m_lblPotenExp, Format("({1}: {0})", total, KZPDataManager::GetString("label", "potenGainedExp")));
    ShowBonus();
}

void KZPCtrlPotentialTransfer::ShowBonus() {
    m_trmBonus->Show(iBounsCnt > 0);
    if (iBounsCnt <= 0)
        return;
    if (iBounsCnt != prevBounsCnt && m_animBonus)
        m_animBonus->Play("popIn");
    m_lblBonus->SetText(Format("{0} x{1}", KZPDataManager::GetItemString(kBonusItem), iBounsCnt));
}

Routine KZPCtrlPotentialTransfer::OnDrawGage() {
    m_changedEXP = m_allExp;
    int level = LevelByExp(m_allExp).iCurLevel;
    if (level >= kTopLevel) {
        // The gauge stays full, but the button is this player's: lit only with materials chosen.
        m_sprExpGage->fillAmount = deltaGage = 1;
        const bool chosen = !m_mapSelected.empty() && !m_bFeeding;
        m_btnTrans->SetEnabled(chosen);
        m_effectButton->Show(chosen);
        co_return;
    }
    // pending counts the level steps that the gauge has yet to show: going from level 3 to 5 makes
    // it 2, and the label reads Lv 3, 4, then 5 as each fill passes.
    int pending = 0;
    float target = 0;
    int seen = INT_MIN;
    const std::string levelTitle = KZPDataManager::GetString("label", "potenLevel");
    while (true) {
        // The lookup is done only when the total has changed, as this loop runs each frame.
        // pending accumulates, so a change made while the gauge is still climbing is added to the
        // steps left.
        if (m_changedEXP != seen) {
            seen = m_changedEXP;
            const sDataPotential reached = LevelByExp(seen);
            // The top level has no span, and is shown full.
            target =
                reached.iCurExp > 0 ? static_cast<float>(seen - reached.iPrevExp) / reached.iCurExp : 1.f;
            pending += reached.iCurLevel - level;
            level = reached.iCurLevel;
        }
        // The more levels wait, the faster it fills: half a gauge per second with none pending,
        // one and a half with two.
        const float step = Time::Delta() * static_cast<float>(pending + 1) * 0.5f;
        if (pending > 0) {
            deltaGage += step;
            if (deltaGage >= 1) {
                deltaGage = 0;
                --pending;
                if (m_animGage)
                    m_animGage->Play("popIn");
            }
        } else if (pending < 0) {
            // A drop in level is not played backwards; the gauge jumps to the new fill.
            deltaGage = target;
            pending = 0;
        } else {
            // Within a level the gauge climbs to the target and stops there, but falls at once.
            deltaGage = deltaGage < target ? std::min(deltaGage + step, target) : target;
        }
        m_sprExpGage->fillAmount = deltaGage;
        m_sprExpGage->GetObject().InvalidateLayout();
        const bool chosen = !m_mapSelected.empty() && !m_bFeeding;
        m_btnTrans->SetEnabled(chosen);
        m_effectButton->Show(chosen);
        SetText(m_lblPotenLevel, Format("{0}: Lv {1}", levelTitle, level - pending));
        co_await EndOfFrame();
    }
}

void KZPCtrlPotentialTransfer::OnClickPotenTrans() {
    // A second press while the materials are on their way would feed them again.
    if (m_bFeeding || m_mapSelected.empty())
        return;
    m_bFeeding = true;
    StartRoutine(StartEffect(), "StartEffect");
}

Routine KZPCtrlPotentialTransfer::StartEffect() {
    for (Object* slot : m_ctrlViewSelected->GetGridRoot().Children()) {
        if (Object* effect = slot->FindDescendant("effect"))
            effect->Show();
    }
    co_await Seconds(kEffectSeconds);
    for (Object* slot : m_ctrlViewSelected->GetGridRoot().Children()) {
        if (Object* effect = slot->FindDescendant("effect"))
            effect->Hide();
    }
    // AddConsumPlayer and DellConsumPlayer refuse while m_bFeeding is set, so clicks during the
    // effect can't change what is sent.
    SendFeeding();
    // Presses count again once the server has answered, and the club has been read again after a success.
    KZPWebServer& server = KZPWebServer::inst();
    co_await Until([&server] { return !server.IsPending(eKZPMessage::PotentialExp); });
    co_await Until([&server] { return !server.IsPending(eKZPMessage::MyClubData); });
    co_await NextFrame();
    m_bFeeding = false;
}

void KZPCtrlPotentialTransfer::SendFeeding() {
    std::array<int, kMaxSelected> players{};
    std::array<int, kExpItems> units{};
    int playerCount = 0;
    // Cards are sent by ID, item units only as counts: the choice 512, -10000, -10003 and -30002
    // becomes one player and the units 2, 0, 1, 0, 0.
    for (const auto& [id, chosen] : m_mapSelected) {
        if (id > 0 && playerCount < kMaxSelected)
            players.at(playerCount++) = id;
        else if (const int item = ItemOf(id))
            ++units.at(item - kFirstExpItem);
    }
    KZPWebServer::inst().RequestPotentialExp(m_playerID, playerCount, players, units[0], units[1], units[2],
                                             units[3], units[4]);
}

ENGINE_COMPONENT(KZPCtrlPotentialTransfer, KZPCtrl) {
    ENGINE_FIELDS(m_lblPotenLevel, m_lblPotenExp, m_lblPotenCurExp, m_sprExpGage, m_animGage, m_ctrlView,
                  m_ctrlViewSelected, m_prefPlayerList, m_prefPlayerSlot, m_prefItemList, m_prefItemSlot,
                  m_prefEmpty, m_btnTrans, m_effectButton, m_trmBonus, m_lblBonus, m_animBonus);
    ENGINE_HANDLERS(OnClickCard, OnClickListTab, OnClickPotenTrans);
}

} // namespace prxm2
