/*
 * Turns the server's records into the text of the mode boxes. For league and world ranking,
 * SetData picks one content group through ShowContent, fills the labels only if that group is
 * Running, and passes the lock to KZPClubManager in either case. The tournament box searches its
 * list for one to show and sets no lock. The infinity box swaps two objects instead of using
 * content groups.
 */
#include "lobby/home/ModeBoxes.h"

#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr int kLeagueMatchesADay = 8;
constexpr int kLeagueUnranked = 10;
constexpr int kRankingMatchesADay = 15;
constexpr int kStartingPoints = 1000;
constexpr int kBelowEveryRank = 100000;

/// The title colour of each tournament.
constexpr std::array tourIndex{0, 1, 0, 1, 2, 2};

enum class eTourOpen { Closed, Open, Playing, Finished };

const char* Arrow(bool fell) {
    // The up arrow also stands for no change, because callers pass true only for a real drop.
    return fell ? "[00c0ff]▼[-]" : "[f13d3d]▲[-]";
}

std::int64_t Remaining(int allowed, int played) {
    // Widening to 64 bits before subtracting rules out overflow. More matches than allowed gives
    // 0: 9 played of 8 leaves 0, not -1.
    return std::max<std::int64_t>(0, std::int64_t{allowed} - played);
}

std::string TournamentState(const CHomeTournamentInfo& info) {
    using enum eKZPMSGHomeTournamentInfo;
    switch (static_cast<eTourOpen>(info.Int(Open))) {
    case eTourOpen::Open: return KZPDataManager::GetString("tour", info.Flag(Join) ? "joined" : "register0");
    case eTourOpen::Playing:
        // Rounds 1 and 2 use the first text, 3 and above the second; both are given the round
        // number.
        return Format(KZPDataManager::GetString("tour", info.Int(Round) < 3 ? "round1" : "round0"),
                      info.Int(Round));
    default: return KZPDataManager::GetString("tour", "register1");
    }
}

} // namespace

bool ModeBox::ShowContent(eContent content) const {
    // Groups are matched by position, so m_trmContents must follow the order of eContent.
    for (size_t index = 0; index < m_trmContents.size(); ++index)
        m_trmContents[index]->Show(index == Index(content));
    return content == eContent::Running;
}

void KZPCtrlDisplayNBLeagueInfo::SetData(const CHomeNimbraLeagueInfo& info) {
    using enum eKZPMSGHomeNimbraLeagueInfo;
    const bool isOff = info.Int(Off) != 0;
    const bool notYet = info.Int(LeagueID) == 0;
    // Having no league outranks the season being off: LeagueID 0 with Off set shows NotTakingPart,
    // though both flags still reach the manager below.
    if (ShowContent(notYet ? eContent::NotTakingPart : isOff ? eContent::Off : eContent::Running)) {
        const std::string record = Format(KZPDataManager::GetString("league", "result"), info.Text(Win),
                                          info.Text(Draw), info.Text(Lose));
        m_lblTitle->SetText(KZPDataManager::GetString("leaguename", info.Int(LeagueID)));
        m_lblRank->SetText(info.Int(Rank) == kLeagueUnranked ? "-" : info.Text(Rank));
        // With 3 matches played this reads 5/8, followed by the win, draw and loss record.
        m_lblMatchCount->SetText(Format("[FFA800]{0}[-]/{1} ({2})",
                                        Remaining(kLeagueMatchesADay, info.Int(MatchCount)),
                                        kLeagueMatchesADay, record));
    }
    // Outside the branch on purpose of the menu buttons: OnClickMatch needs both flags whichever
    // group is shown.
    KZPClubManager::inst().SetNimbraLeagueLock(isOff);
    KZPClubManager::inst().SetNimbraLeagueNotYet(notYet);
}

