/*
 * Paints the footballer's textures in code and hangs his meshes in a tree of items, with a level
 * object per detail level and a slot object per mesh. The first call of BuildFootballer makes one
 * shared set of meshes and textures, and later calls point new renderers at that same set. It then
 * adds the body, the hair styles and the kit in turn, taking ids from one running counter, and
 * last hands the face and beard textures to the model component. FootballerBuilder runs this only
 * on an object with no items below it, and hides that object when it starts.
 */
#include "live/model/FootballerBuilder.h"

#include <cmath>
#include <functional>

#include "engine/anim3d/Animator.h"
#include "engine/character/Character.h"
#include "engine/scene/Reflect.h"
#include "live/model/FootballerMesh.h"
#include "live/model/KZPM3DModel.h"

namespace prxm2 {

using engine::Color;
using engine::Vec2;
using footballer::Part;

namespace {

// Face takes 0 to 3: the brows thicken with each step, while the lips alternate between two
// heights.
constexpr int kFaces = 4;
constexpr int kBeards = 5; // none, stubble, moustache, goatee, full beard

// Calls `colour` at the centre of each texel, in fractions of the side. With size 64 the first
// sample is at 0.5 / 64 = 0.0078 and the last at 0.9922, so the edges 0 and 1 are never passed in.
std::shared_ptr<engine::Surface> Paint(int size, const std::function<Color(Vec2)>& colour) {
    engine::Image image{engine::Size(size, size)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.At(x, y) = engine::ToPixel(colour((Vec2(x, y) + 0.5f) / static_cast<float>(size)));
    }
    return std::make_shared<engine::Surface>(std::move(image));
}

// An ellipse that is solid out to two thirds of its radii, then fades evenly to nothing at the
// rim: a distance of 0.9 gives (1 - 0.9) * 3 = 0.3. Both radii must be non-zero.
float Blob(Vec2 p, Vec2 centre, Vec2 radii) {
    const float d = glm::length((p - centre) / radii);
    return std::clamp((1 - d) * 3, 0.f, 1.f);
}

Color Darken(Color base, Color ink, float amount) {
    return {glm::mix(base.r, ink.r, amount), glm::mix(base.g, ink.g, amount), glm::mix(base.b, ink.b, amount),
            1};
}

// The face: near-white, to be tinted by the skin's colour, laid out by the angles round the head (0.5 faces
// forward) and down it. Brows, lashes, nostrils and lips are drawn bold enough to read at a few pixels.
std::shared_ptr<engine::Surface> Face(int face) {
    // Half-heights as fractions of the texture: the brows go 0.011, 0.014, 0.017, 0.020 over the
    // four faces, and the lips are 0.011 or 0.013.
    const float brow = 0.011f + 0.003f * face, lips = 0.011f + 0.002f * (face % 2);
    return Paint(256, [=](Vec2 p) {
        Color c{0.98f, 0.96f, 0.95f, 1};
        // Distance from the midline. The nose shading is multiplied by a test on it, so a strip
        // 0.016 wide down the bridge stays light.
        const float dx = std::abs(p.x - 0.5f);
        // Soft shading down the sides of the nose, under it, in the eye sockets and under the lower lip.
        c = Darken(c, {0.8f, 0.68f, 0.64f, 1},
                   0.45f * Blob(p, {0.5f, 0.57f}, {0.03f, 0.06f}) * (dx > 0.008f));
        c = Darken(c, {0.7f, 0.56f, 0.52f, 1}, 0.5f * Blob(p, {0.5f, 0.625f}, {0.028f, 0.012f}));
        c = Darken(c, {0.78f, 0.64f, 0.6f, 1}, 0.4f * Blob(p, {0.5f, 0.73f}, {0.035f, 0.015f}));
        for (const float s : {-1.f, 1.f}) {
            // Must agree with the eye's place in the mesh. A u of 0.558 is 0.058 of a turn from
            // the front, about 0.364 radians, and 0.093 * sin(0.364) gives 0.033, which is the x
            // of kEye.
            const float ex = 0.5f + s * 0.058f;
            c = Darken(c, {0.74f, 0.6f, 0.56f, 1}, 0.45f * Blob(p, {ex, 0.47f}, {0.04f, 0.035f}));
            // The brow, arched and thicker towards the nose.
            const float along = (p.x - ex) * s / 0.042f;
            // `along` is -1 at the nose end and 1 at the outer end. Smaller v is higher, so the
            // middle at 0.408 stands above the ends at 0.414 and 0.422.
            const float arch = 0.418f - 0.01f * (1 - along * along) + 0.004f * along;
            c = Darken(c, {0.16f, 0.11f, 0.08f, 1},
                       0.92f * Blob(p, {ex, arch}, {0.042f, brow * (1.15f - 0.3f * along)}));
            // The upper lid's lashes above the eyeball, and a crease below it.
            c = Darken(c, {0.12f, 0.08f, 0.07f, 1}, 0.9f * Blob(p, {ex, 0.455f}, {0.03f, 0.0055f}));
            c = Darken(c, {0.7f, 0.56f, 0.52f, 1}, 0.5f * Blob(p, {ex, 0.515f}, {0.026f, 0.005f}));
            c = Darken(c, {0.3f, 0.17f, 0.15f, 1},
                       0.8f * Blob(p, {0.5f + s * 0.013f, 0.612f}, {0.008f, 0.006f}));
            c = Darken(c, {0.93f, 0.72f, 0.68f, 1},
                       0.25f * Blob(p, {0.5f + s * 0.075f, 0.6f}, {0.04f, 0.04f}));
        }
        // The lips, and the line between them, curving a little up at the corners.
        const float mouth = 0.689f - 0.006f * (dx / 0.047f) * (dx / 0.047f);
        // The two lips go on before the dark line between them, since each stroke mixes over what
        // is already there and would cover it.
        c = Darken(c, {0.66f, 0.4f, 0.38f, 1}, 0.75f * Blob(p, {0.5f, mouth - 0.01f}, {0.05f, lips * 0.8f}));
        c = Darken(c, {0.72f, 0.46f, 0.44f, 1}, 0.7f * Blob(p, {0.5f, mouth + 0.012f}, {0.045f, lips}));
        c = Darken(c, {0.25f, 0.12f, 0.12f, 1}, 0.9f * Blob(p, {0.5f, mouth}, {0.05f, 0.004f}));
        return c;
    });
}

// Facial hair on the lower face, dark and mostly clear: stubble, moustache, goatee, full beard.
std::shared_ptr<engine::Surface> Beard(int beard) {
    return Paint(64, [=](Vec2 p) {
        // Runs from 0.2 to 1 and scales the alpha, so stubble at 0.35 varies between 0.07 and 0.35
        // and looks like separate hairs.
        const float noise = 0.6f + 0.4f * std::sin(p.x * 311 + std::sin(p.y * 97) * 7);
        float cover = 0;
        const float dx = std::abs(p.x - 0.5f);
        // These boxes are in the beard patch's own coordinates, which Build stretches over v 0.52
        // to 0.90 of the head. The mouth at 0.46 lands on 0.52 + 0.38 * 0.46 = 0.695, close to the
        // 0.689 used in Face.
        const bool mouth = dx < 0.1f && std::abs(p.y - 0.46f) < 0.04f;
        const bool lip = dx < 0.12f && p.y > 0.36f && p.y < 0.43f;
        const bool chin = dx < 0.09f && p.y > 0.52f;
        // The upper edge dips towards the middle: hair starts at 0.33 on the midline but at 0.18
        // from 0.25 outwards, which leaves the cheeks bare beside the nose.
        const bool jaw = p.y > 0.18f + 0.6f * std::max(0.f, 0.25f - dx) && !mouth;
        // Beard 0 falls through to the default and keeps a cover of 0, so its texture is wholly
        // clear.
        switch (beard) {
        case 1: cover = jaw ? 0.35f : 0; break;
        case 2: cover = lip ? 0.95f : 0; break;
        case 3: cover = (lip || chin) && !mouth ? 0.95f : 0; break;
        case 4: cover = jaw || lip ? 0.95f : 0; break;
        default: break;
        }
        return Color{0.1f, 0.07f, 0.05f, cover * noise};
    });
}

std::shared_ptr<engine::Surface> HairStrands() {
    return Paint(64, [](Vec2 p) {
        // Brightness between 0.64 and 1, equal in all channels, so the texture adds light and dark
        // but no hue.
        const float strand = 0.82f + 0.18f * std::sin(p.x * 180 + std::sin(p.y * 23) * 3);
        return Color{strand, strand, strand, 1};
    });
}

std::shared_ptr<engine::Surface> EyeBall() {
    return Paint(32, [](Vec2 p) {
        // One turn in u spans twice the angle that v does, so u is stretched by about two to make
        // the pupil and iris look round. They are centred on u = 0.5, which faces forward.
        const float d = glm::length((p - Vec2(0.5f)) * Vec2(2.2f, 1));
        if (d < 0.07f)
            return Color{0.05f, 0.04f, 0.04f, 1};
        if (d < 0.15f)
            return Color{0.3f, 0.2f, 0.12f, 1};
        return Color{0.95f, 0.94f, 0.92f, 1};
    });
}

/// One item: an object with a level object each, and a slot object with a renderer under each level.
engine::CharacterItem&
AddItem(engine::Object& root, std::string name, engine::ItemKind kind, int id,
        const std::function<std::vector<std::shared_ptr<engine::Mesh>>(int level)>& slots) {
    engine::Object& object = root.AddChild(name);
    auto& item = object.Add<engine::CharacterItem>();
    item.kind = static_cast<int>(kind);
    item.contentName = std::move(name);
    item.id = id;
    for (int level = 0; level < footballer::kLevels; ++level) {
        engine::Object& levelObject = object.AddChild("LOD" + std::to_string(level));
        // The order of the returned meshes is the slot order that later code uses to pick
        // renderers. A null entry still gets its renderer, which keeps the slots after it in
        // place.
        for (const std::shared_ptr<engine::Mesh>& mesh : slots(level)) {
            auto& renderer = levelObject.AddChild("Slot").Add<engine::MeshRenderer>();
            renderer.mesh = mesh;
        }
    }
    return item;
}

/// The meshes of the parts, made once for every model.
struct FootballerMeshes {
    // Indexed by the value of Part, then by level. The Hair row stays null, because hair has a
    // mesh per style and lives in `hair`.
    std::array<std::array<std::shared_ptr<engine::Mesh>, footballer::kLevels>, 11> parts;
    std::vector<std::array<std::shared_ptr<engine::Mesh>, footballer::kLevels>> hair;
    std::vector<std::shared_ptr<engine::Surface>> faces, beards;
    std::shared_ptr<engine::Surface> strands, eye;

