/*
 * Answers the game's HTTP requests from a game server in the same process and lets a test spoil
 * single calls. `Send` works out the whole outcome at once and queues it, and `Poll` later copies
 * it into the shared call that `Send` returned. The server's state has therefore changed before
 * the caller sees a reply.
 */
#include "tests/support/InProcessServer.h"

#include "engine/scene/Time.h"

namespace prxm2 {
namespace {

constexpr int kHttpOk = 200;

// A request without a form, or whose "Message" is absent or no number, counts as message 0.
eKZPMessage MessageOf(const HttpRequest& request) {
    const auto field = request.form ? request.form->Find("Message") : std::nullopt;
    return eKZPMessage{TryParseInt(field.value_or("")).value_or(0)};
}

} // namespace

const GameTables& ShippedTables() {
    static const GameTables tables = [] {
        GameTables read;
        read.ReadAllTables();
        return read;
    }();
    return tables;
}

InProcessServer::Fault InProcessServer::Fault::Result(eKZPMessage message, int resultNumber) {
    return Reply(server::Answer::OfResult(resultNumber).ToJson(message));
}

// The clock callback reads `m_elapsed`, which must stay declared before `m_game`: the server may
// ask the time while it is being built.
InProcessServer::InProcessServer(const std::filesystem::path& databaseFile, std::uint64_t seed)
    : m_game(ShippedTables(), {databaseFile, [this] { return Now(); }, seed}) {}

int InProcessServer::CountCalls(eKZPMessage message) const {
    return static_cast<int>(std::ranges::count(m_requests, message, MessageOf));
}

std::shared_ptr<const HttpCall> InProcessServer::Send(const HttpRequest& request) {
    m_requests.push_back(request);
    const Fault fault = TakeFault(request);
    m_transfers.push_back(
        {std::make_shared<HttpCall>(), Serve(request, fault), kPollsAReply, m_elapsed + fault.delay});
    return m_transfers.back().call;
}

void InProcessServer::Poll() {
    m_elapsed += Time::RealDelta();
    m_transfers.remove_if([this](Transfer& transfer) {
        // The count starts at 3, so the third poll delivers, unless the fault's delay has not yet
        // run out.
        if (--transfer.pollsLeft > 0 || m_elapsed < transfer.dueAt)
            return false;
        *transfer.call = std::move(transfer.outcome);
        return true;
    });
}

// A call that cannot connect uses up no queued fault. Queued faults come before `spoilAny`.
InProcessServer::Fault InProcessServer::TakeFault(const HttpRequest& request) {
    if (!m_isOnline || !request.url.starts_with(kOrigin))
        return {.reachesServer = false, .result = HttpResult::NeverConnected};
    auto& faults = m_faults[MessageOf(request)];
    if (faults.empty())
        return spoilAny ? spoilAny(request) : Fault{};
    const Fault fault = faults.front();
    faults.pop_front();
    return fault;
}

HttpCall InProcessServer::Serve(const HttpRequest& request, const Fault& fault) {
    server::Response response{.status = kHttpOk};
    if (fault.reachesServer) {
        const std::string path = request.url.substr(kOrigin.size());
        response = request.form ? m_game.Post(path, request.form->Encode()) : m_game.Get(path);
    }
    // The server has already acted by now, so a cut or lost call can still have changed its state.
    if (fault.result != HttpResult::Success)
        return {.result = fault.result};
    std::string body = fault.body.value_or(response.body);
    if (fault.rewrite)
        body = fault.rewrite(std::move(body));
    // The size is checked after the fault has replaced or rewritten the body, so a long fake reply
    // is refused too.
    if (response.status != kHttpOk || body.size() > request.maxReplyBytes)
        return {.result = HttpResult::ProtocolError, .status = response.status};
    return {HttpResult::Success, response.status, body, request.url};
}

} // namespace prxm2
