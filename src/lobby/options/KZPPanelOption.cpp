/*
 * Runs the settings screen. Controls change a setting through their handlers, which then write the
 * option file, and ShowSettings copies the stored values back into the controls. Actions that need
 * a yes go through Ask with a handle number, and OnPopupOK carries out the action belonging to
 * that number. The account actions themselves are done by Account, while language, coupon, manual,
 * tips and web pages open as popups.
 */
#include "lobby/options/KZPPanelOption.h"

#include "club/KZPClubManager.h"
#include "core/KZPGlobal.h"
#include "engine/scene/Reflect.h"
#include "engine/xml/Layouts.h"
#include "lobby/options/Account.h"
#include "lobby/options/KZPCtrlPopupManual.h"
#include "lobby/webview/KZPCtrlWebView.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPPanelManager.h"

namespace prxm2 {
namespace {

using Data = KZPDataManager;

// The questions.
constexpr int kLogout = 0;
// These numbers travel with the question and come back in OnPopupOK, so each must differ from the
// others.
constexpr int kGoogleLink = 1;
constexpr int kFacebookLink = 2;
constexpr int kInquiry = 10;

// The category of the title on which the manual opens.
constexpr int kFirstManualTitle = 10000;

// An empty time, or one on the first day of Unix time, which is what a zero timestamp gives, is
// shown as a dash.
std::string LastAccess() {
    const std::string& time = KZPClubManager::inst().m_szPrevLoginTime;
    return time.empty() || time.starts_with("1970-01-01") ? "-" : time;
}

} // namespace

void KZPPanelOption::OnCreate() {
    KZPPanel::OnCreate();
    ShowSettings();
    m_btnEventPage->Hide();
    // The button depends on whether the coupon popup is registered, so that it cannot lead to one
    // that does not exist.
    m_btnCoupon->Show(KZPCtrlManager::inst().FindCtrl(eCtrl::PopupCoupon) != nullptr);
}

void KZPPanelOption::OnShow() {
    KZPPanel::OnShow();
    // Picks which entry of m_platform is shown: index 0 for the global package and 2 for any
    // other. Entries left unset in the layout are passed over.
    const size_t edition = KZPGlobal::State().PACKAGE_TYPE == ePACKAGE_TYPE::Global ? 0 : 2;
    for (size_t index = 0; index < m_platform.size(); ++index) {
        if (m_platform[index])
            m_platform[index]->Show(index == edition);
    }
    // Applies the remembered tab again, so the screen reopens where it was left.
    OnClickTab(m_curTab);
}

void KZPPanelOption::OnFrame() {
    KZPPanel::OnFrame();
    const int current = static_cast<int>(Data::GetCurrentLang());
    // The language is compared on each frame, so a choice made in the popup shows up without a
    // message from it. The exchange stores the new value while testing the old, and the flag and
    // name are set only on a change.
    if (std::exchange(lang, current) == current)
        return;
    m_sprFlag->SetSprite(Data::m_strLangList[lang].flag);
    m_lblLanguage->SetText(Data::GetLanguageName(Data::GetCurrentLang()));
}

void KZPPanelOption::OnUpdatePanel() {
    if (!bInitPanel())
        return;
    m_lblAccount->SetText(Account::ShownName());
    m_lblVersion->SetText(BuildSettings::Get().version);
    m_lblAccess->SetText(LastAccess());
    ShowSettings();
}

// Takes the controls' state from the stored settings, so a handler has to store its value before
// calling this, or the toggle would jump back.
void KZPPanelOption::ShowSettings() const {
    const Settings& settings = Data::inst();
    m_sliderTotal->SetValueQuietly(settings.m_fVolumeTotal);
    m_sliderBGM->SetValueQuietly(settings.m_fVolumeBGM);
    m_sliderEffect->SetValueQuietly(settings.m_fVolumeEffect);
    m_tooglePush->OnUpdate(settings.m_iFCMRegister != 0);
    m_toogleVibration->OnUpdate(settings.m_bVibrationAlram);
    m_toogleShadows->OnUpdate(settings.m_bShadows);
}

void KZPPanelOption::OnClickTab(int index) {
    m_curTab = index;
    // Shows the content whose index matches and hides the rest; an index outside the array would
    // hide them all.
    for (int tab = 0; tab < std::ssize(m_trmContents); ++tab)
        m_trmContents[tab]->Show(tab == index);
}

void KZPPanelOption::OnChangeSliderTotal() const {
    // The new volume goes to the audio manager before the option file is written; the other two
    // sliders keep the same order.
    KZPAudioManager::inst().SetVolumeTotal(m_sliderTotal->Value());
    Data::inst().WriteOptionFile();
}

void KZPPanelOption::OnChangeSliderBGM() const {
    KZPAudioManager::inst().SetVolumeBGM(m_sliderBGM->Value());
    Data::inst().WriteOptionFile();
}

void KZPPanelOption::OnChangeSliderEffect() const {
    KZPAudioManager::inst().SetVolumeEffect(m_sliderEffect->Value());
    Data::inst().WriteOptionFile();
}

void KZPPanelOption::OnClickPushAlarm(int idx) const {
    // Button 1 turns push messages on and any other index turns them off. The setting is a number,
    // not a flag, and the same value is sent to the server.
    Data::inst().m_iFCMRegister = idx == 1 ? Settings::kPushRegistered : 0;
    ShowSettings();
    KZPWebServer::inst().RequestFCMRegister(Data::inst().m_iFCMRegister);
    Data::inst().WriteOptionFile();
}

void KZPPanelOption::OnClickVibrationAlarm(int idx) const {
    // As with the other toggles, index 1 means on.
    Data::inst().m_bVibrationAlram = idx == 1;
    ShowSettings();
    Data::inst().WriteOptionFile();
}

void KZPPanelOption::OnClickShadow(int idx) const {
    Data::inst().m_bShadows = idx == 1;
    ShowSettings();
    Data::inst().WriteOptionFile();
}

void KZPPanelOption::OnClickEcoMode(int idx) const {
    // This mode is held by the panel manager rather than the settings, and ShowSettings has no
    // control for it, so it is not called here.
    KZPPanelManager::inst().m_IsEcoMode = idx == 1;
    Data::inst().WriteOptionFile();
}

void KZPPanelOption::OnClickLanguage() const {
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupLanguage).Show();
}

