/*
 * Poses a row of six footballers at successive moments of one clip and photographs the row from
 * two cameras. FilmMotions builds a single Set and uses it for all clips, three to a sheet. For
 * each clip Film() gives the animators new controllers, runs the engine, lets Set::Face() turn the
 * figures and place the balls, and returns both views stacked in one image. Paste() then stacks
 * those images into the sheet, whose file name gathers the clip names.
 */
#include "tests/gallery/MotionSheets.h"

#include <algorithm>
#include <fstream>

#include <fmt/format.h>

#include "engine/anim3d/Animator.h"
#include "engine/base/DataError.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "live/model/FootballerBuilder.h"
#include "live/model/FootballerSkeleton.h"
#include "live/motion/FootballerMotion.h"
#include "tests/support/Shapes3D.h"

namespace prxm2 {
namespace {

using namespace engine;

constexpr int kFigures = 6;
constexpr int kClipsASheet = 3;
constexpr float kSpacing = 1.7f;
const Size kStrip{1280, 300};

/// Six footballers in a row along x, a camera for each view, and a ball for each of them.
struct Set {
    explicit Set(TestRun& run) : world(run.Load(R"(<Panel name="Film"/>)")) {
        Object& sun = world.AddChild("Sun");
        sun.transform.rotation = space::FromEuler({50, -30, 0});
        DirectionalLight& light = sun.Add<DirectionalLight>();
        light.shadows = true;
        light.shadowSize = 8;
        Object& grass = world.AddChild("Grass");
        grass.transform.position = {0, -0.05f, 0};
        MeshRenderer& ground = grass.Add<MeshRenderer>();
        ground.mesh = MakeBox({30, 0.1f, 12});
        ground.material.baseColor = {0.25f, 0.55f, 0.22f, 1};
        const std::shared_ptr<Mesh> ball = MakeBall(8, 12);
        for (int index = 0; index < kFigures; ++index) {
            Object& figure = world.AddChild(fmt::format("Footballer{}", index));
            // Centred on x = 0: index 0 stands at -2.5 * 1.7 = -4.25 and index 5 at 4.25.
            figure.transform.position = {(static_cast<float>(index) - (kFigures - 1) / 2.f) * kSpacing, 0, 0};
            BuildFootballer(figure);
            Dress(figure);
            animators.push_back(&figure.GetOrAdd<Animator>());
            Object& held = world.AddChild(fmt::format("Ball{}", index));
            held.transform.scale = Vec3(0.11f);
            MeshRenderer& shown = held.Add<MeshRenderer>();
            shown.mesh = ball;
            shown.material.baseColor = {0.95f, 0.95f, 0.9f, 1};
            balls.push_back(&held);
        }
        side = &AddCamera("Side", {0, 1.1f, -9.5f}, {0, 0, 0});
        high = &AddCamera("High", {0, 6.2f, -11}, {26, 0, 0});
    }

    /// A red shirt and socks over white shorts, so that the limbs stand out from one another.
    static void Dress(Object& figure) {
        const std::pair<const char*, Color> kit[] = {{"Rugby_Shirt", {0.75f, 0.12f, 0.12f, 1}},
                                                     {"MMA_Shorts", {0.95f, 0.95f, 0.95f, 1}},
                                                     {"RU_Socks", {0.75f, 0.12f, 0.12f, 1}},
                                                     {"RU_Boots", {0.1f, 0.1f, 0.1f, 1}}};
        for (const auto& [item, colour] : kit) {
            // A figure without one of these children is passed over for that item; nothing fails.
            if (Object* part = figure.FindChild(item)) {
                for (MeshRenderer* renderer : part->GetAllBelow<MeshRenderer>(true))
                    renderer->material.baseColor = colour;
            }
        }
    }

    Camera3D& AddCamera(const char* name, Vec3 place, Vec3 turn) {
        Object& eye = world.AddChild(name);
        eye.transform.position = place;
        eye.transform.rotation = space::FromEuler(turn);
        Camera3D& camera = eye.Add<Camera3D>();
        camera.fieldOfView = 19;
        camera.resolution = Vec2(kStrip.x, kStrip.y);
        camera.clearColor = {0.55f, 0.66f, 0.78f, 1};
        return camera;
    }

