/*
 * Fills player cards from other data, so that code which displays a `CPlayer` can also take a
 * ranking row; the ranking version starts from the plain card and overwrites what the row knows.
 */
#include "net/records/PlayerRecords.h"

namespace prxm2 {

void CPlayer::SetPlainCard(std::string_view clubName) {
    param.assign(kFieldCount, "0");
    // Removes the two characters backslash and n, not a real line break.
    Set(Field::ClubName, ReplaceAll(clubName, "\\n", ""));
    Set(Field::PrivateTactics, "");
}

void CPlayer::SetPlayerRecord(const CPlayerRecord& cPlayerRecord) {
    using From = eKZPMSGPlayerRecord;
    // Pairs are needed because positions differ: `Formation` is 6 in the row and 11 in the card.
    constexpr std::pair<Field, From> kCopied[] = {{Field::ID, From::ID},
                                                  {Field::ClubID, From::ClubID},
                                                  {Field::License, From::License},
                                                  {Field::Grade, From::Grade},
                                                  {Field::Name, From::Name},
                                                  {Field::Formation, From::Formation},
                                                  {Field::Potential, From::Potential}};
    constexpr int kSeasonCounters = 6;

    // Must come first, since it resets every field.
    SetPlainCard(cPlayerRecord.Text(From::ClubName));
    for (const auto& [to, from] : kCopied)
        Set(to, cPlayerRecord.Text(from));
    // The six counters are adjacent and in the same order in both enums.
    for (int counter = 0; counter < kSeasonCounters; ++counter)
        Set(Field::WorldRankingSeasonMatch + counter,
            cPlayerRecord.Text(From::WorldRankingSeasonMatch + counter));
}

} // namespace prxm2
