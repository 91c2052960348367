/*
 * Films footballers in three separate scenes and writes one PNG for each. A Set loads a world with
 * light and grass, Footballer() adds figures to it, and FilmFootballers runs frames before it
 * removes levels of detail and calls Dress(), so that the looks land on models that exist. Cameras
 * come last, and Save() encodes what they capture. Each scene destroys its world and runs one more
 * frame before the next Set is loaded.
 */
#include "tests/gallery/FootballerSheets.h"

#include <fstream>

#include <fmt/format.h>

#include "engine/base/DataError.h"
#include "engine/draw/Drawing.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "live/model/FootballerBuilder.h"
#include "live/model/FootballerMesh.h"
#include "live/model/KZPM3DModel.h"
#include "live/model/UniformPainter.h"
#include "tests/support/Shapes3D.h"

namespace prxm2 {
namespace {

using namespace engine;

struct Look {
    const char* hair;
    Color hairColour, skin;
    int face, beard, kit, number;
    bool keeper = false;
};

// The kit numbers give kit % 4 = 0, 1, 0, 3, 3 and 2, so the rows cover all four styles that
// Dress() can derive. The filming loops index up to 5, so at least six rows must stay.
const Look kLooks[] = {
    {"Crop", {0.12f, 0.08f, 0.05f, 1}, {0.93f, 0.76f, 0.64f, 1}, 0, 0, 0, 9},
    {"Afro", {0.07f, 0.05f, 0.04f, 1}, {0.45f, 0.3f, 0.2f, 1}, 1, 1, 1, 10},
    {"Quiff", {0.55f, 0.38f, 0.2f, 1}, {0.98f, 0.84f, 0.74f, 1}, 2, 3, 4, 7},
    {"Bun", {0.2f, 0.13f, 0.08f, 1}, {0.7f, 0.5f, 0.36f, 1}, 3, 4, 7, 23},
    {"Mohawk", {0.9f, 0.78f, 0.45f, 1}, {0.85f, 0.66f, 0.52f, 1}, 0, 2, 11, 99},
    {"Long", {0.1f, 0.07f, 0.05f, 1}, {0.6f, 0.42f, 0.3f, 1}, 1, 4, 34, 1, true},
};

// The flush is part of the tested expression, because a write error may surface just when the
// buffer is emptied. A file that fails to open leaves the stream failed too, so both cases end in
// the DataError.
void Save(const Image& image, const std::filesystem::path& file) {
    if (!(std::ofstream(file, std::ios::binary) << EncodePng(image) << std::flush))
        throw DataError("cannot write " + file.string());
}

// Clips at the right and bottom edges, so a part that is too large is cut off. `at` must be zero
// or more on both axes.
void Paste(Image& sheet, const Image& part, Size at) {
    for (int y = 0; y < part.size.y && at.y + y < sheet.size.y; ++y) {
        for (int x = 0; x < part.size.x && at.x + x < sheet.size.x; ++x)
            sheet.At(at.x + x, at.y + y) = part.At(x, y);
    }
}

struct Set {
    explicit Set(TestRun& run) : world(run.Load(R"(<Panel name="Film"/>)")) {
        Object& sun = world.AddChild("Floodlight");
        sun.transform.rotation = space::FromEuler({48, 35, 0});
        DirectionalLight& light = sun.Add<DirectionalLight>();
        light.shadows = true;
        light.shadowSize = 14;
        Object& grass = world.AddChild("Grass");
        grass.transform.position = {0, -0.05f, 0};
        MeshRenderer& ground = grass.Add<MeshRenderer>();
        ground.mesh = MakeBox({60, 0.1f, 60});
        ground.material.baseColor = {0.22f, 0.5f, 0.2f, 1};
    }

    // The vectors figures, models and looks grow together, so one index means the same footballer
    // in all three. The name takes figures.size() before the push, which numbers them from
    // Footballer0.
    KZPM3DModel& Footballer(Vec3 at, const Look& look) {
        Object& figure = world.AddChild(fmt::format("Footballer{}", figures.size()));
        figure.transform.position = at;
        BuildFootballer(figure);
        figures.push_back(&figure);
        KZPM3DModel& model = figure.Require<KZPM3DModel>();
        models.push_back(&model);
        looks.push_back(look);
        return model;
    }

    /// Gives each model his look once the models have been created.
    void Dress() {
        for (size_t index = 0; index < models.size(); ++index) {
            KZPM3DModel& model = *models[index];
            const Look& look = looks[index];
            model.SetVisibleHair(look.hair);
            model.SetHairColor(look.hairColour);
            model.SetSkinMaterial(look.face);
            model.SetSkinColor(look.skin);
            model.SetEtcMaterial(look.beard);
            model.SetEtcColor(look.hairColour);
            model.SetVisibleClothing("LSGloves", look.keeper);
            // Kit 34 gives style 34 % 4 = 2, and kit 11 gives 3. The first three indices take the
            // kit number itself, the last two the style.
            const int style = look.kit % 4;
            UniformPainter::Shared().Dress(model, {.iMatIndex = {look.kit, look.kit, look.kit, style, style},
                                                   .iNumber = look.number,
                                                   .bGoalkeeper = look.keeper});
        }
    }

    void Face(float yaw) {
        for (Object* figure : figures)
            figure->transform.rotation = space::FromEuler({0, yaw, 0});
    }

