#include "match/tournament/KZPCtrlItemTourVS.h"

#include "core/KZPColorManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr const char* kNotPlayed = "-";

} // namespace

void KZPCtrlItemTourVS::SetData(const CTournamentMatchResult& data) {
    using enum eKZPMSGTournamentMatchResult;
    m_ctrlEmblem[Home]->SetEmblem(data, Index(HomeClubEmblem));
    if (data.Int(AwayClubID) == 0) {
        // The winner's cell: its club is the home side, and it has no score.
        SetSide(Home, data, Index(HomeClubName), Index(HomeClubNation));
        SetEnable(true, true);
        return;
    }
    m_ctrlEmblem[Away]->SetEmblem(data, Index(AwayClubEmblem));
    SetSide(Home, data, Index(HomeClubName), Index(HomeClubNation));
    SetSide(Away, data, Index(AwayClubName), Index(AwayClubNation));
    // A match of the round to come has no ID yet, and its scores of 0 are not a result.
    const bool played = data.Int(ID) != 0;
    m_lblScore[Home]->SetText(played ? data.Text(HomeScore) : kNotPlayed);
    m_lblScore[Away]->SetText(played ? data.Text(AwayScore) : kNotPlayed);
    SetEnable(true, false);
    if (played)
        MarkWinner(data.Int(HomeScore), data.Int(AwayScore));
}

void KZPCtrlItemTourVS::SetSide(eSide side, const CTournamentMatchResult& data, int nameField,
                                int nationField) {
    m_lblName[side]->SetText(data.TextAt(nameField));
    m_lblNation[side]->SetText(KZPGlobal::ParseClubNation(data.TextAt(nationField)));
}

void KZPCtrlItemTourVS::SetEnable(bool bEnable, bool bWinner) {
    m_lblName[Home]->GetObject().Show(bEnable);
    m_lblNation[Home]->GetObject().Show(bEnable);
    m_ctrlEmblem[Home]->GetObject().Show(bEnable);
    if (!bWinner) {
        m_lblName[Away]->GetObject().Show(bEnable);
        m_lblNation[Away]->GetObject().Show(bEnable);
        m_lblScore[Home]->GetObject().Show(bEnable);
        m_lblScore[Away]->GetObject().Show(bEnable);
        m_ctrlEmblem[Away]->GetObject().Show(bEnable);
    }
    for (const Ref<Object>& mark : m_trmWin) {
        if (mark)
            mark->Hide();
    }
}

// A draw is settled in a way that the record does not carry, so neither side is marked.
void KZPCtrlItemTourVS::MarkWinner(int homeScore, int awayScore) {
    const KZPColorManager& colors = KZPColorManager::inst();
    for (const eSide side : {Home, Away}) {
        const bool won = side == Home ? homeScore > awayScore : awayScore > homeScore;
        const bool lost = side == Home ? homeScore < awayScore : awayScore < homeScore;
        if (m_trmWin[side])
            m_trmWin[side]->Show(won);
        m_lblName[side]->color = lost ? colors.m_clrFontGray : kWhite;
    }
}

ENGINE_COMPONENT(KZPCtrlItemTourVS, KZPCtrl) {
    ENGINE_FIELDS(m_lblName, m_lblNation, m_lblScore, m_ctrlEmblem, m_trmWin);
}

} // namespace prxm2
