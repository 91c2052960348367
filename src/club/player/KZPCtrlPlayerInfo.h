#pragma once

#include <array>

#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/Toggle.h"
#include "net/records/PlayerRecords.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

class KZPCtrlPlayerAbility;

/// A player's profile, in sub-pages that the user swipes through or picks with their toggles.
class KZPCtrlPlayerInfo : public KZPCtrl {
public:
    enum class eTab { Profile, History, Empty, Num };
    static constexpr size_t kTabs = static_cast<size_t>(eTab::Num);

    std::array<Ref<Object>, kTabs> m_trmContents;
    std::array<Ref<Toggle>, kTabs> m_toogleTab;
    Ref<Label> m_lblName;
    Ref<Label> m_lblNation;
    Ref<Label> m_lblPosition;
    Ref<Label> m_lblNo;
    Ref<Label> m_lblHeight;
    Ref<Label> m_lblWeight;
    Ref<Label> m_lblAge;
    Ref<Label> m_lblFootStyle;
    Ref<Sprite> m_sprNation;
    Ref<KZPCtrlPlayerAbility> m_ctrlAbility;
    std::array<Ref<Label>, 6> m_lblHistory; ///< league goals, assists, matches, then ranking's; optional
    eTab m_eCurrent = eTab::Profile;
    bool bPressed = false; ///< a swipe may turn the page
    int animSide = 0;      ///< 1 slides the next page in from the end, 0 from the start

    void SetPlayerProfile(const CPlayer& player);
    void SetPlayerAbility(const CPlayer& player);
    void SetPlayerHistory(const CPlayer& player);

    void OnClickTab(int index);
    void OnClickPrevTab();
    void OnClickNextTab();
    void OnPressInfo(bool pressed);
    void OnDragInfo(Vec2 delta);

    void UpdateControl() override;
    void OnPress(bool pressed) override { OnPressInfo(pressed); }
    void OnDrag(Vec2 delta) override { OnDragInfo(delta); }
};

} // namespace prxm2
