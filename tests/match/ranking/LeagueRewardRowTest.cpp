/*
 * Gives RewardText pairs of key and count, both as text, and compares the exact result, colour
 * markup included, with a string built from the same string table and colour manager.
 */
#include "core/KZPColorManager.h"
#include "core/KZPDataManager.h"
#include "match/modes/KZPCtrlItemLeagueReward.h"
#include "tests/support/GameTest.h"

namespace prxm2 {
namespace {

using SeasonRewardRow = SignedInTest;

TEST_F(SeasonRewardRow, CurrenciesLeadWithTheirCountInTheirColourAndItemsFollowWithTheirs) {
    const KZPColorManager& colors = KZPColorManager::inst();
    // The names are looked up, not typed in, so the expected text follows whatever language and
    // wording the string table holds.
    const std::string gp = KZPDataManager::GetString("item", 1);
    const std::string sp = KZPDataManager::GetString("item", 2);
    struct sCase {
        std::string key, count, shown;
    };
    const sCase cases[] = {
        {"1", "1000", Format("[{0}]1000 {1}[-]", colors.GetColor(eCLR::GP), gp)},
        {"2", "10000", Format("[{0}]10000 {1}[-]", colors.GetColor(eCLR::SP), sp)},
        {"103", "5", Format("{0} x5", KZPDataManager::GetItemString("103"))},
        {"103", "0", "-"}, // a count of 0 is no reward
        {"1", "0", "-"},
        {"", "3", "-"}, // neither is a key that is no number
    };
    for (const sCase& c : cases) {
        SCOPED_TRACE(c.key + " " + c.count);
        EXPECT_EQ(KZPCtrlItemLeagueReward::RewardText(c.key, c.count), c.shown);
    }
}

} // namespace
} // namespace prxm2
