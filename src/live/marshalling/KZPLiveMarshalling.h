#pragma once

#include <functional>
#include <string_view>

#include "live/marshalling/EngineRecords.h"

namespace prxm2 {

/// The only way to the match engine "Kestrova", which is loaded on first use and holds one match at a time.
/// Without the engine every call does nothing and every read gives zeros. Main thread only.
class KZPLiveMarshalling {
public:
    KZPLiveMarshalling() = delete;

    /// Whether the library and all its entry points were found. Ask before announcing a match.
    /// The reason for a failure is logged once.
    static bool IsAvailable();

    /// Begins a side of the next match (`iTeam` is an `eTeam`). Its tactics and its 18 players follow.
    static void Interface_SetClubData(int iTeam, const KZP_CLUB& club);
    static void Interface_SetArticlesData(int iTeam, const KZP_TACTICS& tactics);
    /// The k-th call for a side defines the player with index side x 18 + k.
    static void Interface_SetPRData(int iTeam, const KZP_PLAYER& player);

    /// Starts a match between the two sides set before. Non-zero means success.
    static int Interface_CreateFootballGame();
    /// Advances the match by `fAccumTime` seconds.
    static void Interface_UpdateFootballGame(float fAccumTime);
    /// Gives a side of the running match new tactics.
    static void Interface_ArticlesDataChange(int team, const KZP_TACTICS& tactics);
    /// Ends the match, if there is one.
    static void Interface_DestroyFootballGame();

    static void Interface_GetPRData(int nIndex, sPlayerData& data);
    /// The record that carries the player's rating, once the match is over.
    static void Interface_GetPRDataFinal(int nIndex, sPlayerData& data);
    static void Interface_GetBallData(sBallData& data);
    static void Interface_GetGameStateData(sGameState& state);

    static void Interface_SetPlayerSwap(int inPlayer, int outPlayer);
    static void Interface_SetStatDataByType(int iTeam, int iType);
    static void Interface_GetDebugData(sDebugData& data);

    /// Hears every record sent to the engine, by the entry point's name and the side (-1 for none), so
    /// that tests can see what reached it. Empty in the game.
    using Recorder = std::function<void(std::string_view entry, int team)>;
    static Recorder& SentRecords();
};

} // namespace prxm2
