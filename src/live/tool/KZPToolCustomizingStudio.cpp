// The look editor's studio: the cameras round the footballer, what the view shows, and the portrait.

#include "live/tool/KZPToolCustomizingMain.h"

#include <fmt/format.h>

#include "club/cards/KZPCtrlCard.h"
#include "core/KZPDataManager.h"
#include "core/Utils.h"
#include "engine/base/Format.h"
#include "engine/base/SafeWrite.h"
#include "engine/draw/Image.h"
#include "live/KZPLiveManager.h"
#include "live/model/KZPM3DModel.h"
#include "live/preview/PreviewStudio.h"
#include "live/stadium/KZPLiveLight.h"
#include "live/tool/LookRuler.h"

namespace prxm2 {
namespace {

constexpr std::string_view kTag = "KZPToolCustomizingMain";
// The level-of-detail camera runs from close by to past the farthest level.
constexpr float kLODNear = 8;
// The slider's value scales this on top of the near distance: a value of 0.5 puts the camera at 8
// + 30 * 0.5 = 23.
constexpr float kLODRange = 30;
constexpr float kCameraTurn = 0.1f;     ///< degrees a unit of drag
constexpr float kCameraLower = 0.0003f; ///< metres a unit of drag
// The sign is opposite to the camera's, so the same sideways drag makes him appear to turn the
// same way whether the turntable or the model is moved.
constexpr float kModelTurn = -0.1f;
// The portrait's long lens, level with his eyes from before him, takes his head and shoulders.
constexpr float kPortraitField = 24;
// Measured from the turntable's origin. At a distance of 1.7 a field of 24 degrees spans 2 * 1.7 *
// tan(12°), about 0.72 in height.
constexpr Vec3 kPortraitEye{0, 0.72f, 1.7f};

} // namespace

std::filesystem::path KZPToolCustomizingMain::PortraitFile(int id) {
    // The game's asset folder is the one that holds its tables.
    const std::filesystem::path assets =
        KZPDataManager::inst().TableFile("PlayerCustomize").parent_path().parent_path();
    // Id 7 gives sprites/players/7.png, so a new portrait of the same card replaces the one
    // before.
    return assets / "sprites" / "players" / fmt::format("{}.png", id);
}

// Without a model nothing here is built, which is why the handlers below test the turntable, the
// level-of-detail camera and the ruler before using them.
void KZPToolCustomizingMain::SetUpStudio() {
    if (!mModel)
        return;
    Object& model = mModel->GetObject();
    model.Show();
    PreviewStudio::SetUpModel(*mModel);

    // The turntable at his middle carries the view, the portrait's camera before his face and the camera
    // whose distance picks his level of detail.
    Object& live = KZPLiveManager::inst().GetObject();
    Object& turntable = live.AddChild("LookStudio");
    m_trmRenderCamRoot = turntable;
    PreviewStudio::PlaceTurntable(turntable, *mModel);
    Camera3D& view = PreviewStudio::SetUpCamera(turntable.AddChild("RTCam_Look"));
    m_camRenderTex[0] = view;
    if (m_texView)
        m_texView->surface = view.Target();

    // Starts hidden; ScreenShot shows it just for its capture.
    Object& face = turntable.AddChild("RTCam_Portrait", false);
    Camera3D& portrait = face.Add<Camera3D>();
    portrait.fieldOfView = kPortraitField;
    portrait.nearPlane = 0.3f;
    portrait.farPlane = 10;
    // Shares the view's mask, so the portrait draws the same layers as the view.
    portrait.layerMask = view.layerMask;
    portrait.clearColor = kClear;
    portrait.resolution = Vec2(sqr, sqr);
    face.transform.position = kPortraitEye;
    // The camera stands before him on the z axis, so it needs a half turn to look back at him.
    face.transform.rotation = space::AngleAxis(180, space::kUp);
    m_camRenderTex[1] = portrait;
    // Kept so that ScreenShot can put the resolution back after its capture.
    screenShot = portrait.resolution;

    Object& lod = turntable.AddChild("LODCam", false);
    // An empty mask draws nothing: this camera serves only as a position from which UpdateLOD
    // measures.
    lod.Add<Camera3D>().layerMask = 0;
    lod.transform.position = Vec3(0, 0, kLODNear);
    cameraLOD = lod;

    if (KZPLiveLight* lights = KZPLiveManager::GetLights(); lights && lights->lightDirectionSub)
        PreviewStudio::PlaceLight(*lights->lightDirectionSub, turntable);

    // A child of the live object and not of the turntable, so dragging the view round him leaves
    // the ruler where it stands.
    Object& ruler = live.AddChild("LookRuler", false);
    ruler.transform.position = model.transform.position;
    BuildRuler(ruler, PreviewStudio::kLayer);
    m_objRuler = ruler;
}

// The view.

void KZPToolCustomizingMain::OnChangeSliderLOD() {
    if (!cameraLOD || !sliderLOD || !mModel)
        return;
    cameraLOD->transform.position.z = kLODNear + kLODRange * sliderLOD->Value();
    // Has to come before the label is written, which reads the level this call picks.
    mModel->UpdateLOD(cameraLOD->Get<Camera3D>());
    if (m_lblLOD)
        m_lblLOD->SetText(Format(KZPDataManager::GetString("label", "lookLOD"), mModel->CurrentLODLevel()));
}

void KZPToolCustomizingMain::OnToggleViewClothing(bool on) {
    if (!mModel)
        return;
    mModel->SetVisibleClothingAll(on);
    mModel->MakeDirty();
}

void KZPToolCustomizingMain::OnToggleViewHair(bool on) {
    if (!mModel)
        return;
    if (!on) {
        // Name, colour, gloss and cut-off are read while the hair is still on him, before it is
        // cleared below.
        tempCurHairName = mModel->GetVisibleHair();
        m_hairPutAway = {mModel->GetHairColor(), mModel->GetHairParamGloss(), mModel->GetHairParamCutOff()};
        mModel->SetVisibleHair("");
        return;
    }
    // An empty name means no hair was put away, so the model is left as it is.
    if (tempCurHairName.empty())
        return;
    // The exchange empties the stored name as it hands it over, so switching on a second time
    // changes nothing.
    mModel->SetVisibleHair(std::exchange(tempCurHairName, {}));
    mModel->SetHairColor(m_hairPutAway.color);
    mModel->SetHairParamGloss(m_hairPutAway.gloss);
    mModel->SetHairParamCutOff(m_hairPutAway.cutOff);
    mModel->MakeDirty();
}

void KZPToolCustomizingMain::OnToggleViewRuler(bool on) {
    if (m_objRuler)
        m_objRuler->Show(on);
}

void KZPToolCustomizingMain::OnToggleVieShadow(bool on) {
    if (KZPLiveLight* lights = KZPLiveManager::GetLights())
        lights->SetShadows(on);
}

void KZPToolCustomizingMain::OnTogglePlayAnim(bool on) {
    if (Animator* animator = mModel ? mModel->GetAnimator() : nullptr)
        animator->SetEnabled(on);
}

void KZPToolCustomizingMain::OnChangeSliderAnim() {
    Animator* animator = mModel ? mModel->GetAnimator() : nullptr;
    // The slider's value is stretched threefold: 0.5 sets the parameter to 1.5.
    if (animator && animator->GetController() && sliderAnim)
        animator->GetController()->SetFloat("Random", sliderAnim->Value() * 3);
}

void KZPToolCustomizingMain::OnRenderTextureDrag(Vec2 delta) {
    if (!m_trmRenderCamRoot)
        return;
    Transform& turntable = m_trmRenderCamRoot->transform;
    // The new turn is multiplied on the left, so it goes about the parent's upright axis whatever
    // the turntable's present rotation. Normalizing after each drag keeps rounding errors from
    // building up. A drag of 100 units turns it 10 degrees.
    turntable.rotation =
        space::Normalized(space::AngleAxis(delta.x * kCameraTurn, space::kUp) * turntable.rotation);
    // A positive drag of 100 units lowers the turntable by 0.03, and the portrait camera with it,
    // since it hangs on the same object.
    turntable.position.y -= delta.y * kCameraLower;
    // The second light is placed relative to the turntable, so it must be placed again after each
    // move.
    if (KZPLiveLight* lights = KZPLiveManager::GetLights(); lights && lights->lightDirectionSub)
        PreviewStudio::PlaceLight(*lights->lightDirectionSub, *m_trmRenderCamRoot);
}

void KZPToolCustomizingMain::On3DCharacterDrag(Vec2 delta) {
    if (!mModel)
        return;
    Transform& model = mModel->GetObject().transform;
    model.rotation = space::Normalized(space::AngleAxis(kModelTurn * delta.x, space::kUp) * model.rotation);
}

// The portrait.

void KZPToolCustomizingMain::OnClickScreenShot() {
    // The id is taken at the click and passed by value, so the file is named after the card being
    // edited at that moment.
    if (m_srcPlayer && m_camRenderTex[1])
        StartRoutine(ScreenShot(m_srcPlayer->GetID()), "ScreenShot");
}

Routine KZPToolCustomizingMain::ScreenShot(int id) {
    // The capture waits for the end of the frame, so changes made to him earlier in the frame are
    // already in place.
    co_await EndOfFrame();
    Camera3D& camera = *m_camRenderTex[1];
    camera.resolution = Vec2(sqr, sqr);
    camera.GetObject().Show();
    const Image image = camera.Capture();
    // Hidden again straight after the capture, so the camera does not go on drawing in later
    // frames.
    camera.GetObject().Hide();
    camera.resolution = screenShot;
    const std::filesystem::path file = PortraitFile(id);
    // A non-zero error code means the write failed; it is logged with the file's name, and the
    // routine ends normally.
    if (const std::error_code error = WriteFileSafely(file, EncodePng(image)))
        Utils::LogError(kTag, fmt::format("cannot write {}: {}", file.filename().string(), error.message()));
}

} // namespace prxm2
