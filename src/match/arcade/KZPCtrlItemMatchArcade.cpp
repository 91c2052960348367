#include "match/arcade/KZPCtrlItemMatchArcade.h"

#include <algorithm>

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "engine/widgets/Sprite.h"

namespace prxm2 {
namespace {

constexpr int kStagesATab = 1000;
constexpr int kPercentAMission = 100 / KZPCtrlItemMatchArcade::kMissions;

/// The table writes a formation such as 4-4-2 as "4F4F2".
std::string ShownFormation(std::string formation) {
    std::ranges::replace(formation, 'F', '-');
    return formation;
}

} // namespace

void KZPCtrlItemMatchArcade::SetArcadeData(const sDataArcade& data, int missionProgress, bool /*isEvent*/) {
    m_lblNumber->SetText(Format("{0}", data.iID % kStagesATab));
    m_lblFormation->SetText(Format("{0}", ShownFormation(data.szFormation)));
    m_btnProgress->FindDescendant("lblTitle")
        ->Require<Label>()
        .SetText(Format("{0}%", kPercentAMission * missionProgress));
    m_btnProgress->FindDescendant("sprGage")->Require<Sprite>().fillAmount =
        std::clamp(static_cast<float>(missionProgress) / kMissions, 0.0f, 1.0f);
}

ENGINE_COMPONENT(KZPCtrlItemMatchArcade, KZPCtrl) {
    ENGINE_FIELDS(m_lblNumber, m_lblFormation, m_btnProgress);
}

} // namespace prxm2
