#pragma once

#include "core/Singleton.h"
#include "engine/http/Http.h"
#include "net/ReplyTable.h"
#include "net/ServerCalls.h"
#include "net/tWebServerMessage.h"

namespace prxm2 {

/// What every in-game request needs to know of the user's club. The club state implements it.
class SignedInClub {
public:
    virtual ~SignedInClub() = default;
    virtual int GetClubID() const = 0;
    virtual int GetDailyCount() const = 0;
};

namespace KZPGlobal {

/// The "Data" field of an in-game call, and its inverse. Both throw DataError before login.
std::string Encrypt(std::string_view input);
std::string Decrypt(std::string_view input);

} // namespace KZPGlobal

/// The game's one client of its server. `ServerCalls` lists the requests.
///
/// One request is in flight at a time, and the others wait their turn; one whose id is in flight already is
/// dropped as a double tap. A failed post is repeated every 3 s, and an unanswered one after 12 s, except
/// that a call which must not run twice is given up as soon as the server may have had it.
class KZPWebServer : public Singleton<KZPWebServer>, public ServerCalls {
public:
    std::string m_szLoginUrl; ///< the base URL, which ends in "/"
    std::string m_szLoginKey; ///< from the `MyClubTotalData` reply
    ReplyTable m_replies;
    const SignedInClub* m_club = nullptr;
    bool LogReceiveMessage = false; ///< traces the replies, but for polls, chat and credentials

    int GetVersionCode();
    static int GetPackage();
    static int GetOS() { return 1; }

    void SetAccount(std::string szAccount) { m_szAccount = std::move(szAccount); }
    const std::string& GetAccount() const { return m_szAccount; }
    const std::string& GetLoginKey() const { return m_szLoginKey; }

    /// Whether nothing is in flight.
    bool IsValidRequest() const { return !m_inFlight; }
    bool IsExistSameMessage(eKZPMessage message) const;

    /// Whether a request with this id waits its turn or is in flight. Its reply, handled whatever its result,
    /// ends that, and so does giving it up.
    bool IsPending(eKZPMessage message) const;

    /// For the loading indicator: this request has gone unanswered for too long.
    void OnOverdue(ServerRequest request);

    void OnCreate() override;
    void OnShow() override;
    void OnFrame() override;

private:
    /// The request that holds the slot, from its admission until its reply is handled.
    struct Flight {
        ServerRequest request;
        double admittedAt = 0;
        double postedAt = 0;
    };

    void Call(eKZPMessage message, const CallArguments& arguments) override;
    DeviceFacts GetDeviceFacts() const override;
    double Now() const override;
    void SendData(eKZPMessage message, UrlForm& form);
    void SendDataInGames(eKZPMessage message, UrlForm& form);

    // The transport, in KZPWebServerTransport.cpp
    void SetWebServerMessage(ServerRequest request);
    Routine GetWebServerReceiveMessage(ServerRequest request);
    bool IsDuplicate(const tWebServerMessage& request) const;
    void AddRequest(ServerRequest request);
    void RemoveRequest(ServerRequest request);
    void RemoveAllRequest();
    void RequestAgain(ServerRequest request);
    void GiveUpIfStuck();
    void GiveUp(ServerRequest request);

    // The dispatcher, in KZPWebServerReplies.cpp
    void HandleReply(std::string_view text);
    void DropMalformedReply();
    void Dispatch(const Reply& reply);

    std::map<ServerRequest, RoutineHandle> m_listRequest; ///< in flight or waiting
    std::optional<Flight> m_inFlight;
    std::shared_ptr<const HttpCall> WebServer; ///< the post that is on its way
    std::string m_szRevMessage;                ///< a reply that waits for the next frame
    int m_iVersionCode = 0;
};

} // namespace prxm2
