/*
 * Measures frames with 22 models in growing detail: rigid, skinned and morphed, the same on a
 * pitch with shadows off or on, and animated by the game's own controllers. Each benchmark builds
 * its scene and runs two frames before it measures, then takes one time per iteration and reports
 * the median. SkinnedMatch holds the scene for both skinned benchmarks. MakeFigure builds the mesh
 * for these and for the animated one, and its bone numbers and morph slots must agree with what
 * Pose sets.
 */
#include <benchmark/benchmark.h>

#include "bench/Figures.h"
#include "engine/anim3d/Animator.h"
#include "engine/draw/Drawing.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "live/model/FootballerSkeleton.h"
#include "live/motion/FootballerMotion.h"
#include "tests/support/Shapes3D.h"
#include "tests/support/TestRun.h"

namespace {

using namespace engine;

/// A full window of 22 lit models of 800 triangles each, as many as a match has footballers.
void TwentyTwoModels(benchmark::State& state) {
    TestRun run({.size = Size(1280, 720)});
    run.GetWindow().drawsEveryFrame = true;
    Object& world = run.Load(R"(<Panel/>)");
    Object& eye = world.AddChild();
    eye.transform.position = {0, 4, -14};
    eye.transform.rotation = space::FromEuler({15, 0, 0});
    eye.Add<Camera3D>();
    world.AddChild().Add<DirectionalLight>();
    // One mesh serves all 22 renderers, so the scene holds its data once.
    const std::shared_ptr<Mesh> model = MakeBall(20, 20);
    for (int index = 0; index < 22; ++index) {
        Object& player = world.AddChild();
        // Two rows of eleven: the column gives x from -10 to 10, and the row gives z 0 or 3. Index
        // 13 is column 2 of the second row, so x is -6 and z is 3.
        player.transform.position = {static_cast<float>(index % 11 - 5) * 2, 0,
                                     static_cast<float>(index / 11) * 3};
        player.Add<MeshRenderer>().mesh = model;
    }
    // Run before the loop, so that first-time work of the new scene stays out of the times.
    run.Frames(2);
    std::vector<double> times;
    for ([[maybe_unused]] auto frame : state)
        times.push_back(bench::Milliseconds([&] { run.Frames(); }));
    std::ranges::sort(times);
    bench::Report("World: a frame of 22 models of 800 triangles", times[times.size() / 2], "ms",
                  bench::AtMost(33));
    // Has no limit, because it only tells how large the models behind the frame time are.
    bench::Report("World: triangles a model (context)", model->TriangleCount(), "");
}
BENCHMARK(TwentyTwoModels)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

/// A ball of 800 triangles whose upper half hangs on a second bone, with 425 morphs of 20 vertices each.
std::shared_ptr<Mesh> MakeFigure() {
    MeshData data = MakeBall(20, 20)->Data();
    // Adds one skin entry per vertex, in the order of the vertices. A vertex at height 0 stays on
    // bone 0, and the full weight lies on the first bone, so nothing is blended between the two.
    for (const MeshVertex& vertex : data.vertices)
        data.skin.push_back(
            {.bones = {vertex.position.y > 0 ? std::uint8_t(1) : std::uint8_t(0)}, .weights = {1, 0, 0, 0}});
    const auto count = static_cast<std::uint32_t>(data.vertices.size());
    // Each slot moves 20 consecutive vertices and starts 7 after the slot before: slot 3 begins at
    // 21 and slot 4 at 28, so neighbours share 13. The remainder wraps the high slots round to the
    // start and keeps every index inside the mesh.
    for (std::uint32_t slot = 0; slot < 425; ++slot) {
        Morph& morph = data.morphs.emplace_back();
        for (std::uint32_t step = 0; step < 20; ++step)
            morph.deltas.push_back(
                {.vertex = (slot * 7 + step) % count, .position = {0, 0.05f, 0}, .normal = {}});
    }
    return std::make_shared<Mesh>(std::move(data));
}

/// 22 footballers on a pitch, each posed afresh every frame with three morphs that change, under a light that
/// casts shadows or does not.
class SkinnedMatch {
public:
    // The shadows argument counts only together with withPitch, since the light's shadow settings
    // are made in that branch alone.
    SkinnedMatch(bool withPitch, bool shadows) {
        run.GetWindow().drawsEveryFrame = true;
        Object& world = run.Load(R"(<Panel/>)");
        Object& eye = world.AddChild();
        eye.transform.position = {0, 4, -14};
        eye.transform.rotation = space::FromEuler({15, 0, 0});
        eye.Add<Camera3D>();
        Object& sun = world.AddChild();
        DirectionalLight& light = sun.Add<DirectionalLight>();
        if (withPitch) {
            sun.transform.rotation = space::FromEuler({50, 30, 0});
            light.shadows = shadows;
            light.shadowSize = 20;
            Object& pitch = world.AddChild();
            pitch.transform.position = {0, -1, 10};
            pitch.Add<MeshRenderer>().mesh = MakeBox({60, 0.1f, 40});
        }
        for (int index = 0; index < 22; ++index) {
            Object& player = world.AddChild();
            player.transform.position = {static_cast<float>(index % 11 - 5) * 2, 0,
                                         static_cast<float>(index / 11) * 3};
            players.push_back(&player.Add<MeshRenderer>());
            players.back()->mesh = model;
        }
        // Every player gets its bones and weights before the first frame runs.
        Pose(0);
        run.Frames(2);
    }

