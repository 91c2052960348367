/*
 * Binds a TLS server to the loopback address and hands its requests to the game. The constructor
 * registers the handlers, binds the port and then starts the thread that accepts connections, so a
 * failed bind throws before there is a thread to stop. Posts take the mutex and so reach the game
 * one at a time.
 */
#include "standins/server/https/HttpsListener.h"

#include <fmt/core.h>
#include <httplib.h>

namespace prxm2::server {
namespace {

constexpr const char* kLoopback = "127.0.0.1";
constexpr size_t kMaxRequestBytes = 64 << 10;

void Fill(httplib::Response& http, const Response& response) {
    http.status = response.status;
    http.set_content(response.body, response.contentType);
}

} // namespace

HttpsListener::HttpsListener(GameServer& game, const Certificate& certificate, int port)
    : m_https(
          std::make_unique<httplib::SSLServer>(certificate.publicFile.c_str(), certificate.keyFile.c_str())) {
    m_https->set_payload_max_length(kMaxRequestBytes);
    m_https->set_keep_alive_max_count(1);
    m_https->set_tcp_nodelay(true);
    // The default would also let a second server share the port.
    m_https->set_socket_options([](int socket) {
        const int yes = 1;
        setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &yes, sizeof yes);
    });
    // The handlers keep a reference to the game, which must outlive the listener.
    m_https->Get(".*", [&game](const httplib::Request& request, httplib::Response& response) {
        Fill(response, game.Get(request.path));
    });
    m_https->Post(".*", [this, &game](const httplib::Request& request, httplib::Response& response) {
        const std::lock_guard lock(m_gameMutex);
        Fill(response, game.Post(request.path, request.body));
    });

    // Port 0 yields the number that the system picked. A given port comes back as itself when it
    // binds, and as -1 when it does not.
    const int bound = port == 0                                ? m_https->bind_to_any_port(kLoopback)
                      : m_https->bind_to_port(kLoopback, port) ? port
                                                               : -1;
    if (bound < 0)
        throw DataError("could not listen: the port is taken or the certificate is unusable");
    m_baseUrl = fmt::format("https://{}:{}{}", kLoopback, bound, kBasePath);
    m_thread = std::thread([this] { m_https->listen_after_bind(); });
    // A server that is not running yet ignores being stopped.
    while (!m_https->is_running())
        std::this_thread::yield();
}

HttpsListener::~HttpsListener() {
    // Stopping makes the listening call return, which lets the join finish. A thread still
    // joinable when its member is destroyed would end the program.
    m_https->stop();
    m_thread.join();
}

} // namespace prxm2::server
