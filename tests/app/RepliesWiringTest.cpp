#include "net/KZPWebServer.h"
#include "tests/support/GameTest.h"

namespace prxm2 {
namespace {

/// Every call that the game can make has what to do with its reply: a reply without a row would be dropped
/// without a word.
TEST_F(GameTest, EveryCallHasAReplyRow) {
    Start();
    constexpr std::pair<int, int> kRanges[] = {{1, 143}, {901, 904}, {999, 999}};
    std::vector<std::string> missing;
    for (const auto& [first, last] : kRanges) {
        for (int call = first; call <= last; ++call) {
            const auto message = static_cast<eKZPMessage>(call * 1'000'000);
            const std::string name = MessageName(message);
            if (name != std::to_string(call * 1'000'000) && !KZPWebServer::inst().m_replies.HasRow(message))
                missing.push_back(name);
        }
    }
    EXPECT_THAT(missing, testing::IsEmpty());
}

} // namespace
} // namespace prxm2
