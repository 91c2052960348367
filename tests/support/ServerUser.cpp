/*
 * Sends the client's calls straight to a game server object and keeps the latest reply for the
 * test to read. `Call` builds the form, posts it and parses the answer before it returns. The
 * session fields it takes from a successful `MyClubTotalData` reply go into the calls after it.
 */
#include "tests/support/ServerUser.h"

#include "net/cipher/Cipher.h"

namespace prxm2 {

ServerUser::ServerUser(server::GameServer& game, const std::string& clubName) : m_game(game) {
    m_szAccount = "guest of " + clubName;
    RequestGuestLogin(m_szAccount);
    RequestCreateClub(clubName, 0);
    // The club's id comes from the reply just received, which this request then replaces.
    RequestMyClubTotalData(Read<CCreateClub>().Int(eKZPMSGCreateClub::ClubID));
}

CClubInfo ServerUser::Club() {
    RequestMyClubInfo();
    return Read<CClubInfo>();
}

CPlayerList ServerUser::Players() {
    RequestMyClubData();
    return Read<CPlayerList>();
}

void ServerUser::Call(eKZPMessage message, const CallArguments& arguments) {
    UrlForm form{{{"Package", "1"}, {"OS", "1"}, {"Version", "100"}}};
    form.Add("Message", static_cast<int>(message));
    if (IsPreLogin(message)) {
        arguments.AppendTo(form);
    } else {
        form.Add("LoginKey", loginKey);
        form.Add("ClubID", clubId);
        // The key depends on the login key and the daily count, so both must match what the server
        // last gave out.
        if (!arguments.IsEmpty())
            form.Add("Data", Encipher(arguments.ToJson(), CutCipherKey(loginKey, dailyCount)));
    }
    m_reply = Reply::Parse(
        m_game.Post(std::string(server::kBasePath) + MessageName(message) + ".php", form.Encode()).body);

    // A refused reply leaves the old session in place.
    if (message == eKZPMessage::MyClubTotalData && Result() == 0) {
        clubId = Read<CClubInfo>().Int(eKZPMSGClubInfo::ID);
        loginKey = Read<CDaily>().Text(eKZPMSGDaily::LoginKey);
        dailyCount = Read<CDaily>().Int(eKZPMSGDaily::DailyCount);
    }
}

} // namespace prxm2
