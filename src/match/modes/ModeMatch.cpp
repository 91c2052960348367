/*
 * Holds the checks and popups that come before a season match, the draw of an opponent's kits, and
 * the pause before an automatic match. OpenSeasonConfirm asks first; the handle of the answer then
 * goes to SeasonMatchGoesAhead, which checks the points and may raise a second question, answered
 * under kLowCPHandle.
 */
#include "match/modes/ModeMatch.h"

#include <vector>

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/tables/GlobalConstants.h"
#include "engine/Engine.h"
#include "engine/scene/Time.h"
#include "growth/kit/KZPUniformManager.h"
#include "match/start/KZPCtrlAuto.h"
#include "match/start/KZPCtrlPopupGameStart.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

constexpr int kNotEnoughMP = 105; ///< the message box's handle for the shop's guide page 5
constexpr float kAutoPlayPause = 5;

std::vector<int> ReleasedKits() {
    std::vector<int> kits;
    for (const sDataUniform& kit : KZPDataManager::inst().m_mapUniform)
        if (kit.bReleased)
            kits.push_back(kit.iID);
    return kits;
}

} // namespace

void OpenNotEnoughMP() {
    KZPCtrlManager::inst().ActivePopup(kNotEnoughMP, nullptr, ePopupType::Confirm,
                                       KZPDataManager::GetPopupMessage("notEnoughMP"));
}

bool HasSeasonMatchPoints(Object& receiver) {
    const KZPClubManager& club = KZPClubManager::inst();
    // MP comes first and is a hard stop, while missing CP leads to a question. With both short,
    // only the MP message appears.
    if (club.GetMP() < kSeasonMatchMP) {
        OpenNotEnoughMP();
        return false;
    }
    if (club.GetCP() < kSeasonMatchCP) {
        KZPCtrlManager::inst().ActivePopup(kLowCPHandle, &receiver, ePopupType::Confirm,
                                           KZPDataManager::GetPopupMessage("notEnoughCP"));
        return false;
    }
    return true;
}

void OpenSeasonConfirm(Object& receiver, eKZPMatchType type, const std::string& desc,
                       const std::string& icon) {
    KZPCtrlManager::inst()
        .GetCtrl<KZPCtrlPopupGameStart>(eCtrl::PopupGameStart)
        .SetGameStart(kSeasonConfirm, &receiver, type, kSeasonMatchMP, kSeasonMatchCP, desc, icon);
}

// An OK to the CP question passes without another check; checking again would only open the same
// question once more.
bool SeasonMatchGoesAhead(int handle, Object& receiver) {
    return (handle == kSeasonConfirm && HasSeasonMatchPoints(receiver)) || handle == kLowCPHandle;
}

std::string RandomOpponentUniform() {
    const std::vector<int> kits = ReleasedKits();
    if (kits.empty())
        return KZPUniformManager::MakeUniformParam(0, 0, 0);
    Random& random = Engine::Randomness();
    // With fewer than two kits before the newest, the newest is drawn too, and with one kit the two sides
    // have to share it: waiting for a different draw would never end.
    const int drawn = kits.size() > 2 ? static_cast<int>(kits.size()) - 1 : static_cast<int>(kits.size());
    // With 5 kits, drawn is 4, so indexes 0 to 3 can come up and the last kit stays out; with 2
    // kits both can.
    const int home = random.Range(0, drawn);
    int away = random.Range(0, drawn);
    while (drawn > 1 && away == home)
        away = random.Range(0, drawn);
    const int keeper = random.Range(0, drawn);
    return KZPUniformManager::MakeUniformParam(kits[home], kits[away], kits[keeper]);
}

// Waits until the frame times add up to kAutoPlayPause, gives up once auto play is switched off,
// and then makes one request at most. The callback is taken by value, so the coroutine keeps its
// own copy across the waits.
Routine AutoPlayLoop(std::function<void()> request) {
    for (float waited = 0; waited < kAutoPlayPause; waited += Time::Delta()) {
        if (!KZPCtrlAuto::IsAutoEnable())
            co_return;
        co_await NextFrame();
    }
    // Auto play may have been switched off during the last wait, after the loop's own check.
    if (!KZPCtrlAuto::IsAutoEnable())
        co_return;
    KZPClubManager& club = KZPClubManager::inst();
    if (club.GetMP() < kMatchMP) {
        KZPCtrlAuto::SetAutoEnable(false);
        OpenNotEnoughMP();
    } else if (club.GetInvenCount(KZPGlobal::iAutoPlayTicket) <= 0) {
        KZPCtrlAuto::SetAutoEnable(false);
        KZPCtrlManager::inst().ActiveMessage(KZPDataManager::GetClientMessage("notEnoughAuto"));
    } else {
        request();
    }
}

} // namespace prxm2
