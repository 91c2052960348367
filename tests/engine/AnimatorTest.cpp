#include "engine/anim3d/Animator.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/Reflect.h"
#include "tests/support/EngineTest.h"
#include "tests/support/Shapes3D.h"

namespace engine {

/// Hears the clip events of a kick.
class KickListener : public Component {
public:
    void Kick(int value) {
        heard.push_back("Kick " + std::to_string(value));
        if (onKick)
            onKick();
    }
    void Land() { heard.emplace_back("Land"); }

    std::vector<std::string> heard;
    std::function<void()> onKick;
};

ENGINE_COMPONENT(KickListener, Component) {
    ENGINE_HANDLERS(Kick, Land);
}

namespace {

using space::AngleAxis;
using testing::ElementsAre;
using testing::IsEmpty;

/// A two-bone strip on an object, whose clip turns its right half 90 about z over a second, raising "Kick"
/// at 0.45 s and "Land" at the end.
class Animating : public EngineTest {
protected:
    Animating() : player(Load(R"(<Panel/>)").AddChild("player")) {
        player.transform.position = {0, 5, 0};
        renderer = &player.Add<MeshRenderer>();
        renderer->mesh = MakeSkinnedStrip();
        listener = &player.Add<KickListener>();
        animator = &player.Add<Animator>();

        kick.tracks.push_back({"tip", {}, {{0, Quat(1, 0, 0, 0)}, {1, AngleAxis(90, space::kForward)}}});
        kick.events = {{0.45f, "Kick", 7}, {1, "Land", 0}};
        auto graph = std::make_shared<AnimationGraph>();
        graph->states.push_back({"kick", {{&kick, 0}}, {}, 1});
        const auto strip = std::make_shared<Skeleton>(std::vector<Skeleton::Bone>{
            {"root", -1, {}},
            {"tip", 0, {}},
        });
        animator->SetController(std::make_unique<AnimationController>(strip, graph));
    }

    /// Where a point of the strip hung on a bone is drawn: the bones pose it in its object's space.
    Vec3 Drawn(int bone, Vec3 point) const {
        return Vec3(ToWorld(player) * renderer->BoneMatrices()[static_cast<size_t>(bone)] *
                    glm::vec4(point, 1));
    }
    Vec3 Tip() const { return Drawn(1, {1, 0, 0}); }

    BoneClip kick{"kick", 1, false};
    Object& player;
    MeshRenderer* renderer = nullptr;
    KickListener* listener = nullptr;
    Animator* animator = nullptr;
};

TEST_F(Animating, PosesTheMeshWithTheFrameTimeWhereItsObjectStands) {
    Frames(30); // half a second at 60 frames a second
    ASSERT_EQ(renderer->BoneMatrices().size(), 2u);
    const Vec3 expected = Vec3(0, 5, 0) + AngleAxis(45, space::kForward) * Vec3(1, 0, 0);
    EXPECT_NEAR(glm::distance(Tip(), expected), 0, 1e-4f);
    EXPECT_NEAR(glm::distance(Drawn(0, {-1, 0, 0}), Vec3(-1, 5, 0)), 0, 1e-4f);
    EXPECT_THAT(listener->heard, ElementsAre("Kick 7"));

    Frames(40);
    EXPECT_THAT(listener->heard, ElementsAre("Kick 7", "Land"));
}

TEST_F(Animating, AHiddenObjectNeitherMovesNorHears) {
    Frames(20);
    const Vec3 before = Tip();
    player.Hide();
    Frames(40);
    EXPECT_NEAR(glm::distance(Tip(), before), 0, 1e-6f);
    EXPECT_THAT(listener->heard, IsEmpty());

    // Shown again, it goes on from where it stopped.
    player.Show();
    Frames(11);
    EXPECT_THAT(listener->heard, ElementsAre("Kick 7"));
}

TEST_F(Animating, AHandlerMayHideTheObjectOrDropTheController) {
    kick.events = {{0.45f, "Kick", 1}, {0.45f, "Land", 0}};
    listener->onKick = [&] { player.Hide(); };
    Frames(30);
    EXPECT_THAT(listener->heard, ElementsAre("Kick 1")); // Land came to a hidden object

    listener->onKick = [&] { animator->SetController(nullptr); };
    player.Show();
    kick.events = {{0.6f, "Kick", 2}, {0.6f, "Land", 0}};
    Frames(10);
    EXPECT_THAT(listener->heard, ElementsAre("Kick 1", "Kick 2", "Land"));
    const Vec3 held = Tip();
    Frames(5);
    EXPECT_NEAR(glm::distance(Tip(), held), 0, 1e-6f);
}

TEST_F(Animating, PosesTheSkinnedMeshesOfItsDescendantsWithTheSameBones) {
    Object& shirt = player.AddChild("shirt").AddChild("sleeve");
    shirt.Add<MeshRenderer>().mesh = MakeSkinnedStrip();
    Object& badge = player.AddChild("badge");
    badge.Add<MeshRenderer>().mesh = MakeBox(Vec3(1)); // rigid: left where it is
    Object& other = player.AddChild("ball");
    other.Add<MeshRenderer>().mesh = MakeSkinnedStrip();
    other.Add<Animator>(); // posed by its own animator, which has no controller

    Frames(30);
    const auto bones = renderer->BoneMatrices();
    const auto sleeve = shirt.Get<MeshRenderer>()->BoneMatrices();
    ASSERT_EQ(sleeve.size(), bones.size());
    EXPECT_TRUE(std::equal(bones.begin(), bones.end(), sleeve.begin()));
    EXPECT_TRUE(badge.Get<MeshRenderer>()->BoneMatrices().empty());
    EXPECT_TRUE(other.Get<MeshRenderer>()->BoneMatrices().empty());
}

TEST_F(Animating, APartShownAfterThePosingIsPosedAtOnceAndThenEveryFrame) {
    Object& sleeve = player.AddChild("sleeve", false);
    MeshRenderer& part = sleeve.Add<MeshRenderer>();
    part.mesh = MakeSkinnedStrip();
    const auto posedAlike = [&] {
        const auto bones = renderer->BoneMatrices();
        const auto own = part.BoneMatrices();
        return !bones.empty() && std::equal(bones.begin(), bones.end(), own.begin(), own.end());
    };
    Frames(10);
    // As a character swaps a part after this frame's posing: it must not draw in its old pose.
    sleeve.Show();
    EXPECT_TRUE(posedAlike());
    Frames(10);
    EXPECT_TRUE(posedAlike());

    sleeve.Hide();
    Frames(10);
    sleeve.Show();
    EXPECT_TRUE(posedAlike());
    // A part left out of the drawing is shown again when enabled.
    part.SetEnabled(false);
    Frames(5);
    part.SetEnabled(true);
    EXPECT_TRUE(posedAlike());
    Frames(5);
    EXPECT_TRUE(posedAlike());
}

TEST_F(Animating, AClonedAnimatorStartsWithoutAController) {
    Object& clone = player.Parent()->AddClone(player);
    Animator& copy = clone.Require<Animator>();
    EXPECT_EQ(copy.GetController(), nullptr);
    ASSERT_NE(animator->GetController(), nullptr);
    // The original plays on, and the clone stands still.
    Frames(30);
    EXPECT_THAT(listener->heard, ElementsAre("Kick 7"));
    EXPECT_TRUE(clone.Require<MeshRenderer>().BoneMatrices().empty());
}

} // namespace
} // namespace engine
