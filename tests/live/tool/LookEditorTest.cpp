// The look editor's scene, worked through real input on a copy of the game's tables.

#include "app/Game.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/base/Files.h"
#include "engine/draw/Image.h"
#include "engine/scene/World.h"
#include "live/model/KZPM3DModel.h"
#include "live/players/PlayerLook.h"
#include "live/tool/KZPToolCustomizingMain.h"
#include "tests/support/GameTest.h"

namespace prxm2 {
namespace {

constexpr int kFirstMorph = 0; ///< the two-sided slider "HeadWidth", with its other side in morph 1

// Runs the editor on a temporary copy of the tables, so that tests may write and even delete them
// without changing the real ones. Input goes through named targets; results are read from the
// tool, the model, the data manager and the files.
class LookEditor : public GameTest {
protected:
    void SetUp() override {
        // The copy must exist before the game starts, because StartIn passes this folder as its
        // table directory.
        std::filesystem::copy(AssetPath("tables"), tables);
        StartIn("Tool_Customizing");
        // The tool is null until the scene has been built, so the pointer is tested before its
        // flag.
        ASSERT_TRUE(RunUntil([&] { return Tool() && Tool()->bInitial; }));
        Frames();
    }

    // Can be called again within a test to start afresh on the same table folder, which is how a
    // written look is read back.
    void StartIn(const std::string& scene) {
        RestartEngine();
        StartGame({.dataDir = dataFolder.Path(),
                   .serverUrl = InProcessServer::BaseUrl(),
                   .tableDir = tables,
                   .scene = scene});
        Frames();
    }

    static bool IsShown(std::string_view target) { return !FindTargets(target).empty(); }
    static KZPToolCustomizingMain* Tool() { return World::Find<KZPToolCustomizingMain>(); }
    // Valid only once SetUp has found the tool, since nothing is checked for null here.
    static KZPM3DModel& Model() { return *Tool()->mModel; }
    std::filesystem::path TableFile() const { return tables / "PlayerCustomize.txt"; }
    // Returns a reference into the table, so calling it after btnKeep gives the kept values. The
    // table must have at least one row.
    static const sDataPlayerCustomize& FirstLook() {
        return *KZPDataManager::inst().m_mapPlayerCustomize.begin();
    }

    /// The cards are named by their ids.
    static std::string Card(int position) {
        // The argument is a place in the table's rows, not an id; the id found there makes the
        // target's name.
        return "LookEditor/cards/" +
               std::to_string(KZPDataManager::inst().m_mapPlayerCustomize.Rows()[position].iID);
    }

    void ChooseFirstCard() {
        TapWhenReady(Card(0));
        Frames();
    }

    /// Moves the first slider to its upper end, which shapes the first morph and clears the second.
    void WidenTheHead() {
        // The drag is meant to reach the end whatever value the card began with;
        // UndoPutsASliderBack checks that it gives 100.
        DragBy("HeadWidth/slider", {400, 0});
        Frames();
    }

