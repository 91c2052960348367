#pragma once

#include <array>
#include <memory>
#include <variant>

#include "net/records/SeasonRecords.h"
#include "net/records/TournamentRecords.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlList;
class ReplyTable;

/// The club's past seasons: a tab for the league, one for the world ranking and one for the tournaments.
/// Each tab asks for its history when it is chosen; a reply that is not the current tab's is dropped, since a
/// quick switch can bring the replies of two tabs in turn.
class KZPPanelRanking : public KZPPanel {
public:
    enum eTab { NimbraLeague, WorldRanking, Tournament, Num };

    /// A season history of the league or the world ranking.
    using SeasonList = std::variant<std::shared_ptr<CNimbraLeagueSeasonHistoryList>,
                                    std::shared_ptr<CWorldRankingSeasonHistoryList>>;

    Ref<Object> m_prefabWorldRaking;
    Ref<Object> m_prefabNimbraLeague;
    Ref<KZPCtrlList> m_ctrlViewHistory;
    Ref<Object> m_objZeroHistory;
    Ref<Object> m_objTourHistory;
    std::array<Ref<Object>, 2>
        m_objHeader; ///< the column titles of the league's and the world ranking's rows
    int m_curTab = NimbraLeague;

    void OnStart() override;
    void OnHide() override;
    void OnUpdatePanel() override;

    void OnClickHitoryTab(int idx);
    /// The rows and the tournament box are written in code: the tab is drawn again in the new language.
    void OnLanguageChanged();

    // Replies while the screen is shown.
    void SetWorldRankingSeasonList(std::shared_ptr<CWorldRankingSeasonHistoryList> list);
    void SetNimbraLeagueSeasonList(std::shared_ptr<CNimbraLeagueSeasonHistoryList> list);
    void TournamentSeasonHistoryList(const CTournamentSeasonHistoryList& list);

    /// Waits until the old rows are gone, then lists the seasons in the server's order.
    Routine OnSetListItem(SeasonList objectList);

private:
    void DeleteRows();
};

void AddHistoryReplies(ReplyTable& replies);

} // namespace prxm2
