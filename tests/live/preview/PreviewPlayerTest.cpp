// The 3D preview of a footballer, on a club of the local server.

#include "club/KZPClubManager.h"
#include "club/cards/KZPCardManager.h"
#include "club/squad/KZPSquadPresets.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/draw/Image.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/widgets/Picture.h"
#include "growth/kit/KZPUniformManager.h"
#include "live/KZPLiveManager.h"
#include "live/model/FootballerMesh.h"
#include "live/model/KZPM3DModel.h"
#include "live/players/KitDressing.h"
#include "live/preview/KZPCtrlPreviewPlayer.h"
#include "live/preview/PreviewStudio.h"
#include "tests/support/GameTest.h"

namespace prxm2 {
namespace {

using engine::CharacterItem;
using engine::ItemKind;

using Shared = KZPCtrlPreviewPlayer::sShared;

/// The live scene's own preview model and camera, borrowed by a preview on a screen of its own.
class PreviewPlayer : public SignedInTest {
protected:
    // The assertion waits for the live manager's preload, since the model is borrowed from its
    // scene. If the wait runs out, Google Test skips the test body, so no test runs with model or
    // preview still null; TearDown runs all the same.
    void SetUp() override {
        SignedInTest::SetUp();
        KZPLiveManager& live = KZPLiveManager::inst();
        ASSERT_TRUE(RunUntil([&] { return live.IsPreloaded(); }, 10));
        model = live.GetPreviewPlayer(0);
        // The painter goes into its global slot before the preview is loaded, so that the first
        // kit put on is already recorded.
        KitPainter::Connected() = &painter;
        preview =
            &Load(R"(<Panel width="300" height="400"><Include file="live/preview/preview.xml"/></Panel>)")
                 .Child(0)
                 .Require<KZPCtrlPreviewPlayer>();
        Frames();
    }

    // The global slot is emptied here because painter is a member of the fixture and dies with it;
    // a pointer left behind would dangle into the next test.
    void TearDown() override {
        KitPainter::Connected() = nullptr;
        SignedInTest::TearDown();
    }

    // State common to all previews, not to one control: it tells whom the shared model was last
    // asked to be and whom it is dressed as.
    static Shared& Class() { return KZPCtrlPreviewPlayer::Shared(); }
    bool PictureShown() const { return preview->m_texPicture->GetObject().IsShown(); }
    bool LoadingShown() const { return preview->m_sprLoading->IsShown(); }

    // Keeps just the morphs that differ from zero, so a bare face gives an empty map and the
    // result compares directly with FaceMorphs.
    std::map<int, float> Morphs() const {
        std::map<int, float> morphs;
        for (int index = 0; index < model->GetManager()->MorphCount(); ++index)
            if (const float value = model->GetMorphValue(index); value != 0)
                morphs[index] = value;
        return morphs;
    }

    // Answers false as well when no clothing item has that name, so it is the tests expecting true
    // that prove the gloves are on the model.
    bool GlovesShown() const {
        for (const CharacterItem* item : model->GetManager()->Items(ItemKind::Clothing))
            if (item->contentName == "LSGloves")
                return item->visible;
        return false;
    }

    float Smile() const { return model->GetManager()->BlendShape(footballer::kSmile); }

    /// A licence of the player table whose position is, or is not, the goalkeeper's and that has a look.
    static int LicenceWithLook(bool keeper) {
        // Takes the first match in the table's order. Position 0 is the goalkeeper's, and a
        // licence without a look comes back with an empty name. The result is 0 when nobody fits.
        const KZPDataManager& data = KZPDataManager::inst();
        for (const sDataPlayer& row : data.m_mapPlayer)
            if ((row.iPosition == 0) == keeper && !data.GetPlayerCustomize(row.iLicenseID).szName.empty())
                return row.iLicenseID;
        return 0;
    }

    // ReadyPlayer only starts the dressing; the frames run here carry it out. The wait's result is
    // not checked, so a dressing that never ends shows in the expectations that follow the call.
    void Dress(int licence, int backNumber = 0) {
        preview->ReadyPlayer(licence, backNumber);
        RunUntil([&] { return !preview->bLoading; }, 20);
    }