    /// Turns every footballer by `yaw` degrees from facing away from the cameras, and sets each ball at his
    /// hold point when the clip moves it.
    void Face(float yaw, bool showBalls) {
        const int hold = FootballerSkeleton()->Find(bones::kBallHold);
        for (int index = 0; index < kFigures; ++index) {
            Object& figure = animators[index]->GetObject();
            figure.transform.rotation = space::FromEuler({0, yaw, 0});
            const glm::mat4 model =
                animators[index]->GetController()->GetPose().ToModel(*FootballerSkeleton())[hold];
            // model[3] is the translation column of the hold bone in the figure's own space, and
            // ToWorld takes it to the world. The rotation is set first because the result depends
            // on it, and each animator needs its controller before this runs.
            balls[index]->transform.position = Vec3(ToWorld(figure) * model[3]);
            balls[index]->Show(showBalls);
        }
    }

    Object& world;
    std::vector<Animator*> animators;
    std::vector<Object*> balls;
    Camera3D* side = nullptr;
    Camera3D* high = nullptr;
};

bool MovesTheBall(const BoneClip& clip) {
    return std::ranges::any_of(clip.tracks,
                               [](const BoneClip::Track& track) { return track.bone == bones::kBallHold; });
}

/// Copies `part` into `sheet` with its top-left corner at row `top`.
void Paste(Image& sheet, const Image& part, int top) {
    for (int y = 0; y < part.size.y && top + y < sheet.size.y; ++y) {
        for (int x = 0; x < std::min(part.size.x, sheet.size.x); ++x)
            sheet.At(x, top + y) = part.At(x, y);
    }
}

/// Both views of the row of footballers, each `progress` of the way through the clip, one above the other.
Image Film(TestRun& run, Set& set, const BoneClip& clip) {
    auto graph = std::make_shared<AnimationGraph>();
    // The state holds a bare pointer to the clip, so the clip has to outlive the controllers; it
    // is an element of the clip set, not a local copy. All six controllers share this one graph.
    graph->states.push_back({clip.name, {{&clip, 0}}, {}, 1});
    constexpr float kFrame = 1.f / 60;
    for (int index = 0; index < kFigures; ++index) {
        // A looping clip ends where it began, so the figures take 0, 1/6 and so on up to 5/6, and
        // the last does not repeat the first. A clip that does not loop is divided by 5 instead,
        // so that the sixth figure shows its very end.
        const float through =
            clip.loops ? static_cast<float>(index) / kFigures : static_cast<float>(index) / (kFigures - 1);
        auto controller = std::make_unique<AnimationController>(FootballerSkeleton(), graph);
        // One frame is held back for the run below, which moves the clip on. In a looping clip of
        // 1.2 seconds, figure 3 starts at 0.6 - 0.017 = 0.583. The clamp keeps figure 0 from a
        // negative time.
        controller->Update(std::max(0.f, through * clip.duration - kFrame));
        set.animators[index]->SetController(std::move(controller));
    }
    run.Frames();
    Image both{Size(kStrip.x, kStrip.y * 2)};
    // The balls follow the pose, so they are placed after the engine has run, and again for the
    // second view because the figures turn from 90 to 35 degrees.
    set.Face(90, MovesTheBall(clip));
    Paste(both, set.side->Capture(), 0);
    set.Face(35, MovesTheBall(clip));
    Paste(both, set.high->Capture(), kStrip.y);
    return both;
}

} // namespace

void FilmMotions(TestRun& run, const std::filesystem::path& folder) {
    run.RestartEngine();
    Set set(run);
    run.Frames(2);
    const std::deque<BoneClip>& clips = FootballerClipSet().All();
    for (std::size_t first = 0; first < clips.size(); first += kClipsASheet) {
        // The last sheet may hold fewer than three clips. count is at least 1 here, so count - 1
        // cannot wrap around.
        const std::size_t count = std::min<std::size_t>(kClipsASheet, clips.size() - first);
        // Three clips need 3 * 600 + 2 * 8 = 1816 rows; the gap of 8 lies between clips, not below
        // the last.
        Image sheet{Size(kStrip.x, kStrip.y * 2 * static_cast<int>(count) + 8 * static_cast<int>(count - 1))};
        std::string name = fmt::format("motion-{:02}", first / kClipsASheet + 1);
        for (std::size_t index = 0; index < count; ++index) {
            const BoneClip& clip = clips[first + index];
            Paste(sheet, Film(run, set, clip), static_cast<int>(index) * (kStrip.y * 2 + 8));
            name += "-" + clip.name;
        }
        const std::filesystem::path file = folder / (name + ".png");
        if (!(std::ofstream(file, std::ios::binary) << EncodePng(sheet) << std::flush))
            throw DataError("cannot write " + file.string());
    }
}

} // namespace prxm2
