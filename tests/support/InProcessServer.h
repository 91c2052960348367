#pragma once

#include <deque>
#include <functional>
#include <list>
#include <map>

#include "engine/http/Http.h"
#include "standins/server/GameServer.h"

namespace prxm2 {

/// The local game server as the game's HTTP client: no socket, and a clock that follows simulated time.
/// A reply takes a few frames, since instant replies hide races.
class InProcessServer final : public HttpClient {
public:
    static constexpr std::string_view kOrigin = "https://server.test";
    static constexpr int kPollsAReply = 3;

    /// Monday 2 March 2026, 12:00 UTC, when a `TestRun` starts too.
    static constexpr server::Timestamp kStartTime = 1'772'452'800;

    /// What goes wrong with one call.
    struct Fault {
        double delay = 0;                                ///< seconds before anything comes back
        bool reachesServer = true;                       ///< whether the server acts on it
        HttpResult result = HttpResult::Success;         ///< `Pending` never comes back
        std::optional<std::string> body;                 ///< in place of the server's reply
        std::function<std::string(std::string)> rewrite; ///< changes the server's reply on its way

        static Fault Slow(double seconds) { return {.delay = seconds}; }
        static Fault Lost() { return {.result = HttpResult::Pending}; }
        static Fault Cut() { return {.result = HttpResult::ConnectionError}; }
        static Fault Reply(std::string text) { return {.reachesServer = false, .body = std::move(text)}; }
        static Fault Malformed() { return Reply(R"(<br>Fatal error {"Mess)"); }

        /// A bare envelope: a refusal, a server fault, or with a status id a status push.
        static Fault Result(eKZPMessage message, int resultNumber);
    };

    /// An empty path keeps the state in memory.
    explicit InProcessServer(const std::filesystem::path& databaseFile = {}, std::uint64_t seed = 1);

    static std::string BaseUrl() { return std::string(kOrigin) + std::string(server::kBasePath); }

    /// The server itself, for setting a scene with `Edit`.
    server::GameServer& Game() { return m_game; }

    void AdvanceClock(double seconds) { m_elapsed += seconds; }
    server::Timestamp Now() const { return kStartTime + static_cast<server::Timestamp>(m_elapsed); }

    /// While it is off, no request connects.
    void SetOnline(bool isOnline) { m_isOnline = isOnline; }

    /// Spoils the next call with that id. Several faults for one id take their turns.
    void Spoil(eKZPMessage message, Fault fault) { m_faults[message].push_back(std::move(fault)); }

    /// Chooses the fault of every call that has none waiting for it.
    std::function<Fault(const HttpRequest&)> spoilAny;

    /// Every request so far, whether or not it connected.
    const std::vector<HttpRequest>& Requests() const { return m_requests; }
    int CountCalls(eKZPMessage message) const;

    std::shared_ptr<const HttpCall> Send(const HttpRequest& request) override;
    void Poll() override;

private:
    struct Transfer {
        std::shared_ptr<HttpCall> call;
        HttpCall outcome;
        int pollsLeft;
        double dueAt;
    };

    Fault TakeFault(const HttpRequest& request);
    HttpCall Serve(const HttpRequest& request, const Fault& fault);

    double m_elapsed = 0;
    bool m_isOnline = true;
    server::GameServer m_game;
    std::map<eKZPMessage, std::deque<Fault>> m_faults;
    std::vector<HttpRequest> m_requests;
    std::list<Transfer> m_transfers;
};

/// The shipped tables, read once for all tests.
const GameTables& ShippedTables();

} // namespace prxm2
