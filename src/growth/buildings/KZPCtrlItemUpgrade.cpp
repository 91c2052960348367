/*
 * Draws one building row from its server record and sends the user's upgrade, completion and
 * reward requests. SetUpgradeInfo copies the record and UpdateProp redraws from the copied fields,
 * ending in ShowState, which picks one state, one button and, while time is running, a countdown.
 * A countdown that runs out zeroes its own field and redraws, so the row moves on without a new
 * record. The static level cap and construction flag must be current before rows are drawn or
 * clicked.
 */
#include "growth/buildings/KZPCtrlItemUpgrade.h"

#include "club/KZPClubManager.h"
#include "core/KZPDataManager.h"
#include "core/KZPGlobal.h"
#include "engine/base/DataError.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Time.h"
#include "ui/KZPCtrlManager.h"

namespace prxm2 {
namespace {

// Popup handles: OnPopupOK sends the upgrade for kConfirm alone.
constexpr int kConfirm = 0;
constexpr int kNotEnoughSP = 104;
constexpr int kRewardInSP = 2;

// Buildings whose index is used in a table's arrays: the sponsors' lounge, the training ground and the
// scouts.
constexpr int kSponsors = 2, kGround = 3, kScouting = 4;

std::string Upgrade(std::string_view key) {
    return KZPDataManager::GetString("upgrade", key);
}

// Array indexes are the building number less one, while the text key uses the number itself.
// Building 3 shows iParam1[2] / 100.0, so a stored 250 becomes 2.5; building 5 turns an iTick[4]
// of 30 into TimeString(1800).
std::string Effect(int building, const sDataBuilding& level) {
    const int k = building - 1;
    const std::string key = Format("effect{0}", building);
    switch (k) {
    case 0: return Format(Upgrade(key), level.iLevel);
    case kSponsors: return Format(Upgrade(key), level.iParam1[kSponsors] / 100.0);
    case kGround: return Format(Upgrade(key), level.iParam1[kGround]);
    case kScouting: return Format(Upgrade(key), KZPGlobal::TimeString(level.iTick[kScouting] * 60));
    default: return Format(Upgrade(key), level.iParam2[k]);
    }
}

std::string ItemName(int itemID) {
    return KZPDataManager::GetString("item", KZPDataManager::inst().GetItemDesc(itemID).keyName);
}

} // namespace

int KZPCtrlItemUpgrade::m_limitLevel = 0;
bool KZPCtrlItemUpgrade::m_isUpgrading = false;

void KZPCtrlItemUpgrade::SetUpgradeInfo(const CBuilding& building) {
    using enum eKZPMSGBuilding;
    const int id = building.Int(ID);
    // The id is checked before any field is written, so a throw leaves the row as it was. It also
    // keeps iBuildType within 0 to 6, the index into the table's arrays.
    if (id < 1 || id > kBuildingCount)
        throw DataError(Format("there is no building {0}", id));
    m_iID = id;
    iBuildType = id - 1;
    // A level of 53 is held as 50; ShowState recognises the top level by equality and relies on
    // this.
    iLevel = std::clamp(building.Int(Level), 0, m_maxLevel);
    iBuild = building.Int(Build);
    iBuildCool = building.Int(BuildCool);
    iReward = building.Int(Reward);
    iRewardCool = building.Int(RewardCool);
    UpdateProp();
}

void KZPCtrlItemUpgrade::UpdateProp() {
    // Only the new state's countdown may write the time: an upgrade starts while the reward still counts.
    StopRoutines("CalcBuildTime");
    StopRoutines("CalcRewardTime");
    GetObject().SetName(std::to_string(iBuildType));
    m_sprIcon->SetSprite(Format("building{0}", m_iID));
    m_lblLevel->SetText(Format("Lv.{0}", iLevel));
    m_lblTitle->SetText(Upgrade(Format("title{0}", m_iID)));
    m_lblDesc1->SetText(Upgrade(Format("desc{0}", m_iID)));
    // Each branch of ShowState shows one button again, so all three are hidden first, or the
    // previous state's button would stay beside it.
    for (const Ref<Button>& button : {m_btnUpgrade, m_btnComplete, m_btnReward})
        button->GetObject().Hide();
    m_lblState2->SetText("");
    ShowEffects();
    if (iLevel < m_maxLevel)
        ShowCosts();
    ShowState();
}

void KZPCtrlItemUpgrade::ShowEffects() {
    const KZPDataManager& data = KZPDataManager::inst();
    const std::string none = KZPDataManager::GetString("label", "none");
    // Level 0 has no current effect and the top level has no next one; both show the "none" text
    // without a table lookup.
    m_lblCurrent->SetText(iLevel > 0 ? Effect(m_iID, data.GetBuilding(iLevel)) : none);
    m_lblNext->SetText(iLevel < m_maxLevel ? Effect(m_iID, data.GetBuilding(iLevel + 1)) : none);
}

void KZPCtrlItemUpgrade::ShowCosts() {
    const sDataBuilding& next = KZPDataManager::inst().GetBuilding(iLevel + 1);
    m_lblNeed1->SetText(Format("- {1}: {0}", KZPGlobal::TimeString(next.iDuration * 60),
                               KZPDataManager::GetString("label", "durationTime")));
    m_lblNeed2->SetText(Format("- {1}: {0} SP", next.iSP, KZPDataManager::GetString("label", "fees")));
    m_lblNeed3->SetText(
        next.iExpantion == 0
            ? std::string()
            : Format("- {0} x{1}", KZPDataManager::GetItemString(kExpansionItem), next.iExpantion));
}

// The order of the tests is the priority: construction, then reward, then upgrading. With iBuild
// 1, iBuildCool 0 and iReward 1 the row offers completion, and the reward has to wait until
// construction is over.
void KZPCtrlItemUpgrade::ShowState() {
    auto show = [](const Ref<Button>& button, bool enabled) {
        button->GetObject().Show();
        button->SetEnabled(enabled);
    };
    auto state = [this](std::string_view key) { m_lblState1->SetText(Upgrade(key)); };
    if (iBuild == 1 && iBuildCool == 0) {
        state("stateExpansionComplete");
        show(m_btnComplete, true);
    } else if (iBuild == 1 && iBuildCool > 0) {
        state("stateExpansionProgress");
        show(m_btnComplete, false);
        Countdown(iBuildCool, "CalcBuildTime");
    } else if (iReward == 1 && iRewardCool == 0) {
        state("stateNoneReward");
        show(m_btnReward, true);
        ShowReward();
    } else if (iReward == 1 && iRewardCool > 0) {
        state("stateReadyReward");
        // An upgrade may start while the reward is still counting, so this state shows the upgrade
        // button rather than a disabled reward button.
        show(m_btnUpgrade, iLevel < m_limitLevel);
        Countdown(iRewardCool, "CalcRewardTime");
    } else if (iLevel == m_maxLevel) {
        state("stateLevelMax");
        show(m_btnUpgrade, false);
    } else if (m_iID == 1 || iLevel < m_limitLevel) {
        // Building 1 passes here whatever the cap, because the cap is its own level and it could
        // never be below itself. For the others, a cap of 6 lets level 5 through and sends level 6
        // to the last branch.
        state("stateExpansionEnable");
        show(m_btnUpgrade, true);
        if (m_iID == 1) {
            const sDataBuilding& next = KZPDataManager::inst().GetBuilding(iLevel + 1);
            m_lblState2->SetText(Format("{2}: {0} {1}", KZPDataManager::GetString("item", next.iParam1[0]),
                                        next.iParam2[0],
                                        KZPDataManager::GetString("label", "expantionReward")));
        }
    } else {
        state("stateExpansionDisable");
        m_lblState2->SetText(Upgrade("stateNeedLevel"));
        show(m_btnUpgrade, false);
    }
}

// What the building pays now, as its level stands.
void KZPCtrlItemUpgrade::ShowReward() {
    const sDataBuilding& current = KZPDataManager::inst().GetBuilding(iLevel);
    // iParam1 tells the kind of reward and iParam2 the amount: 2 and 300 show as 300SP, while
    // other kinds are looked up as items.
    const int item = current.iParam1[iBuildType];
    const int count = current.iParam2[iBuildType];
    m_lblState2->SetText(item == kRewardInSP ? Format("{0}SP", count)
                                             : Format("{0}: {1}", ItemName(item), count));
}

// A redraw has stopped both countdowns, so this never adds a second one.
void KZPCtrlItemUpgrade::Countdown(int& count, std::string_view name) {
    StartRoutine(CalcTime(&count), std::string(name));
}

// The pointer leads to iBuildCool or iRewardCool, which hold seconds from
// m_fLastUpdateTimeBuilding and are not decreased each frame. Working from the clock keeps the
// time right across redraws and slow frames: updated at 100 with a count of 30, at 112.5 there are
// 17.5 left, passed on as 17.
Routine KZPCtrlItemUpgrade::CalcTime(int* count) {
    while (*count > 0) {
        const double left =
            std::max(0.0, KZPClubManager::inst().m_fLastUpdateTimeBuilding + *count - Time::Now());
        if (left <= 0) {
            *count = 0;
            // The field must be zero by now, or ShowState would choose the same countdown again.
            UpdateProp();
            co_return;
        }
        m_lblState2->SetText(KZPGlobal::TimeLeftString(static_cast<int>(left)));
        co_await NextFrame();
    }
}

void KZPCtrlItemUpgrade::OnClickUpgrade() {
    KZPCtrlManager& controls = KZPCtrlManager::inst();
    const KZPClubManager& club = KZPClubManager::inst();
    if (m_isUpgrading)
        return controls.ActiveMessage(KZPDataManager::GetClientMessage("exceptBuild"));
    const sDataBuilding& next = KZPDataManager::inst().GetBuilding(iLevel + 1);
    if (club.GetInvenCount(kExpansionItem) < next.iExpantion)
        return controls.ActiveMessage(
            Format(KZPDataManager::GetClientMessage("notEnoughItem"), ItemName(kExpansionItem)));
    if (club.GetSP() < next.iSP)
        return controls.ActivePopup(kNotEnoughSP, nullptr, ePopupType::Confirm,
                                    KZPDataManager::GetPopupMessage("notEnoughSP"));
    // An upgrade that uses no items is sent at once, without a confirmation. For 1 or more, the
    // popup is given this row's object, and OnPopupOK sends the request.
    if (next.iExpantion < 1)
        return KZPWebServer::inst().RequestBuildingUpgrade(m_iID);
    controls.ActivePopup(
        kConfirm, &GetObject(), ePopupType::Confirm,
        Format(KZPDataManager::GetPopupMessage("itemsConsum"), ItemName(kExpansionItem), next.iExpantion));
}

void KZPCtrlItemUpgrade::OnPopupOK(int handle) {
    if (handle == kConfirm)
        KZPWebServer::inst().RequestBuildingUpgrade(m_iID);
}

// The row is not changed here; it keeps its state and button until SetUpgradeInfo brings a new
// record.
void KZPCtrlItemUpgrade::OnClickComplete() {
    KZPWebServer::inst().RequestBuildingUpgradeComplete(m_iID);
}

void KZPCtrlItemUpgrade::OnClickReward() {
    KZPWebServer::inst().RequestBuildingReward(m_iID);
}

ENGINE_COMPONENT(KZPCtrlItemUpgrade, KZPCtrl) {
    ENGINE_FIELDS(m_sprIcon, m_lblLevel, m_lblTitle, m_lblDesc1, m_lblState1, m_lblState2, m_lblCurrent,
                  m_lblNext, m_lblNeed1, m_lblNeed2, m_lblNeed3, m_btnUpgrade, m_btnComplete, m_btnReward);
    ENGINE_HANDLERS(OnClickUpgrade, OnClickComplete, OnClickReward, OnPopupOK);
}

} // namespace prxm2
