#include "live/cameras/CameraRig.h"

#include <cmath>

#include "engine/base/EnumName.h"
#include "engine/draw3d/Space.h"
#include "live/cameras/KZPFollowTargetCamera.h"
#include "live/cameras/KZPLive2DRatio.h"
#include "live/cameras/KZPLiveCameraManager.h"
#include "live/cameras/KZPTweenCamera.h"

namespace prxm2 {
namespace {

/// The night over the floodlights, where nothing else is drawn.
constexpr Color kNightSky{0.035f, 0.055f, 0.11f, 1};

struct Placement {
    eLiveCamMode mode;
    Vec3 position;
    Vec3 euler; ///< degrees
    float fieldOfView;
};

// The match is filmed from the +z touchline, so home, who defend +x, play from the left of the picture.
// Dynamic1 turns itself each step; the others keep these turns.
constexpr Placement kFollowCameras[] = {
    {eLiveCamMode::Dynamic1, {0, 12, 24}, {25, 180, 0}, 42},
    {eLiveCamMode::Static1, {0, 24, 60}, {22, 180, 0}, 36},
    {eLiveCamMode::Top, {0, 100, 0}, {90, 180, 0}, 60},
    {eLiveCamMode::NewStatic, {0, 16, 20}, {35, 180, 0}, 40},
};

/// Half the height the top view shows: the pitch's width and a margin.
constexpr float kTopHalfHeight = 38;

Camera3D& AddCamera(Object& object, float fieldOfView, int depth) {
    Camera3D& camera = object.Add<Camera3D>();
    camera.fieldOfView = fieldOfView;
    camera.nearPlane = 0.5f;
    camera.farPlane = 400;
    camera.layerMask = kWorldLayers;
    camera.clearColor = kNightSky;
    camera.depth = depth;
    object.Add<KZPLive2DRatio>();
    return camera;
}

CameraPath Straight(std::string name, Vec3 from, Vec3 to, float seconds) {
    return {.name = std::move(name), .points = {from, to}, .lookAt = {}, .duration = seconds};
}

/// A flight that curls in towards the pitch: round the centre from one bearing to another, closing in and
/// coming down. Many short legs keep its turns too small to see.
CameraPath Curl(std::string name, float fromDegrees, float toDegrees, Vec2 radius, Vec2 height,
                float seconds) {
    CameraPath path{.name = std::move(name), .points = {}, .lookAt = {}, .duration = seconds};
    constexpr int kLegs = 48;
    for (int leg = 0; leg <= kLegs; ++leg) {
        const float t = static_cast<float>(leg) / kLegs;
        const float bearing = glm::radians(glm::mix(fromDegrees, toDegrees, t));
        const float reach = glm::mix(radius.x, radius.y, t);
        path.points.emplace_back(std::cos(bearing) * reach, glm::mix(height.x, height.y, t),
                                 std::sin(bearing) * reach);
    }
    return path;
}

} // namespace

std::vector<CameraPath> AuthoredCameraPaths() {
    std::vector<CameraPath> paths{
        Straight("Init", {-8, 30, 52}, {4, 17, 26}, 70),
        Straight("Intro", {44, 24, 50}, {12, 9, 28}, 6),
        Straight("Home_GoalKick", {78, 9, 10}, {66, 6.5f, 5}, 5),
        Straight("Away_GoalKick", {-78, 9, 10}, {-66, 6.5f, 5}, 5),
        Curl("Around", 150, 120, {72, 36}, {24, 9}, 40),
        Straight("Squad", {-34, 3.2f, 31}, {-8, 2.4f, 19}, 30),
        Straight("Player", {22, 2.2f, 27}, {11, 1.7f, 14}, 20),
    };
    for (const CameraPath& path : paths)
        camera_paths::Add(path);
    return paths;
}

void BuildCameraRig(KZPLiveCameraManager& manager) {
    Object& root = manager.GetObject();
    for (const Placement& placement : kFollowCameras) {
        Object& object = root.AddChild(std::string(EnumName(placement.mode)), false);
        object.transform.position = placement.position;
        object.transform.rotation = space::FromEuler(placement.euler);
        Camera3D& camera = AddCamera(object, placement.fieldOfView, 0);
        if (placement.mode == eLiveCamMode::Top) {
            camera.orthographic = true;
            camera.orthographicSize = kTopHalfHeight;
            camera.farPlane = 200;
        }
        KZPLiveCamera& follow = object.Add<KZPLiveCamera>();
        follow.mCamera = camera;
        follow.m_eMode = placement.mode;
        manager.m_CameraList[Index(placement.mode)] = follow;
    }

    Object& path = root.AddChild("TweenCam");
    AddCamera(path, 40, 1);
    KZPTweenCamera& tween = path.Add<KZPTweenCamera>();
    tween.actorPaths = AuthoredCameraPaths();
    manager.m_tweenCam = tween;

    // The scorer's camera films him from the main stand's side with a long lens. The follow rule tilts it
    // down by 33 degrees and less as he comes nearer, and never lets it past the halfway line (z = 0), so
    // the aiming point and the limits are set to match that tilt: the camera stands 20 back and 14 up when
    // he is on the halfway line, drops and closes in as he runs towards it, and rises when he is beyond.
    // From the far touchline to the near one he stays in the middle of the picture, chest to boots.
    Object& followRoot = root.AddChild("PlayerCameraRoot");
    Object& scorerCam = followRoot.AddChild("PlayerCamera", false);
    AddCamera(scorerCam, 26, 2);
    KZPLiveCamera& settings = scorerCam.Add<KZPLiveCamera>();
    settings.mCamera = scorerCam.Get<Camera3D>();
    settings.m_limitHeight = 10;
    settings.m_limitForward = 12;
    settings.m_limitBound = 100; // never held back along the touchline
    Object& pivot = followRoot.AddChild("CamPivot");
    pivot.transform.position = {0, 14, 20};
    KZPFollowTargetCamera& scorer = scorerCam.Add<KZPFollowTargetCamera>();
    scorer.camPivot = pivot;
    manager.mPlayerCameraRoot = scorer;
}

} // namespace prxm2
