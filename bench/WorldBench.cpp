#include <benchmark/benchmark.h>

#include "bench/Figures.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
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
    const std::shared_ptr<Mesh> model = MakeBall(20, 20);
    for (int index = 0; index < 22; ++index) {
        Object& player = world.AddChild();
        player.transform.position = {static_cast<float>(index % 11 - 5) * 2, 0,
                                     static_cast<float>(index / 11) * 3};
        player.Add<MeshRenderer>().mesh = model;
    }
    run.Frames(2);
    std::vector<double> times;
    for ([[maybe_unused]] auto frame : state)
        times.push_back(bench::Milliseconds([&] { run.Frames(); }));
    std::ranges::sort(times);
    bench::Report("World: a frame of 22 models of 800 triangles", times[times.size() / 2], "ms");
    bench::Report("World: triangles a model", model->TriangleCount(), "");
}
BENCHMARK(TwentyTwoModels)->Iterations(60)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace
