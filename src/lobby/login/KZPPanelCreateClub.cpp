/*
 * Leads through the pages that found a club, with m_curPage deciding what is shown. A name must
 * pass a local check and then the server's duplicate check before the next button works, and an
 * edit takes that permission back. Leaving the name page sends the request while the second page
 * is already shown. If no club is loaded once the calls are answered, _CreateClub returns to the
 * name. The last page leads to the home panel, with the tutorial either reset or marked as done.
 */
#include "lobby/login/KZPPanelCreateClub.h"

#include "club/KZPClubManager.h"
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "core/Utils.h"
#include "engine/scene/Reflect.h"
#include "growth/emblem/KZPCtrlEmblem.h"
#include "growth/kit/KZPUniformManager.h"
#include "lobby/login/UntilAnswered.h"
#include "net/records/eKZPServerErrorMessage.h"
#include "tutorial/KZPTutorialManager.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

constexpr int kNamePage = 0;
constexpr int kLastPage = 3;
constexpr int kStepGroup = 13;
// Indexed by page: page 0 selects tab 1, page 1 tab 3, page 2 tab 4 and page 3 tab 5.
constexpr std::array kStepTabs{1, 3, 4, 5};

// An id alone is not enough. The club record must carry the same id, or the pages could show the
// data of another club.
bool IsClubLoaded() {
    const KZPClubManager& club = KZPClubManager::inst();
    return club.m_nMyClubID > 0 && club.GetClubINT(eKZPMSGClubInfo::ID) == club.m_nMyClubID;
}

} // namespace

void KZPPanelCreateClub::OnStart() {
    m_btnComfirmName->SetEnabled(false);
    ShowVerdict("", kWhite);
}

/// Shown again for an account without a club, after another account founded one in this run, the screen
/// starts from the name: its later pages only finish the club that the name founds.
void KZPPanelCreateClub::OnShow() {
    KZPPanel::OnShow();
    if (m_curPage != kNamePage && !IsClubLoaded()) {
        m_curPage = kNamePage;
        OnChangeEditBox();
    }
}

void KZPPanelCreateClub::OnUpdatePanel() {
    UpdatePage();
    const bool hasClub = m_curPage != kNamePage && IsClubLoaded();
    m_trmNoClub->Show(!hasClub);
    m_trmClub->Show(hasClub);
    if (!hasClub)
        return;
    const KZPClubManager& club = KZPClubManager::inst();
    m_ctrlMyEmblem->SetEmblem(club.GetEmblem(), 0);
    m_ctrlMyUniform->SetSprite(KZPUniformManager::KitSprite(club.GetUniformID(eUniformPos::Home)));
    m_lblClubName->SetText(club.GetClubSTR(eKZPMSGClubInfo::Name));
}

void KZPPanelCreateClub::UpdatePage() {
    // The old page starts at -1, so the first call draws. A call for the page already shown
    // changes nothing, which keeps a next button that the name check has enabled.
    if (std::exchange(m_oldPage, m_curPage) == m_curPage)
        return;
    for (int page = 0; page <= kLastPage; ++page)
        m_trmPage[page]->Show(page == m_curPage);
    SetToggle(kStepGroup, kStepTabs[m_curPage]);
    m_btnNext->Show(m_curPage != kLastPage);
    if (m_curPage == kNamePage)
        m_btnNext->SetEnabled(false);
}

// An edit makes the last check worthless, so the name can be checked again and the next button
// stays off until the server finds it free.
void KZPPanelCreateClub::OnChangeEditBox() {
    m_btnComfirmName->SetEnabled(true);
    m_btnNext->SetEnabled(false);
    ShowVerdict("", kWhite);
}

std::string KZPPanelCreateClub::TypedName() const {
    return ReplaceAll(m_inpClubName->Value(), "\n", "");
}

void KZPPanelCreateClub::OnClickCheckDuplicate() {
    m_checkedName = TypedName();
    // The field gets the name without line breaks, so the player sees exactly what is checked.
    m_inpClubName->SetValueQuietly(m_checkedName);
    // A name that fails the local check is never sent, and its reason is shown instead.
    if (std::string reason; KZPGlobal::IsValidName(m_checkedName, reason))
        KZPWebServer::inst().RequestDuplicateClubName(m_checkedName);
    else
        ShowVerdict(reason, KZPColorManager::inst().m_clrFontWarning);
}

