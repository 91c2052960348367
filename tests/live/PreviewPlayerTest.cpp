// The 3D preview of a footballer, on a club of the local server.

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/widgets/Picture.h"
#include "live/KZPLiveManager.h"
#include "live/model/KZPM3DModel.h"
#include "live/preview/KZPCtrlPreviewPlayer.h"
#include "tests/support/GameTest.h"

namespace prxm2 {
namespace {

using Shared = KZPCtrlPreviewPlayer::sShared;

class PreviewPlayer : public SignedInTest {
protected:
    // The camera's turntable and the model are handed to the live manager before the panel is
    // loaded, so the preview has them from its first frame. The four skin and four other textures
    // set the range of look indexes that the model accepts.
    void SetUp() override {
        SignedInTest::SetUp();
        KZPLiveManager& live = KZPLiveManager::inst();
        Object& turntable = live.GetObject().AddChild("PreviewCam");
        turntable.AddChild("RTCam_Body", false).Add<Camera3D>().resolution = Vec2(64, 96);
        live.mRTCamRoot = turntable;
        Object& body = live.GetObject().AddChild("M3D_BASE_PREVIEW", false);
        model = &body.Add<KZPM3DModel>();
        model->texRegisterSkin.resize(4);
        model->texRegisterETC.resize(4);
        live.mPreviewModel[0] = model;
        preview = &Load(R"(<Panel width="300" height="400"><Include file="live/preview.xml"/></Panel>)")
                       .Child(0)
                       .Require<KZPCtrlPreviewPlayer>();
        Frames();
    }

    static Shared& Class() { return KZPCtrlPreviewPlayer::Shared(); }
    bool PictureShown() const { return preview->m_texPicture->GetObject().IsShown(); }
    bool LoadingShown() const { return preview->m_sprLoading->IsShown(); }

    /// A licence of the player table whose position is, or is not, the goalkeeper's and that has a look.
    static int LicenceWithLook(bool keeper) {
        // Position 0 is the goalkeeper's, and an empty szName marks a player without a look. If no
        // row fits, the answer is 0.
        const KZPDataManager& data = KZPDataManager::inst();
        for (const sDataPlayer& row : data.m_mapPlayer)
            if ((row.iPosition == 0) == keeper && !data.GetPlayerCustomize(row.iLicenseID).szName.empty())
                return row.iLicenseID;
        return 0;
    }

    // Dressing is spread over several frames, and bLoading drops when it is done. The wait ends
    // after 20 seconds in any case, so a dressing that never finishes shows in the checks that
    // follow. A back number of 0 leaves the choice to the preview, which takes the one in the
    // player table.
    void Dress(int licence, int backNumber = 0) {
        preview->ReadyPlayer(licence, backNumber);
        RunUntil([&] { return !preview->bLoading; }, 20);
    }

    /// The morphs that the preview must apply for that look: all that are set, but the body's.
    static std::map<int, float> FaceMorphs(int licence) {
        // An index whose value is 0 is left out altogether, because the tests compare whole maps
        // and an extra entry would count as a difference.
        const KZPDataManager& data = KZPDataManager::inst();
        std::map<int, float> morphs;
        const auto& values = data.GetPlayerCustomize(licence).afMorphData;
        for (int index = 0; index < std::ssize(values); ++index)
            if (values[index] > 0 && data.GetMorphInfo(index).szCategory1 != "Body")
                morphs[index] = values[index];
        return morphs;
    }

