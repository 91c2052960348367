#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

class ServerAccounts : public ServerTest {
protected:
    int SignedInClub() const { return visitor.Read<CLogin>().Int(eKZPMSGLogin::ClubID); }

    ServerUser visitor{host.Game()};
};

TEST_F(ServerAccounts, APasswordGuardsItsAccount) {
    visitor.RequestAccountLogin("kim", "secret");
    EXPECT_EQ(visitor.Result(), ResultOf(Refusal::AccountLogin_IsNotExistAccount));
    for (int attempt = 0; attempt < 2; ++attempt) {
        visitor.RequestNewAccount("kim", "secret");
        EXPECT_EQ(SignedInClub(), 0);
    }
    visitor.RequestNewAccount("kim", "other");
    EXPECT_EQ(visitor.Result(), ResultOf(Refusal::NewAccount_AlreadyExist));
    visitor.RequestAccountLogin("kim", "other");
    EXPECT_EQ(visitor.Result(), ResultOf(Refusal::AccountLogin_WrongPassword));
    visitor.RequestGuestLogin("kim");
    EXPECT_EQ(visitor.Result(), Answer::kBadRequest);
    visitor.RequestAccountLogin("kim", "secret");
    EXPECT_EQ(visitor.Read<CLogin>().Text(eKZPMSGLogin::Account), "kim");
}

TEST_F(ServerAccounts, LinkingMovesTheGuestsClubAndNeverReplacesOne) {
    for (int attempt = 0; attempt < 2; ++attempt) {
        visitor.RequestGuestChangeGoogleLogin("g1", user.m_szAccount);
        EXPECT_EQ(SignedInClub(), user.clubId);
    }
    visitor.RequestGuestLogin(user.m_szAccount);
    EXPECT_EQ(SignedInClub(), 0);

    const ServerUser second(host.Game(), "Beta FC");
    visitor.RequestGuestChangeGoogleLogin("g1", second.m_szAccount);
    EXPECT_EQ(SignedInClub(), user.clubId);
    visitor.RequestGuestLogin(second.m_szAccount);
    EXPECT_EQ(SignedInClub(), second.clubId);

    visitor.RequestGuestChangeFacebookLogin("f1", "g1");
    EXPECT_EQ(SignedInClub(), 0) << "only a guest can be linked";
}

TEST_F(ServerAccounts, AnAccountFoundsOneClubUnderAFreeName) {
    visitor.m_szAccount = "uuid";
    visitor.RequestGuestLogin("uuid");
    for (const auto& [name, isTaken] : {std::pair{"ALPHA fc", 1}, {"x'; DROP TABLE club", 0}}) {
        visitor.RequestDuplicateClubName(name);
        EXPECT_EQ(visitor.Result(), 0);
        EXPECT_EQ(visitor.LastReply().Param(), isTaken);
    }
    for (const char* name : {"#N@Official", "/w FC"}) {
        visitor.RequestCreateClub(name, 0);
        EXPECT_EQ(visitor.Result(), Answer::kBadRequest) << name;
    }
    visitor.RequestCreateClub("alpha fc", 0);
    EXPECT_EQ(visitor.Result(), ResultOf(Refusal::CreateClub_AlreadyExist));

    visitor.RequestCreateClub("Beta FC", 0);
    const int clubId = visitor.Read<CCreateClub>().Int(eKZPMSGCreateClub::ClubID);
    visitor.RequestCreateClub("Beta FC", 0);
    EXPECT_EQ(visitor.Read<CCreateClub>().Int(eKZPMSGCreateClub::ClubID), clubId);
    visitor.RequestGuestLogin("uuid");
    EXPECT_EQ(SignedInClub(), clubId);
}

TEST_F(ServerAccounts, AnInGameCallNeedsTheClubsLatestKey) {
    const auto answerTo = [&](int clubId, const std::string& loginKey) {
        visitor.clubId = clubId;
        visitor.loginKey = loginKey;
        visitor.RequestMyClubInfo();
        return visitor.LastReply().Message();
    };
    const std::string firstKey = user.loginKey;
    user.RequestMyClubTotalData(user.clubId);
    EXPECT_EQ(answerTo(user.clubId, user.loginKey), eKZPMessage::MyClubInfo);
    EXPECT_EQ(answerTo(user.clubId, firstKey), eKZPMessage::DuplicateLogin);
    EXPECT_EQ(answerTo(1, ""), eKZPMessage::AbnormalConnect) << "club 1 is the computer's";
    EXPECT_TRUE(visitor.LastReply().IsComplete());

    const auto mislabelled = host.Game().Post("/PRXM2/GuestLogin.php", "Package=1&OS=1&Version=1&Message=1");
    EXPECT_EQ(Reply::Parse(mislabelled.body)->Message(), eKZPMessage::AbnormalMessage);
}

TEST_F(ServerAccounts, EachNewDayMovesTheAttendanceDayAndTheCipherKey) {
    EXPECT_EQ(user.Read<CDaily>().Text(eKZPMSGDaily::PrevLoginTime), "1970-01-01");
    user.RequestMyClubTotalData(user.clubId);
    EXPECT_EQ(user.Read<CDaily>().Text(eKZPMSGDaily::PrevLoginTime), "2026-03-02");
    EXPECT_THAT(user.Read<CDaily>().Ints<2>(eKZPMSGDaily::DailyCount), testing::ElementsAre(1, 0));

    for (int day = 1; day <= 28; ++day) {
        host.AdvanceClock(kDay);
        user.RequestInventoryItemList(0);
        ASSERT_EQ(user.Result(), 0) << "the key of day " << day << " outlasts midnight";
        user.RequestMyClubTotalData(user.clubId);
        ASSERT_THAT(user.Read<CDaily>().Ints<2>(eKZPMSGDaily::DailyCount),
                    testing::ElementsAre(day % 28 + 1, 1));
    }
}

} // namespace
} // namespace prxm2::server
