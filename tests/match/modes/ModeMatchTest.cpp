#include "match/modes/ModeMatch.h"
#include "club/KitCode.h"
#include "tests/support/CoreTest.h"

namespace prxm2 {
namespace {

using ModeMatch = CoreTest;

struct KitsCase {
    int released;
    bool newestDrawn; ///< with two kits or fewer the newest has to be worn too
};

// The opponent's kits come from the released ones only. Home and away differ whenever two kits can be
// drawn, and the draw ends however few kits there are.
TEST_F(ModeMatch, TheOpponentWearsReleasedKitsAndHomeAndAwayDifferWhenTheyCan) {
    for (const KitsCase& expected : {KitsCase{1, true}, KitsCase{2, true}, KitsCase{35, false}}) {
        SCOPED_TRACE(expected.released);
        // An unreleased kit before each released one: kit ids are 2, 4, 6, ...
        KeyedTable<sDataUniform> kits;
        for (int id = 1; id <= 2 * expected.released; ++id)
            kits.Add(id, sDataUniform{.iID = id, .bReleased = id % 2 == 0});
        const int newest = 2 * expected.released;
        const KeyedTable<sDataUniform> table = std::exchange(Data().m_mapUniform, kits);

        std::set<int> worn;
        for (int draw = 0; draw < 300; ++draw) {
            const KitSet set = ParsingUniformParam(RandomOpponentUniform());
            for (const int kit : set) {
                EXPECT_TRUE(kit > 0 && kit <= newest && kit % 2 == 0) << kit;
                worn.insert(kit);
            }
            if (expected.released > 1) {
                EXPECT_NE(set[0], set[1]);
            }
        }
        EXPECT_EQ(worn.contains(newest), expected.newestDrawn);
        // Every kit but the newest comes up.
        EXPECT_EQ(std::ssize(worn), expected.newestDrawn ? expected.released : expected.released - 1);
        Data().m_mapUniform = table;
    }
}

} // namespace
} // namespace prxm2
