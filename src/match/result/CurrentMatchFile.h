#pragma once

// "currentMatch.inl" keeps the last result until the server has acknowledged it, so that a match cut short
// between the final whistle and the server's answer is offered again at the next start. Its one line:
//
//     result id, match type, opponent's id, name, emblem (4 fields), N,
//     15 figures of the away side, 15 of the home side, then N times: player id, goals, assists
//
// 39 + 3N fields in all, separated by ",". The figures are those of `kStoredFigures`, in that order.

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "live/marshalling/EngineRecords.h"
#include "net/records/CallEnums.h"

namespace prxm2 {

/// The figures of a side that the file keeps, in its order.
inline constexpr std::array kStoredFigures{
    &sGameState::iScore,          &sGameState::iShootCount,   &sGameState::iShootOnTarget,
    &sGameState::iFoulCount,      &sGameState::iPassAll,      &sGameState::iPassSuccess,
    &sGameState::iPassRate,       &sGameState::iPossetion,    &sGameState::iCornerKicks,
    &sGameState::iFreeKicks,      &sGameState::iPenaltyKicks, &sGameState::iTacklesAll,
    &sGameState::iTacklesSuccess, &sGameState::iTacklesRate,  &sGameState::iIntercepting,
};

/// The home side's goals and assists of one match, one entry a player who took part: the same index is the
/// same player. They live until the next result or the next load of the file.
struct sMatchRecords {
    int nRecordCount = 0;
    std::vector<int> listRecordPlayerID;
    std::vector<int> listRecordGoal;
    std::vector<int> listRecordAssist;

    static sMatchRecords& inst();
};

/// One stored result, as the line holds it.
struct StoredMatch {
    int resultID = 0;
    int matchType = 0;
    int clubID = 0;
    std::string clubName;
    std::array<std::string, 4> emblem;
    sMatchRecords records;
    sGameState state; ///< only the figures of `kStoredFigures` are kept
};

/// The line of a result. The name and the emblem are cut at their first "," or line break, which would
/// otherwise end the field or the line.
std::string WriteMatchLine(const StoredMatch& match);

/// Nothing unless the whole line reads: 39 + 3N fields with N not negative, every number a number, and a
/// match type that a played match can have.
std::optional<StoredMatch> ReadMatchLine(std::string_view line);

// The file's four operations.

/// Stores the result of the current match: its id, type and opponent, these records and that state.
void WriteCurrentMatchFile(const sMatchRecords& records, const sGameState& cState);

/// Restores a stored result into the match's state and the records and sends it again through the result
/// popup. A line that does not read sends nothing and is emptied; one with one field or none is no result.
void LoadCurrentMatchFile();

/// Empties the file, which then stays.
void DeleteCurrentMatchFile();

/// Whether the file's first line holds more than one field.
bool IsExistMatchFile();

} // namespace prxm2
