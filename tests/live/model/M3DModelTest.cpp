/*
 * Drives a KZPM3DModel over one built footballer and checks what its operations leave on the
 * renderers: morphs, hair, skin, clothing, level of detail and the combined mesh. The fixture's
 * root serves as the template. The clone tests copy it, show the copy and then work on that, while
 * the pool test hands the root itself over as the model to copy. The tests of the combined mesh
 * first cut body, hair and clothes down to one level, and they run frames after each change,
 * because the combination is brought up to date during a frame and not by the call that changes
 * the look.
 */
#include "engine/draw3d/Camera3D.h"
#include "live/model/FootballerBuilder.h"
#include "live/model/FootballerMesh.h"
#include "live/model/FootballerSkeleton.h"
#include "live/model/KZPM3DModel.h"
#include "live/model/KZPPoolManager.h"
#include "tests/support/CoreTest.h"

namespace prxm2 {
namespace {

using engine::CharacterItem;
using engine::Color;
using engine::MeshRenderer;

/// One footballer, built as the template is, with all four levels of detail.
class Footballer : public CoreTest {
protected:
    // The child starts without parts, so the model that Require finds after Show is there because
    // the building put it there. Looking it up any earlier would come too soon.
    Footballer() : root(engine::Scenes::Active().AddChild("Footballer")) {
        root.Add<FootballerBuilder>();
        root.Show();
        model = &root.Require<KZPM3DModel>();
    }

    // The name must belong to a child that exists, because the result of the search is used
    // without a check.
    CharacterItem& Item(const std::string& name) const {
        return root.FindChild(name)->Require<CharacterItem>();
    }
    // The level counts the levels the item still has. Once RemoveBodyLOD(3) has run, the coarsest
    // level is reached as level 0.
    MeshRenderer& BodySlot(int level, int slot) const { return *Item("Body").Renderer(level, slot); }

