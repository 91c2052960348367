/*
 * Lets the player try kits on for three slots and sends the choice as one number. Opening copies
 * the club's kits into m_iCurPartID, which the slot tiles, the preview and the worn marks then
 * follow; clicks change that copy alone until OnClickApply sends it. Each write to it goes through
 * Wear, which keeps the slot's tile in step, and MarkWorn has to run afterwards to bring the
 * list's marks up to date.
 */
#include "growth/kit/KZPCtrlPopupUniform.h"

#include "club/KZPClubManager.h"
#include "engine/anim/Animation.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Button.h"
#include "growth/kit/KZPCtrlItemUniform.h"
#include "growth/kit/KZPUniformManager.h"
#include "net/KZPWebServer.h"
#include "ui/KZPCtrlList.h"
#include "ui/KZPPanel.h"

namespace prxm2 {
namespace {

constexpr int kSlots = Index(eUniformPos::Num);
constexpr int kSlotGroup = 30;

} // namespace

void KZPCtrlPopupUniform::SetPopup() {
    OpenPopup();
    for (int slot = 0; slot < kSlots; ++slot)
        Wear(slot, KZPClubManager::inst().GetUniformID(static_cast<eUniformPos>(slot)));
    // Needs the slots filled first, since it previews the home kit from m_iCurPartID.
    OnClickSlot(Index(eUniformPos::Home));
    KZPPanel::InitToggle(kSlotGroup);
    FillList();
}

void KZPCtrlPopupUniform::OnHide() {
    // FillList only adds, so tiles left here would appear again beside the new ones at the next
    // opening.
    m_ctrlView->DeleteAllItem();
}

void KZPCtrlPopupUniform::FillList() {
    m_ctrlView->BeginAdd();
    for (const int kit : KZPUniformManager::AvailableKits(KZPClubManager::inst().GetUniformParam())) {
        Object& tile = m_ctrlView->Adding(*m_prefItem);
        tile.SetName(std::to_string(kit));
        tile.Require<KZPCtrlItemUniform>().SetUniformItem(kit);
        tile.Require<Button>().click.Add(GetObject(), "OnClickUniformItem", kit);
    }
    m_ctrlView->EndAdd();
    m_ctrlView->RefreshAllItem();
    MarkWorn();
}

void KZPCtrlPopupUniform::OnClickSlot(int iSlot) {
    m_eCurSlot = static_cast<eUniformPos>(iSlot);
    Preview(m_iCurPartID.at(iSlot));
}

void KZPCtrlPopupUniform::OnClickUniformItem(int iUniformID) {
    const int edited = Index(m_eCurSlot);
    // With home 3 and away 5, picking 5 for home first gives away the 3, then home the 5. This has
    // to run before the edited slot is overwritten, or its old kit would be lost.
    for (int slot = kSlots - 1; slot >= 0; --slot) {
        if (m_iCurPartID[slot] == iUniformID) {
            Wear(slot, m_iCurPartID[edited]);
            break;
        }
    }
    Wear(edited, iUniformID);
    Preview(iUniformID);
    MarkWorn();
}

void KZPCtrlPopupUniform::Preview(int uniformID) const {
    if (auto* preview = m_ctrlPreview ? m_ctrlPreview->Get<KitPreview>() : nullptr)
        preview->ReadyUniform(uniformID, m_eCurSlot);
}

void KZPCtrlPopupUniform::OnClickApply() {
    const auto [home, away, keeper] = m_iCurPartID;
    // Kits 3, 5 and 90 go out as the number 103105190.
    KZPWebServer::inst().RequestChangeUniform(
        ParseInt(KZPUniformManager::MakeUniformParam(home, away, keeper)));
    OnClickExit();
}

bool KZPCtrlPopupUniform::_IsEquiped(int uniformID) const {
    return std::ranges::count(m_iCurPartID, uniformID) > 0;
}

void KZPCtrlPopupUniform::Wear(int slot, int uniformID) {
    m_iCurPartID[slot] = uniformID;
    m_ctrlSlot[slot]->SetUniformItem(uniformID);
    m_ctrlSlot[slot]->GetObject().Require<Animation>().Play();
}

void KZPCtrlPopupUniform::MarkWorn() {
    for (KZPCtrlItemUniform* tile : m_ctrlView->GetObject().GetAllBelow<KZPCtrlItemUniform>())
        tile->m_trmCheck->Show(_IsEquiped(tile->mUniformID));
}

ENGINE_COMPONENT(KZPCtrlPopupUniform, KZPCtrlPopup) {
    ENGINE_FIELDS(m_prefItem, m_ctrlPreview, m_ctrlView, m_ctrlSlot);
    ENGINE_HANDLERS(OnClickSlot, OnClickUniformItem, OnClickApply);
}

} // namespace prxm2
