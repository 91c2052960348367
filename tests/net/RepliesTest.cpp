/*
 * Drives the client through refused and spoiled replies and checks what the player sees, what is
 * logged and what is asked next. Spoil queues a fault for one reply to a call; the request is then
 * made, and Settle runs the engine until none is left. Handlers in m_replies run for successes,
 * while refusals end as toasts or log lines.
 */
#include "core/KZPGlobal.h"
#include "net/ReceivedCard.h"
#include "tests/net/NetTest.h"
#include "ui/KZPCtrlManager.h"
#include "ui/KZPCtrlPopupMsg.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using Id = eKZPMessage;

class Replies : public NetTest {
protected:
    bool WasLogged(std::string_view text) const {
        return std::ranges::any_of(LogLines(), [&](const std::string& line) { return Contains(line, text); });
    }
};

TEST_F(Replies, ARefusalIsToastedAndAServerFaultOnlyLogged) {
    web.m_replies.Add(Id::FriendAdd, [](const Reply&) { ADD_FAILURE(); });
    // A refusal's code is the call's id plus the result. 3 is a known refusal; -1'000'000 would
    // step back into the range of a lower id, and the largest int would overflow the sum. Only the
    // 3 may reach the player.
    for (const int result : {3, -5, -1'000'000, std::numeric_limits<int>::max()}) {
        host.Spoil(Id::FriendAdd, Fault::Result(Id::FriendAdd, result));
        web.RequestFriendAdd(1);
        Settle();
    }
    // The text of this refusal includes the reply's Param, 90, written out by TimeString.
    host.Spoil(Id::SendChat, Fault::Reply(server::Answer::OfResult(2).WithParam(90).ToJson(Id::SendChat)));
    web.RequestSendChat(1, eKZPChatType::Normal, "me", "", 0, "", "hello");
    Settle();
    EXPECT_THAT(toasts, ElementsAre("Your friend list is full.", HasSubstr(KZPGlobal::TimeString(90))));
    EXPECT_TRUE(WasLogged("Error -> Message:FriendAdd Result:-5"));
    EXPECT_TRUE(WasLogged("Server DB Error."));
}

TEST_F(Replies, ASuccessAsksForWhatItChangedInOrder) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        host.Spoil(Id::BuildingUpgrade, Fault::Result(Id::BuildingUpgrade, 0));
        web.RequestBuildingUpgrade(1);
        Settle();
    }
    // The two tutorial calls follow the first upgrade only; the second asks again just for the
    // items, the club and the buildings.
    EXPECT_THAT(Posted(), ElementsAre("BuildingUpgrade", "InventoryItemList", "MyClubInfo", "BuildingList",
                                      "MissionTutorialClear", "MissionTutorialList", "BuildingUpgrade",
                                      "InventoryItemList", "MyClubInfo", "BuildingList"));
    EXPECT_THAT(toasts, ElementsAre("Construction has begun.", "Construction has begun."));
}

TEST_F(Replies, AStatusOpensABoxWhoseAnswerQuits) {
    const auto& box = KZPCtrlManager::inst().GetCtrl<KZPCtrlPopupMsg>(eCtrl::PopupMsg);
    const std::pair<Id, std::string> statuses[] = {{Id::ServerCheck, "maintenance"},
                                                   {Id::VersionUpdate, "Update"},
                                                   {Id::AccountBlock, KZPGlobal::GetMailAddress()},
                                                   {Id::AbnormalConnect, "no longer valid"},
                                                   {Id::AbnormalMessage, "could not understand"}};
    for (const auto& status : statuses)
        host.Spoil(Id::HomeInfo, Fault::Result(status.first, 0));
    // This fetch gives the club a new login key, so the client's copy goes stale. Once the five
    // faults are used up, the server's own reply speaks of another device.
    user.RequestMyClubTotalData(user.clubId);

    // The request stays open, so each resend brings the next status.
    web.RequestHomeInfo();
    RunFor(1);
    for (const auto& [status, text] : statuses) {
        EXPECT_EQ(box.m_handle, static_cast<int>(status));
        EXPECT_THAT(box.m_lblContent->Text(), HasSubstr(text));
        // Long enough for one resend and too short for two, as the next pass expects exactly the
        // next status.
        RunFor(12);
    }
    EXPECT_THAT(box.m_lblContent->Text(), HasSubstr("another device"));
    EXPECT_TRUE(indicator.IsShown());
    Tap(box.m_btnOK->Name());
    Frames(3);
    EXPECT_TRUE(Engine::IsQuitRequested());
}

