/*
 * Shows one ranked club from four kinds of record. Each SetData overload draws the emblem from its
 * own record and reduces the shared values to an sShown, so Show can write the common labels and
 * the own-club marks without knowing which ranking it serves.
 */
#include "match/modes/KZPCtrlItemRankFriend.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/modes/ModeTexts.h"

namespace prxm2 {
namespace {

constexpr Color kOwnRank{1, 0, 0, 1};

/// A rank of 0 is a club that has not been ranked yet.
std::string RankOrDash(int rank) {
    return rank == 0 ? std::string("-") : std::to_string(rank);
}

std::string Points(int points) {
    return Format("{0}P", points);
}

} // namespace

void KZPCtrlItemRankFriend::SetData(const CWorldRankingRanker& ranker) {
    using enum eKZPMSGWorldRankingRanker;
    m_ctrlEmblem->SetEmblem(ranker, static_cast<int>(ClubEmblem));
    Show({ranker.Int(ClubID), ranker.Text(ClubName), ranker.Text(ClubNation), RankOrDash(ranker.Int(Rank)),
          Points(ranker.Int(Point)), true});
    if (m_lblGoal)
        m_lblGoal->SetText(ranker.Text(Goals));
    if (m_lblLost)
        m_lblLost->SetText(ranker.Text(Conceded));
}

void KZPCtrlItemRankFriend::SetData(const CATeamRanker& ranker) {
    using enum eKZPMSGATeamRanker;
    m_ctrlEmblem->SetEmblem(ranker, static_cast<int>(ClubEmblem));
    Show({ranker.Int(ClubID), ranker.Text(ClubName), ranker.Text(ClubNation), RankOrDash(ranker.Int(Rank)),
          Points(ranker.Int(TotalLevel)), true});
}

void KZPCtrlItemRankFriend::SetData(const CEventRanker& ranker) {
    using enum eKZPMSGEventRanker;
    m_ctrlEmblem->SetEmblem(ranker, static_cast<int>(Emblem));
    // The rank goes through as the record's own text, without the dash for 0.
    Show({ranker.Int(ClubID), ranker.Text(ClubName), ranker.Text(ClubNation), ranker.Text(Rank),
          Points(ranker.Int(EventCount)), true});
}

void KZPCtrlItemRankFriend::SetData(const CInfinityRanker& ranker) {
    using enum eKZPMSGInfinityRanker;
    // The emblem reads four fields from where it starts, and only the first of them is in this record.
    const std::array<std::string, 4> emblem{ranker.Text(Emblem), "", "", ""};
    // The padding to four keeps that read inside the array when it starts at 0.
    m_ctrlEmblem->SetEmblem(emblem, 0);
    // With crowns off, Show returns before the trophies and leaves their objects as they stand.
    Show({ranker.Int(ClubID), ranker.Text(ClubName), ranker.Text(ClubNation), ranker.Text(Rank),
          Format("{0}{1}", ranker.Text(Count), KZPDataManager::GetString("label", "winShot")), false});
}

void KZPCtrlItemRankFriend::Show(const sShown& shown) {
    const bool isOwn = shown.clubID == KZPClubManager::inst().GetClubID();
    m_lblNation->SetText(KZPGlobal::ParseClubNation(shown.nation));
    m_szItemName = WithoutBreaks(shown.name);
    m_lblClubName->SetText(m_szItemName);
    m_lblRank->SetText(shown.rank);
    // Both colours are written, so a row that showed the user's club before loses the red.
    m_lblRank->color = isOwn ? kOwnRank : kWhite;
    m_lblScore->SetText(shown.score);
    // Only the alpha changes, so the mark keeps its tint.
    m_sprCheckMark->color = m_sprCheckMark->color.WithAlpha(isOwn ? 1 : 0);
    if (!shown.crowns)
        return;
    // Ranks are compared as text: "2" shows the second trophy and hides the other two, while "-"
    // or "4" hides all three. Unset trophies are skipped.
    for (size_t place = 0; place < m_trmTropy.size(); ++place) {
        if (m_trmTropy[place])
            m_trmTropy[place]->Show(shown.rank == std::to_string(place + 1));
    }
}

ENGINE_COMPONENT(KZPCtrlItemRankFriend, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlEmblem, m_lblClubName, m_lblScore, m_lblGoal, m_lblLost, m_lblNation, m_sprCheckMark,
                  m_lblRank, m_trmTropy);
}

} // namespace prxm2
