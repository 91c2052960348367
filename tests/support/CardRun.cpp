/*
 * Starts the game without a server, clears its screen and gives the club cards directly, so that
 * card controls can be tested alone. Card changes go through ReceivePlayers, which swaps in an
 * edited copy of the list and runs a frame. OpenCardList then puts a small owner control where the
 * game's own popup would sit, and the card list reports to it.
 */
#include "tests/support/CardRun.h"

#include "app/Game.h"
#include "club/cards/KZPCardManager.h"
#include "club/cards/KZPCtrlPopupPlayerList.h"
#include "core/KZPDataManager.h"
#include "core/tables/GlobalConstants.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

KZPCtrlPopupPlayerList& CardList() {
    return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayerList>(eCtrl::PopupPlayerList);
}

// Stands in for the popup that owns the card list: it refills the list when cards change and
// previews the card that was clicked.
struct CardListOwner : KZPCtrl {
    void OnUpdateCard() override {
        CardList().OnSetPlayerList(KZPCardManager::inst().bChangedJustProperty());
    }
    void OnClickCard() { CardList().SetSelectedPreview(CardList().m_ctrlView->m_checkbox->m_iSelected); }
};

ENGINE_COMPONENT(CardListOwner, KZPCtrl) {
    ENGINE_HANDLERS(OnClickCard);
}

} // namespace

CardRun::CardRun(Size size) : TestRun({.size = size}) {
    StartGame({.dataDir = folder.Path(), .serverUrl = {}});
    // The login screen shows that start-up is over. It is hidden afterwards, together with any
    // open control, so that nothing covers the card list.
    RunUntil([] { return !FindTargets("Login").empty(); });
    Frames(2);
    KZPDataManager::SetCurrentLang(eDataString::ENG);
    RequireTarget("Login").Hide();
    for (const Ref<KZPCtrl>& control : KZPCtrlManager::inst().m_ctrlList) {
        if (control && control->IsShown())
            control->ClosePopup();
    }
    FillClub(KZPGlobal::iSquadPlayer);
}

void CardRun::ReceivePlayers(const std::function<void(Players&)>& edit) {
    const auto list = std::make_shared<CPlayerList>();
    // Copies each card as well as the list, so an edit cannot reach the cards the club still
    // holds.
    for (const auto& player : *KZPClubManager::inst().m_cMyPlayerList)
        list->rows.push_back(std::make_shared<CPlayer>(*player));
    edit(list->rows);
    list->SetDirty();
    KZPClubManager::inst().ReplaceMyPlayerList(list);
    Frames();
}

void CardRun::FillClub(int count) {
    const KeyedTable<sDataPlayer>& table = KZPDataManager::inst().m_mapPlayer;
    const std::vector<sDataPlayer> footballers(table.begin(), table.end());
    ReceivePlayers([&](Players& cards) {
        using enum eKZPMSGPlayer;
        // Starts at the present number of cards, so existing ones stay as they are and a smaller
        // count adds nothing.
        for (int index = std::ssize(cards); index < count; ++index) {
            CPlayer& card = *cards.emplace_back(std::make_shared<CPlayer>());
            // Values follow from the index, so runs repeat: index 7 gets id 1008, grade 3 and
            // potential 7.
            card.Set(ID, 1001 + index);
            card.Set(License, footballers[index * 13 % footballers.size()].iLicenseID);
            card.Set(Grade, 1 + index % 5);
            card.Set(Potential, index % 12);
            // Field players take slots from 0. The first card after them gets kFirstBenchSlot, and
            // cards beyond the squad become reserves.
            const int squadSlot =
                index < KZPGlobal::iFieldPlayer ? index : kFirstBenchSlot + index - KZPGlobal::iFieldPlayer;
            card.Set(Formation,
                     index < KZPGlobal::iSquadPlayer ? squadSlot : static_cast<int>(eKZPFormation::Reserve));
        }
    });
}

KZPCtrlPopupPlayerList& CardRun::OpenCardList(int type) {
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    // The owner is added once and used again by later calls. It has to be in the control table
    // before the list is set up.
    if (!controls.FindCtrl<CardListOwner>(eCtrl::PopupPlayer))
        controls.m_ctrlList[Index(eCtrl::PopupPlayer)] = controls.GetObject().AddChild().Add<CardListOwner>();
    CardList().SetPopupPlayerList(type);
    Frames();
    return CardList();
}

} // namespace prxm2
