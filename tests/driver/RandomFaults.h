#pragma once

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/base/Random.h"
#include "tests/support/InProcessServer.h"

namespace prxm2 {

/// Spoils the server's replies at random, as a poor connection and a faulty server would: late, lost,
/// refused, or well-formed but with fields changed, dropped or out of range.
class RandomFaults {
public:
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

    /// When a reply to that call with a record under that key last came back as the server sent it, late or
    /// not, by that moment; the epoch if none had.
    std::chrono::system_clock::time_point LastWhole(eKZPMessage call, const std::string& key,
                                                    std::chrono::system_clock::time_point by) const;

private:
    using Moment = std::chrono::system_clock::time_point;

    /// Notes the keys of a whole reply, which comes back after its delay: a late one may come after a changed
    /// reply to a later call, and a call's replies may carry different records.
    std::function<std::string(std::string)> ComesWhole(eKZPMessage call, double delaySeconds);

    std::shared_ptr<Random> m_random; ///< shared with the rewrites still on their way
    Counts m_counts;
    std::vector<Change> m_changes;
    std::map<std::pair<eKZPMessage, std::string>, std::vector<Moment>> m_wholeComes;
};

/// The reply with one of its records changed at random, and that record's key; a text that is not a JSON
/// object stays as it is, and gives no key.
std::pair<std::string, std::string> MutateReply(std::string body, Random& random);

} // namespace prxm2
