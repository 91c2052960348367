/*
 * Turns a posted form into a JSON answer and a page request into HTML, with no socket involved.
 * Post picks the message from the path, and Respond admits the call and runs its handler inside
 * one transaction. The constructor uses Edit to create the tables of the features before any call
 * can arrive. Calls and edits share one database and one random generator.
 */
#include "standins/server/GameServer.h"

#include <fmt/core.h>

#include "core/tables/GlobalConstants.h"
#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "standins/server/features/Sessions.h"

namespace prxm2::server {
namespace {

/// The "Name" of "<prefix>Name<suffix>", or "" for a path of another form.
std::string_view NameIn(std::string_view path, std::string_view prefix, std::string_view suffix) {
    // The suffix is sought only after the prefix, so the two cannot overlap and the length below
    // cannot drop under zero. For "/PRXM2/MailList.php" it is 19 - 7 - 4 = 8, which gives
    // "MailList".
    if (!path.starts_with(prefix) || !path.substr(prefix.size()).ends_with(suffix))
        return {};
    return path.substr(prefix.size(), path.size() - prefix.size() - suffix.size());
}

Handler FindHandler(eKZPMessage message) {
    for (const Feature& feature : AllFeatures()) {
        for (const auto& [id, handler] : feature.calls) {
            if (id == message)
                return handler;
        }
    }
    return [](Call&) { return Answer::OfResult(Answer::kUnknownCall); };
}

// The form must name the same message as the path, or Respond answers AbnormalMessage without
// running a handler.
bool HasCommonFields(eKZPMessage message, const UrlForm& form) {
    const auto number = [&](std::string_view name) { return TryParseInt(form.Find(name).value_or("")); };
    return number("Package") && number("OS") && number("Version") &&
           number("Message") == static_cast<int>(message);
}

} // namespace

GameServer::GameServer(const GameTables& tables, Settings settings)
    : m_tables(tables), m_clock(std::move(settings.clock)), m_random(settings.seed),
      m_db(settings.databaseFile) {
    Edit([](World& world) {
        for (const Feature& feature : AllFeatures())
            world.db.RunScript(feature.schema);
        // Comes after the loop, so that a start hook finds the tables of every feature in place.
        Announce(&Feature::onStart, world);
    });
}

Response GameServer::Post(std::string_view path, std::string_view body) {
    const auto message = FindCall(NameIn(path, kBasePath, ".php"));
    if (!message)
        return {};
    return {200, "application/json", Respond(*message, UrlForm::Decode(body))};
}

Response GameServer::Get(std::string_view path) const {
    const std::string name(NameIn(path, std::string(kBasePath) + "pages/", ".html"));
    // Letters alone keep dots and slashes out of the file path, so a request cannot climb out of
    // the pages folder.
    if (!std::ranges::all_of(name, [](char letter) { return letter >= 'a' && letter <= 'z'; }))
        return {};
    const auto page = ReadFile(AssetPath("pages/" + name + ".html"));
    const auto style = ReadFile(AssetPath("pages/style.css"));
    if (!page || !style)
        return {};
    // The style goes inside the page, so that showing it takes one request.
    return {200, "text/html; charset=utf-8",
            ReplaceAll(*page, "</head>", "<style>\n" + *style + "</style>\n</head>")};
}

void GameServer::Edit(const std::function<void(World&)>& work) {
    Transact([&](World& world) {
        work(world);
        return true;
    });
}

void GameServer::Transact(const std::function<bool(World&)>& work) {
    // The clock is read once, so all work in a transaction sees the same time.
    World world{m_db, m_tables, m_random, m_clock()};
    m_db.Transact(world.now, [&] { return work(world); });
}

std::string GameServer::Respond(eKZPMessage message, const UrlForm& form) {
    // Stays empty when the call is admitted, and also when Admit throws; the answer then goes out
    // under the call's own message.
    std::optional<eKZPMessage> status;
    Answer answer;
    try {
        Transact([&](World& world) {
            Call call(world);
            status =
                HasCommonFields(message, form) ? Admit(call, message, form) : eKZPMessage::AbnormalMessage;
            if (!status)
                answer = FindHandler(message)(call);
            // A refusal returned by a handler gives false here, just as a failed admission does,
            // so success alone asks for the changes to be kept.
            return !status && answer.IsSuccess();
        });
    } catch (const BadRequest& error) {
        WriteLog(LogLevel::Debug, fmt::format("Refused {}: {}", MessageName(message), error.what()));
        answer = Answer::OfResult(Answer::kBadRequest);
    } catch (const DataError& error) {
        WriteLog(LogLevel::Error, fmt::format("{} failed: {}", MessageName(message), error.what()));
        answer = Answer::OfResult(KZPGlobal::iDBErrorMessage);
    }
    return answer.ToJson(status.value_or(message));
}

} // namespace prxm2::server