void KZPCtrlDisplayWorldRankingInfo::SetData(const CHomeWorldRankingInfo& info) {
    using enum eKZPMSGHomeWorldRankingInfo;
    const bool isOff = info.Int(Off) != 0;
    if (ShowContent(info.Int(Join) == 0 ? eContent::NotTakingPart
                    : isOff             ? eContent::Off
                                        : eContent::Running)) {
        // A previous score of 0 counts as the starting 1000, so a first score of 1030 shows a rise
        // of 30 and not of 1030.
        const std::int64_t change = std::int64_t{info.Int(Point)} -
                                    (info.Int(PrevPoint) == 0 ? kStartingPoints : info.Int(PrevPoint));
        m_lblRank->SetText(info.Int(Rank) == 0 ? "-" : info.Text(Rank));
        m_lblMatchCount->SetText(Format(
            "[FFA800]{0}[-]/{1}", Remaining(kRankingMatchesADay, info.Int(MatchCount)), kRankingMatchesADay));
        m_lblPoint->SetText(Format("[00a2ff]{0}P[-] ({1}{2}P)", info.Int(Point), Arrow(change < 0), change));
    }
    KZPClubManager::inst().SetWorldRankingLock(isOff);
}

void KZPCtrlDisplayTournamentInfo::SetData(const CHomeTournamentInfoList& list) {
    // The fallback, which stays if the loop finds nothing to show.
    ShowContent(eContent::Off);
    // Bounded by tourIndex as well as the list, since the row also selects the title colour.
    for (int row = 0; row < std::min<int>(list.nCount(), tourIndex.size()); ++row) {
        const auto open = static_cast<eTourOpen>(list[row]->Int(eKZPMSGHomeTournamentInfo::Open));
        // The first row that passes wins: with Finished, Playing, Open, row 1 is shown and row 2
        // is not looked at.
        if (open == eTourOpen::Closed || open == eTourOpen::Finished)
            continue;
        ShowContent(eContent::Running);
        m_lblTitle->SetText(KZPDataManager::GetString("tourName", row));
        m_lblTitle->color = KZPColorManager::inst().m_clrTourTitle.at(tourIndex[row]);
        m_lblContent->SetText(TournamentState(*list[row]));
        return;
    }
}

void KZPCtrlDisplayInfinityInfo::SetData(const CHomeInfinityInfo& info) {
    using enum eKZPMSGHomeInfinityInfo;
    const auto arrow = [&](auto before, auto now) {
        // A larger rank is a worse one, so going from 12 to 15 is a fall. A previous rank of 0
        // counts as 100000, which makes a first rank of 15 a rise.
        return Arrow((info.Int(before) == 0 ? kBelowEveryRank : info.Int(before)) < info.Int(now));
    };
    const bool isOff = info.Int(Off) != 0;
    m_lblRank->SetText(info.Int(TotalRank) == 0 ? "-" : info.Text(TotalRank));
    m_lblRecord->SetText(Format("[FFA800]{0}[-]/[00a2ff]{1}[-]", info.Int(CurCount), info.Int(MaxCount)));
    // The arrows are arguments 2 and 3 but are printed in front of the ranks they belong to.
    m_lblRanking->SetText(Format("{2}{0}/{3}{1} ", info.Int(Rank), info.Int(TotalRank), arrow(PrevRank, Rank),
                                 arrow(PrevTotalRank, TotalRank)));
    m_newSeason->Show(isOff);
    m_btnShotcut->Show(!isOff);
    KZPClubManager::inst().SetInfinityLock(isOff);
}

ENGINE_COMPONENT(ModeBox, KZPCtrl) {
    ENGINE_FIELDS(m_trmContents);
}

ENGINE_COMPONENT(KZPCtrlDisplayNBLeagueInfo, ModeBox) {
    ENGINE_FIELDS(m_lblTitle, m_lblRank, m_lblMatchCount);
}

ENGINE_COMPONENT(KZPCtrlDisplayWorldRankingInfo, ModeBox) {
    ENGINE_FIELDS(m_lblRank, m_lblPoint, m_lblMatchCount);
}

ENGINE_COMPONENT(KZPCtrlDisplayTournamentInfo, ModeBox) {
    ENGINE_FIELDS(m_lblTitle, m_lblContent);
}

ENGINE_COMPONENT(KZPCtrlDisplayInfinityInfo, ModeBox) {
    ENGINE_FIELDS(m_lblRank, m_lblRecord, m_lblRanking, m_newSeason, m_btnShotcut);
}

} // namespace prxm2
