/*
 * Writes one season record into the labels of a row. Both methods share one label array but give
 * its indices different meanings, so each must be used on the row pattern laid out for its mode.
 */
#include "match/history/KZPCtrlItemHistory.h"

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/modes/ModeTexts.h"

namespace prxm2 {
namespace {

std::string FinalRank(const std::string& rank) {
    return Format(KZPDataManager::GetString("tour", "finishrank"), rank);
}

} // namespace

void KZPCtrlItemHistory::SetDataWorldRanking(const CWorldRankingSeasonHistory& data) {
    using enum eKZPMSGWorldRankingSeasonHistory;
    m_lblLabels[0]->SetText(SeasonTitle(data.Text(Year), data.Text(Round)));
    m_lblLabels[1]->SetText(Format("{0}P", data.Text(Point)));
    m_lblLabels[2]->SetText(data.Text(Win));
    m_lblLabels[3]->SetText(data.Text(Draw));
    m_lblLabels[4]->SetText(data.Text(Lose));
    // The rank goes out twice, here inside the translated sentence and below as the bare value.
    m_lblLabels[5]->SetText(FinalRank(data.Text(Rank)));
    m_lblDesc->SetText(data.Text(Rank));
}

void KZPCtrlItemHistory::SetDataNimbraLeague(const CNimbraLeagueSeasonHistory& data) {
    using enum eKZPMSGNimbraLeagueSeasonHistory;
    m_lblLabels[0]->SetText(SeasonTitle(data.Text(Year), data.Text(Round)));
    // There is no points column here, so the won, drawn and lost counts sit one index lower than
    // in the world ranking, and the sixth label is not written.
    m_lblLabels[1]->SetText(data.Text(Win));
    m_lblLabels[2]->SetText(data.Text(Draw));
    m_lblLabels[3]->SetText(data.Text(Lose));
    m_lblLabels[4]->SetText(FinalRank(data.Text(Rank)));
    m_lblDesc->SetText(Format("{0} {1}", LeagueName(data.Int(LeagueID)),
                              Format(KZPDataManager::GetString("nbleague", "group"), data.Int(GroupID))));
}

ENGINE_COMPONENT(KZPCtrlItemHistory, KZPCtrl) {
    ENGINE_FIELDS(m_lblLabels, m_lblDesc);
}

} // namespace prxm2
