#include "tests/net/NetTest.h"

namespace prxm2 {
namespace {

using testing::ElementsAre;
using enum eKZPMessage;
using Transport = NetTest;

TEST_F(Transport, CallsTakeTurnsAndADoubleTapIsDropped) {
    web.RequestHomeInfo();
    web.RequestHomeInfo();
    web.RequestBuildingList();
    web.RequestMyClubState();
    EXPECT_THAT(Posted(), ElementsAre("HomeInfo"));
    EXPECT_EQ(indicator.loadingCnt(), 2);
    Settle();
    EXPECT_THAT(Posted(), ElementsAre("HomeInfo", "BuildingList", "MyClubState"));
    EXPECT_FALSE(indicator.IsShown());
}

TEST_F(Transport, ChatAndDifferingReportsWaitTheirTurn) {
    for (const auto alarm : {eKZPMSGClubAlarm::Mail, eKZPMSGClubAlarm::Mail, eKZPMSGClubAlarm::Shop})
        web.RequestUpdateMyClubAlarm(alarm);
    for (const int mission : {100001, 100002, 100001})
        web.RequestMissionTutorialClear(mission);
    for (int line = 0; line < 2; ++line)
        web.RequestSendChat(1, eKZPChatType::Normal, "me", "KR", 0, "", "hello");
    Settle();
    for (const eKZPMessage message : {UpdateMyClubAlarm, MissionTutorialClear, SendChat})
        EXPECT_EQ(host.CountCalls(message), 2) << MessageName(message);
}

TEST_F(Transport, AMatchStartsOnceInThreeSeconds) {
    for (const double pause : {3.1, 1.0, 2.1}) {
        RunFor(pause);
        web.RequestMatchStart(eKZPMatchType::Arcade, 1);
    }
    EXPECT_EQ(host.CountCalls(MatchStart), 2);
}

TEST_F(Transport, AFailedPostIsRepeatedEveryThreeSeconds) {
    host.Spoil(MyClubState, Fault::Cut());
    host.Spoil(MyClubState, Fault::Reply(""));
    web.RequestMyClubState();
    RunFor(2.9);
    EXPECT_EQ(host.CountCalls(MyClubState), 1);
    EXPECT_FALSE(indicator.IsShown());
    RunFor(0.3);
    EXPECT_EQ(host.CountCalls(MyClubState), 2);

    host.SetOnline(false);
    RunFor(30);
    host.SetOnline(true);
    Settle();
    EXPECT_EQ(CountNetworkToasts(), host.CountCalls(MyClubState) - 1);
    EXPECT_EQ(host.Requests().back().form, host.Requests().front().form);
    EXPECT_THAT(handled, ElementsAre(MyClubState));
}

TEST_F(Transport, AnUnansweredCallIsResentAtTwelveSecondsWithoutThoseWaiting) {
    for (const Fault& fault : {Fault::Lost(), Fault::Malformed()}) {
        const int before = host.CountCalls(HomeInfo);
        host.Spoil(HomeInfo, fault);
        web.RequestHomeInfo();
        web.RequestBuildingList();
        RunFor(9.9);
        EXPECT_EQ(indicator.m_lblContent->Text(), "");
        RunFor(2);
        EXPECT_NE(indicator.m_lblContent->Text(), "");
        EXPECT_EQ(host.CountCalls(HomeInfo), before + 1);
        RunFor(0.3);
        EXPECT_EQ(host.CountCalls(HomeInfo), before + 2);
        EXPECT_FALSE(indicator.IsShown());
    }
    EXPECT_EQ(host.CountCalls(BuildingList), 0);
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Transport, AnAnsweredCallIsNeverResent) {
    host.Spoil(HomeInfo, Fault::Slow(8));
    host.Spoil(BuildingList, Fault::Lost());
    web.RequestHomeInfo();
    web.RequestBuildingList();
    RunFor(19.9);
    EXPECT_THAT(Posted(), ElementsAre("HomeInfo", "BuildingList"));
    Settle();
    EXPECT_THAT(Posted(), ElementsAre("HomeInfo", "BuildingList", "BuildingList"));
}

TEST_F(Transport, AReplyAtTheLastMomentIsHandledOnce) {
    for (int frames = 716; frames < 726; ++frames) {
        const int before = host.CountCalls(HomeInfo);
        handled.clear();
        host.Spoil(HomeInfo, Fault::Slow(frames / 60.0 - 0.001));
        web.RequestHomeInfo();
        Frames(frames);
        const int postsWhenAnswered = host.CountCalls(HomeInfo) - before;
        Settle();
        EXPECT_EQ(host.CountCalls(HomeInfo) - before, postsWhenAnswered) << frames;
        EXPECT_THAT(handled, ElementsAre(HomeInfo));
    }
}

TEST_F(Transport, APurchaseThatTheServerMayHaveHadIsGivenUp) {
    const std::pair<Fault, double> cases[] = {
        {Fault::Lost(), 12.1}, {Fault::Malformed(), 12.1}, {Fault::Cut(), 0.1}, {Fault::Reply(""), 0.1}};
    for (int count = 1; const auto& [fault, seconds] : cases) {
        host.Spoil(BuySP, fault);
        web.RequestBuySP(1);
        web.RequestHomeInfo();
        RunFor(seconds + 0.3);
        EXPECT_FALSE(indicator.IsShown());
        RunFor(15);
        EXPECT_EQ(host.CountCalls(BuySP), count);
        EXPECT_EQ(host.CountCalls(HomeInfo), count);
        EXPECT_EQ(CountNetworkToasts(), count++);
    }
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));
}

TEST_F(Transport, APurchaseThatNeverConnectedIsRepeatedForTwelveSeconds) {
    host.SetOnline(false);
    web.RequestBuySP(1);
    RunFor(30);
    EXPECT_EQ(host.CountCalls(BuySP), 4);
    EXPECT_TRUE(web.IsValidRequest());
    EXPECT_FALSE(indicator.IsShown());
}

TEST_F(Transport, ASilentCallNeverBlocksTheQueueForGood) {
    host.Spoil(MyClubAlarm, Fault::Malformed());
    host.Spoil(MyClubState, Fault::Lost());
    host.Spoil(BuySP, {.delay = 5, .body = Fault::Result(BuySP, 0).body});
    web.RequestMyClubAlarm();
    web.RequestMyClubState();
    RunFor(1);
    EXPECT_THAT(Posted(), ElementsAre("MyClubAlarm", "MyClubState"));
    EXPECT_THAT(TakeErrors(), testing::SizeIs(1));

    // The purchase waits 11 s for its turn, and still has time for its own reply.
    web.RequestBuySP(1);
    Settle();
    EXPECT_THAT(handled, ElementsAre(BuySP));
    EXPECT_EQ(CountNetworkToasts(), 0);
}

} // namespace
} // namespace prxm2
