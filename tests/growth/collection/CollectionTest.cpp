#include "growth/collection/KZPCollectionManager.h"
#include "tests/support/CoreTest.h"

namespace prxm2 {
namespace {

constexpr int kKeeper = 501; ///< a licence with its goalkeeping flags set up to a threshold

/// A CollectionInfo row: the collection, then licence and registered pairs.
std::shared_ptr<CCollection> Row(int id, std::initializer_list<std::pair<int, int>> pairs) {
    auto row = std::make_shared<CCollection>();
    row->param[0] = std::to_string(id);
    size_t field = 1;
    for (const auto& [licence, complete] : pairs) {
        row->param[field++] = std::to_string(licence);
        row->param[field++] = std::to_string(complete);
    }
    return row;
}

class CollectionTest : public CoreTest {
protected:
    KZPCollectionManager& collections = KZPCollectionManager::inst();

    /// Marks a reserve card of that licence whose ability in the group reaches `ability`.
    void Own(int licence, int group, int ability) {
        auto& flags = collections.m_mapHasPlayers[licence];
        for (size_t t = 0; t < KZPCollectionManager::m_limitStats.size(); ++t)
            flags[(group - 1) * 9 + t] =
                flags[(group - 1) * 9 + t] || ability >= KZPCollectionManager::m_limitStats[t];
    }

    void Listed(std::initializer_list<std::pair<int, int>> pairs) {
        CCollectionList list;
        list.rows.push_back(Row(1, pairs));
        collections.OnSetCollectionInfo(list);
    }
};

TEST_F(CollectionTest, ALicenceIsRegistrableOnlyWhenListedUnregisteredAndReached) {
    Own(kKeeper, 5, 31);
    Own(502, 5, 50);
    EXPECT_FALSE(collections.IsHasPlayer(kKeeper, 30, 5)) << "nothing is listed before the first answer";

    Listed({{kKeeper, 0}, {502, 1}});
    struct Case {
        int licence, threshold, group;
        bool expected;
    } const cases[] = {
        {kKeeper, 30, 5, true},  // 31 reaches 30
        {kKeeper, 32, 5, false}, // but not 32
        {kKeeper, 30, 4, false}, // another group
        {kKeeper, 31, 5, false}, // not one of the nine thresholds
        {kKeeper, 30, 6, false}, // a group out of range
        {502, 15, 5, false},     // registered already
        {503, 15, 5, false},     // never listed
    };
    for (const Case& each : cases) {
        EXPECT_EQ(collections.IsHasPlayer(each.licence, each.threshold, each.group), each.expected)
            << each.licence << " at " << each.threshold << " in group " << each.group;
    }
}

TEST_F(CollectionTest, OnlyAnAnswerStopsTheAsking) {
    collections.OnRefuseCollectionInfo();
    EXPECT_FALSE(collections.m_bRequestPos) << "a refusal is no answer, so the next check asks again";
    Listed({{kKeeper, 0}});
    EXPECT_TRUE(collections.m_bRequestPos);
}

} // namespace
} // namespace prxm2
