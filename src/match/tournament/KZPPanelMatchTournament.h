#pragma once

#include <memory>
#include <string_view>

#include "engine/widgets/Button.h"
#include "net/records/TournamentRecords.h"
#include "ui/KZPPanel.h"

namespace prxm2 {

class KZPCtrlItemTournament;
class KZPCtrlList;
class ReplyTable;

/// The six tournaments that the server runs: the club enters one here, paying its entry and 50 MP within
/// the tournament's band of squad strength, and follows it round by round. No match of a tournament is played
/// on the device.
///
/// The screen asks for nothing when it is shown: whoever opens it asks for "TournamentInfo.php" first. An
/// info or join reply reaches it only while it is shown, or while it is the screen being switched to; the
/// latter is kept until it shows.
class KZPPanelMatchTournament : public KZPPanel {
public:
    static constexpr int kJoinHandle = 1;

    Ref<KZPCtrlList> m_ctrlView; ///< rows named by index, never removed
    Ref<Object> m_prefItem;
    Ref<Button> m_btnApplication;
    Ref<Button> m_btnViewVS16;
    int m_iSelected = 0;

    /// An info reply that came before the switch to this screen was made.
    std::shared_ptr<CTournamentInfoList> m_pendingInfo;
    /// The last info drawn, which a change of language draws again.
    CTournamentInfoList m_cTourList;

    void OnShow() override;
    void OnHide() override;

    // Replies.
    void OnSetInfo(const CTournamentInfoList& cTourList);
    void OnSuccessJoin(int iResult);

    void OnClickTab(int index);
    void OnClickJoin();
    void OnClickVS();
    void OnClickReward();
    void OnClickRefresh();
    void OnPopupOK(int handle);
    void OnLanguageChanged();

private:
    KZPCtrlItemTournament* Row(int index) const;
};

/// Whether a squad of that ability fits the band of tournament `index` (0-5): empty when it does, else the
/// client message that says why not.
std::string_view AbilityRefusal(int index, int ability);

void AddTournamentReplies(ReplyTable& replies);

} // namespace prxm2
