#pragma once

#include "standins/server/Feature.h"

namespace prxm2::server {

/// The path of the base URL.
constexpr std::string_view kBasePath = "/PRXM2/";

struct Response {
    int status = 404;
    std::string contentType = "text/plain";
    std::string body;
};

/// The game server without its socket: requests in, responses out. One thread at a time may use it.
class GameServer {
public:
    struct Settings {
        std::filesystem::path databaseFile; ///< empty keeps the state in memory
        std::function<Timestamp()> clock;
        std::uint64_t seed = 1; ///< for the luck of the game, never for secrets
    };

    /// The tables must outlive it. Throws DataError when the database cannot be used.
    GameServer(const GameTables& tables, Settings settings);

    /// Answers a call, such as "/PRXM2/MailList.php", in one transaction.
    Response Post(std::string_view path, std::string_view body);

    /// Serves a page of assets/pages, such as "/PRXM2/pages/terms.html".
    Response Get(std::string_view path) const;

    /// Works on the state outside any call, in one transaction. Tests set their scene with it.
    void Edit(const std::function<void(World&)>& work);

private:
    void Transact(const std::function<bool(World&)>& work);
    std::string Respond(eKZPMessage message, const UrlForm& form);

    const GameTables& m_tables;
    std::function<Timestamp()> m_clock;
    Random m_random;
    Database m_db;
};

} // namespace prxm2::server