TEST_F(Replies, NoReplyCrashesTheClientOrStopsLaterCalls) {
    // Reading a number here lets a reply that parses, but holds an empty text in that field, fail
    // inside the handler.
    web.m_replies.Add(Id::MyClubAlarm,
                      [](const Reply& reply) { reply.Read<CClubAlarm>()->Int(eKZPMSGClubAlarm::Mail); });
    const std::string envelope = R"({"Message":15000000,"ResultNumber":0,"Param":0,"ClubAlarm":)";
    // Among these are nesting 100'000 deep, both open and closed, 600'001 values, a string of 9
    // MiB, an object in place of an array, another call's id and unusable envelope values.
    std::vector<std::string> replies{envelope + std::string(100'000, '['),
                                     envelope + std::string(100'000, '[') + std::string(100'000, ']') + "}",
                                     envelope + "[" + ReplaceAll(std::string(600'000, ','), ",", "0,") +
                                         "0]}",
                                     envelope + '"' + std::string(9 << 20, 'x') + "\"}",
                                     envelope + R"([0,0,"",0,0,0,0,0,0,0]})",
                                     envelope + "{}}",
                                     R"({"Message":17000000,"ResultNumber":0,"Param":0})",
                                     R"({"Message":"soon","ResultNumber":0,"Param":0})",
                                     R"({"Message":15000000,"ResultNumber":[],"Param":null})"};
    // Cuts the envelope after 1, 8, 15 and so on characters; none of these pieces is complete
    // JSON.
    for (size_t length = 1; length < envelope.size(); length += 7)
        replies.push_back(envelope.substr(0, length));

    for (const std::string& text : replies) {
        SCOPED_TRACE(text.substr(0, 80));
        handled.clear();
        host.Spoil(Id::MyClubAlarm, Fault::Reply(text));
        web.RequestMyClubAlarm();
        // Requested right behind the spoiled call; its success shows that the bad reply did not
        // block the queue.
        web.RequestMyClubInfo();
        Settle();
        EXPECT_THAT(handled, ElementsAre(Id::MyClubInfo));
        // Exactly one complaint for each reply, logged or toasted. Both lists are emptied for the
        // next pass.
        EXPECT_EQ(TakeErrors().size() + std::exchange(toasts, {}).size(), 1u);
    }

    // The log says whose reply, and which of its records, was unfit.
    host.Spoil(Id::MyClubAlarm, Fault::Reply(envelope + "{}}"));
    web.RequestMyClubAlarm();
    Settle();
    EXPECT_THAT(TakeErrors(),
                ElementsAre(testing::AllOf(HasSubstr("The reply to MyClubAlarm is unfit"),
                                           HasSubstr("in ClubAlarm of the reply to MyClubAlarm"))));
}

TEST_F(Replies, NoLogLineHoldsACredential) {
    web.LogReceiveMessage = true;
    web.m_szAccount = "0f8fad5bd9cb469fa16570867728950e";
    // The account sits inside JSON that breaks off, so a complaint quoting the reply would give it
    // away.
    host.Spoil(Id::GuestLogin, Fault::Reply(R"({"Login":[")" + web.m_szAccount));
    host.Spoil(Id::NewAccount, Fault::Cut());
    // MyClubTotalData comes last, as it replaces the login key; the new one is read from the
    // database below.
    const std::function<void()> steps[] = {
        [&] { web.RequestHomeInfo(); },
        [&] { web.RequestGuestLogin(web.m_szAccount); },
        [&] { web.RequestCreateClub("Beta FC", 0); },
        [&] { web.RequestFCMRegister(2); },
        [&] { web.RequestNewAccount("kim", "hunter2"); },
        [&] { web.RequestGuestChangeGoogleLogin("g-1234", web.m_szAccount); },
        [&] { web.RequestMyClubTotalData(clubId); }};
    for (const auto& step : steps) {
        step();
        Settle();
    }
    TakeErrors();

    // Without these two checks, an empty log would pass the search below.
    EXPECT_TRUE(WasLogged("HomeWorldRankingInfo"));
    EXPECT_TRUE(WasLogged("CreateClub"));
    std::string newKey;
    host.Game().Edit([&](server::World& world) {
        newKey =
            world.db.FirstRow("SELECT login_key FROM session WHERE club = ?", {clubId})->Text("login_key");
    });
    // The push token's value is the word "token" itself, so no log line may hold that word at all.
    for (const std::string& secret :
         std::vector<std::string>{web.m_szAccount, user.loginKey, newKey, "hunter2", "token", "g-1234"})
        EXPECT_FALSE(WasLogged(secret)) << secret;
}

TEST_F(Replies, AReceivedPlayerBecomesACardIfTheTableKnowsHim) {
    using enum eKZPMSGPlayer;
    const sDataPlayer& player = *ShippedTables().m_mapPlayer.begin();
    CReceiveItem item;
    // These fields name no player in the table, so the card must stay as it was built.
    item.param = {"0", "1", "3", "6", "7", "8", "9", "1", "0"};
    CPlayer card;
    SetPlayerData(card, 65, "Alpha", item);
    EXPECT_EQ(card.param, CPlayer().param);

    item.Set(eKZPMSGReceiveItem::LicenseID, player.iLicenseID);
    SetPlayerData(card, 65, "Alpha", item);
    EXPECT_EQ(card.Int(ID), 100000);
    // The first number comes from the table's row, and 6 to 9 come from the item.
    EXPECT_THAT(card.Ints<7>(No), ElementsAre(player.iNo, 6, 7, 8, 9, 1000, 0));
}

} // namespace
} // namespace prxm2
