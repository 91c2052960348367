/*
 * Builds the shop's 3D models in code and films each one into a small picture for the rows. Use
 * finds the model's stand in the run's Studio, or has MakeStand build it from the kModels table,
 * and counts its users. Release counts them down again, and the stand is hidden when the last one
 * leaves. All stands hang under one root that also holds their light, spaced out along a line and
 * kept on a layer of their own.
 */
#include "lobby/shop/ShopModelStudio.h"

#include <cmath>
#include <map>

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/draw/Image.h"
#include "engine/draw/Surface.h"
#include "engine/draw3d/Camera3D.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/draw3d/Space.h"
#include "engine/scene/Reflect.h"
#include "engine/scene/Scenes.h"
#include "engine/scene/Time.h"
#include "live/stadium/MeshBuilder.h"

namespace prxm2 {
namespace {

constexpr Vec2 kResolution{256, 256};
// In degrees. At kDistance the camera takes in 2 * 4.4 * tan(15), about 2.36 units, enough for a
// card 2.1 wide; at kNearDistance it takes in about 1.61.
constexpr float kFieldOfView = 30;
constexpr float kDistance = 4.4f;
constexpr float kNearDistance = 3;
constexpr float kStandSpacing = 20; // farther apart than a camera's far plane reaches sideways
constexpr Vec3 kFirstStand{0, -400, 0};
constexpr int kTextureSize = 512;

Color Rgb(int r, int g, int b) {
    return {r / 255.f, g / 255.f, b / 255.f, 1};
}

/// How a model moves on its stand: a card sways to show its face, a box and coins turn round.
enum class Motion { Sway, Turn };

/// Turns its object about the vertical, from the time that the run began.
class ShopModelTurn : public Component {
public:
    Motion motion = Motion::Turn;

