#pragma once

#include <map>
#include <memory>
#include <vector>

#include "engine/base/Random.h"
#include "tests/support/InProcessServer.h"

namespace prxm2 {

/// Spoils the server's replies at random, as a poor connection and a faulty server would: late, lost,
/// refused, or well-formed but with fields changed, dropped or out of range.
class RandomFaults {
public:
    /// From a call to the game reading its reply, when not delayed, in seconds.
    static constexpr double kReplyTransit = 1;

    explicit RandomFaults(std::uint64_t seed) : m_random(std::make_shared<Random>(seed)) {}

    InProcessServer::Fault Choose(const HttpRequest& request);

    /// How many replies each kind has spoilt.
    struct Counts {
        int late = 0;
        int lost = 0;
        int refused = 0;
        int mutated = 0;
    };
    const Counts& Spoilt() const { return m_counts; }

    /// A reply that was changed: the call, and the key of the record changed or dropped.
    struct Change {
        eKZPMessage call;
        std::string key;
        std::chrono::system_clock::time_point at;
    };
    const std::vector<Change>& Changes() const { return m_changes; }

    /// When a reply to that call last came back as the server sent it, late or not; the epoch if never.
    std::chrono::system_clock::time_point LastWhole(eKZPMessage call) const;

private:
    using Moment = std::chrono::system_clock::time_point;

    /// A whole reply comes back after its delay; a late one may come after a changed reply to a later call.
    void ComesWhole(eKZPMessage call, double delaySeconds);

    std::shared_ptr<Random> m_random; ///< shared with the rewrites still on their way
    Counts m_counts;
    std::vector<Change> m_changes;
    std::map<eKZPMessage, std::vector<Moment>> m_wholeComes; ///< the last one come, and those on their way
};

/// The reply with one of its records changed at random, and that record's key; a text that is not a JSON
/// object stays as it is, and gives no key.
std::pair<std::string, std::string> MutateReply(std::string body, Random& random);

} // namespace prxm2
