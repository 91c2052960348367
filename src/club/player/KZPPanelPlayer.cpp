#include "club/player/KZPPanelPlayer.h"

#include "club/player/KZPCtrlPopupPlayer.h"
#include "core/KZPDataManager.h"
#include "engine/scene/Reflect.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

KZPCtrlPopupPlayer& Popup() {
    return KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupPlayer>(eCtrl::PopupPlayer);
}

} // namespace

void KZPPanelPlayer::OnUpdatePanel() {
    if (bInitPanel())
        Popup().SetPopupPlayer(true);
}

// The popup closes with its screen, but is left as it is when the game ends.
void KZPPanelPlayer::OnHide() {
    if (!KZPDataManager::inst().bQuit)
        Popup().OnClickExit();
}

ENGINE_COMPONENT(KZPPanelPlayer, KZPPanel) {}

} // namespace prxm2