    engine::Object& root;
    KZPM3DModel* model = nullptr;
};

TEST_F(Footballer, HasEveryPartAtFourLevels) {
    engine::Character& character = *model->GetManager();
    EXPECT_EQ(character.MorphCount(), 425);
    EXPECT_EQ(character.Items(engine::ItemKind::Hair).size(), 9u);
    for (const char* name : {"Body", "Rugby_Shirt", "MMA_Shorts", "RU_Socks", "RU_Boots", "LSGloves"})
        EXPECT_EQ(Item(name).LevelCount(), 4) << name;
    // Level 0 has the eye, body, head and masking slots; levels 2 and 3 have no masking.
    EXPECT_EQ(Item("Body").Renderers(0).size(), 4u);
    EXPECT_EQ(Item("Body").Renderers(3).size(), 3u);
    // The choice below sends every level but LOD3 to the finest sum, but LOD1 and LOD2 add 0
    // there, so the two sums hold LOD0 and LOD3 alone.
    int finest = 0, coarsest = 0;
    for (MeshRenderer* mesh : root.GetAllBelow<MeshRenderer>(true)) {
        const std::string level = mesh->GetObject().Parent()->Name();
        // A renderer's parent is its level and the parent of that is the item. Only one of the
        // nine hair styles is counted, or the triangles of styles that are not worn together would
        // swell both sums.
        const bool hair =
            mesh->GetObject().Parent()->Parent()->Get<CharacterItem>()->Kind() == engine::ItemKind::Hair;
        if (hair && mesh->GetObject().Parent()->Parent()->Name() != "Crop")
            continue;
        (level == "LOD0"   ? finest
         : level == "LOD3" ? coarsest
                           : finest) += level == "LOD0" || level == "LOD3" ? mesh->mesh->TriangleCount() : 0;
    }
    EXPECT_GT(finest, 2000);
    EXPECT_LT(coarsest, 900);
}

TEST_F(Footballer, MorphsFollowTheModelsRules) {
    // The value comes first and the index second. With 425 morphs the last index is 424, so 425 is
    // refused, and reading it gives 0.
    EXPECT_FALSE(model->SetMorphValue(50, 425));
    EXPECT_EQ(model->GetMorphValue(425), 0);
    EXPECT_TRUE(model->SetMorphValue(60, 0)); // HeadWidth
    EXPECT_EQ(model->GetMorphValue(0), 60);
    // A used morph really reshapes the head.
    EXPECT_GT(BodySlot(0, 2).MorphWeight(0) + BodySlot(0, 2).MorphWeight(1), 0);

    model->ResetAllMorphs();
    EXPECT_EQ(model->GetMorphValue(0), 0);
    EXPECT_FALSE(model->bChagneMorphs);

    // Zero sets nothing, but a reset still follows.
    EXPECT_TRUE(model->SetMorphValue(0, 3));
    EXPECT_TRUE(model->bChagneMorphs);

    // A list of the wrong length is refused as a whole: had its ten values been taken, morph 0
    // would now read 40.
    std::vector<float> wrong(10, 40.f);
    model->SetMorphValueAll(wrong);
    EXPECT_EQ(model->GetMorphValue(0), 0);
    std::vector<float> all(425, 0.f);
    all[2] = 30;
    model->SetMorphValueAll(all);
    // Filled with -1, a value that is not in the list just set, so an entry the call failed to
    // write would show in the comparison.
    std::vector<float> back(425, -1.f);
    model->GetMorphValueAll(back);
    EXPECT_EQ(back, all);
}

TEST_F(Footballer, HairIsShownByExactName) {
    model->SetVisibleHair("Afro");
    EXPECT_EQ(model->GetVisibleHair(), "Afro");
    model->SetHairColor(Color{0.2f, 0.1f, 0, 1});
    EXPECT_EQ(model->GetHairColor(), (Color{0.2f, 0.1f, 0, 1}));
    // A cut-off of 0 is raised to 0.01, the least that is read back here.
    model->SetHairParamCutOff(0);
    EXPECT_FLOAT_EQ(model->GetHairParamCutOff(), 0.01f);

    // The start of a style's name is no match. It also takes the Afro away, after which no style
    // is visible and the getters answer with white and 0 instead of the values set above.
    model->SetVisibleHair("Afr");
    EXPECT_EQ(model->GetVisibleHair(), "");
    EXPECT_EQ(model->GetHairColor(), engine::kWhite);
    EXPECT_EQ(model->GetHairParamGloss(), 0);
}

TEST_F(Footballer, SkinAndEtcUseTheSlotsOfEachLevel) {
    model->SetSkinColor(Color{0.5f, 0.4f, 0.3f, 1});
    // The same part sits in different slots at different levels, so matIndex gives the slot for a
    // part and a level. A fixed slot number would hit the eyes at some levels.
    for (int level = 0; level < 4; ++level) {
        EXPECT_EQ(BodySlot(level, KZPM3DModel::matIndex[KZPM3DModel::Head][level]).material.baseColor.r,
                  0.5f);
        EXPECT_EQ(BodySlot(level, KZPM3DModel::matIndex[KZPM3DModel::Body][level]).material.baseColor.r,
                  0.5f);
    }
    EXPECT_EQ(model->GetSkinColor().r, 0.5f);

    // Indexes past the textures are passed over.
    const auto before = BodySlot(0, 2).material.texture;
    model->SetSkinMaterial(99);
    model->SetEtcMaterial(-1);
    EXPECT_EQ(BodySlot(0, 2).material.texture, before);

    // The one level left keeps the slot order of level 3, though it is now found at index 0.
    // activeLOD remembers the 3, so that skin still goes to slots 0 and 2 and passes over the eyes
    // in slot 1.
    model->RemoveBodyLOD(3);
    EXPECT_EQ(model->activeLOD, 3);
    ASSERT_EQ(Item("Body").LevelCount(), 1);
    model->SetSkinColor(Color{0.9f, 0.8f, 0.7f, 1});
    EXPECT_EQ(BodySlot(0, 2).material.baseColor.r, 0.9f);
    EXPECT_EQ(BodySlot(0, 0).material.baseColor.r, 0.9f);
    EXPECT_EQ(BodySlot(0, 1).material.baseColor.r, 1.f); // the eyes
    EXPECT_EQ(model->GetSkinColor().r, 0.9f);
    model->SetEtcColor(Color{0, 0, 0, 1});
    EXPECT_EQ(model->GetEtcColor(), engine::kWhite); // level 3 has no masking
}

TEST_F(Footballer, ClothingIsMatchedByName) {
    // A second pair of socks and a second shirt, as a copied item would bring.
    engine::Character& character = *model->GetManager();
    // The spare pair carries the socks' name only as the end of its own, so it is dressed below
    // only if part of a name is enough.
    root.AddClone(Item("RU_Socks").GetObject()).Require<CharacterItem>().contentName = "Spare_RU_Socks";
    root.AddClone(Item("Rugby_Shirt").GetObject());
    // Copying from another character replaces the item of the same name.
    engine::Object& other = engine::Scenes::Active().AddClone(root);
    character.CopyItem(other.FindChild("MMA_Shorts")->Require<CharacterItem>());
    // The five items of the template and the two clones make seven. The copied shorts add none,
    // since they take the place of the pair already there.
    EXPECT_EQ(character.Items(engine::ItemKind::Clothing).size(), 7u);

    const auto texture = std::make_shared<engine::Surface>(engine::Size(4, 4));
    model->SetClothing_Socks(texture);
    int socked = 0;
    for (CharacterItem* item : character.Items(engine::ItemKind::Clothing))
        socked += item->Renderer(0, 0)->material.texture == texture;
    EXPECT_EQ(socked, 2);

    // Red has no green in it, so a green of 0 marks the shirt that was coloured.
    model->SetClothing_Shirts(texture, texture, Color{1, 0, 0, 1});
    int shirts = 0;
    for (CharacterItem* item : character.Items(engine::ItemKind::Clothing))
        shirts += item->contentName == "Rugby_Shirt" && item->Renderer(2, 1)->material.baseColor.g == 0;
    EXPECT_EQ(shirts, 1);
}

TEST_F(Footballer, LevelOfDetailFollowsTheCameraDistance) {
    auto& camera = engine::Scenes::Active().AddChild("Eye").Add<engine::Camera3D>();
    // Worked through: 20 gives v = 0.34 and level 1, 25 gives 0.175 and level 2, and 40 gives
    // -0.32 and level 3. The last case comes back to 1, where v is 0.967, to show that the finest
    // level returns.
    struct Case {
        float distance;
        int level;
    };
    // v = 1 - 0.033 d; v of exactly 0.5 is not above the first threshold.
    for (const Case& each :
         {Case{0, 0}, Case{20, 1}, Case{500.f / 33, 1}, Case{25, 2}, Case{40, 3}, Case{1, 0}}) {
        camera.GetObject().transform.position = {0, 0, each.distance};
        model->UpdateLOD(&camera);
        EXPECT_EQ(model->CurrentLODLevel(), each.level) << each.distance;
    }
    // With a single level left, the current level is its index, 0, even at a distance that chose
    // level 3 before.
    model->RemoveBodyLOD(3);
    camera.GetObject().transform.position = {0, 0, 40};
    model->UpdateLOD(&camera);
    EXPECT_EQ(model->CurrentLODLevel(), 0);
}

TEST_F(Footballer, ClonesHaveTheirOwnMaterials) {
    engine::Object& clone = engine::Scenes::Active().AddClone(root);
    clone.Show();
    auto& other = clone.Require<KZPM3DModel>();
    other.SetSkinColor(Color{0.1f, 0.1f, 0.1f, 1});
    EXPECT_NE(model->GetSkinColor(), other.GetSkinColor());
    // The hold point must be the clone's own child. A reference still leading to the template
    // would move the wrong footballer's ball.
    EXPECT_EQ(other.m_trmHandDummy.Get(), clone.FindChild("BallHold"));
}

TEST_F(Footballer, ClonesPlayControllersOfTheirOwnAndHoldTheBallWhereTheClipsPutIt) {
    engine::Object& clone = engine::Scenes::Active().AddClone(root);
    // Given before it is ever shown, since a live player reads it when he takes the model.
    const engine::AnimationController* controller = clone.Require<engine::Animator>().GetController();
    ASSERT_NE(controller, nullptr);
    EXPECT_NE(controller, model->GetAnimator()->GetController());

    clone.Show();
    Frames(40);
    // The hold point is where the skinned meshes draw the "BallHold" bone, off its rest point.
    const auto& skeleton = *FootballerSkeleton();
    const int hold = skeleton.Find(bones::kBallHold);
    const auto& body = clone.FindChild("Body")->Require<CharacterItem>();
    const std::span<const glm::mat4> drawn = body.Renderer(0, 1)->BoneMatrices();
    ASSERT_GT(static_cast<int>(drawn.size()), hold);
    // The inverse of the inverse bind matrix is the bone's rest matrix, and its last column is the
    // rest position. A bone matrix takes a rest position to the posed one, which gives the next
    // line.
    const engine::Vec3 rest = glm::inverse(skeleton.InverseBind()[hold])[3];
    const engine::Vec3 posed = drawn[hold] * glm::vec4(rest, 1);
    const engine::Vec3 point = clone.Require<KZPM3DModel>().m_trmHandDummy->transform.position;
    EXPECT_LT(glm::distance(point, posed), 1e-3f);
    // Without this the test would also pass for a footballer who never left his rest pose.
    EXPECT_GT(glm::distance(point, rest), 1e-3f);
}

TEST_F(Footballer, AModelOfOneLevelDrawsAsOneMeshRebuiltOnlyWhenItsLookChanges) {
    // A clone, as the match makes them: the template hides itself once built.
    engine::Object& pitch = engine::Scenes::Active().AddClone(root);
    pitch.Show();
    model = &pitch.Require<KZPM3DModel>();
    model->RemoveBodyLOD(3);
    model->RemoveHairLOD(3);
    model->RemoveClothLOD(3);
    Frames(2);
    const auto drawnBelow = [&] {
        return std::ranges::count_if(MeshRenderer::AllShown(), [&](const MeshRenderer* each) {
            return each->GetObject().IsInside(pitch);
        });
    };
    EXPECT_EQ(drawnBelow(), 1); // level 3 has no beard to blend
    engine::Character& character = *model->GetManager();
    MeshRenderer* drawn = character.CombinedRenderer(false);
    ASSERT_NE(drawn, nullptr);
    // Kept to be compared by identity: a rebuild shows as another texture or another mesh.
    const auto mesh = drawn->mesh;
    const auto atlas = drawn->material.texture;

    // Nothing changed: nothing is rebuilt. The slots keep the materials the model's operations set.
    Frames(3);
    EXPECT_EQ(drawn->material.texture, atlas);
    model->SetSkinColor(Color{0.5f, 0.3f, 0.2f, 1});
    EXPECT_EQ(pitch.FindChild("Body")->Require<CharacterItem>().Renderer(0, 0)->material.baseColor,
              (Color{0.5f, 0.3f, 0.2f, 1}));
    Frames(1);
    EXPECT_NE(drawn->material.texture, atlas);

    // Another hair style is another mesh, and the shapes reach the combination.
    model->SetVisibleHair("Afro");
    model->SetMorphValue(80, 0);
    Frames(1);
    EXPECT_NE(drawn->mesh, mesh);
    const auto& morphs = drawn->mesh->Data().morphs;
    // The combined mesh has a morph list of its own, so the index is looked up by name and not
    // taken over from the model. A value of 80 arrives as a weight of 0.8.
    const auto width = std::ranges::find(morphs, footballer::MorphNames()[0], &engine::Morph::name);
    ASSERT_NE(width, morphs.end());
    EXPECT_FLOAT_EQ(drawn->MorphWeight(static_cast<int>(width - morphs.begin())), 0.8f);
}

TEST_F(Footballer, ACutOffOrALayerAloneRebuildsTheCombination) {
    engine::Object& pitch = engine::Scenes::Active().AddClone(root);
    pitch.Show();
    model = &pitch.Require<KZPM3DModel>();
    model->RemoveBodyLOD(3);
    model->RemoveHairLOD(3);
    model->RemoveClothLOD(3);
    Frames(2);
    MeshRenderer* drawn = model->GetManager()->CombinedRenderer(false);
    ASSERT_NE(drawn, nullptr);
    MeshRenderer& body = *pitch.FindChild("Body")->Require<CharacterItem>().Renderer(0, 0);
    // Written straight to the slot's material, past the model's operations, so the change has to
    // be noticed from the slot itself.
    body.material.cutoff = 0.6f;
    Frames(1);
    EXPECT_FLOAT_EQ(drawn->material.cutoff, 0.6f);
    for (MeshRenderer* each : pitch.GetAllBelow<MeshRenderer>(true))
        each->layer = 5;
    Frames(1);
    EXPECT_EQ(drawn->layer, 5);
}

TEST_F(Footballer, AModelSeenCloseKeepsItsHairShining) {
    engine::Object& close = engine::Scenes::Active().AddClone(root);
    close.Show();
    model = &close.Require<KZPM3DModel>();
    model->RemoveBodyLOD(1);
    model->RemoveHairLOD(1);
    model->RemoveClothLOD(1);
    model->SetHairParamGloss(0.4f);
    Frames(2);
    std::vector<const MeshRenderer*> drawn;
    std::ranges::copy_if(MeshRenderer::AllShown(), std::back_inserter(drawn),
                         [&](const MeshRenderer* each) { return each->GetObject().IsInside(close); });
    // The body and clothes, the beard over them, and the hair with its shine.
    EXPECT_EQ(drawn.size(), 3u);
    // The lambda picks the gloss of each renderer, so this counts those at exactly 0.4. The shine
    // must stay with the hair and not spread to the body or the beard.
    EXPECT_EQ(std::ranges::count(drawn, 0.4f, [](const MeshRenderer* each) { return each->material.gloss; }),
              1);
}

TEST_F(Footballer, PoolHoldsAtMostOneModelEachForTheFirstPlayers) {
    auto& pool = KZPPoolManager::inst();
    // The model to copy has to be set before the routine starts, and the routine is then given 130
    // frames to do its work.
    pool.mPrefModel = &root;
    pool.StartRoutine(pool.OnPreLoad());
    Frames(130);
    const int players = static_cast<int>(Data().m_mapPlayer.size());
    // With fewer players than kMaxPool there is one model for each of them, otherwise the pool
    // stops at kMaxPool. The models wait there inactive.
    EXPECT_EQ(static_cast<int>(pool.m_mapPool.size()), std::min(players, KZPPoolManager::kMaxPool));
    EXPECT_FALSE(pool.m_mapPool.begin()->second->IsActive());
}

} // namespace
} // namespace prxm2
