/*
 * Fills one row of a league table from a club's record. SetData writes the texts and points
 * itself, then leaves the match against the user to SetMatchState and the season-end mark and
 * trophies to SetMarks. Parts that a layout may lack are tested before use, with SetText doing so
 * for labels; the others have to be there.
 */
#include "match/league/KZPCtrlItemLeague.h"

#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/tables/BalanceTables.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/modes/ModeTexts.h"

namespace prxm2 {
namespace {

using enum eKZPMSGNimbraLeagueClub;

// A rank of this value is written as a dash instead of a number.
constexpr int kUnranked = 10;

/// The user's match against a club on the day shown.
enum class eMatchState { None, Open, Won, Drawn, Lost };

void SetText(const Ref<Label>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}

} // namespace

int NimbraLeaguePoints(const CNimbraLeagueClub& club) {
    // With 5 wins, 2 draws and 1 loss this is 15 + 4 + 1 = 20 points.
    return 3 * club.Int(Win) + 2 * club.Int(Draw) + club.Int(Lose);
}

void KZPCtrlItemLeague::SetData(int nLeagueID, int nGroupID, const CNimbraLeagueClub& cList) {
    if (m_ctrlEmblem)
        m_ctrlEmblem->SetEmblem(cList, static_cast<int>(ClubEmblem));
    const int rank = cList.Int(Rank);
    const std::string points = std::to_string(NimbraLeaguePoints(cList));
    m_lblRank->SetText(rank == kUnranked ? "-" : std::to_string(rank));
    SetText(m_lblClubNation, KZPGlobal::ParseClubNation(cList.Text(ClubNation)));
    m_szItemName = WithoutBreaks(cList.Text(ClubName));
    SetText(m_lblClubName, m_szItemName);
    m_lblScore->SetText(points);
    // The button carries the club's id as its parameter, so a press can tell which row it came
    // from.
    if (m_btnStart)
        m_btnStart->parameter = cList.Int(ClubID);
    SetMatchState(cList.Int(MatchState));
    SetMarks(nLeagueID, nGroupID, rank);
    m_lblWin->SetText(cList.Text(Win));
    m_lblDraw->SetText(cList.Text(Draw));
    m_lblLose->SetText(cList.Text(Lose));
    m_lblGoals->SetText(cList.Text(Goals));
    m_lblLost->SetText(cList.Text(Conceded));
    m_lblTotal->SetText(points);
}

void KZPCtrlItemLeague::SetMatchState(int state) {
    // Pairs a colour with a text key. The colour is a pointer to a member, so the table can be
    // constexpr while the colour itself is read from the manager when a row is drawn.
    struct sResult {
        Color KZPColorManager::*colour;
        const char* key;
    };
    static constexpr sResult kResults[] = {{&KZPColorManager::m_clrMatchWin, "Win"},
                                           {&KZPColorManager::m_clrMatchDraw, "Draw"},
                                           {&KZPColorManager::m_clrMatchLose, "Lose"}};
    // The state number is used as the enum's value, so the enum's order has to match the record: 0
    // none, 1 open, 2 won, 3 drawn, 4 lost.
    const auto shown = static_cast<eMatchState>(state);
    if (shown == eMatchState::None || shown == eMatchState::Open) {
        // An open match shows the button and no match hides it; neither has a result, so the state
        // picture and text are cleared in both cases.
        if (m_btnStart)
            m_btnStart->GetObject().Show(shown == eMatchState::Open);
        if (m_sprState)
            m_sprState->GetObject().Hide();
        SetText(m_lblState, "");
        return;
    }
    // Numbers outside the enum stop here, which keeps the index below within the table; the row's
    // match parts then stay as they were.
    if (state < static_cast<int>(eMatchState::Won) || state > static_cast<int>(eMatchState::Lost))
        return;
    // The results start at Won, so a drawn match, state 3, takes entry 3 - 2 = 1.
    const sResult& result = kResults[state - static_cast<int>(eMatchState::Won)];
    if (m_btnStart)
        m_btnStart->GetObject().Hide();
    if (m_sprState) {
        m_sprState->GetObject().Show();
        m_sprState->color = KZPColorManager::inst().*result.colour;
    }
    SetText(m_lblState, KZPDataManager::GetString("label", result.key));
}

void KZPCtrlItemLeague::SetMarks(int nLeagueID, int nGroupID, int rank) {
    // A row can be filled again with another rank, so the marks and trophies of the last filling
    // are hidden first.
    for (const Ref<Object>& mark : m_trmArraw)
        mark->Hide();
    for (const Ref<Object>& trophy : m_trmTropy)
        trophy->Hide();
    // Up, stay and down are the marks 0, 1 and 2, and the rank-state texts of those keys.
    const int mark = 1 - KZPGlobal::GetNimbraLeagueState(nLeagueID, nGroupID, rank);
    // The mark is used as an index without a test, so the league state has to be from -1 to 1: 1
    // gives mark 0, up, and -1 gives mark 2, down.
    m_trmArraw[mark]->Show();
    SetText(m_lblRankState, KZPDataManager::GetString("rankState", mark));
    // Rank 1 takes trophy 0; from rank 4 on the row has none.
    if (rank >= 1 && rank <= static_cast<int>(m_trmTropy.size()))
        m_trmTropy[rank - 1]->Show();
}

ENGINE_COMPONENT(KZPCtrlItemLeague, KZPCtrl) {
    ENGINE_FIELDS(m_ctrlEmblem, m_lblRank, m_lblClubNation, m_lblClubName, m_lblScore, m_trmArraw, m_trmTropy,
                  m_lblWin, m_lblDraw, m_lblLose, m_lblGoals, m_lblLost, m_lblTotal, m_btnStart, m_sprState,
                  m_lblState, m_lblRankState);
}

} // namespace prxm2