    // `turn` is in degrees. The cameras stand at positive z with a yaw of 180, so they look back
    // at the row around the origin.
    Camera3D& Camera(Vec3 place, Vec3 turn, float fieldOfView, Size size) {
        Object& eye = world.AddChild("Eye");
        eye.transform.position = place;
        eye.transform.rotation = space::FromEuler(turn);
        Camera3D& camera = eye.Add<Camera3D>();
        camera.fieldOfView = fieldOfView;
        camera.resolution = Vec2(size);
        camera.clearColor = {0.05f, 0.07f, 0.12f, 1};
        return camera;
    }

    Object& world;
    std::vector<Object*> figures;
    std::vector<KZPM3DModel*> models;
    std::vector<Look> looks;
};

} // namespace

int FilmFootballers(TestRun& run, const std::filesystem::path& folder) {
    run.RestartEngine();
    // Six looks, level 1 as the preview shows him, from the front and from behind.
    {
        Set set(run);
        // The offset of 2.5 centres the six on x = 0: they stand from -2.75 to 2.75, 1.1 apart.
        for (int index = 0; index < 6; ++index)
            set.Footballer({(index - 2.5f) * 1.1f, 0, 0}, kLooks[index]);
        run.Frames(2);
        for (KZPM3DModel* model : set.models) {
            model->RemoveBodyLOD(1);
            model->RemoveHairLOD(1);
            model->RemoveClothLOD(1);
        }
        set.Dress();
        const Size strip{1280, 520};
        Camera3D& camera = set.Camera({0, 1.05f, 5.6f}, {2, 180, 0}, 28, strip);
        run.Frames(2);
        Image sheet{Size(strip.x, strip.y * 2)};
        // At yaw 0 a figure faces the camera, so 165 degrees shows the backs, for the upper half,
        // and 15 shows the fronts below. A frame is run after each turn so that the capture sees
        // the new rotation.
        set.Face(180 - 15);
        run.Frames(1);
        Paste(sheet, camera.Capture(), {0, 0});
        set.Face(15);
        run.Frames(1);
        Paste(sheet, camera.Capture(), {0, strip.y});
        Save(sheet, folder / "footballer-looks.png");
        set.world.Destroy();
        run.Frames(1);
    }
    // The face up close, at rest and smiling.
    {
        Set set(run);
        KZPM3DModel& left = set.Footballer({-0.16f, 0, 0}, kLooks[0]);
        KZPM3DModel& right = set.Footballer({0.16f, 0, 0}, kLooks[0]);
        run.Frames(2);
        set.Dress();
        set.Face(0);
        right.GetManager()->SetBlendShape(footballer::kSmile, 100);
        left.SetMorphValue(0, 0);
        const Size size{800, 400};
        Camera3D& camera = set.Camera({0, 1.7f, 1.15f}, {0, 180, 0}, 24, size);
        run.Frames(2);
        Save(camera.Capture(), folder / "footballer-smile.png");
        set.world.Destroy();
        run.Frames(1);
    }
    // The four levels up close, each at the distance that shows it, and a player as the match draws him.
    int calls = 0;
    {
        Set set(run);
        for (int level = 0; level < 5; ++level) {
            KZPM3DModel& model = set.Footballer({(level - 2) * 1.2f, 0, 0}, kLooks[level]);
            (void)model;
        }
        run.Frames(2);
        for (int level = 0; level < 5; ++level) {
            KZPM3DModel& model = *set.models[level];
            // Gives 0, 1, 2, 3, 3: the fifth figure keeps the same level as the fourth but stays
            // combined, so the two differ in how they are drawn.
            const int kept = std::min(level, 3);
            model.RemoveBodyLOD(kept);
            model.RemoveHairLOD(kept);
            model.RemoveClothLOD(kept);
            if (level < 4)
                model.GetManager()->combined = false; // drawn slot by slot, as the Part describes it
        }
        set.Dress();
        set.Face(25);
        const Size strip{1280, 460};
        Camera3D& close = set.Camera({0, 1.0f, 6.2f}, {2, 180, 0}, 28, strip);
        run.Frames(2);
        Image sheet{Size(strip.x, strip.y + 240)};
        Paste(sheet, close.Capture(), {0, 0});
        // Each camera is hidden once its picture is taken, so that just one is showing at the next
        // capture and when the draw calls are read.
        close.GetObject().Hide();
        // The match camera stands some 30 m off with a narrow view; each level is shown at its distance.
        static constexpr float kDistance[] = {8, 16, 24, 34, 34};
        for (int level = 0; level < 5; ++level) {
            for (size_t index = 0; index < set.figures.size(); ++index)
                set.figures[index]->Show(static_cast<int>(index) == level);
            // Looking down 12 degrees at his waist.
            const float height = 0.9f + kDistance[level] * std::tan(glm::radians(12.f));
            // The height grows with the distance so that a view tilted 12 degrees down meets the
            // figure at 0.9. At distance 8 that is 0.9 + 8 * 0.2126 = 2.6, at 34 about 8.1. Five
            // pictures 256 wide fill the sheet's 1280.
            Camera3D& far =
                set.Camera({(level - 2) * 1.2f, height, kDistance[level]}, {12, 180, 0}, 12, {256, 240});
            run.Frames(1);
            Paste(sheet, far.Capture(), {level * 256, strip.y});
            // Read right after the capture of the fifth figure, the one left combined, while the
            // others are hidden.
            if (level == 4)
                calls = LastDrawCalls();
            far.GetObject().Hide();
        }
        Save(sheet, folder / "footballer-levels.png");
        set.world.Destroy();
        run.Frames(1);
    }
    return calls;
}

} // namespace prxm2
