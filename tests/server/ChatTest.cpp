#include "net/records/SocialRecords.h"
#include "standins/server/features/Clubs.h"
#include "tests/support/ServerTest.h"

namespace prxm2::server {
namespace {

using enum eKZPChatType;
using Chat = eKZPMSGChat;

class ServerChat : public ServerTest {
protected:
    ServerUser bravo{host.Game(), "Bravo United"};

    /// The lines after `prev` that the club sees on the channel.
    static std::vector<std::string> Lines(ServerUser& club, int prev, int channel = 1) {
        club.RequestChatList(prev, channel);
        EXPECT_EQ(club.Result(), 0);
        EXPECT_EQ(club.LastReply().Param(), prev == 0 ? 1 : 0);
        std::vector<std::string> lines;
        for (const auto& row : club.Read<CChatList>())
            lines.push_back(row->Text(Chat::SendClubName) + ":" + row->Text(Chat::ChatMsg));
        return lines;
    }

    /// The last line seeded, which is on the last channel.
    static int Newest(ServerUser& club, int channel = 5) {
        club.RequestChatList(0, channel);
        return club.Read<CChatList>().rows.at(0)->Int(Chat::ChatID);
    }

    static void Say(ServerUser& club, eKZPChatType type, const std::string& text, const std::string& to = "",
                    int channel = 1) {
        club.RequestSendChat(channel, type, "Someone Else", "XX", 0, to, text);
    }

    void MakeModerator(const ServerUser& club) {
        Edit([&](World& world) {
            world.db.Run("INSERT INTO chat_moderator (ClubID) VALUES (?)", {club.clubId});
        });
    }
};

TEST_F(ServerChat, EveryChannelBeginsWithLinesAndAFirstPollGetsOnlyTheNewest) {
    for (int channel = 1; channel <= 5; ++channel) {
        user.RequestChatList(0, channel);
        EXPECT_EQ(user.LastReply().Param(), 1);
        EXPECT_EQ(user.Read<CChatList>().nCount(), 1) << channel;
        EXPECT_NO_THROW(user.Read<CChatInfo>());
    }
    EXPECT_EQ(Lines(user, 1).size(), 2u);
}

TEST_F(ServerChat, LinesComeInOrderAsTheSenderIsAndBoastsReachEveryChannel) {
    const int start = Newest(user);
    Say(user, Normal, "hello");
    Say(bravo, Normal, "hi there");
    user.RequestSendChat(0, Boast2, "Bravo United", "", 0, "", "Bravo United,1,40");
    EXPECT_EQ(user.Result(), 0);
    EXPECT_THAT(Lines(bravo, start),
                testing::ElementsAre("Alpha FC:hello", "Bravo United:hi there", "Alpha FC:Alpha FC,1,40"));
    EXPECT_THAT(Lines(bravo, start, 3), testing::ElementsAre("Alpha FC:Alpha FC,1,40"));
    user.RequestSendChat(0, Boast0, "", "", 0, "", "Alpha FC");
    EXPECT_EQ(user.Result(), Answer::kBadRequest);
}

TEST_F(ServerChat, AWhisperReachesOnlyItsTwoClubs) {
    ServerUser charlie{host.Game(), "Charlie Town"};
    const int start = Newest(user);
    Say(user, Whisper, "psst", "Bravo United", 2);
    EXPECT_EQ(user.Result(), 0);
    EXPECT_THAT(Lines(bravo, start, 4), testing::ElementsAre("Alpha FC:psst"));
    EXPECT_THAT(Lines(user, start, 2), testing::ElementsAre("Alpha FC:psst"));
    EXPECT_THAT(Lines(charlie, start, 2), testing::IsEmpty());
    Say(user, Whisper, "psst", "Nobody Here");
    EXPECT_EQ(user.Result(), ResultOf(Refusal::SendChat_IsNotExistWhisperClub));
}

TEST_F(ServerChat, EachLineCostsAMannerPointAndThePollSaysWhenTheyChanged) {
    const int start = Newest(user);
    EXPECT_EQ(user.Read<CChatInfo>().Int(eKZPMSGChatInfo::UpdateManner), 0);
    const int manner = user.Club().Int(ClubField::Manner);
    for (int line = 0; line < manner; ++line)
        Say(user, Normal, "spam");
    EXPECT_EQ(user.Club().Int(ClubField::Manner), 0);
    Say(user, Normal, "one more");
    EXPECT_EQ(user.Result(), ResultOf(Refusal::SendChat_IsNotEnoughManner));
    Lines(user, start);
    EXPECT_EQ(user.Read<CChatInfo>().Int(eKZPMSGChatInfo::UpdateManner), 1);
    Lines(user, start);
    EXPECT_EQ(user.Read<CChatInfo>().Int(eKZPMSGChatInfo::UpdateManner), 0);
}

TEST_F(ServerChat, NoticesAndBansNeedAModerator) {
    const int start = Newest(user);
    Say(bravo, Notice, "Fake news");
    EXPECT_EQ(bravo.Result(), ResultOf(Refusal::SendChat_ChatProhibition));
    bravo.RequestChatBlock(user.clubId, 1);
    EXPECT_NE(bravo.Result(), 0);
    Say(user, Normal, "still here");
    EXPECT_EQ(user.Result(), 0);

    MakeModerator(bravo);
    Say(bravo, Notice, "Server restarts at noon");
    EXPECT_EQ(bravo.Result(), 0);
    EXPECT_THAT(Lines(user, start, 5), testing::ElementsAre("Bravo United:Server restarts at noon"));
    bravo.RequestChatBlock(user.clubId, 2);
    EXPECT_EQ(bravo.Result(), 0);
    Say(user, Normal, "let me talk");
    EXPECT_EQ(user.Result(), ResultOf(Refusal::SendChat_ChatBlock));
    EXPECT_GT(user.LastReply().Param(), 7000);
    EXPECT_LE(user.LastReply().Param(), 7200);
}

} // namespace
} // namespace prxm2::server
