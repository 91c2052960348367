#pragma once

#include <array>
#include <functional>

#include "engine/widgets/Label.h"
#include "ui/Ids.h"
#include "ui/KZPCtrl.h"

namespace prxm2 {

/// Home's menu: a few buttons that are always there, and the rest in a panel that unfolds.
class KZPCtrlContextMenu : public KZPCtrl {
public:
    enum class eBadge { Shop, Mail, Mission, Friend, Collection, Event, Building, Market, Num };

    Ref<Object> m_root; ///< the unfolded panel
    Ref<Object> m_btnUnfold;
    std::array<Ref<Object>, static_cast<size_t>(eBadge::Num)> m_sprNewAlarm;
    Ref<Label> m_MenuAlramCount;            ///< counts the badges that folding hides
    std::function<bool()> hasEventProgress; ///< whether a tab of the event window has a badge

    void UpdateAlramIcon(bool bBuild, bool bCollection);

    void OnClickMenuUnfold() { Unfold(true); }
    void OnClickExit() override { Unfold(false); }

    void OnClickShop();
    void OnClickMail() { Open(eKZPPanel::Mail); }
    void OnClickMission() { Open(eKZPPanel::Mission); }
    void OnClickFriend() { Open(eKZPPanel::Friend); }
    void OnClickOption() { Open(eKZPPanel::Option); }
    void OnClickAssosiation() { Open(eKZPPanel::Assosiation); }
    void OnClickMyInfo();
    void OnClickRanking() { Open(eKZPPanel::History); }
    void OnClickInventory() { Open(eKZPPanel::Inventory); }
    void OnClickCollection() { Open(eKZPPanel::Collection); }
    void OnClickTranferMarket() { Open(eKZPPanel::TransferMarket); }
    void OnClickSquad();
    void OnClickManagement() { Open(eKZPPanel::Player); }
    void OnClickEvent();
    void OnClickGoCummunity();

    void OnCreate() override { Unfold(false); }

private:
    void Unfold(bool unfolded) const;
    void Open(eKZPPanel screen);
};

} // namespace prxm2
