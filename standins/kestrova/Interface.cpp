// The library's fourteen entry points. Whatever they are given, they do no harm: a call with a bad side is
// ignored, and a read with a bad index or no match gives zeros.

#include <cstdlib>
#include <optional>
#include <random>

#include "standins/kestrova/Match.h"

using namespace kestrova;

namespace {

// The interface has no handle, so the library itself has to hold these.
std::array<TeamSheet, 2> sheets;
std::optional<Match> match;

bool IsSide(int32_t side) {
    return side == kHome || side == kAway;
}

uint64_t Seed() {
    const char* text = std::getenv("KESTROVA_SEED");
    return text && *text ? std::strtoull(text, nullptr, 10) : std::random_device()();
}

void ReadPlayer(int32_t index, PlayerView* view) {
    if (view)
        *view = match && index >= 0 && index < 2 * kSquadSize ? match->ViewOfPlayer(index) : PlayerView{};
}

} // namespace

extern "C" {

void Interface_SetClubData(int32_t side, ClubRecord) {
    if (IsSide(side))
        sheets[side].playerCount = 0;
}

void Interface_SetArticlesData(int32_t side, TacticsRecord tactics) {
    if (IsSide(side))
        sheets[side].tactics = tactics;
}

void Interface_SetPRData(int32_t side, PlayerRecord player) {
    if (IsSide(side) && sheets[side].playerCount < kSquadSize)
        sheets[side].players[sheets[side].playerCount++] = player;
}

int32_t Interface_CreateFootballGame() {
    match.reset();
    if (sheets[kHome].playerCount >= kStarters && sheets[kAway].playerCount >= kStarters)
        match.emplace(sheets, Seed());
    return match.has_value();
}

void Interface_UpdateFootballGame(float seconds) {
    if (match)
        match->Advance(seconds);
}

void Interface_ArticlesDataChange(int32_t side, TacticsRecord tactics) {
    if (match && IsSide(side))
        match->SetTactics(side, tactics);
}

void Interface_DestroyFootballGame() {
    match.reset();
}

void Interface_GetPRData(int32_t index, PlayerView* view) {
    ReadPlayer(index, view);
}

void Interface_GetPRDataFinal(int32_t index, PlayerView* view) {
    ReadPlayer(index, view);
}

void Interface_GetBallData(BallView* view) {
    if (view)
        *view = match ? match->ViewOfBall() : BallView{};
}

void Interface_GetGameStateData(StateView* view) {
    if (view)
        *view = match ? match->ViewOfState() : StateView{};
}

// The client binds these three but never calls them, and gives them no meaning.
void Interface_SetPlayerSwap(int32_t, int32_t) {}
void Interface_SetStatDataByType(int32_t, int32_t) {}
void Interface_GetDebugData(void*) {}

} // extern "C"
