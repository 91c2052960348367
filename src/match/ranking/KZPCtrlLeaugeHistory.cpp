/*
 * Lists past matches as rows built from a hidden pattern object. SetPopup keeps a copy of the
 * list, rebuilds the rows from it and then decides whether the empty marker shows. Each row works
 * out its own score text, point change and short time from one record.
 */
#include "match/ranking/KZPCtrlLeaugeHistory.h"

#include <vector>

#include "core/KZPDataManager.h"
#include "engine/base/Format.h"
#include "engine/base/Strings.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPGridController.h"

namespace prxm2 {
namespace {

std::vector<std::string> SplitAt(const std::string& text, char separator) {
    std::vector<std::string> parts;
    size_t start = 0;
    // Two separators in a row give an empty part, and a text without any gives itself as the only
    // part, so the result is never empty.
    for (size_t found = text.find(separator); found != std::string::npos;
         found = text.find(separator, start)) {
        parts.push_back(text.substr(start, found - start));
        start = found + 1;
    }
    parts.push_back(text.substr(start));
    return parts;
}

} // namespace

void KZPCtrlLeaugeHistory::SetPopup(const CMatchHistoryList& cMatchHistoryList) {
    m_cMatchHistoryList = cMatchHistoryList;
    m_ctrlView->DeleteAllItem();
    m_ctrlView->BeginAdd();
    int index = 0;
    for (const auto& match : m_cMatchHistoryList)
        m_ctrlView->Adding<KZPCtrlItemLeagueHistory>(*m_pfItem, index++).SetData(*match);
    m_ctrlView->EndAdd();
    // Counted after EndAdd, when the rows of this list are in place.
    m_trmZeroHistory->Show(m_ctrlView->GetVisibleChildCount() == 0);
    KZPGridController::ArrangeGrid(m_ctrlView->m_grid, true);
}

void KZPCtrlLeaugeHistory::OnCreate() {
    m_pfItem->Hide();
}

std::string KZPCtrlItemLeagueHistory::ShortTime(const std::string& matchTime) {
    // "2026-03-14 18:05:09" splits into "2026", "03" and "14 18:05:09". The last part splits at
    // the colons into "14 18", "05" and "09", which gives "03.14 18:05".
    const std::vector<std::string> date = SplitAt(matchTime, '-');
    if (date.size() < 3)
        return "";
    const std::vector<std::string> clock = SplitAt(date[2], ':');
    if (clock.size() < 2)
        return "";
    return Format("{0}.{1}:{2}", date[1], clock[0], clock[1]);
}

void KZPCtrlItemLeagueHistory::SetData(const CMatchHistory& data) {
    using enum eKZPMSGMatchHistory;
    const int home = data.Int(HomeScore);
    const int away = data.Int(AwayScore);
    m_lblTargetName->SetText(data.Text(MatchClubName));
    // 0 against 15 reads as given up, while 1 against 15 and 15 against 0 are written as scores.
    m_lblScore->SetText(home == 0 && away >= kGiveUpGoals ? KZPDataManager::GetString("match", "giveup")
                                                          : Format("{0} : {1}", home, away));
    // The change is derived from the score alone, with the home side taken as the club: a win
    // shows 10 up, a loss 5 down and a draw 5 up.
    if (away < home)
        m_lblResult->SetText("[f13d3d]▲10[-]");
    else if (home < away)
        m_lblResult->SetText("[00c0ff]▼5[-]");
    else
        m_lblResult->SetText("[f13d3d]▲5[-]");
    m_lblStartTime->SetText(ShortTime(data.Text(MatchTime)));
}

ENGINE_COMPONENT(KZPCtrlLeaugeHistory, KZPCtrl) {
    ENGINE_FIELDS(m_pfItem, m_ctrlView, m_trmZeroHistory);
}

ENGINE_COMPONENT(KZPCtrlItemLeagueHistory, KZPCtrl) {
    ENGINE_FIELDS(m_lblTargetName, m_lblScore, m_lblResult, m_lblStartTime);
}

} // namespace prxm2
