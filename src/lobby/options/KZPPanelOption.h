#pragma once

#include <array>
#include <vector>

#include "core/KZPDataManager.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Slider.h"
#include "engine/widgets/Sprite.h"
#include "ui/KZPPanel.h"
#include "ui/SwitchButton.h"

namespace prxm2 {

class KZPCtrlPopupManual;

/// The settings, the account and the ways to get help. Every change is written to the option file at once.
class KZPPanelOption : public KZPPanel {
public:
    Ref<Label> m_lblVersion;
    Ref<Label> m_lblAccount;
    Ref<Label> m_lblAccess;
    Ref<Label> m_lblLanguage;
    Ref<Sprite> m_sprFlag;
    Ref<Slider> m_sliderTotal;
    Ref<Slider> m_sliderBGM;
    Ref<Slider> m_sliderEffect;
    std::array<Ref<Object>, 3> m_platform; ///< what only Global, Apple or OneStore offers; each is optional
    Ref<Object> m_btnCoupon;
    Ref<Object> m_btnEventPage;
    Ref<SwitchButton> m_tooglePush;
    Ref<SwitchButton> m_toogleVibration;
    Ref<SwitchButton> m_toogleShadows;
    std::vector<Ref<Object>> m_trmContents;

    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;
    void OnUpdatePanel() override;

    void OnClickTab(int index);
    void OnChangeSliderTotal() const;
    void OnChangeSliderBGM() const;
    void OnChangeSliderEffect() const;

    // 1 is on, and 0 off.
    void OnClickPushAlarm(int idx) const;
    void OnClickVibrationAlarm(int idx) const;
    void OnClickShadow(int idx) const;
    void OnClickEcoMode(int idx) const;

    void OnClickLanguage() const;
    void OnClickLogout() const;
    void OnClickGoogleLink() const;
    void OnClickFacebookLink() const;
    void OnClickLinkEmail() const;
    void OnClickOpenCafe() const;
    void OnClickOpenEvent() const;
    void OnClickCoupon() const;
    void OnClickManual();
    void OnClickTip(int index) const;
    void OnPopupOK(int handle) const;

private:
    void ShowSettings() const;
    void Ask(int handle, ePopupType type, const std::string& question) const;
    void AskToLink(int handle, const std::string& question) const;

    int m_curTab = 0;
    int lang = -1; ///< the language whose flag is shown
    Ref<KZPCtrlPopupManual> m_manual;
};

} // namespace prxm2