    void Pose(int frame) {
        // The pose repeats every 20 frames, with phase from 0 to 0.95. Frame 25 gives 5 / 20 =
        // 0.25, which turns the second bone by 7.5 and sets the three morph weights to 0.25.
        const float phase = static_cast<float>(frame % 20) / 20;
        for (MeshRenderer* player : players) {
            // The order matches the bone numbers in MakeFigure: the lower half stays still under
            // the identity, and the upper half turns.
            const std::array<glm::mat4, 2> bones{
                glm::mat4(1), glm::mat4_cast(space::AngleAxis(30 * phase, space::kForward))};
            player->SetBoneMatrices(bones);
            // These slots must stay below the 425 that MakeFigure creates.
            for (const int slot : {3, 120, 400})
                player->SetMorphWeight(slot, phase);
        }
    }

    /// The median frame, posing included, and the median posing alone.
    std::pair<double, double> Time(benchmark::State& state) {
        std::vector<double> times;
        std::vector<double> posing;
        int frame = 0;
        for ([[maybe_unused]] auto each : state) {
            // Counts up before posing, so the first measured pose differs from the Pose(0) of the
            // constructor.
            ++frame;
            posing.push_back(bench::Milliseconds([&] { Pose(frame); }));
            // Posing and running the frame are timed apart and then added, so that posing can also
            // be reported alone.
            times.push_back(posing.back() + bench::Milliseconds([&] { run.Frames(); }));
        }
        // Each list is sorted by itself, so the two medians can come from different frames, and
        // their difference is not exactly the median of the rest.
        std::ranges::sort(times);
        std::ranges::sort(posing);
        return {times[times.size() / 2], posing[posing.size() / 2]};
    }

    TestRun run{{.size = Size(1280, 720)}};
    // Initialised before the constructor's body, which hands it to every player.
    const std::shared_ptr<Mesh> model = MakeFigure();
    // Plain pointers to components of the loaded scene. They own nothing and are good only while
    // those components exist.
    std::vector<MeshRenderer*> players;
};

/// The same window of 22 footballers, each posed afresh every frame with three morphs that change.
void TwentyTwoSkinnedModels(benchmark::State& state) {
    SkinnedMatch match(false, false);
    const auto [frame, posing] = match.Time(state);
    bench::Report("World: a frame of 22 skinned models with 3 morphs each", frame, "ms", bench::AtMost(33));
    bench::Report("World: posing 22 skinned models (bones and morphs)", posing, "ms", bench::AtMost(0.3));
}
BENCHMARK(TwentyTwoSkinnedModels)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

/// The same on a pitch, with the light's shadows off and then on.
void TwentyTwoSkinnedModelsInShadow(benchmark::State& state) {
    // The registration below runs this twice, with 0 and then 1, and the shadowed run gets the
    // wider limit of 50 ms.
    const bool shadows = state.range(0) != 0;
    SkinnedMatch match(true, shadows);
    const std::string name = shadows ? "World: 22 skinned models on a pitch, shadows on"
                                     : "World: 22 skinned models on a pitch, shadows off";
    bench::Report(name, match.Time(state).first, "ms", bench::AtMost(shadows ? 50 : 33));
    bench::Report(name + ", draw calls", LastDrawCalls(), "", bench::AtMost(150));
}
BENCHMARK(TwentyTwoSkinnedModelsInShadow)
    ->Arg(0)
    ->Arg(1)
    ->Iterations(60)
    ->Unit(benchmark::kMillisecond)
    ->UseRealTime();

/// The game's own work for 22 footballers without drawing: their controllers play the footballer's graph,
/// each at his own pace from a stroll to a sprint, turn the head towards the ball, and skin their meshes,
/// every frame.
void TwentyTwoAnimatedModels(benchmark::State& state) {
    // Leaves drawsEveryFrame alone, unlike the other benchmarks here, because only the work
    // besides drawing is wanted.
    TestRun run({.size = Size(1280, 720)});
    Object& world = run.Load(R"(<Panel/>)");
    const std::shared_ptr<Mesh> model = MakeFigure();
    std::vector<std::pair<AnimationController*, Vec3>> controllers; ///< and where each stands
    for (int index = 0; index < 22; ++index) {
        Object& player = world.AddChild();
        player.transform.position = {static_cast<float>(index % 11 - 5) * 2, 0,
                                     static_cast<float>(index / 11) * 3};
        player.Add<MeshRenderer>().mesh = model;
        std::unique_ptr<AnimationController> controller =
            prxm2::MakeFootballerController(prxm2::FootballerSkeleton());
        // Speeds rise evenly from 0.5 for the first player to 0.5 + 0.35 * 21 = 7.85 for the last.
        controller->SetFloat("Speed", 0.5f + 0.35f * static_cast<float>(index));
        // The pointer must be taken before the move below, which leaves the unique_ptr empty. The
        // controller itself stays at its address when its ownership passes on.
        controllers.emplace_back(controller.get(), player.transform.position);
        player.Add<Animator>().SetController(std::move(controller));
    }
    run.Frames(2);
    std::vector<double> times;
    int frame = 0;
    for ([[maybe_unused]] auto each : state) {
        // The ball swings between -5 and 5 along x, once in about 188 frames, so the heads have to
        // keep turning throughout the 600 iterations.
        const Vec3 ball{std::sin(static_cast<float>(++frame) / 30) * 5, 0.2f, 4};
        times.push_back(bench::Milliseconds([&] {
            // The target is given relative to each player: from (-10, 0, 0), a ball at (0, 0.2, 4)
            // becomes (10, 0.2, 4).
            for (const auto& [controller, place] : controllers)
                controller->SetLookAt(ball - place, 1);
            run.Frames();
        }));
    }
    std::ranges::sort(times);
    bench::Report("World: a frame of 22 animated footballers, without drawing", times[times.size() / 2], "ms",
                  bench::AtMost(0.3));
}
BENCHMARK(TwentyTwoAnimatedModels)->Iterations(600)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