    KZPM3DModel* model = nullptr;
    KZPCtrlPreviewPlayer* preview = nullptr;
};

TEST_F(PreviewPlayer, APlayerIsDressedInHisFaceHairAndKitWithoutHisBodyMorphs) {
    const KZPDataManager& data = KZPDataManager::inst();
    // A look that also moves the body, so that skipping those morphs shows.
    int licence = 0;
    for (const sDataPlayer& row : data.m_mapPlayer) {
        const auto& values = data.GetPlayerCustomize(row.iLicenseID).afMorphData;
        // The condition on licence ends the inner loop at the first hit. Goalkeepers are passed
        // over, since the test expects the home kit and bare hands.
        for (int index = 0; index < std::ssize(values) && !licence; ++index)
            if (values[index] > 0 && data.GetMorphInfo(index).szCategory1 == "Body" && row.iPosition != 0)
                licence = row.iLicenseID;
        if (licence)
            break;
    }
    ASSERT_NE(licence, 0);
    const sDataPlayerCustomize& look = data.GetPlayerCustomize(licence);

    preview->ReadyPlayer(licence, 0);
    // No frame has run since the request, so the loading sign must be up and the old picture gone
    // at once.
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(PictureShown());
    RunUntil([&] { return !preview->bLoading; }, 20);

    EXPECT_TRUE(PictureShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(model->IsShown());
    // Whole maps are compared: a morph that is missing and a body morph that slipped in both fail
    // here.
    EXPECT_EQ(model->morphs, FaceMorphs(licence));
    EXPECT_EQ(model->hair, look.szHairName);
    EXPECT_EQ(preview->m_iBackNo, data.GetPlayer(licence).iNo);
    EXPECT_EQ(Class().mUniformID, KZPClubManager::inst().GetUniformID(eUniformPos::Home));
    EXPECT_FALSE(model->clothingVisible.at("LSGloves"));
    // The widget shows the very surface that the preview's camera draws on.
    EXPECT_EQ(preview->m_texPicture->surface, preview->m_camRenderTex->Target());
}

TEST_F(PreviewPlayer, TheSamePlayerAgainEndsTheLoadingAtOnceAndKeepsTheLook) {
    const int licence = LicenceWithLook(false);
    Dress(licence, 7);
    EXPECT_EQ(preview->m_iBackNo, 7);
    // The emptied map serves as a marker. Dressing him again would fill it, so it stays empty only
    // if the request is recognised as the same player.
    model->morphs.clear();

    preview->ReadyPlayer(licence, 0);
    EXPECT_TRUE(PictureShown());
    Frames(5);
    EXPECT_TRUE(model->morphs.empty());
    // The 0 of the second request must not replace the 7 he already wears.
    EXPECT_EQ(preview->m_iBackNo, 7);
}

TEST_F(PreviewPlayer, AGoalkeeperWearsTheKeeperKitAndGloves) {
    const int keeper = LicenceWithLook(true);
    Dress(keeper);
    EXPECT_TRUE(preview->m_isGK);
    EXPECT_EQ(Class().mUniformID, KZPClubManager::inst().GetUniformID(eUniformPos::GK));
    EXPECT_TRUE(model->clothingVisible.at("LSGloves"));

    // The same model is dressed again, so the gloves of the player before have to be taken off
    // explicitly.
    Dress(LicenceWithLook(false));
    EXPECT_FALSE(model->clothingVisible.at("LSGloves"));
}

TEST_F(PreviewPlayer, AFootballerWithoutALookIsShownInAPlainOne) {
    const int licence = 999999;
    // The test depends on this licence having no look, so that is made certain first.
    ASSERT_TRUE(KZPDataManager::inst().GetPlayerCustomize(licence).szName.empty());

    Dress(licence);
    EXPECT_TRUE(PictureShown());
    // He gets some hair to stand in for the missing look, but no morphs.
    EXPECT_FALSE(model->hair.empty());
    EXPECT_TRUE(model->morphs.empty());
}

TEST_F(PreviewPlayer, LookIndexesOutsideTheModelsTexturesAreSkipped) {
    // One skin is left, so index 0 alone is valid there, and no index is valid for the others. The
    // licence is chosen with a body type other than "0" to fall outside.
    model->texRegisterSkin.resize(1);
    model->texRegisterETC.clear();
    const KZPDataManager& data = KZPDataManager::inst();
    int licence = 0;
    for (const sDataPlayer& row : data.m_mapPlayer)
        if (data.GetPlayerCustomize(row.iLicenseID).szBodyType != "0" && row.iPosition != 0)
            licence = row.iLicenseID;
    ASSERT_NE(licence, 0);

    Dress(licence);
    EXPECT_EQ(model->skin, -1);
    EXPECT_EQ(model->etc, -1);
    // The hair is set all the same: a texture that is skipped does not end the dressing.
    EXPECT_EQ(model->hair, data.GetPlayerCustomize(licence).szHairName);
}

TEST_F(PreviewPlayer, ADressingCutShortByHidingIsDoneAgainNextTime) {
    const int licence = LicenceWithLook(false);
    // With a single morph the look could be complete after one frame, and there would be nothing
    // to cut short.
    ASSERT_GT(FaceMorphs(licence).size(), 1u);
    preview->ReadyPlayer(licence, 0);
    Frames(1);
    preview->Hide();
    preview->Show();
    // The dressing must really have been interrupted, or the rest of the test would pass without
    // trying anything.
    EXPECT_LT(model->morphs.size(), FaceMorphs(licence).size());

    // This is the same player again, whom the preview would pass over if it took him for dressed.
    // The cut dressing must therefore not be recorded as done, and dressedLicence names him when
    // the second one is complete.
    Dress(licence);
    EXPECT_EQ(model->morphs, FaceMorphs(licence));
    EXPECT_EQ(Class().dressedLicence, licence);
}

TEST_F(PreviewPlayer, APlayerAskedForWhileHiddenIsDressedWhenShown) {
    const int licence = LicenceWithLook(false);
    // The request comes while the preview is hidden, so it has to be kept until Show takes it up.
    preview->Hide();
    preview->ReadyPlayer(licence, 0);
    preview->Show();
    RunUntil([&] { return !preview->bLoading; }, 20);
    EXPECT_EQ(model->morphs, FaceMorphs(licence));
    EXPECT_TRUE(PictureShown());
}

TEST_F(PreviewPlayer, ATapSmilesOnceAtATimeAndHidingEndsTheSmile) {
    Dress(LicenceWithLook(false));
    // The value is read anew at every call. A shape that was never set reads as 0.
    auto smile = [&] { return model->blendShapes["eCTRLHappy"]; };

    Tap("preview");
    Frames(5);
    EXPECT_TRUE(preview->bPlayEmotion);
    // The second tap comes while the smile is still growing. Starting over would drop the value,
    // so it has to be higher one frame later.
    const float rising = smile();
    Tap("preview");
    Frames(1);
    EXPECT_GT(smile(), rising);

    // Two seconds outlast the smile. It must end at 0 and free the preview for another, which the
    // next tap proves.
    RunFor(2);
    EXPECT_FALSE(preview->bPlayEmotion);
    EXPECT_EQ(smile(), 0);
    Tap("preview");
    Frames(3);
    EXPECT_TRUE(preview->bPlayEmotion);

    // The smile is under way when the preview is hidden, so its value has to be put back at once
    // and not by later frames.
    preview->Hide();
    EXPECT_FALSE(preview->bPlayEmotion);
    EXPECT_EQ(smile(), 0);
    EXPECT_FALSE(model->IsShown());
}

TEST_F(PreviewPlayer, DraggingTurnsTheCameraAboutHim) {
    Dress(LicenceWithLook(false));
    // The camera's parent is what turns, so the camera circles the player while he stands still.
    Object& turntable = *preview->m_camRenderTex->GetObject().Parent();
    DragBy("preview", Vec2(120, 0));
    const float turned = glm::degrees(glm::angle(turntable.transform.rotation));
    EXPECT_GT(turned, 10);
    // The turn is limited to 60 degrees, with half a degree allowed for rounding.
    EXPECT_LE(turned, 60.5f);

    // A different player is needed, as the same one would not be dressed again. A w of 1 means no
    // rotation: the camera is back in front.
    Dress(LicenceWithLook(true));
    EXPECT_FLOAT_EQ(turntable.transform.rotation.w, 1);
}

/// Kits are tried on the captain, or the play-maker when the captain keeps goal, or a stand-in.
TEST_F(PreviewPlayer, KitsAreTriedOnTheClubsMainPlayer) {
    KZPClubManager& club = KZPClubManager::inst();
    // The sorted list is filled by this call and read in the loop below.
    KZPCardManager::inst().InitialSort();
    int keeperID = 0, keeper = 0, outfieldID = 0, outfield = 0;
    for (const int index : KZPCardManager::inst().m_listSorted) {
        const CPlayer& player = *club.GetPlayerbyIndex(index);
        // Formation 0 is the place in goal. What counts here is where the card stands in the
        // squad, not the position in the player table.
        const bool inGoal = KZPSquadPresets::inst().GetSquadFormation(player.Int(eKZPMSGPlayer::ID)) == 0;
        (inGoal ? keeperID : outfieldID) = player.Int(eKZPMSGPlayer::ID);
        (inGoal ? keeper : outfield) = player.Int(eKZPMSGPlayer::License);
    }
    ASSERT_TRUE(keeper && outfield);

    struct Case {
        int captain, playMaker, shown;
    };
    for (const Case& c : {Case{outfieldID, 0, outfield}, Case{keeperID, outfieldID, outfield},
                          Case{keeperID, 0, KZPCtrlPreviewPlayer::kStandInLicence},
                          Case{0, 0, KZPCtrlPreviewPlayer::kStandInLicence}}) {
        club.m_cMyClubInfo->Set(eKZPMSGClubInfo::Captain, c.captain);
        club.m_cMyClubInfo->Set(eKZPMSGClubInfo::PlayMaker, c.playMaker);
        preview->Hide();
        preview->Show();
        preview->ReadyUniform(91, eUniformPos::GK);
        RunUntil([&] { return !preview->bLoading; }, 20);
        EXPECT_EQ(Class().mLicence, c.shown) << c.captain << " " << c.playMaker;
        EXPECT_EQ(Class().mUniformID, 91);
        EXPECT_TRUE(model->clothingVisible.at("LSGloves"));
    }
}

} // namespace
} // namespace prxm2