    // Must stay declared above tables, whose initialiser uses its path; members are initialised in
    // order of declaration.
    TempFolder scratch;
    std::filesystem::path tables = scratch.Path() / "tables";
};

TEST_F(LookEditor, WithoutACardNothingIsKeptOrFilmed) {
    const std::string before = ReadFile(TableFile()).value();
    // Called directly, because btnKeep cannot be tapped at this point and the handler itself must
    // also do nothing without a card.
    Tool()->OnClickSave();
    TapWhenReady("btnPortrait");
    RunFor(1);
    EXPECT_FALSE(IsTappable("btnKeep"));
    EXPECT_FALSE(IsTappable("btnWrite"));
    EXPECT_FALSE(std::filesystem::exists(scratch.Path() / "sprites"));
    EXPECT_EQ(ReadFile(TableFile()).value(), before);
    EXPECT_TRUE(Tool()->bLock) << "the sliders change nothing before a card is chosen";
}

TEST_F(LookEditor, ACardShowsItsLook) {
    ChooseFirstCard();
    const sDataPlayerCustomize& look = FirstLook();
    EXPECT_EQ(Model().GetVisibleHair(), look.szHairName);
    // Stops at the first morph that differs, so one bad load does not report every slider.
    for (int morph = 0; morph < KZPToolCustomizingMain::iMorphSize; ++morph)
        ASSERT_EQ(Model().GetMorphValue(morph), look.afMorphData[morph]) << morph;
    EXPECT_THAT(Tool()->m_lblPlayerInfo[0]->Text(), testing::StartsWith(std::to_string(look.iID) + ". "));
    // Loading a card moves the sliders too, but that must not count as a change to keep.
    EXPECT_FALSE(IsTappable("btnKeep"));
}

TEST_F(LookEditor, UndoPutsASliderBack) {
    ChooseFirstCard();
    // Taken by value, so the drag that follows cannot alter what undo is compared with.
    const float before = Model().GetMorphValue(kFirstMorph);
    WidenTheHead();
    EXPECT_EQ(Model().GetMorphValue(kFirstMorph), 100);
    EXPECT_TRUE(IsTappable("btnKeep"));
    ASSERT_TRUE(IsTappable("btnUndo"));

    // The shortcut and the button are each tried on a new change; the last flag stands for Shift,
    // which the final press leaves out.
    PressKey(Key::Z, true, true);
    EXPECT_EQ(Tool()->m_curData.afMorphData[kFirstMorph], before);
    EXPECT_FALSE(IsShown("btnUndo")) << "nothing is left to undo";

    WidenTheHead();
    TapWhenReady("btnUndo");
    EXPECT_EQ(Tool()->m_curData.afMorphData[kFirstMorph], before);
    PressKey(Key::Z, true);
    EXPECT_EQ(Tool()->m_curData.afMorphData[kFirstMorph], before) << "Shift is needed too";
}

TEST_F(LookEditor, AKeptLookIsWrittenAndReadAtTheNextStart) {
    ChooseFirstCard();
    // The id is copied because the engine is restarted before it is used, and a reference into the
    // old table must not be relied on then.
    const int licence = FirstLook().iID;
    WidenTheHead();
    TapWhenReady("LookEditor/btnTab2");
    // The entry -1 stands for no hair, which the model and the table both hold as an empty name.
    TapWhenReady("hairList/-1");
    EXPECT_EQ(Model().GetVisibleHair(), "");
    // Saving takes two steps: btnKeep puts the look into the table in memory, and btnWrite puts
    // the table into the file. Each button goes away once its step is done.
    TapWhenReady("btnKeep");
    EXPECT_FALSE(IsShown("btnKeep"));
    TapWhenReady("btnWrite");
    EXPECT_FALSE(IsShown("btnWrite"));
    const std::string written = ReadFile(TableFile()).value();
    // The button is hidden by now, so the handler is called directly for the second write.
    Tool()->OnClickFileSave();
    EXPECT_EQ(ReadFile(TableFile()).value(), written) << "writing twice gives the same file";

    // A different scene is started, so the look can only come from the file read at start and not
    // from the editor's state.
    StartIn("Scene_Main");
    ASSERT_TRUE(RunUntil([] { return KZPDataManager::inst().binitial; }));
    const sDataPlayerCustomize look = LookOf(licence);
    EXPECT_EQ(look.afMorphData[kFirstMorph], 100);
    // The slider has two sides in two morphs, so widening sets the first to 100 and must leave its
    // partner at 0.
    EXPECT_EQ(look.afMorphData[kFirstMorph + 1], 0);
    EXPECT_EQ(look.szHairName, "");
}

TEST_F(LookEditor, AWriteThatFailsKeepsItsButton) {
    ChooseFirstCard();
    WidenTheHead();
    TapWhenReady("btnKeep");
    // A folder in the file's place makes opening it for writing fail, whatever rights the user
    // has. The file has to go first, since a folder cannot be created over it.
    std::filesystem::remove(TableFile());
    std::filesystem::create_directory(TableFile());
    TapWhenReady("btnWrite");
    // The look is still unwritten, so the button must stay for another try.
    EXPECT_TRUE(IsTappable("btnWrite"));
    EXPECT_THAT(TakeErrors(), testing::ElementsAre(testing::HasSubstr("cannot write PlayerCustomize.txt")));
}

TEST_F(LookEditor, AnUnsavedLookIsOfferedForKeepingBeforeTheNextCard) {
    ChooseFirstCard();
    // The name is kept because the table is searched by it later, when another card is the current
    // one.
    const std::string name = FirstLook().szName;
    WidenTheHead();
    TapWhenReady(Card(1));
    // OK keeps the first look and then carries on to the second card, so both are checked: the
    // morph in the table and the id in the label.
    TapWhenReady("PopupMsg/btnOK");
    Frames();
    EXPECT_EQ(KZPDataManager::inst().m_mapPlayerCustomize.Find(name)->afMorphData[kFirstMorph], 100);
    EXPECT_THAT(
        Tool()->m_lblPlayerInfo[0]->Text(),
        testing::StartsWith(std::to_string(KZPDataManager::inst().m_mapPlayerCustomize.Rows()[1].iID)));
    // Keeping changed only the table in memory, so the file still has to be written.
    EXPECT_TRUE(IsTappable("btnWrite"));
}

TEST_F(LookEditor, APortraitIsFilmedUnderTheCardsId) {
    ChooseFirstCard();
    TapWhenReady("btnPortrait");
    RunFor(0.5);
    // Portraits go to a sprites folder beside the tables, so they too land in the temporary
    // folder.
    const std::optional<std::string> file =
        ReadFile(scratch.Path() / "sprites" / "players" / (std::to_string(FirstLook().iID) + ".png"));
    ASSERT_TRUE(file.has_value());
    const std::optional<Image> image = DecodeImage(*file);
    ASSERT_TRUE(image.has_value());
    EXPECT_EQ(image->size, Size(256, 256));
}

TEST_F(LookEditor, HairSkinAndBeardFollowTheirLists) {
    ChooseFirstCard();
    TapWhenReady("LookEditor/btnTab2");
    TapWhenReady("\"Afro\"");
    EXPECT_EQ(Model().GetVisibleHair(), "Afro");
    DragBy("channel0", {-400, 0});
    DragBy("channel2", {400, 0});
    // Read before the other tabs are opened, to compare with the colour text stored when the look
    // is kept.
    const Color hair = Model().GetHairColor();
    EXPECT_GT(hair.r, 0.99f);
    EXPECT_LT(hair.b, hair.r);

    TapWhenReady("LookEditor/btnTab3");
    TapWhenReady("skinList/3");
    EXPECT_EQ(Tool()->currentSkinIdx, 3);
    TapWhenReady("LookEditor/btnTab4");
    TapWhenReady("etcList/4");
    EXPECT_EQ(Tool()->currentEtcIdx, 4);
    EXPECT_FALSE(IsShown("picker")) << "a beard takes no colour";
    TapWhenReady("btnKeep");
    // Read after btnKeep. The chosen skin and beard indexes are stored as text, so 3 and 4 come
    // back as strings.
    const sDataPlayerCustomize& kept = FirstLook();
    EXPECT_EQ(std::tuple(kept.szHairName, kept.szBodyType, kept.szEtc), std::tuple("Afro", "3", "4"));
    EXPECT_EQ(kept.szHairOpt, Utils::ColorToHex(hair));
}

TEST_F(LookEditor, TheFiltersNarrowTheSliders) {
    KZPToolCustomizingMain& tool = *Tool();
    // With the first filter on "All" there are no parts to choose from, so the second is disabled.
    EXPECT_FALSE(tool.m_popupSort[1]->GetObject().Require<Button>().IsEnabled());
    tool.m_popupSort[0]->Select(2); // "Body", after "All" and "Head"
    EXPECT_EQ(tool.m_popupSort[0]->Items()[2], "Body");
    EXPECT_FALSE(IsShown("HeadWidth"));
    EXPECT_TRUE(IsShown("NeckWidth"));
    ASSERT_TRUE(tool.m_popupSort[1]->GetObject().Require<Button>().IsEnabled());
    EXPECT_THAT(tool.m_popupSort[1]->Items(), testing::ElementsAre("All", "Torso", "Limbs"));
    // Entry 2 is "Limbs", which drops the neck slider that "Body" had let through and leaves the
    // arm slider.
    tool.m_popupSort[1]->Select(2);
    EXPECT_FALSE(IsShown("NeckWidth"));
    EXPECT_TRUE(IsShown("ArmMuscle"));
}

TEST_F(LookEditor, TheLevelOfDetailFollowsItsSlider) {
    ChooseFirstCard();
    Tool()->sliderLOD->SetValue(1);
    EXPECT_EQ(Model().CurrentLODLevel(), 3);
    EXPECT_EQ(Tool()->m_lblLOD->Text(), "LOD : 3");
    // Tapping the same card again reloads it and puts the detail back to level 0.
    ChooseFirstCard();
    EXPECT_EQ(Tool()->m_lblLOD->Text(), "LOD : 0");
    // The slider is given the same value as before; had it stayed at 1 through the reload, this
    // would be no change and the model would remain at level 0.
    Tool()->sliderLOD->SetValue(1);
    EXPECT_EQ(Model().CurrentLODLevel(), 3) << "after a card is loaded, the far end is reached again";
}

} // namespace
} // namespace prxm2
