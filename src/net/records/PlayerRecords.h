#pragma once

#include "net/records/Record.h"

namespace prxm2 {

// clang-format off

enum class eKZPMSGPlayer {
    ID, ClubID, ClubName, License, Grade,
    Name, // empty unless the user gave one
    No,
    BaseAttack, BaseDefense, BaseTechnique, BasePhysical,
    Formation, Potential, PotentialExp, PrivateTactics,
    Attack, Defense, Technique, Physical, // potential points spent
    Locking, TrainingCool,
    TrainingID1, TrainingAd1, TrainingPn1,
    TrainingID2, TrainingAd2, TrainingPn2,
    TrainingID3, TrainingAd3, TrainingPn3,
    EngraveStats1, EngraveValue1, EngraveStats2, EngraveValue2, EngraveStats3, EngraveValue3,
    WorldRankingSeasonMatch, WorldRankingSeasonGoal, WorldRankingSeasonAssist,
    NimbraLeagueSeasonMatch, NimbraLeagueSeasonGoal, NimbraLeagueSeasonAssist, Num
};

/// A card of another club.
enum class eKZPMSGShortPlayer {
    ID, ClubID, ClubName, License, Grade, Name, No,
    BaseAttack, BaseDefense, BaseTechnique, BasePhysical,
    Formation, Potential, Attack, Defense, Technique, Physical,
    TrainingID1, TrainingAd1, TrainingPn1,
    TrainingID2, TrainingAd2, TrainingPn2,
    TrainingID3, TrainingAd3, TrainingPn3,
    EngraveStats1, EngraveValue1, EngraveStats2, EngraveValue2, EngraveStats3, EngraveValue3, Num
};
using CShortPlayer = Record<eKZPMSGShortPlayer, "ShortPlayerList">;
using CShortPlayerList = RecordList<CShortPlayer>;

/// One player of a season's ranking.
enum class eKZPMSGPlayerRecord {
    ID, ClubID, ClubName, License, Grade, Name, Formation, Potential,
    WorldRankingSeasonMatch, WorldRankingSeasonGoal, WorldRankingSeasonAssist,
    NimbraLeagueSeasonMatch, NimbraLeagueSeasonGoal, NimbraLeagueSeasonAssist, Num
};
using CPlayerRecord = Record<eKZPMSGPlayerRecord, "PlayerRecordList">;
using CPlayerRecordList = RecordList<CPlayerRecord>;

/// What a mail, a purchase or an exchange gave: an item, or with an `ItemID` of 0 a card.
enum class eKZPMSGReceiveItem {
    ItemID, LicenseID, Grade, Attack, Defense, Technique, Physical, Count, Param, Num
};
using CReceiveItem = Record<eKZPMSGReceiveItem, "ReceiveItemList">;
using CReceiveItemList = RecordList<CReceiveItem>;

/// No reply carries it.
enum class eKZPMSGMatchAddStats { ClubID, PlayerID, Attack, Defense, Technique, Physical, Num };
using CMatchAddStats = Record<eKZPMSGMatchAddStats, "MatchAddStatsList">;
using CMatchAddStatsList = RecordList<CMatchAddStats>;

// clang-format on

/// One player card.
class CPlayer : public Record<eKZPMSGPlayer, "PlayerList"> {
public:
    using Record::Record;

    /// Makes this a plain card for display: no tactics, and "0" in every other field but the club's name.
    void SetPlainCard(std::string_view clubName);

    /// Makes this the card of a row of a season's ranking.
    void SetPlayerRecord(const CPlayerRecord& cPlayerRecord);
};

/// A list that is built from a reply starts with its change flag set.
class CPlayerList : public CDirtyFlag, public RecordList<CPlayer> {
public:
    CPlayerList() = default;
    explicit CPlayerList(const Reply& jData) : RecordList(jData) { SetDirty(); }

    /// The first card with that id, or null.
    std::shared_ptr<CPlayer> GetPlayer(int targetPlayerID) const {
        return Find(eKZPMSGPlayer::ID, targetPlayerID);
    }
};

} // namespace prxm2
