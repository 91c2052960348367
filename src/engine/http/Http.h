#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>

#include "engine/base/UrlForm.h"

namespace engine {

struct HttpRequest {
    std::string url;             ///< http or https; any other scheme never connects
    std::optional<UrlForm> form; ///< posted when present; without it the request is a GET
    size_t maxReplyBytes = 8 << 20;
};

enum class HttpResult {
    Pending,
    Success,
    NeverConnected,  ///< nothing was sent, so the server cannot have acted on the request
    ConnectionError, ///< the connection failed later, so the server may have acted on it
    ProtocolError,   ///< the reply has an error status or is too large
};

/// One request on its way, and then its reply. Dropping the last reference aborts it.
struct HttpCall {
    HttpResult result = HttpResult::Pending;
    int status = 0;
    std::string body;
    std::string url; ///< where the reply came from, after any redirects

    bool IsDone() const { return result != HttpResult::Pending; }
};

/// Makes requests without ever blocking. Calls change only inside Poll, which the engine runs once at the
/// start of each frame. A GET follows a few redirects, to http and https only; a POST follows none.
class HttpClient {
public:
    virtual ~HttpClient() = default;
    virtual std::shared_ptr<const HttpCall> Send(const HttpRequest& request) = 0;
    virtual void Poll() = 0;
};

/// The real network. Certificates are always checked: against `caFile` when one is given, and against the
/// system's authorities otherwise.
std::unique_ptr<HttpClient> MakeNetworkClient(const std::filesystem::path& caFile = {});

} // namespace engine
