#pragma once

#include <memory>
#include <mutex>
#include <thread>

#include "standins/server/GameServer.h"
#include "standins/server/https/Certificate.h"

namespace httplib {
class SSLServer;
}

namespace prxm2::server {

/// Serves a game server over TLS on the loopback address, from its own threads, for as long as it lives.
class HttpsListener {
public:
    /// Port 0 takes any free one. Throws DataError when it cannot listen.
    HttpsListener(GameServer& game, const Certificate& certificate, int port = 0);
    ~HttpsListener();

    const std::string& BaseUrl() const { return m_baseUrl; }

private:
    std::mutex m_gameMutex;
    std::unique_ptr<httplib::SSLServer> m_https;
    std::string m_baseUrl;
    std::thread m_thread;
};

} // namespace prxm2::server
