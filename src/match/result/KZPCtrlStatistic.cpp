/*
 * Fills the ten bars of the result from one sGameState. A constant table says which figure belongs
 * to which bar, and SetStatistic walks it, giving each slider its two numbers and its fill. Two
 * bars are then labelled again by ShowRate, which replaces the plain numbers and leaves the fill
 * alone.
 */
#include "match/result/KZPCtrlStatistic.h"

#include "engine/base/Format.h"
#include "engine/scene/Reflect.h"
#include "match/start/KZPCtrlStatisticSlider.h"

namespace prxm2 {
namespace {

using Figure = sGameState::PerSide sGameState::*;

constexpr size_t kHome = sGameState::kHome;
constexpr size_t kAway = sGameState::kAway;
constexpr int kPossessionBar = 2;
constexpr int kPassBar = 3;
constexpr int kTackleBar = 4;

// Holds a pointer to a member of sGameState, not a value, so one constant table serves whichever
// state is passed in.
struct Bar {
    Figure figure;
    bool isPercent;
};

// The position in this table is the index into m_resulBar, and kPossessionBar, kPassBar and
// kTackleBar count on it too. A row that moves must take its constant along.
constexpr std::array<Bar, KZPCtrlStatistic::kBars> kBarFigures{{
    {&sGameState::iShootCount, false},
    {&sGameState::iShootOnTarget, false},
    {&sGameState::iPossetion, true},
    {&sGameState::iPassRate, true},
    {&sGameState::iTacklesRate, false},
    {&sGameState::iIntercepting, false},
    {&sGameState::iFoulCount, false},
    {&sGameState::iCornerKicks, false},
    {&sGameState::iFreeKicks, false},
    {&sGameState::iPenaltyKicks, false},
}};

/// A rate shown with what it is made of: "62% (31/50)" for home, "(31/50) 62%" for away.
void ShowRate(KZPCtrlStatisticSlider& bar, const sGameState& state, Figure success, Figure all, Figure rate) {
    bar.m_lblStats[0]->SetText(
        Format("{2}% ({0}/{1})", (state.*success)[kHome], (state.*all)[kHome], (state.*rate)[kHome]));
    bar.m_lblStats[1]->SetText(
        Format("({0}/{1}) {2}%", (state.*success)[kAway], (state.*all)[kAway], (state.*rate)[kAway]));
}

} // namespace

void KZPCtrlStatistic::SetStatistic(const sGameState& state) {
    for (int index = 0; index < kBars; ++index) {
        const auto& [figure, isPercent] = kBarFigures[index];
        // Home possession is shown one point above the engine's figure, as it always has been.
        const int home = (state.*figure)[kHome] + (index == kPossessionBar ? 1 : 0);
        m_resulBar[index]->SetReaultStatistic(home, (state.*figure)[kAway], isPercent);
    }
    // Has to follow the loop, which would otherwise overwrite these texts with the bare rates.
    ShowRate(*m_resulBar[kPassBar], state, &sGameState::iPassSuccess, &sGameState::iPassAll,
             &sGameState::iPassRate);
    ShowRate(*m_resulBar[kTackleBar], state, &sGameState::iTacklesSuccess, &sGameState::iTacklesAll,
             &sGameState::iTacklesRate);
}

ENGINE_COMPONENT(KZPCtrlStatistic, KZPCtrl) {
    ENGINE_FIELDS(m_resulBar);
}

} // namespace prxm2