void KZPPanelOption::OnClickLogout() const {
    Ask(kLogout, ePopupType::Confirm, Data::GetPopupMessage("logout"));
}

void KZPPanelOption::OnClickGoogleLink() const {
    AskToLink(kGoogleLink, Data::GetPopupMessage("googleLink"));
}

void KZPPanelOption::OnClickFacebookLink() const {
    AskToLink(kFacebookLink, Data::GetPopupMessage("facebookLink"));
}

void KZPPanelOption::OnClickLinkEmail() const {
    // The mail program is not opened yet; the message comes first and ComposeInquiry runs on OK.
    Ask(kInquiry, ePopupType::Warning, Data::GetPopupMessage("email"));
}

void KZPPanelOption::OnClickOpenCafe() const {
    KZPGlobal::GoCummunity();
}

void KZPPanelOption::OnClickOpenEvent() const {
    KZPCtrlManager::inst().GetCtrl<KZPCtrlWebView>(eCtrl::PopupWebView).OpenWebView(eWebViewType::Event, 0);
}

void KZPPanelOption::OnClickCoupon() const {
    KZPCtrlManager::inst().GetCtrl(eCtrl::PopupCoupon).SetPopup();
}

// The manual has no place in the registry, but lies among the other popups, above the bars.
void KZPPanelOption::OnClickManual() {
    // Loaded on the first click and kept in m_manual, so later clicks reuse the same popup.
    if (!m_manual)
        m_manual = Layouts::Load("lobby/options/popup_manual.xml", KZPCtrlManager::inst().GetObject())
                       .Require<KZPCtrlPopupManual>();
    m_manual->SetPopup(kFirstManualTitle);
}

void KZPPanelOption::OnClickTip(int index) const {
    KZPCtrlManager::inst().OnClickPopupTip(index);
}

void KZPPanelOption::OnPopupOK(int handle) const {
    // A handle that is not listed does nothing.
    switch (handle) {
    case kLogout: return Account::LogOutAndQuit();
    // Whether the account is a guest's is tested again in LinkGuestTo, after AskToLink tested it
    // before asking.
    case kGoogleLink: return Account::LinkGuestTo(eKZPLogin::Google);
    case kFacebookLink: return Account::LinkGuestTo(eKZPLogin::Facebook);
    case kInquiry: return Account::ComposeInquiry();
    }
}

void KZPPanelOption::Ask(int handle, ePopupType type, const std::string& question) const {
    // This panel's object goes along with the handle, as the one that receives the answer.
    KZPCtrlManager::inst().ActivePopup(handle, &GetObject(), type, question);
}

void KZPPanelOption::AskToLink(int handle, const std::string& question) const {
    // An account that is not a guest's gets a toast in place of the question, so no link can be
    // confirmed for it.
    if (Account::IsGuest())
        Ask(handle, ePopupType::Confirm, question);
    else
        Toasts::Post(Data::GetClientMessage("alreadyLinked"));
}

ENGINE_COMPONENT(KZPPanelOption, KZPPanel) {
    ENGINE_FIELDS(m_lblVersion, m_lblAccount, m_lblAccess, m_lblLanguage, m_sprFlag, m_sliderTotal,
                  m_sliderBGM, m_sliderEffect);
    ENGINE_FIELDS(m_platform, m_btnCoupon, m_btnEventPage, m_tooglePush, m_toogleVibration, m_toogleShadows,
                  m_trmContents);
    // The buttons' handlers, and OnPopupOK for the popup's answer, are listed here by name, so a
    // renamed method must be renamed here as well.
    ENGINE_HANDLERS(OnClickTab, OnChangeSliderTotal, OnChangeSliderBGM, OnChangeSliderEffect,
                    OnClickPushAlarm, OnClickVibrationAlarm, OnClickShadow, OnClickEcoMode, OnClickLanguage);
    ENGINE_HANDLERS(OnClickLogout, OnClickGoogleLink, OnClickFacebookLink, OnClickLinkEmail, OnClickOpenCafe,
                    OnClickOpenEvent, OnClickCoupon, OnClickManual, OnClickTip, OnPopupOK);
}

} // namespace prxm2
