#include "club/tactics/KZPCtrlPlayerTactics.h"

#include <algorithm>
#include <cmath>

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/tactics/KZPCtrlTacticsButton.h"
#include "club/tactics/RunningMatch.h"
#include "engine/scene/Reflect.h"
#include "net/KZPWebServer.h"

namespace prxm2 {
namespace {

// Digit positions.
constexpr int kAttackHeight = 0;
constexpr int kAttackWidth = 1;
constexpr int kDefenceHeight = 10;
constexpr int kDefenceWidth = 11;

/// The digit of each selector, in the layout's order.
constexpr std::array<int, 8> kSelectorDigits{2, 9, 4, 16, 8, 5, 15, 17};
constexpr std::array<int, 8> kResetSteps{2, 2, 2, 2, 5, 2, 3, 1};

/// A range slider's steps, 1 to 5, stand at these places.
constexpr int kRangeSteps = 5;
constexpr float kRangeStepLength = 1.f / (kRangeSteps - 1);

constexpr float kNarrowest = 0.2f;

/// Where the range stands and how it is tinted at each place of the vertical slider: from deep in blue to
/// high in red. Heights are upward from the middle of the pitch.
struct RangePlace {
    float value;
    float height;
    Color color;
};
constexpr std::array<RangePlace, 5> kRangePlaces{{
    {0, -45, {0, 0, 1, 0.5f}},
    {0.25f, -20, {0.2f, 0, 0.8f, 0.5f}},
    {0.5f, 0, {0.5f, 0, 0.5f, 0.5f}},
    {0.75f, 20, {0.8f, 0, 0.2f, 0.5f}},
    {1, 45, {1, 0, 0, 0.5f}},
}};

// A drag moves a slider by this much of its length for each unit, once the movement of one event is large
// enough: 4 units, a step.
constexpr float kDragPerUnit = -0.1f;
constexpr float kDragAcross = 0.5f;
constexpr float kDragUp = -0.5f;
constexpr float kLeastDrag = 0.2f;

bool IsDragEnough(float amount) {
    return amount >= kLeastDrag || amount < -kLeastDrag;
}

/// Shows a stored range digit, whose 1 to 5 stand at the slider's places from `first` onward. Any other digit
/// leaves the slider where it is. Either way the slider reports its step, so that the digits that follow it
/// agree with what is shown.
void ShowRangeDigit(KZPCtrlTacticsButton& slider, int digit, float first, float direction) {
    if (digit >= 1 && digit <= kRangeSteps)
        slider.SetValue(first + direction * static_cast<float>(digit - 1) * kRangeStepLength);
    else
        slider.SetSelected(slider.m_iCurSelected);
}

} // namespace

bool KZPCtrlPlayerTactics::IsValidTactics(std::string_view tactics) {
    return tactics.size() == kDigits &&
           std::ranges::all_of(tactics, [](char character) { return character >= '0' && character <= '9'; });
}

void KZPCtrlPlayerTactics::SetTacticsTarget(int playerID) {
    m_playerID = playerID;
    OnUpdatePrivateTactics();
}

void KZPCtrlPlayerTactics::OnUpdatePrivateTactics() {
    // The club's lookup by id falls back on its first card, which is not this one.
    const KZPClubManager& club = KZPClubManager::inst();
    const int index = club.GetPlayerIndexbyPlayerID(m_playerID);
    szTactics = index >= 0 ? club.GetPlayerbyIndex(index)->Text(eKZPMSGPlayer::PrivateTactics) : "";
    if (!IsValidTactics(szTactics))
        return OnClickPrivateTacticsInit();

    ReadDigits(szTactics);
    ShowRangeDigit(*m_sliderRange[0], arrayTactics[kAttackWidth], 0, 1);
    ShowRangeDigit(*m_sliderRange[1], arrayTactics[kAttackHeight], 1, -1);
    for (size_t selector = 0; selector < kSelectorDigits.size(); ++selector)
        m_ctrlTacticsButtons[selector]->SetSelected(arrayTactics[kSelectorDigits[selector]]);
}

void KZPCtrlPlayerTactics::OnClickPrivateTacticsInit() {
    for (const Ref<KZPCtrlTacticsButton>& slider : m_sliderRange)
        slider->SetValue(0.5f);
    for (size_t selector = 0; selector < kResetSteps.size(); ++selector)
        m_ctrlTacticsButtons[selector]->SetSelected(kResetSteps[selector]);
    // Last, since the sliders have just written digits of their own.
    szTactics = kDefaultTactics;
    ReadDigits(szTactics);
}

void KZPCtrlPlayerTactics::OnClickPrivateTacticsSave() {
    szTactics.clear();
    for (const int digit : arrayTactics)
        szTactics += std::to_string(digit);
    if (RunningMatch* match = RunningMatch::Connected(); match && match->IsRunning())
        match->SetHomeTactics(m_playerID, szTactics);
    KZPCardManager::inst().m_bChangedJustProperty = true;
    KZPWebServer::inst().RequestChangePlayerPrivateTactics(m_playerID, szTactics);
}

void KZPCtrlPlayerTactics::OnDrawRange1(int index) {
    if (m_sprRange) {
        const float width = std::max(1 - 0.8f * m_sliderRange[0]->Value(), kNarrowest);
        m_sprRange->GetObject().transform.scale = {width, 1, 1};
    }
    arrayTactics[kAttackWidth] = index;
    arrayTactics[kDefenceWidth] = index;
}

void KZPCtrlPlayerTactics::OnDrawRange2(int index) {
    const float value = m_sliderRange[1]->Value();
    const auto place = std::ranges::find_if(
        kRangePlaces, [value](const RangePlace& entry) { return std::abs(entry.value - value) < 1e-3f; });
    if (place != kRangePlaces.end()) {
        // The canvas's y grows downward.
        for (Sprite* part : {m_sprRange.Get(), m_sprCenter.Get()}) {
            if (part)
                part->GetObject().transform.position = {0, -place->height, 0};
        }
        if (m_sprRange)
            m_sprRange->color = place->color;
    }
    arrayTactics[kAttackHeight] = kRangeSteps + 1 - index;
    arrayTactics[kDefenceHeight] = kRangeSteps - index;
}

void KZPCtrlPlayerTactics::OnDragRange(Vec2 delta) {
    if (const float across = delta.x * kDragPerUnit * kDragAcross; IsDragEnough(across))
        m_sliderRange[0]->SetValue(m_sliderRange[0]->Value() + across);
    // Upward is negative on the canvas.
    if (const float up = -delta.y * kDragPerUnit * kDragUp; IsDragEnough(up))
        m_sliderRange[1]->SetValue(m_sliderRange[1]->Value() + up);
}

void KZPCtrlPlayerTactics::ReadDigits(std::string_view tactics) {
    for (int digit = 0; digit < kDigits; ++digit) {
        const int value = tactics[digit] - '0';
        arrayTactics[digit] = value == 0 ? 1 : value;
    }
}

ENGINE_COMPONENT(KZPCtrlPlayerTactics, KZPCtrl) {
    ENGINE_FIELDS(m_sliderRange, m_ctrlTacticsButtons, m_sprRange, m_sprCenter);
    ENGINE_HANDLERS(SetTacticsTarget, OnClickPrivateTacticsInit, OnClickPrivateTacticsSave, OnDrawRange1,
                    OnDrawRange2, OnDragRange, OnChangeDribble, OnChangeOverlapping, OnChangeThroughPass,
                    OnChangeTackle, OnChangePass, OnChangeCross, OnChangePressRange, OnChangeOffsideTrap);
}

} // namespace prxm2