    void OnFrame() override {
        const auto time = static_cast<float>(Time::Now());
        // A sway goes 28 degrees to either side and takes about 4.5 seconds there and back; a turn
        // takes 9 seconds. The angle comes from the clock and is not added up by frame, so the
        // speed does not depend on the frame rate.
        const float degrees = motion == Motion::Sway ? 28 * std::sin(time * 1.4f) : 40 * time;
        // The fixed tilt is on the right, so it is applied first and goes round with the model.
        GetObject().transform.rotation = space::AngleAxis(degrees, space::kUp) * space::FromEuler({-8, 0, 0});
    }
};

ENGINE_COMPONENT(ShopModelTurn, Component) {}

// Adds one mesh in one colour, which is why a model of several colours needs a builder for each.
// The part must be on kLayer, the only layer in the masks of the stands' cameras and the studio's
// light.
MeshRenderer& Part(Object& parent, MeshBuilder& mesh, Color color, float gloss) {
    Object& object = parent.AddChild("part");
    MeshRenderer& renderer = object.Add<MeshRenderer>();
    renderer.mesh = mesh.Build();
    renderer.material.baseColor = color;
    renderer.material.gloss = gloss;
    renderer.layer = ShopModelStudio::kLayer;
    renderer.castsShadow = false;
    renderer.receivesShadow = false;
    return renderer;
}

// A file that cannot be read and a picture that cannot be drawn end alike: the icon is logged and
// null is returned, which leaves the card without a texture.
std::shared_ptr<Surface> IconTexture(std::string_view icon) {
    const auto svg = ReadFile(AssetPath(std::string("sprites/items/") + std::string(icon) + ".svg"));
    const auto image = svg ? RasterizeSvg(*svg, {kTextureSize, kTextureSize}) : std::nullopt;
    if (!image) {
        WriteLog(LogLevel::Error, std::string("no picture for the shop's model ") + std::string(icon));
        return nullptr;
    }
    return std::make_shared<Surface>(*image);
}

/// A pack or a card: its picture cut out on both faces of a thin sheet, which catches the light as it sways.
void Card(Object& model, std::string_view icon) {
    constexpr float half = 1.05f;
    constexpr float depth = 0.02f;
    MeshBuilder sheet;
    // The picture's u runs opposite ways on the two faces: at -half it is 1 on the front and 0 on
    // the back. Seen from behind, the picture therefore reads the same way round as from the
    // front.
    sheet.Quad({-half, -half, depth}, {half, -half, depth}, {half, half, depth}, {-half, half, depth},
               {0, 0, 1}, {1, 1}, {0, 1}, {0, 0}, {1, 0});
    sheet.Quad({-half, -half, -depth}, {half, -half, -depth}, {half, half, -depth}, {-half, half, -depth},
               {0, 0, -1}, {0, 1}, {1, 1}, {1, 0}, {0, 0});
    MeshRenderer& renderer = Part(model, sheet, kWhite, 0.35f);
    renderer.material.texture = IconTexture(icon);
    // Points of the picture with less than half opacity are dropped, so the sheet takes the
    // outline of the icon instead of a square.
    renderer.material.cutoff = 0.5f;
    model.Add<ShopModelTurn>().motion = Motion::Sway;
}

/// A gift box: the body, a lid a little wider, and a ribbon across both ways with a bow on top.
void GiftBox(Object& model, Color body, Color ribbon) {
    constexpr float half = 0.55f;
    constexpr float lid = 0.2f;
    constexpr float band = 0.09f;
    MeshBuilder box;
    // The body ends at 0.35, where the lid begins and goes on to 0.55.
    box.Box({-half, -half, -half}, {half, half - lid, half});
    MeshBuilder top;
    top.Box({-half - 0.04f, half - lid, -half - 0.04f}, {half + 0.04f, half, half + 0.04f});
    MeshBuilder tie;
    // The ribbon stands out 0.05 from the body and so 0.01 from the lid, which is 0.04 wider. With
    // the small steps above and below, no two faces share a plane, which would make them flicker.
    tie.Box({-band, -half - 0.005f, -half - 0.05f}, {band, half + 0.01f, half + 0.05f});
    tie.Box({-half - 0.05f, -half - 0.005f, -band}, {half + 0.05f, half + 0.01f, band});
    // The two loops of the bow, each 0.2 wide, with a gap of 0.04 between them.
    tie.Box({-0.22f, half, -0.06f}, {-0.02f, half + 0.16f, 0.06f});
    tie.Box({0.02f, half, -0.06f}, {0.22f, half + 0.16f, 0.06f});
    Part(model, box, body, 0.3f);
    Part(model, top, Mix(body, kWhite, 0.12f), 0.3f);
    Part(model, tie, ribbon, 0.8f);
    model.Add<ShopModelTurn>().motion = Motion::Turn;
}

// Builds the cylinder as 28 wedges upwards from base, the centre of its lower face. Each wedge
// adds one side face and a triangle to both the top and the bottom.
void Cylinder(MeshBuilder& mesh, Vec3 base, float radius, float height) {
    constexpr int kSides = 28;
    for (int side = 0; side < kSides; ++side) {
        const float a = glm::radians(360.f * side / kSides);
        // For the last side this reaches 360 degrees, which closes the ring.
        const float b = glm::radians(360.f * (side + 1) / kSides);
        const Vec3 pa{std::cos(a) * radius, 0, std::sin(a) * radius};
        const Vec3 pb{std::cos(b) * radius, 0, std::sin(b) * radius};
        const Vec3 up{0, height, 0};
        // The sum of the two corner directions points to the middle of the side, so each side is
        // lit as a flat face.
        mesh.Quad(base + pa, base + pb, base + pb + up, base + pa + up, glm::normalize(pa + pb));
        mesh.Triangle(base + up, base + pa + up, base + pb + up, {0, 1, 0});
        mesh.Triangle(base, base + pa, base + pb, {0, -1, 0});
    }
}

/// Stacks of coins, one for each stack the item's picture shows.
void Coins(Object& model, int stacks) {
    constexpr float radius = 0.34f;
    constexpr float coin = 0.085f;
    constexpr float gap = 0.012f;
    // The places and heights cover three stacks, so stacks must not be more than 3.
    const std::array<Vec3, 3> places{Vec3(0, 0, 0), Vec3(0.62f, 0, 0.18f), Vec3(-0.55f, 0, 0.3f)};
    const std::array<int, 3> heights{9, 6, 4};
    MeshBuilder gold;
    MeshBuilder rims;
    for (int stack = 0; stack < stacks; ++stack) {
        for (int index = 0; index < heights[stack]; ++index) {
            // Each coin with its gap takes 0.097, so the stack of nine reaches from -0.55 to about
            // 0.32.
            const Vec3 base = places[stack] + Vec3(0, -0.55f + index * (coin + gap), 0);
            Cylinder(gold, base, radius, coin);
            // A slightly narrower, darker disc fills each gap, so that the coins of a stack can be
            // told apart.
            Cylinder(rims, base + Vec3(0, coin, 0), radius * 0.97f, gap);
        }
    }
    Part(model, gold, Rgb(255, 196, 40), 0.9f);
    Part(model, rims, Rgb(178, 118, 16), 0.4f);
    model.Add<ShopModelTurn>().motion = Motion::Turn;
}

/// Each model of the store, by its name in ItemDesc's Model column.
struct ModelMaker {
    std::string_view name;
    void (*make)(Object& model);
    float distance = kDistance; ///< of its camera, so that it fills the picture
};

// The order matters as well as the names: a model's index here sets where its stand is placed.
constexpr ModelMaker kModels[] = {
    {"Pack1", [](Object& model) { Card(model, "icon_item_pack1"); }},
    {"Pack2", [](Object& model) { Card(model, "icon_item_pack2"); }},
    {"Pack3", [](Object& model) { Card(model, "icon_item_pack3"); }},
    {"Pack4", [](Object& model) { Card(model, "icon_item_pack4"); }},
    {"Pack5", [](Object& model) { Card(model, "icon_item_pack5"); }},
    {"Membership", [](Object& model) { Card(model, "icon_item_subscription"); }},
    {"Box1", [](Object& model) { GiftBox(model, Rgb(38, 150, 92), Rgb(255, 200, 60)); }, kNearDistance},
    {"Box2", [](Object& model) { GiftBox(model, Rgb(40, 96, 200), Rgb(226, 232, 240)); }, kNearDistance},
    {"Box3", [](Object& model) { GiftBox(model, Rgb(120, 60, 190), Rgb(255, 200, 60)); }, kNearDistance},
    {"Coins1", [](Object& model) { Coins(model, 1); }, kNearDistance},
    {"Coins2", [](Object& model) { Coins(model, 2); }, kNearDistance},
    {"Coins3", [](Object& model) { Coins(model, 3); }, kNearDistance},
};

struct Stand {
    Ref<Object> stand;
    Ref<Camera3D> camera;
    // Uses not yet released; the stand is shown when this leaves 0 and hidden when it returns
    // there.
    int users = 0;
};

struct Studio {
    Ref<Object> root;
    // std::less<> lets a string_view be looked up without making a string of it.
    std::map<std::string, Stand, std::less<>> stands;
};

Studio& TheStudio() {
    return RunState<Studio>();
}

// The root and its light are made when the first stand needs them and shared by the later ones.
Object& Root() {
    Studio& studio = TheStudio();
    if (!studio.root) {
        Object& root = Scenes::Active().AddChild("ShopModelStudio");
        // A key light from above the cameras' left, and enough light from everywhere to keep the far sides.
        Object& key = root.AddChild("light");
        key.transform.rotation = space::FromEuler({40, 150, 0});
        DirectionalLight& light = key.Add<DirectionalLight>();
        light.color = {0.62f, 0.6f, 0.57f, 1};
        light.ambient = {0.42f, 0.44f, 0.5f, 1};
        // The mask is a bit for each layer, here 1 << 2, so this light falls on the studio's
        // models and not on the rest of the scene.
        light.layerMask = 1 << ShopModelStudio::kLayer;
        studio.root = root;
    }
    return *studio.root;
}

// Null for a name that kModels lacks, before anything is added to the scene. The new stand has no
// users yet; Use shows it when it counts the first.
Stand* MakeStand(std::string_view name) {
    const auto* maker = std::ranges::find(kModels, name, &ModelMaker::name);
    if (maker == std::end(kModels))
        return nullptr;
    Object& root = Root();
    const auto index = static_cast<float>(maker - std::begin(kModels));
    Object& stand = root.AddChild(std::string(name), false);
    // Box1 has index 6 and so stands at x = 120, y = -400.
    stand.transform.position = kFirstStand + Vec3(index * kStandSpacing, 0, 0);
    maker->make(stand.AddChild("model"));
    Object& eye = stand.AddChild("camera");
    Camera3D& camera = eye.Add<Camera3D>();
    camera.fieldOfView = kFieldOfView;
    camera.nearPlane = 1;
    // The model, 3 or 4.4 units from the camera, lies between the near plane at 1 and this one.
    camera.farPlane = 6;
    camera.layerMask = 1 << ShopModelStudio::kLayer;
    camera.clearColor = Color(0, 0, 0, 0); // the row's own stand shows round it
    camera.resolution = kResolution;
    eye.transform.position = Vec3(0, 0, maker->distance);
    // The camera stands on the +z side and is turned half round to face the model at the stand's
    // origin.
    eye.transform.rotation = space::AngleAxis(180, space::kUp);
    // The pointer leads into the map, whose entries do not move when other stands are added.
    return &TheStudio().stands.emplace(std::string(name), Stand{stand, camera, 0}).first->second;
}

} // namespace

std::shared_ptr<Surface> ShopModelStudio::Use(std::string_view model) {
    auto& stands = TheStudio().stands;
    auto found = stands.find(model);
    Stand* stand = found != stands.end() && found->second.stand ? &found->second : MakeStand(model);
    if (!stand)
        return nullptr;
    // Only the first user shows the stand; later ones just add to the count and get the same
    // picture.
    if (stand->users++ == 0)
        stand->stand->Show();
    return stand->camera->Target();
}

void ShopModelStudio::Release(std::string_view model) {
    auto& stands = TheStudio().stands;
    const auto found = stands.find(model);
    if (found == stands.end() || !found->second.stand)
        return;
    // With two rows showing Box1, the first Release leaves one user and the film runs on; the
    // second hides the stand. The count is held at 0, so a surplus Release cannot upset the next
    // Use.
    if (--found->second.users <= 0) {
        found->second.users = 0;
        found->second.stand->Hide();
    }
}

} // namespace prxm2
