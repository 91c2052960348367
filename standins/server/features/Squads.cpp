// The squads that new clubs start with.

#include "standins/server/features/Squads.h"

#include <numeric>
#include <set>

#include "core/tables/GlobalConstants.h"
#include "standins/server/features/Clubs.h"
#include "standins/server/features/Players.h"

namespace prxm2::server {
namespace {

// Signs footballers from the player table to a club, by position and quality. A Scout sorts the
// licences that the club lacks into one pool a position, and each signing takes one out, adds the
// card and gives it a slot and a free shirt number. SignSquad uses one Scout for pitch and bench,
// then hands out roles and tactics; SignReserves starts a new one, which reads the cards already
// there. The enumerators index the pools by the table's iPosition, so their order matters.
enum Position { GK, DF, MF, FW };

constexpr int kRoleCount = 9;
constexpr int kFirstBenchSlot = 26;
constexpr int kTacticCount = 4;
constexpr int kQualityAGrade = 21;

/// A squad is drawn from this share of the footballers of each position, in percent.
constexpr int kDrawnShare = 25;

// Each role slot must also be among the deck's slots, since SignSquad looks its holder up with
// at(), which throws otherwise. One slot may hold several roles.
struct Deck {
    std::array<int, KZPGlobal::iFieldPlayer> slots;
    std::array<int, kRoleCount> roleSlots; ///< in the order of the club record
};

constexpr Deck kDecks[kDeckCount] = {
    {{0, 1, 2, 4, 5, 11, 12, 14, 15, 22, 24}, {2, 22, 12, 1, 5, 12, 14, 11, 15}},
    {{0, 1, 2, 4, 5, 12, 13, 14, 21, 23, 25}, {2, 23, 13, 1, 5, 12, 14, 21, 25}},
    {{0, 2, 3, 4, 8, 11, 12, 14, 15, 22, 24}, {3, 22, 12, 11, 15, 12, 14, 11, 15}},
};
constexpr Position kBench[KZPGlobal::iCandidatePlayer] = {GK, DF, DF, MF, MF, FW, FW};
constexpr Position kReserves[] = {GK, DF, DF, MF, MF, FW};

// By these bounds the three decks are 4-4-2, 4-3-3 and 3-5-2.
Position PositionOf(int pitchSlot) {
    return pitchSlot == 0 ? GK : pitchSlot <= 5 ? DF : pitchSlot <= 20 ? MF : FW;
}

/// Signs footballers for one club, never the same one or the same shirt number twice.
class Scout {
public:
    Scout(World& world, int clubId, int quality) : m_world(world), m_clubId(clubId), m_quality(quality) {
        for (const Row& card :
             world.db.Rows(R"(SELECT License, "No" FROM player WHERE ClubID = ?)", {clubId})) {
            m_signed.insert(card.Int("License"));
            m_numbers.insert(card.Int("No"));
        }
        for (const sDataPlayer& player : world.tables.m_mapPlayer) {
            if (!m_signed.contains(player.iLicenseID))
                m_free.at(player.iPosition)
                    .emplace_back(std::reduce(player.iStat.begin(), player.iStat.end()), player.iLicenseID);
        }
        // Draw takes an index as a rank in strength, so the pools must be sorted; its erasing
        // keeps them so.
        for (auto& players : m_free)
            std::ranges::sort(players);
    }

    int Sign(Position position, int slot) {
        const int license = Draw(m_free[position]);
        // The division rounds down: quality 10 gives grade 1, and 100 gives 1 + 4 = 5.
        const int playerId = AddPlayer(m_world, m_clubId, license, 1 + m_quality / kQualityAGrade);
        int number = m_world.tables.GetPlayer(license).iNo;
        // A taken number moves on to the next, and 99 wraps to 1.
        while (!m_numbers.insert(number).second)
            number = number % 99 + 1;
        m_world.db.Run(R"(UPDATE player SET Formation = ?, "No" = ? WHERE ID = ?)", {slot, number, playerId});
        return playerId;
    }

private:
    /// Stat sums with their licences, weakest first.
    using Pool = std::vector<std::pair<int, int>>;

    int Draw(Pool& pool) {
        if (pool.empty())
            throw DataError("the player table is too short for a squad");
        const int size = static_cast<int>(pool.size());
        const int share = size * kDrawnShare / 100 + 1;
        // Quality slides a window over the sorted pool. With 100 players and quality 10, share is
        // 26 and the window starts at 74 * 10 / 100 = 7, so indexes 7 to 32 can be drawn; quality
        // 100 reaches index 99.
        const auto drawn = pool.begin() + (size - share) * m_quality / 100 + m_world.random.Range(0, share);
        // Read before the erase, which invalidates the iterator.
        const int license = drawn->second;
        pool.erase(drawn);
        return license;
    }

    World& m_world;
    int m_clubId;
    int m_quality;
    std::array<Pool, 4> m_free;
    std::set<int> m_signed;
    std::set<int> m_numbers;
};

} // namespace

void SignSquad(World& world, int clubId, int deck, int quality) {
    Scout scout(world, clubId, quality);
    std::map<int, int> playerAt;
    for (const int slot : kDecks[deck].slots)
        playerAt[slot] = scout.Sign(PositionOf(slot), slot);
    for (int slot = kFirstBenchSlot; const Position position : kBench)
        scout.Sign(position, slot++);
    for (int role = 0; role < kRoleCount; ++role)
        SetClubField(world, clubId, ClubField::Captain + role, playerAt.at(kDecks[deck].roleSlots[role]));
    for (const ClubField tactic : {ClubField::Attack, ClubField::Defense})
        SetClubField(world, clubId, tactic, world.random.Range(1, kTacticCount + 1));
}

void SignReserves(World& world, int clubId) {
    Scout scout(world, clubId, kBeginner);
    for (const Position position : kReserves)
        scout.Sign(position, kReserveSlot);
}

} // namespace prxm2::server