// A reply counts only for the name it was asked about: if "Reds" was sent and the field now holds
// "Reds2", it is ignored.
void KZPPanelCreateClub::OnDuplicateClubNameSuccess(bool isFree) {
    // The keyboard still works while the reply is on its way.
    if (TypedName() != m_checkedName)
        return;
    const KZPColorManager& colors = KZPColorManager::inst();
    if (!isFree) {
        constexpr auto kTaken = eKZPServerErrorMessage::DuplicateClubName_AlreadyExist;
        return ShowVerdict(KZPDataManager::GetServerErrorMessage(kTaken), colors.m_clrFontWarning);
    }
    m_btnNext->SetEnabled(true);
    // The same name needs no second check, and the next edit enables this button again.
    m_btnComfirmName->SetEnabled(false);
    ShowVerdict(KZPDataManager::GetString("label", "enableName"), colors.m_clrFontGray);
}

void KZPPanelCreateClub::ShowVerdict(std::string_view text, Color color) {
    m_lblDuplicate->SetText(text);
    m_lblDuplicate->color = m_sprDuplicate->color = color;
    m_lblDuplicate->Show(!text.empty());
    m_sprDuplicate->Show(!text.empty());
}

void KZPPanelCreateClub::OnClickNext() {
    // Tested before the page number moves on, because only leaving the name page founds the club.
    if (m_curPage == kNamePage)
        StartRoutine(_CreateClub());
    m_curPage = std::min(m_curPage + 1, kLastPage);
    UpdatePage();
}

// Success is judged by the club that is loaded after the wait, so an empty name, a refusal and a
// lost reply all end the same way, back on the name page.
Routine KZPPanelCreateClub::_CreateClub() {
    if (const std::string name = TypedName(); name.empty())
        Utils::Log(Name(), "ClubName is null");
    else
        KZPWebServer::inst().RequestCreateClub(name, m_iSelectedDeck);
    co_await UntilAnswered();
    if (IsClubLoaded())
        co_return;
    m_curPage = kNamePage;
    OnChangeEditBox();
    UpdatePage();
}

void KZPPanelCreateClub::OnClickEmblemEdit() {
    // The page can be open before the club has arrived, and until then a tap does nothing.
    if (IsClubLoaded())
        KZPCtrlManager::inst().GetCtrl(eCtrl::PopupEmblem).SetPopup();
}

void KZPPanelCreateClub::OnClickUniformEdit() {
    if (IsClubLoaded())
        KZPCtrlManager::inst().GetCtrl(eCtrl::PopupUniform).SetPopup();
}

void KZPPanelCreateClub::OnClickCheckOK() {
    if (!IsClubLoaded())
        return;
    // The cleared stages are written to the file before the home panel opens, so the tutorial
    // counts as not played from there on.
    KZPTutorialManager::inst().StageClear.fill(0);
    KZPDataManager::inst().WritTutorialFile();
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
}

void KZPPanelCreateClub::OnClickCheckNO() {
    if (!IsClubLoaded())
        return;
    KZPTutorialManager::inst().MarkAllClear();
    KZPPanelManager::inst().SetCurPanel(eKZPPanel::Home);
}

ENGINE_COMPONENT(KZPPanelCreateClub, KZPPanel) {
    ENGINE_FIELDS(m_inpClubName, m_iSelectedDeck, m_trmPage, m_btnNext, m_btnComfirmName, m_lblDuplicate,
                  m_sprDuplicate, m_trmNoClub, m_trmClub, m_ctrlMyEmblem, m_ctrlMyUniform, m_lblClubName);
    ENGINE_HANDLERS(OnChangeEditBox, OnClickCheckDuplicate, OnClickNext, OnClickEmblemEdit,
                    OnClickUniformEdit, OnClickCheckOK, OnClickCheckNO);
}

} // namespace prxm2
