/*
 * Draws one tournament's card from its index and the server's record. The index picks the fixed
 * facts (name, size, entry, times) and the record picks the state, the visible parts and the
 * club's own line. Fill does the writing and may return early at several states; OnSetTourItem
 * then settles which lines are visible. The copied record fields stay behind for CanJoin and
 * HasBracket, which the panel asks later.
 */
#include "match/tournament/KZPCtrlItemTournament.h"

#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/tables/BalanceTables.h"
#include "core/tables/GlobalConstants.h"
#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"

namespace prxm2 {
namespace {

constexpr int kSPItem = 2;

std::string Tour(std::string_view key) {
    return KZPDataManager::GetString("tour", key);
}

std::string ItemIcon(int item) {
    return KZPDataManager::inst().GetItemDesc(item).szIconName;
}

} // namespace

void KZPCtrlItemTournament::OnSetTourItem(int index, const CTournamentInfo& tourInfo) {
    Fill(index, tourInfo);
    // An empty line would leave its icon alone in the card.
    m_lblAwayInfo->GetObject().Show(!m_lblAwayInfo->Text().empty());
    // Tested after Fill, whichever of its returns was taken, since the texts are final only then.
    m_lblAwayName->GetObject().Show(!m_lblAwayName->Text().empty());
}

void KZPCtrlItemTournament::Fill(int index, const CTournamentInfo& tourInfo) {
    using enum eKZPMSGTournamentInfo;
    // Copied before any early return, so that CanJoin and HasBracket answer from the newest record
    // in every state.
    open = tourInfo.Int(Open);
    join = tourInfo.Int(Join);
    round = tourInfo.Int(Round);
    rank = tourInfo.Int(Rank);

    // Both lookups throw on an index outside their tables, so callers must keep to the known
    // tournaments.
    const int kind = tourIndex.at(index);
    const int entrySP = KZPGlobal::m_tournamentSP.at(index);
    const std::vector<Color>& titleColors = KZPColorManager::inst().m_clrTourTitle;
    m_lblTitle->SetText(KZPDataManager::GetString("tourName", index));
    // A colour table shorter than the kinds leaves the title's colour as it was.
    if (static_cast<size_t>(kind) < titleColors.size())
        m_lblTitle->color = titleColors[kind];
    // Sprite names count from 1: index 4 has kind 2 and shows "tournament3".
    m_sprTourIcon->SetSprite(Format("tournament{0}", kind + 1));
    m_lblRound->SetText(Format(KZPDataManager::GetString("label", "tourCompetition"), roundType.at(index)));
    // An SP entry of 0 means the price is one ticket, so 1 is shown here and the icon below
    // changes to the ticket.
    m_lblNeedSP->SetText(Format("{0:n0}", entrySP > 0 ? entrySP : 1));
    m_lblNeedMP->SetText(Format("{0:n0}", kEntryMP));
    m_lblTime->SetText(KZPDataManager::GetString("tourTime", index));
    m_lblEligible->SetText(KZPDataManager::GetString("tourEligible", index));
    m_sprNeedItem->SetSprite(ItemIcon(entrySP > 0 ? kSPItem : KZPGlobal::iTournamentTicket));
    // Cleared first because only some of the states below write this line.
    m_lblAwayInfo->SetText("");

    const auto state = static_cast<eTourOpen>(open);
    // A join value other than 0 or 1 hides both of these parts.
    m_trmRoot[Index(ePart::NotJoined)]->Show(join == 0);
    m_trmRoot[Index(ePart::Joined)]->Show(join == 1);
    m_trmRoot[Index(ePart::NotFinished)]->Show(state != eTourOpen::Finished);
    m_trmRoot[Index(ePart::Finished)]->Show(state == eTourOpen::Finished);

    if (state == eTourOpen::None)
        return SetState(KZPDataManager::GetString("tourState", "noneGame"));
    if (state == eTourOpen::Register && join == 1)
        m_lblAwayInfo->SetText(Tour("joined"));

    m_lblAwayName->SetText("");
    if (join == 1 && !tourInfo.Text(MatchClubName).empty())
        m_lblAwayName->SetText(Format("({0}: {1})", Tour("opponent"), tourInfo.Text(MatchClubName)));

    if (state == eTourOpen::Finished) {
        SetState(Tour("finish"));
        m_ctrlWinnerEmblem->SetEmblem(tourInfo, Index(WinnerClubEmblem));
        m_lblWinnerNation->SetText(KZPGlobal::ParseClubNation(tourInfo.Text(WinnerClubNation)));
        m_lblWinnerName->SetText(tourInfo.Text(WinnerClubName));
        if (join == 1)
            m_lblAwayInfo->SetText(Format(Tour("finishrank"), rank));
        return;
    }
    // For a tournament being played this text is replaced below by the round.
    SetState(Tour(state == eTourOpen::Register ? "register0" : "register1"));
    if (state != eTourOpen::Playing)
        return;
    // Round 16 puts 16 into the "round0" text; a value below 3 takes the fixed "round1" text.
    SetState(round >= 3 ? Format(Tour("round0"), round) : Tour("round1"));
    // While play goes on, a rank other than 0 means the club is already out.
    if (join == 1 && rank != 0)
        m_lblAwayInfo->SetText(Format(Tour("eliminatedrank"), rank));
}

void KZPCtrlItemTournament::SetState(const std::string& text) {
    for (const Ref<Label>& label : m_lblState)
        label->SetText(text);
}

ENGINE_COMPONENT(KZPCtrlItemTournament, KZPCtrl) {
    ENGINE_FIELDS(m_lblTitle, m_lblRound, m_lblTime, m_lblNeedSP, m_lblNeedMP, m_lblState, m_lblAwayInfo,
                  m_lblAwayName, m_lblEligible, m_sprNeedItem, m_trmRoot, m_sprTourIcon, m_ctrlWinnerEmblem,
                  m_lblWinnerNation, m_lblWinnerName);
}

} // namespace prxm2