    /// The morphs that the preview must apply for that look: all that are set, but the body's.
    static std::map<int, float> FaceMorphs(int licence) {
        // Leaves out values of zero or less as well as the body's. For example, values 0, 0.4 and
        // 0.7, with index 2 in the category "Body", give the single entry 1 to 0.4.
        const KZPDataManager& data = KZPDataManager::inst();
        std::map<int, float> morphs;
        const auto& values = data.GetPlayerCustomize(licence).afMorphData;
        for (int index = 0; index < std::ssize(values); ++index)
            if (values[index] > 0 && data.GetMorphInfo(index).szCategory1 != "Body")
                morphs[index] = values[index];
        return morphs;
    }

    /// Keeps the kits it is asked to put on.
    struct Painter : KitPainter {
        // Copies the kit and leaves the model alone, so the size of worn counts how often a kit
        // was put on and its last entry is the current one.
        Color Dress(KZPM3DModel& /*model*/, const sKitDressing& kit) override {
            worn.push_back(kit);
            return kWhite;
        }
        std::vector<sKitDressing> worn;
    };

    // The model belongs to the live scene and the preview to the loaded panel; the fixture only
    // points at them.
    KZPM3DModel* model = nullptr;
    KZPCtrlPreviewPlayer* preview = nullptr;
    Painter painter;
};

TEST_F(PreviewPlayer, APlayerIsDressedInHisFaceHairAndKitWithoutHisBodyMorphs) {
    const KZPDataManager& data = KZPDataManager::inst();
    // A look that also moves the body, so that skipping those morphs shows.
    int licence = 0;
    // Looks for an outfield player, since the home kit and bare hands are expected below. The
    // inner loop stops once licence is set and the break then ends the outer one, so the first
    // match counts.
    for (const sDataPlayer& row : data.m_mapPlayer) {
        const auto& values = data.GetPlayerCustomize(row.iLicenseID).afMorphData;
        for (int index = 0; index < std::ssize(values) && !licence; ++index)
            if (values[index] > 0 && data.GetMorphInfo(index).szCategory1 == "Body" && row.iPosition != 0)
                licence = row.iLicenseID;
        if (licence)
            break;
    }
    ASSERT_NE(licence, 0);
    const sDataPlayerCustomize& look = data.GetPlayerCustomize(licence);

    // The two checks after this call run before any frame does: the picture must give way to the
    // loading sign within the call itself, or the model would be seen half dressed.
    preview->ReadyPlayer(licence, 0);
    EXPECT_TRUE(LoadingShown());
    EXPECT_FALSE(PictureShown());
    RunUntil([&] { return !preview->bLoading; }, 20);

    EXPECT_TRUE(PictureShown());
    EXPECT_FALSE(LoadingShown());
    EXPECT_TRUE(model->IsShown());
    EXPECT_EQ(Morphs(), FaceMorphs(licence));
    EXPECT_EQ(model->GetVisibleHair(), look.szHairName);
    const int home = KZPClubManager::inst().GetUniformID(eUniformPos::Home);
    // Exactly one kit for one dressing. It is an assertion because back() on an empty vector is
    // undefined.
    ASSERT_EQ(painter.worn.size(), 1u);
    const sKitDressing& kit = painter.worn.back();
    EXPECT_EQ(kit.iNumber, data.GetPlayer(licence).iNo) << "no number given: the table's";
    EXPECT_EQ(kit.iUniformID, home);
    EXPECT_EQ(kit.iMatIndex, data.GetUniform(home).iMatIndex);
    EXPECT_FALSE(kit.bGoalkeeper);
    EXPECT_FALSE(GlovesShown());
    // The widget shows the very surface that the preview camera draws into, not a copy of it.
    EXPECT_EQ(preview->m_texPicture->surface, preview->m_camRenderTex->Target());
}

TEST_F(PreviewPlayer, TheSamePlayerAgainEndsTheLoadingAtOnceAndKeepsTheLook) {
    const int licence = LicenceWithLook(false);
    Dress(licence, 7);
    EXPECT_EQ(preview->m_iBackNo, 7);
    // Wiping the morphs behind the preview's back leaves a trace: dressing him again would set
    // them anew, so a face that stays bare proves that it did not happen.
    model->GetManager()->RemoveAllMorphs();

    preview->ReadyPlayer(licence, 7);
    // Checked before a frame runs, which is what makes the loading end at once. The five frames
    // after it give an unwanted dressing time to show.
    EXPECT_TRUE(PictureShown());
    Frames(5);
    EXPECT_TRUE(Morphs().empty()) << "dressed again";
    EXPECT_EQ(painter.worn.size(), 1u);
}

// RefreshPlayer changes the number directly on the shirt, past the painter. That is why the worn
// list stays at one entry and the new number has to be read from the mesh.
TEST_F(PreviewPlayer, ANewBackNumberIsPutOnTheSameKitWithoutDressingHimAgain) {
    Dress(LicenceWithLook(false), 7);
    EXPECT_EQ(painter.worn.back().iNumber, 7);
    const sKitDressing before = painter.worn.back();
    model->GetManager()->RemoveAllMorphs();

    preview->RefreshPlayer(12);
    EXPECT_FALSE(preview->bLoading);
    EXPECT_EQ(painter.worn.size(), 1u) << "the kit stays";
    const CharacterItem* shirt = model->GetObject().FindChild("Rugby_Shirt")->Get<CharacterItem>();
    // Slot 1 of the shirt carries the number, apart from the cloth, so its texture and colour can
    // change alone.
    const MeshRenderer* number = shirt->Renderer(0, 1);
    EXPECT_EQ(number->material.texture, KZPUniformManager::GetNumTex(12));
    // The number's colour is looked up by the first material index of the uniform, not by the
    // uniform's id.
    const int shirtIndex = KZPDataManager::inst().GetUniform(before.iUniformID).iMatIndex[0];
    EXPECT_EQ(number->material.baseColor, KZPUniformManager::inst().m_clrNumber.at(shirtIndex));
    Frames(3);
    EXPECT_TRUE(Morphs().empty());
}

TEST_F(PreviewPlayer, AGoalkeeperWearsTheKeeperKitAndGloves) {
    const int keeper = LicenceWithLook(true);
    Dress(keeper);
    EXPECT_TRUE(preview->m_isGK);
    EXPECT_EQ(painter.worn.back().iUniformID, KZPClubManager::inst().GetUniformID(eUniformPos::GK));
    EXPECT_TRUE(painter.worn.back().bGoalkeeper);
    EXPECT_TRUE(GlovesShown());

    // The model keeps its clothing from one player to the next, so an outfield player dressed
    // after a keeper must have the gloves taken off explicitly.
    Dress(LicenceWithLook(false));
    EXPECT_FALSE(GlovesShown());
}

TEST_F(PreviewPlayer, AFootballerWithoutALookIsShownInAPlainOne) {
    const int licence = 999999;
    // Confirms that the table has no look for this licence; otherwise the empty morphs expected
    // below would prove nothing.
    ASSERT_TRUE(KZPDataManager::inst().GetPlayerCustomize(licence).szName.empty());
    // Someone with a look goes first, so that morphs left over from him would be found on the
    // plain footballer.
    Dress(LicenceWithLook(false));

    Dress(licence);
    EXPECT_FALSE(preview->bLoading);
    EXPECT_TRUE(PictureShown());
    EXPECT_TRUE(Morphs().empty());
}

TEST_F(PreviewPlayer, LookIndexesOutsideTheModelsTexturesAreSkipped) {
    // Leaves one skin texture and no others, so that a skin index above 0, and any index into the
    // second list, falls outside.
    model->texRegisterSkin.resize(1);
    model->texRegisterETC.clear();
    // The material slot of a body part differs by level of detail, so it is looked up for the
    // level now active.
    const int headSlot = KZPM3DModel::matIndex[KZPM3DModel::Head][model->activeLOD];
    const auto head = [&] { return model->mBody->Renderer(0, headSlot)->material.texture; };
    const Texture2D before = head();
    const KZPDataManager& data = KZPDataManager::inst();
    int licence = 0;
    // There is no break, so the last match in the table is used. A body type other than "0" is
    // wanted because index 0 would still find the one texture left.
    for (const sDataPlayer& row : data.m_mapPlayer)
        if (data.GetPlayerCustomize(row.iLicenseID).szBodyType != "0" && row.iPosition != 0)
            licence = row.iLicenseID;
    ASSERT_NE(licence, 0);

    Dress(licence);
    // A missing texture must cost no more than itself: the head keeps the one it had, while the
    // hair and the body colour, which need no entry of those lists, are still put on.
    EXPECT_EQ(head(), before);
    EXPECT_EQ(model->GetVisibleHair(), data.GetPlayerCustomize(licence).szHairName);
    const int bodySlot = KZPM3DModel::matIndex[KZPM3DModel::Body][model->activeLOD];
    EXPECT_EQ(model->mBody->Renderer(0, bodySlot)->material.baseColor,
              Utils::HexToColor(data.GetPlayerCustomize(licence).szBodyOpt));
}

TEST_F(PreviewPlayer, ADressingCutShortByHidingIsDoneAgainNextTime) {
    const int licence = LicenceWithLook(false);
    // With a single morph, one frame could finish the face, and there would be no half-dressed
    // state to test.
    ASSERT_GT(FaceMorphs(licence).size(), 1u);
    preview->ReadyPlayer(licence, 0);
    Frames(1);
    preview->Hide();
    preview->Show();
    // Read straight after Show, before another frame runs, so it sees just what the one frame
    // before Hide had applied.
    EXPECT_LT(Morphs().size(), FaceMorphs(licence).size());

    Dress(licence);
    EXPECT_EQ(Morphs(), FaceMorphs(licence));
    // The dressed licence must name him only for a completed look. Had the broken-off dressing
    // counted, the second request would have been taken for the same player and left him half
    // done.
    EXPECT_EQ(Class().dressedLicence, licence);
}

TEST_F(PreviewPlayer, APlayerAskedForWhileHiddenIsDressedWhenShown) {
    const int licence = LicenceWithLook(false);
    preview->Hide();
    preview->ReadyPlayer(licence, 0);
    // The request is remembered but the shared model stays out of sight; the dressing is awaited
    // only after Show.
    EXPECT_FALSE(model->IsShown()) << "posed unseen";
    preview->Show();
    RunUntil([&] { return !preview->bLoading; }, 20);
    EXPECT_EQ(Morphs(), FaceMorphs(licence));
    EXPECT_TRUE(PictureShown());
}

/// A page turned away and back shows him again: whole, finished when his dressing was cut short, and his
/// own again when another preview has dressed the shared model meanwhile.
TEST_F(PreviewPlayer, ShowingItAgainShowsThePlayerItWasAskedFor) {
    const int licence = LicenceWithLook(false);
    Dress(licence);
    preview->Hide();
    preview->Show();
    EXPECT_TRUE(PictureShown());
    EXPECT_TRUE(model->IsShown());

    // The keeper is put on first so that the model carries another man's look when the next
    // dressing is cut short after one frame. Show alone, without a second ReadyPlayer, must then
    // finish it.
    Dress(LicenceWithLook(true));
    preview->ReadyPlayer(licence, 0);
    Frames(1);
    preview->Hide();
    preview->Show();
    RunUntil([&] { return !preview->bLoading; }, 20);
    EXPECT_TRUE(PictureShown());
    EXPECT_EQ(Morphs(), FaceMorphs(licence));

    // A second preview control borrows the same model. The first is hidden while the other dresses
    // it, and must notice on Show that the model is no longer its own player's.
    KZPCtrlPreviewPlayer& other =
        Load(R"(<Panel width="300" height="400"><Include file="live/preview/preview.xml"/></Panel>)")
            .Child(0)
            .Require<KZPCtrlPreviewPlayer>();
    preview->Hide();
    other.ReadyPlayer(LicenceWithLook(true), 0);
    RunUntil([&] { return !other.bLoading; }, 20);
    other.Hide();
    preview->Show();
    RunUntil([&] { return !preview->bLoading; }, 20);
    EXPECT_EQ(Class().mLicence, licence);
    EXPECT_EQ(Morphs(), FaceMorphs(licence));
    EXPECT_FALSE(GlovesShown());
}

/// The main player tried in the keeper's kit, or another card of his with another number, is dressed in his
/// own kit and number when shown again, without putting his look on again.
TEST_F(PreviewPlayer, TheSamePlayerInAnotherKitOrNumberIsDressedAgain) {
    preview->ReadyUniform(91, eUniformPos::GK);
    RunUntil([&] { return !preview->bLoading; }, 20);
    const int licence = Class().mLicence;
    // He must be an outfield player by the table, or the home kit and bare hands expected next
    // would be wrong for him.
    ASSERT_NE(KZPDataManager::inst().GetPlayer(licence).iPosition, 0);
    // As he stays the same man throughout, these morphs must remain gone through both changes of
    // kit and number below.
    model->GetManager()->RemoveAllMorphs();

    preview->ReadyPlayer(licence, 0);
    RunUntil([&] { return !preview->bLoading; }, 20);
    EXPECT_EQ(painter.worn.back().iUniformID, KZPClubManager::inst().GetUniformID(eUniformPos::Home));
    EXPECT_FALSE(GlovesShown());
    preview->ReadyPlayer(licence, 23);
    RunUntil([&] { return !preview->bLoading; }, 20);
    EXPECT_EQ(painter.worn.back().iNumber, 23);
    EXPECT_TRUE(Morphs().empty()) << "his look was put on again";

    const size_t worn = painter.worn.size();
    // RefreshPlayer must also record the number it puts on. ReadyPlayer with 24 then finds nothing
    // to change, and the painter is not called again.
    preview->RefreshPlayer(24);
    preview->ReadyPlayer(licence, 24);
    EXPECT_EQ(painter.worn.size(), worn) << "the number he wears is his";
}

TEST_F(PreviewPlayer, ATapSmilesOnceAtATimeAndHidingEndsTheSmile) {
    Dress(LicenceWithLook(false));

    Tap("preview");
    Frames(5);
    EXPECT_TRUE(preview->bPlayEmotion);
    const float rising = Smile();
    Tap("preview");
    Frames(1);
    // A second tap that restarted the smile would drop it back towards zero, below the value
    // reached after five frames. Being higher one frame later shows that the first smile ran on.
    EXPECT_GT(Smile(), rising);

    RunFor(2);
    EXPECT_FALSE(preview->bPlayEmotion);
    EXPECT_EQ(Smile(), 0);
    Tap("preview");
    Frames(3);
    EXPECT_TRUE(preview->bPlayEmotion);

    // Hidden in the middle of a smile. The checks run without a frame between, so Hide itself must
    // reset the blend shape; a smile left on the shared model would greet the next player.
    preview->Hide();
    EXPECT_FALSE(preview->bPlayEmotion);
    EXPECT_EQ(Smile(), 0);
    EXPECT_FALSE(model->IsShown());
}

TEST_F(PreviewPlayer, DraggingTurnsTheCameraAboutHim) {
    Dress(LicenceWithLook(false));
    // The camera hangs on a parent that turns, so a drag moves the camera round him while he
    // stands still.
    Object& turntable = *preview->m_camRenderTex->GetObject().Parent();
    DragBy("preview", Vec2(120, 0));
    // The angle comes without a sign, so only the size of the turn is checked, not its direction.
    // The upper bound, 60.5 degrees for 120 units, allows about half a degree a unit.
    const float turned = glm::degrees(glm::angle(turntable.transform.rotation));
    EXPECT_GT(turned, 10);
    EXPECT_LE(turned, 60.5f);

    Dress(LicenceWithLook(true));
    // The w of a unit quaternion is the cosine of half its angle, so 1 means no turn: another
    // player is seen from the front again.
    EXPECT_FLOAT_EQ(turntable.transform.rotation.w, 1);
}

TEST_F(PreviewPlayer, HeIsFilmedAloneOnHisLayerFromHeadToBoots) {
    Dress(LicenceWithLook(false));
    for (const MeshRenderer* mesh : model->GetObject().GetAllBelow<MeshRenderer>(true))
        ASSERT_EQ(mesh->layer, PreviewStudio::kLayer) << mesh->GetObject().Name();
    // Equality, not a bit test: the mask must hold this layer and no other, or the rest of the
    // scene would be filmed too.
    EXPECT_EQ(preview->m_camRenderTex->layerMask, 1 << PreviewStudio::kLayer);

    // The rows that he fills, opaque; the clear picture round him is see-through.
    const Image picture = preview->m_camRenderTex->Capture();
    ASSERT_FALSE(picture.IsEmpty());
    // An empty range to begin with. If nothing opaque is found, top divided by the height stays 1
    // and bottom stays negative, and both fail the limits below.
    int top = picture.size.y, bottom = -1;
    for (int y = 0; y < picture.size.y; ++y) {
        for (int x = 0; x < picture.size.x; ++x) {
            // Only fully opaque pixels count, so a blended edge does not stretch the figure.
            if (picture.At(x, y).a == 255) {
                top = std::min(top, y);
                bottom = y;
            }
        }
    }
    EXPECT_EQ(picture.At(0, 0).a, 0);
    // The limits are fractions, so they hold at any picture size. In a picture 400 rows high, his
    // head must begin between rows 4 and 48 and his boots end between 340 and 396.
    const float height = static_cast<float>(picture.size.y);
    EXPECT_GT(top / height, 0.01f) << "his head is cut";
    EXPECT_LT(top / height, 0.12f) << "he stands small";
    EXPECT_GT(bottom / height, 0.85f) << "he stands small";
    EXPECT_LT(bottom / height, 0.99f) << "his boots are cut";
}

/// Kits are tried on the captain, or the play-maker when the captain keeps goal, or a stand-in.
TEST_F(PreviewPlayer, KitsAreTriedOnTheClubsMainPlayer) {
    KZPClubManager& club = KZPClubManager::inst();
    // The loop below walks the sorted list, so the cards are sorted first.
    KZPCardManager::inst().InitialSort();
    int keeperID = 0, keeper = 0, outfieldID = 0, outfield = 0;
    for (const int index : KZPCardManager::inst().m_listSorted) {
        const CPlayer& player = *club.GetPlayerbyIndex(index);
        // Who keeps goal is decided by the place in the squad's formation, where 0 is the goal,
        // not by the position in the player table.
        const bool inGoal = KZPSquadPresets::inst().GetSquadFormation(player.Int(eKZPMSGPlayer::ID)) == 0;
        (inGoal ? keeperID : outfieldID) = player.Int(eKZPMSGPlayer::ID);
        (inGoal ? keeper : outfield) = player.Int(eKZPMSGPlayer::License);
    }
    ASSERT_TRUE(keeper && outfield);

    struct Case {
        int captain, playMaker, shown;
    };
    // Captain and play-maker are card ids, with 0 for nobody, while the player shown is compared
    // by licence. The third case has a captain in goal and no play-maker, so nobody from the club
    // is left to try.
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
        // The uniform asked for is worn whoever was chosen, and the gloves follow the keeper's kit
        // even on an outfield player.
        EXPECT_EQ(painter.worn.back().iUniformID, 91);
        EXPECT_TRUE(painter.worn.back().bGoalkeeper);
        EXPECT_TRUE(GlovesShown());
    }
}

} // namespace
} // namespace prxm2
