#include "tests/driver/RandomFaults.h"

#include <nlohmann/json.hpp>

#include "core/tables/GlobalConstants.h"
#include "engine/Engine.h"

namespace prxm2 {
namespace {

using Json = nlohmann::json;
using Fault = InProcessServer::Fault;

// Out of every thousand calls.
constexpr int kLate = 60;
constexpr int kLost = 20;
constexpr int kRefused = 40;
constexpr int kMutated = 60;

constexpr float kLongestDelay = 20;

/// What a field becomes: nothing, the edges of its range and past them, and texts where numbers belong.
constexpr std::string_view kOddValues[] = {
    "", "0", "-1", "1", "2147483647", "-2147483648", "99999999999", "abc", "1.5", "%s{0}", "\xff\xfe",
};

/// The envelope itself stays whole: only what it carries changes.
bool IsEnvelope(const std::string& key) {
    return key == "Message" || key == "ResultNumber";
}

std::string OddValue(Random& random) {
    if (random.Range(0, 8) == 0)
        return std::string(static_cast<size_t>(random.Range(200, 3000)), 'W');
    return std::string(kOddValues[random.Range(0, std::size(kOddValues))]);
}

/// A record is an array of texts, and a list an array of such arrays.
Json& PickFields(Json& record, Random& random) {
    if (!record.empty() && record.front().is_array())
        return PickFields(record[random.Range(0, static_cast<int>(record.size()))], random);
    return record;
}

void Mutate(Json& value, Random& random) {
    if (!value.is_array()) {
        value = random.Range(0, 2) ? Json(-1) : Json(OddValue(random));
        return;
    }
    if (value.empty() || random.Range(0, 6) == 0) {
        value = value.empty() ? Json::array({Json::array({OddValue(random)})}) : Json::array();
        return;
    }
    if (value.front().is_array() && random.Range(0, 6) == 0) {
        value.push_back(value[random.Range(0, static_cast<int>(value.size()))]);
        return;
    }
    Json& fields = PickFields(value, random);
    if (fields.empty())
        return;
    if (random.Range(0, 4) == 0)
        fields.erase(fields.size() - 1 -
                     static_cast<size_t>(random.Range(0, static_cast<int>(fields.size()))));
    else
        fields[random.Range(0, static_cast<int>(fields.size()))] = OddValue(random);
}

} // namespace

std::pair<std::string, std::string> MutateReply(std::string body, Random& random) {
    Json reply = Json::parse(body, nullptr, false);
    if (!reply.is_object())
        return {std::move(body), ""};
    std::vector<std::string> keys;
    for (const auto& [key, value] : reply.items()) {
        if (!IsEnvelope(key))
            keys.push_back(key);
    }
    if (keys.empty())
        return {std::move(body), ""};
    const std::string key = keys[random.Range(0, static_cast<int>(keys.size()))];
    if (key != "Param" && random.Range(0, 8) == 0)
        reply.erase(key);
    else
        Mutate(reply[key], random);
    return {reply.dump(-1, ' ', false, Json::error_handler_t::replace), key};
}

std::function<std::string(std::string)> RandomFaults::ComesWhole(eKZPMessage call, double delaySeconds) {
    return [this, call, delaySeconds](std::string body) {
        const Json reply = Json::parse(body, nullptr, false);
        if (!reply.is_object())
            return body;
        const Moment comes = Engine::Date() + std::chrono::duration_cast<std::chrono::system_clock::duration>(
                                                  std::chrono::duration<double>(delaySeconds));
        for (const auto& [key, value] : reply.items())
            m_wholeComes[{call, key}].push_back(comes);
        return body;
    };
}

RandomFaults::Moment RandomFaults::LastWhole(eKZPMessage call, const std::string& key, Moment by) const {
    Moment last{};
    if (const auto found = m_wholeComes.find({call, key}); found != m_wholeComes.end()) {
        for (const Moment moment : found->second) {
            if (moment <= by)
                last = std::max(last, moment);
        }
    }
    return last;
}

Fault RandomFaults::Choose(const HttpRequest& request) {
    Random& random = *m_random;
    const auto message = request.form ? request.form->Find("Message") : std::nullopt;
    const auto call = eKZPMessage{TryParseInt(message.value_or("")).value_or(0)};
    int roll = random.Range(0, 1000);
    if ((roll -= kLate) < 0) {
        ++m_counts.late;
        const double delay = random.Range(1.f, kLongestDelay);
        Fault slow = Fault::Slow(delay);
        // The game may give up a call that waits too long, and then never reads its reply.
        if (delay < KZPGlobal::fNetworkWait)
            slow.rewrite = ComesWhole(call, delay);
        return slow;
    }
    if ((roll -= kLost) < 0) {
        ++m_counts.lost;
        return Fault::Lost();
    }
    if ((roll -= kRefused) < 0) {
        ++m_counts.refused;
        // The codes that the game has texts for lie just above each call's id, and 9999 is one it has none
        // for.
        return Fault::Result(call, random.Range(0, 4) == 0 ? 9999 : random.Range(1, 20));
    }
    if ((roll -= kMutated) < 0) {
        ++m_counts.mutated;
        // The server answers as the call is sent, so the change is known before the game reads the reply.
        return {.rewrite = [this, random = m_random, call](std::string body) {
            auto [changed, key] = MutateReply(std::move(body), *random);
            m_changes.push_back({call, std::move(key), Engine::Date()});
            return changed;
        }};
    }
    return {.rewrite = ComesWhole(call, 0)};
}

} // namespace prxm2
