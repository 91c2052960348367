/*
 * Tests the order and bookkeeping of tutorial stages without any real overlay. The fixture is
 * itself the overlay interface: the manager calls SetEnable, which notes the name of the shown
 * step, and the tests read that name and answer with AddStep. Frames must run after an answer
 * before the next step is looked at.
 */
#include "core/KZPFile.h"
#include "tests/club/ClubTest.h"

namespace prxm2 {
namespace {

using enum eTutorialStage;

class Tutorial : public ClubTest, public TutorialOverlays {
protected:
    // Without this, no stage would start.
    Tutorial() { tutorial.m_overlays = this; }

    bool SetEnable(const std::string& name, bool enable) override {
        // An empty name means that no step is shown, which is what PlayOut waits for.
        shown = enable ? name : "";
        return enable;
    }

    /// Answers every step, and gives their names.
    std::vector<std::string> PlayOut() {
        std::vector<std::string> names;
        // The frame after each answer lets the manager show the next step. The loop ends at the
        // first frame with none, so a stage that waits to start after this one is not played.
        for (; !shown.empty(); Frames()) {
            names.push_back(shown);
            tutorial.AddStep();
        }
        return names;
    }

    void GoTo(eKZPPanel screen) {
        // Sets the field directly, as this fixture has no screens to switch; the frames let the
        // tutorial notice the change.
        KZPPanelManager::inst().m_eCurPanel = screen;
        Frames(3);
    }

    KZPTutorialManager& tutorial = KZPTutorialManager::inst();
    std::string shown;
};

TEST_F(Tutorial, WithoutOverlaysNothingStartsOrBlocks) {
    tutorial.m_overlays = nullptr;
    EXPECT_FALSE(tutorial.StartTutorial());
    EXPECT_FALSE(tutorial.StartRoutine(tutorial.BeginTutorial(Squad)).IsRunning());
    EXPECT_FALSE(tutorial.IsProgress(Basic));
    EXPECT_FALSE(KZPGlobal::IsAdsPass());
}

TEST_F(Tutorial, TheBasicStagePlaysOnceAndIsRemembered) {
    ASSERT_TRUE(tutorial.StartTutorial());
    // A second start is refused while the stage runs, and the one further down because the stage
    // has been cleared.
    EXPECT_FALSE(tutorial.StartTutorial());
    EXPECT_TRUE(KZPGlobal::IsAdsPass());
    const auto names = PlayOut();
    ASSERT_EQ(names.size(), 35);
    // The numbers in the names jump from 22 to 26, so the 35th and last step is eStep38.
    EXPECT_THAT((std::array{names[21], names[22], names[34]}),
                testing::ElementsAre("eStep22", "eStep26", "eStep38"));
    EXPECT_FALSE(tutorial.IsProgress(Basic));
    EXPECT_FALSE(tutorial.StartTutorial());
    // The first number is the basic stage, now cleared; the 0 is the stage after it, not yet
    // played.
    EXPECT_THAT(KZPFile::Read("Tutorial.inl").value(), testing::StartsWith("1,0,"));
}

TEST(TutorialStages, StepNamesAndCounts) {
    EXPECT_EQ(TutorialStepName(Club, 3), "eStepClub4");
    EXPECT_EQ(TutorialStepName(Basic, 22), "eStep26");
    EXPECT_EQ(TutorialStepName(MatchTournament, 0), "eStepMatchWorldTournament1");
    EXPECT_EQ(TutorialStepName(PlayerEXP, 1), "eStepSubEnd");
    // A step past the end of its stage has no name and gives its index as text.
    EXPECT_EQ(TutorialStepName(Squad, 40), "40");
    EXPECT_EQ(TutorialStepName(Squad, 100), "100");
    constexpr int kCounts[] = {35, 6, 6, 3, 6, 4, 4, 6, 6, 5, 13, 4, 4, 4, 5, 2, 5};
    for (int stage = 0; stage < static_cast<int>(Index(eNum)); ++stage)
        EXPECT_EQ(KZPTutorialManager::GetCount(static_cast<eTutorialStage>(stage)), kCounts[stage]) << stage;
    // The end marker and a negative stage count as having no steps.
    EXPECT_EQ(KZPTutorialManager::GetCount(eNum), 0);
    EXPECT_EQ(KZPTutorialManager::GetCount(static_cast<eTutorialStage>(-1)), 0);
}

TEST_F(Tutorial, LeavingAScreenAnswersAStepUnlessItIsTheMatch) {
    tutorial.StartTutorial();
    GoTo(eKZPPanel::Live);
    // Going to the match has left the first screen, which answers eStep1. Leaving the match for
    // Home then answers nothing, so eStep2 stays.
    EXPECT_EQ(shown, "eStep2");
    GoTo(eKZPPanel::Home);
    EXPECT_EQ(shown, "eStep2");
}

TEST_F(Tutorial, HelpWaitsForTheRunningStageToEnd) {
    tutorial.StartTutorial();
    tutorial.AddStep();
    Frames();
    KZPPanelManager::inst().OnClickHelp(Index(Squad));
    Frames();
    EXPECT_EQ(shown, "eStep2");
    // One of the 35 steps was answered before the call for help, and the other 34 still play to
    // the end with no step of Squad among them.
    EXPECT_EQ(PlayOut().size(), 34);
}

TEST_F(Tutorial, HelpReplaysAClearedStageAndCanBeSkipped) {
    // With all stages cleared, what help plays here is a replay.
    tutorial.MarkAllClear();
    KZPPanelManager::inst().OnClickHelp(Index(SquadTactice));
    EXPECT_THAT(PlayOut(), testing::ElementsAre("eStepSquadTactice1", "eStepSquadTactice2", "eStepSubEnd"));

    const RoutineHandle replay = tutorial.StartRoutine(tutorial.BeginTutorial(Player));
    tutorial.Skip();
    // An answer that comes after the skip must not bring a step back.
    tutorial.AddStep();
    Frames();
    EXPECT_FALSE(replay.IsRunning());
    EXPECT_EQ(shown, "");
}

} // namespace
} // namespace prxm2