    FootballerMeshes() {
        for (int part = 0; part < 11; ++part) {
            if (static_cast<Part>(part) == Part::Hair)
                continue;
            for (int level = 0; level < footballer::kLevels; ++level)
                parts[part][level] = footballer::MeshOf(static_cast<Part>(part), level);
        }
        for (int style = 0; style < static_cast<int>(std::size(footballer::kHairStyles)); ++style) {
            auto& levels = hair.emplace_back();
            for (int level = 0; level < footballer::kLevels; ++level)
                levels[level] = footballer::MeshOf(Part::Hair, level, style);
        }
        for (int face = 0; face < kFaces; ++face)
            faces.push_back(Face(face));
        for (int beard = 0; beard < kBeards; ++beard)
            beards.push_back(Beard(beard));
        strands = HairStrands();
        eye = EyeBall();
    }
    std::shared_ptr<engine::Mesh> Of(Part part, int level) const {
        return parts[static_cast<int>(part)][level];
    }
};

} // namespace

void BuildFootballer(engine::Object& root) {
    static const FootballerMeshes meshes;
    auto& character = root.GetOrAdd<engine::Character>();
    // Before the model, so that a clone's model finds its own animator to give a controller.
    root.GetOrAdd<engine::Animator>();
    character.morphNames = footballer::MorphNames();
    // Ids follow the order of the calls: the body is 0, the styles start at 1 and the kit comes
    // after them. Another hair style therefore moves the id of every kit item.
    int id = 0;

    // The body's slots follow the model's table of base materials at each level.
    auto& body = AddItem(root, "Body", engine::ItemKind::Body, id++, [&](int level) {
        // The sizes must agree with matIndex, as nothing checks that a slot fits: four slots at
        // levels 0 and 1, three from level 2. A negative index means the level has no such slot.
        std::vector<std::shared_ptr<engine::Mesh>> slots(level < 2 ? 4 : 3);
        // In the order of matIndex's rows, since `base` indexes both.
        static constexpr Part kBase[] = {Part::Eye, Part::Skin, Part::Head, Part::Masking};
        for (int base = 0; base < 4; ++base) {
            if (const int slot = KZPM3DModel::matIndex[base][level]; slot >= 0)
                slots[slot] = meshes.Of(kBase[base], level);
        }
        return slots;
    });
    body.mainSlot = KZPM3DModel::matIndex[KZPM3DModel::Body][0];
    for (int level = 0; level < footballer::kLevels; ++level) {
        body.Renderer(level, KZPM3DModel::matIndex[KZPM3DModel::Eye][level])->material.texture = meshes.eye;
        body.Renderer(level, KZPM3DModel::matIndex[KZPM3DModel::Head][level])->material.texture =
            meshes.faces[0];
        if (const int masking = KZPM3DModel::matIndex[KZPM3DModel::Masking][level]; masking >= 0) {
            engine::MeshRenderer* beard = body.Renderer(level, masking);
            beard->material.texture = meshes.beards[0];
            // Stubble and beards lie over the skin: where they leave it bare, the skin shows through.
            beard->material.transparent = true;
            beard->castsShadow = false;
        }
    }

    for (int style = 0; style < static_cast<int>(meshes.hair.size()); ++style) {
        auto& hair = AddItem(root, footballer::kHairStyles[style], engine::ItemKind::Hair, id++,
                             [&](int level) { return std::vector{meshes.hair[style][level]}; });
        // The styles all sit on the same head, so just the first starts visible.
        hair.visible = style == 0;
        for (int level = 0; level < footballer::kLevels; ++level) {
            engine::Material& material = hair.Renderer(level, 0)->material;
            material.texture = meshes.strands;
            material.gloss = 0.35f;
        }
    }

    struct Kit {
        const char* name;
        std::vector<Part> slots;
    };
    // Slot order matters here: Number must stay second, because slot 1 gets the plate's material
    // settings below.
    const Kit kKit[] = {{"Rugby_Shirt", {Part::Shirt, Part::Number}},
                        {"MMA_Shorts", {Part::Shorts}},
                        {"RU_Socks", {Part::Socks}},
                        {"RU_Boots", {Part::Boots}},
                        {"LSGloves", {Part::Gloves}}};
    for (const Kit& kit : kKit) {
        auto& item = AddItem(root, kit.name, engine::ItemKind::Clothing, id++, [&](int level) {
            std::vector<std::shared_ptr<engine::Mesh>> slots;
            for (Part part : kit.slots)
                slots.push_back(meshes.Of(part, level));
            return slots;
        });
        // True for the shirt alone. A second part given to another item would get the same cutoff
        // and lose its shadow.
        if (kit.slots.size() > 1) {
            // The back number is ink on clear: only the ink is drawn.
            for (int level = 0; level < footballer::kLevels; ++level) {
                item.Renderer(level, 1)->castsShadow = false;
                item.Renderer(level, 1)->material.cutoff = 0.5f;
            }
        }
    }

    engine::Object& hold = root.AddChild("BallHold");
    // At chest height and about 0.17 in front of the shirt, whose front there is near z = 0.13.
    hold.transform.position = {0, 1.33f, 0.30f};

    auto& model = root.GetOrAdd<KZPM3DModel>();
    // Kept in painting order, so an index into either register is the number that was given to
    // Face or Beard.
    model.texRegisterSkin = meshes.faces;
    model.texRegisterETC = meshes.beards;
    model.m_trmHandDummy = &hold;
    root.GetOrAdd<KZPJointCorrective>();
}

void FootballerBuilder::OnCreate() {
    // A clone arrives with the items copied from its template, so it finds them here and skips the
    // build.
    if (GetObject().GetAllBelow<engine::CharacterItem>(true).empty()) {
        BuildFootballer(GetObject());
        m_built = true;
    }
}

// The copy constructor leaves m_built at its default of false, so a clone of the hidden template
// does not hide itself.
void FootballerBuilder::OnStart() {
    if (m_built)
        Hide();
}

ENGINE_COMPONENT(FootballerBuilder, engine::Component) {}

} // namespace prxm2
