/*
 * Fills the stat rows and the group values of one player, leaving out the group that his position
 * makes idle. Both public setters start with ShowStats, which builds the rows on first use and
 * afterwards only rewrites them. The plain setter keeps an element for each group and hides the
 * idle one, while the detail setter closes the gap by packing the remaining groups into
 * consecutive slots. Groups and stats are matched by index alone, so their order must agree
 * throughout.
 */
#include "club/ability/KZPCtrlPlayerAbility.h"

#include "club/Abilities.h"
#include "club/KZPClubManager.h"
#include "club/ability/KZPCtrlAbilityElement.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "engine/xml/Layouts.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

constexpr int kGroups = kStatGroupCount;
constexpr int kStats = kStatGroupCount * kStatsPerGroup;

/// A goalkeeper spends his points of defence on goalkeeping.
constexpr std::array<eKZPMSGPlayer, kGroups> kPotentialPoints{
    eKZPMSGPlayer::Attack, eKZPMSGPlayer::Defense, eKZPMSGPlayer::Technique, eKZPMSGPlayer::Physical,
    eKZPMSGPlayer::Defense};

/// Defence for a goalkeeper, and goalkeeping for everyone else.
int BareGroup(const CPlayer& player) {
    return static_cast<int>(PositionOf(player) == eKZPPosition::GK ? StatGroup::Defense
                                                                   : StatGroup::Goalkeeping);
}

template <typename Number>
std::string Signed(Number value) {
    // 5 becomes "+5", while 0 stays "0" and -3 brings its own minus.
    return Format(value > 0 ? "+{0}" : "{0}", value);
}

Label& LabelIn(const Object& row, std::string_view name) {
    return Ref(row.FindChild(name))->Require<Label>();
}

} // namespace

void KZPCtrlPlayerAbility::SetPlayerAbility(const CPlayer& player) {
    ShowStats(player);
    const auto sums = KZPGlobal::GetPlayerAbility(player, nullptr, nullptr, false);
    // The loop runs over the elements, so a panel without them is left alone. Show gets true as
    // well as false, which brings back the element that the previous player had hidden.
    for (int group = 0; group < std::ssize(m_ctrlAbil); ++group) {
        m_ctrlAbil[group]->SetAbilityElementByRounding(sums.at(group));
        m_ctrlAbil[group]->Show(group != BareGroup(player));
    }
}

void KZPCtrlPlayerAbility::SetPlayerAbilityDetail(const CPlayer& player) {
    ShowStats(player);
    const KZPClubManager& club = KZPClubManager::inst();
    const auto sums = KZPGlobal::GetPlayerAbility(player, nullptr, nullptr, false);
    // Moves on only for a group that is shown, so five groups less the idle one fill slots 0 to 3.
    // From the idle group onwards, slot and group differ.
    size_t slot = 0;
    for (int group = 0; group < kGroups; ++group) {
        if (group == BareGroup(player))
            continue;
        m_lblPotenAbil[slot]->SetText(Signed(player.Int(kPotentialPoints[group])));
        m_lblAddedAbil[slot]->SetText(
            Signed(club.GetTrainingStat(player)[group] + club.GetEngraveStat(player)[group]));
        m_lblFixedAbil[slot]->SetText(
            Signed(club.GetATeamClearStat()[group] + club.GetCollectionStat()[group]));
        m_lblAbilTitle[slot]->SetText(KZPDataManager::GetString("ability", group + 1));
        m_ctrlAbil.at(slot++)->SetAbilityElementByFloat(sums[group]);
    }
}

void KZPCtrlPlayerAbility::MakeStatRows() {
    for (int stat = 0; stat < kStats; ++stat) {
        Object& row = m_ctrlView->AddItem(*m_prefItem);
        // Row names count from 0 and the text keys from 1: row "stat0" is labelled by "stat/1".
        row.SetName(Format("stat{0}", stat));
        Layouts::Localize(LabelIn(row, "lblName"), Format("stat/{0}", stat + 1));
    }
}

void KZPCtrlPlayerAbility::ShowStats(const CPlayer& player) {
    if (!m_ctrlView)
        return;
    // Rows are made once and then found by child index, so the view must hold no other children.
    if (m_ctrlView->GetChildCount() == 0)
        MakeStatRows();
    StatValues totals{};
    StatValues added{};
    KZPGlobal::GetPlayerAbility(player, &totals, &added, false);
    const int bare = BareGroup(player);
    for (int stat = 0; stat < kStats; ++stat) {
        Object& row = m_ctrlView->GetChild(stat);
        LabelIn(row, "lblBaseStat").SetText(Format("{0}", totals[stat]));
        // An addition of 3 reads "(+3)", one of -2 reads "(-2)", and none leaves the label empty.
        LabelIn(row, "lblAddStat").SetText(added[stat] == 0 ? "" : Format("({0})", Signed(added[stat])));
        // Integer division finds the group of a row: with six stats to a group, rows 6 to 11
        // belong to group 1.
        row.Show(stat / int{kStatsPerGroup} != bare);
    }
    // Comes after the loop because which rows are hidden depends on the player.
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

ENGINE_COMPONENT(KZPCtrlPlayerAbility, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlView, m_prefItem, m_ctrlAbil, m_lblPotenAbil, m_lblAddedAbil, m_lblFixedAbil,
                  m_lblAbilTitle);
}

} // namespace prxm2
