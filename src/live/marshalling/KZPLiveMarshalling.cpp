/*
 * Forwards each Interface_ call to the function pointer of the same purpose in one lazily loaded
 * EngineLibrary. Senders go through Call and readers through Read, which between them decide what
 * happens without an engine. Most senders first tell the test recorder about the call.
 */
#include "live/marshalling/KZPLiveMarshalling.h"

#include "live/marshalling/EngineLibrary.h"

namespace prxm2 {
namespace {

// The static is initialised once, on the first call, and keeps a failure too: a missing library is
// neither searched for nor logged again.
const std::optional<EngineLibrary>& Library() {
    static const std::optional<EngineLibrary> library = EngineLibrary::Load("libKestrova.so");
    return library;
}

// `entry` points to a member of EngineLibrary, so `*library.*entry` picks the function pointer out
// of the loaded table. The arguments travel here by reference, but the engine's signatures take
// records by value, so the copy is made at the call.
void Call(auto entry, const auto&... arguments) {
    if (const auto& library = Library())
        (*library.*entry)(arguments...);
}

// Runs before Call and does not ask for the library, so the recorder hears calls even where no
// engine is installed. An empty recorder is skipped.
void Record(std::string_view entry, int team) {
    if (const auto& recorder = KZPLiveMarshalling::SentRecords())
        recorder(entry, team);
}

// The engine takes the record's address as its last parameter, after any index. Without an engine
// the record is overwritten, so the caller's old values do not linger.
void Read(auto entry, auto& record, auto... arguments) {
    if (const auto& library = Library())
        (*library.*entry)(arguments..., &record);
    else
        record = {};
}

} // namespace

bool KZPLiveMarshalling::IsAvailable() {
    return Library().has_value();
}

KZPLiveMarshalling::Recorder& KZPLiveMarshalling::SentRecords() {
    static Recorder recorder;
    return recorder;
}

void KZPLiveMarshalling::Interface_SetClubData(int iTeam, const KZP_CLUB& club) {
    Record("Interface_SetClubData", iTeam);
    Call(&EngineLibrary::setClubData, iTeam, club);
}

void KZPLiveMarshalling::Interface_SetArticlesData(int iTeam, const KZP_TACTICS& tactics) {
    Record("Interface_SetArticlesData", iTeam);
    Call(&EngineLibrary::setArticlesData, iTeam, tactics);
}

void KZPLiveMarshalling::Interface_SetPRData(int iTeam, const KZP_PLAYER& player) {
    Record("Interface_SetPRData", iTeam);
    Call(&EngineLibrary::setPRData, iTeam, player);
}

int KZPLiveMarshalling::Interface_CreateFootballGame() {
    // Call returns nothing, so the result is fetched directly. A missing engine gives 0, the same
    // answer as a failed start.
    return IsAvailable() ? Library()->createFootballGame() : 0;
}

void KZPLiveMarshalling::Interface_UpdateFootballGame(float fAccumTime) {
    Call(&EngineLibrary::updateFootballGame, fAccumTime);
}

void KZPLiveMarshalling::Interface_ArticlesDataChange(int team, const KZP_TACTICS& tactics) {
    Record("Interface_ArticlesDataChange", team);
    Call(&EngineLibrary::articlesDataChange, team, tactics);
}

void KZPLiveMarshalling::Interface_DestroyFootballGame() {
    Call(&EngineLibrary::destroyFootballGame);
}

void KZPLiveMarshalling::Interface_GetPRData(int nIndex, sPlayerData& data) {
    Read(&EngineLibrary::getPRData, data, nIndex);
}

void KZPLiveMarshalling::Interface_GetPRDataFinal(int nIndex, sPlayerData& data) {
    Read(&EngineLibrary::getPRDataFinal, data, nIndex);
}

void KZPLiveMarshalling::Interface_GetBallData(sBallData& data) {
    Read(&EngineLibrary::getBallData, data);
}

void KZPLiveMarshalling::Interface_GetGameStateData(sGameState& state) {
    Read(&EngineLibrary::getGameStateData, state);
}

void KZPLiveMarshalling::Interface_SetPlayerSwap(int inPlayer, int outPlayer) {
    // The arguments are two players and no side, hence the -1.
    Record("Interface_SetPlayerSwap", -1);
    Call(&EngineLibrary::setPlayerSwap, inPlayer, outPlayer);
}

void KZPLiveMarshalling::Interface_SetStatDataByType(int iTeam, int iType) {
    Call(&EngineLibrary::setStatDataByType, iTeam, iType);
}

void KZPLiveMarshalling::Interface_GetDebugData(sDebugData& data) {
    Read(&EngineLibrary::getDebugData, data);
}

} // namespace prxm2
