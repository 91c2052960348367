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

constexpr int kFaces = 4;
constexpr int kBeards = 5; // none, stubble, moustache, goatee, full beard

std::shared_ptr<engine::Surface> Paint(int size, const std::function<Color(Vec2)>& colour) {
    engine::Image image{engine::Size(size, size)};
    for (int y = 0; y < size; ++y) {
        for (int x = 0; x < size; ++x)
            image.At(x, y) = engine::ToPixel(colour((Vec2(x, y) + 0.5f) / static_cast<float>(size)));
    }
    return std::make_shared<engine::Surface>(std::move(image));
}

float Blob(Vec2 p, Vec2 centre, Vec2 radii) {
    const float d = glm::length((p - centre) / radii);
    return std::clamp((1 - d) * 3, 0.f, 1.f);
}

Color Darken(Color base, Color ink, float amount) {
    return {glm::mix(base.r, ink.r, amount), glm::mix(base.g, ink.g, amount), glm::mix(base.b, ink.b, amount),
            1};
}

// The face: near-white, to be tinted by the skin's colour, with brows, lips and soft shading.
std::shared_ptr<engine::Surface> Face(int face) {
    const float brow = 0.010f + 0.004f * face, lips = 0.010f + 0.002f * (face % 2);
    return Paint(128, [=](Vec2 p) {
        Color c{0.98f, 0.96f, 0.95f, 1};
        const float dx = std::abs(p.x - 0.5f);
        c = Darken(c, {0.82f, 0.72f, 0.68f, 1}, 0.5f * Blob(p, {0.5f, 0.585f}, {0.02f, 0.05f}));
        for (const float s : {-1.f, 1.f}) {
            const Vec2 at{0.5f + s * 0.062f, 0.41f - 0.012f * std::abs(p.x - 0.5f - s * 0.062f) / 0.04f};
            c = Darken(c, {0.18f, 0.13f, 0.1f, 1}, 0.9f * Blob(p, at, {0.038f, brow}));
            c = Darken(c, {0.75f, 0.62f, 0.6f, 1},
                       0.35f * Blob(p, {0.5f + s * 0.064f, 0.475f}, {0.035f, 0.02f}));
        }
        const float mouth = 0.7f - 0.004f * std::cos(dx / 0.05f * 1.5f);
        c = Darken(c, {0.62f, 0.36f, 0.36f, 1}, 0.7f * Blob(p, {0.5f, mouth}, {0.048f, lips}));
        c = Darken(c, {0.35f, 0.18f, 0.18f, 1}, 0.8f * Blob(p, {0.5f, mouth - 0.003f}, {0.044f, 0.0035f}));
        return c;
    });
}

// Facial hair on the lower face, dark and mostly clear: stubble, moustache, goatee, full beard.
std::shared_ptr<engine::Surface> Beard(int beard) {
    return Paint(64, [=](Vec2 p) {
        const float noise = 0.6f + 0.4f * std::sin(p.x * 311 + std::sin(p.y * 97) * 7);
        float cover = 0;
        const float dx = std::abs(p.x - 0.5f);
        const bool mouth = dx < 0.1f && std::abs(p.y - 0.46f) < 0.04f;
        const bool lip = dx < 0.12f && p.y > 0.36f && p.y < 0.43f;
        const bool chin = dx < 0.09f && p.y > 0.52f;
        const bool jaw = p.y > 0.18f + 0.6f * std::max(0.f, 0.25f - dx) && !mouth;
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
        const float strand = 0.82f + 0.18f * std::sin(p.x * 180 + std::sin(p.y * 23) * 3);
        return Color{strand, strand, strand, 1};
    });
}

std::shared_ptr<engine::Surface> EyeBall() {
    return Paint(32, [](Vec2 p) {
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
        for (const std::shared_ptr<engine::Mesh>& mesh : slots(level)) {
            auto& renderer = levelObject.AddChild("Slot").Add<engine::MeshRenderer>();
            renderer.mesh = mesh;
        }
    }
    return item;
}

/// The meshes of the parts, made once for every model.
struct FootballerMeshes {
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
    character.morphNames = footballer::MorphNames();
    int id = 0;

    // The body's slots follow the model's table of base materials at each level.
    auto& body = AddItem(root, "Body", engine::ItemKind::Body, id++, [&](int level) {
        std::vector<std::shared_ptr<engine::Mesh>> slots(level < 2 ? 4 : 3);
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
        hair.visible = style == 0;
        for (int level = 0; level < footballer::kLevels; ++level)
            hair.Renderer(level, 0)->material.texture = meshes.strands;
    }

    struct Kit {
        const char* name;
        std::vector<Part> slots;
    };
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
        if (kit.slots.size() > 1) {
            // The back number lies over the shirt: round its figures, the shirt shows through.
            for (int level = 0; level < footballer::kLevels; ++level) {
                item.Renderer(level, 1)->material.transparent = true;
                item.Renderer(level, 1)->castsShadow = false;
            }
        }
    }

    engine::Object& hold = root.AddChild("BallHold");
    hold.transform.position = {0, 1.33f, 0.30f};

    auto& model = root.GetOrAdd<KZPM3DModel>();
    model.texRegisterSkin = meshes.faces;
    model.texRegisterETC = meshes.beards;
    model.m_trmHandDummy = &hold;
    root.GetOrAdd<KZPJointCorrective>();
}

void FootballerBuilder::OnCreate() {
    if (GetObject().GetAllBelow<engine::CharacterItem>(true).empty()) {
        BuildFootballer(GetObject());
        m_built = true;
    }
}

void FootballerBuilder::OnStart() {
    if (m_built)
        Hide();
}

ENGINE_COMPONENT(FootballerBuilder, engine::Component) {}

} // namespace prxm2
