/*
 * Builds the stadium under its object when created, keeps the crowd, people and managers it gets
 * back, and sets the stands' flip-book going. OnStart gives the parts their first visibility;
 * after that SetEnable shows or hides the managers.
 */
#include "live/stadium/KZPLiveGround.h"

#include "engine/draw/Surface.h"
#include "engine/draw3d/MeshRenderer.h"
#include "engine/scene/Reflect.h"
#include "live/stadium/BannerControl.h"
#include "live/stadium/StadiumArt.h"
#include "live/stadium/StadiumModel.h"

namespace prxm2 {
namespace {

constexpr int kCrowdFrames = 4;

/// The stands' flip-book, on the stands' own mesh.
void AnimateCrowd(Object& crowd) {
    Object* stands = crowd.FindChild("Stands");
    if (!stands)
        return;
    CrowdAnimation& animation = stands->Add<CrowdAnimation>();
    animation.material = stands->Get<MeshRenderer>();
    animation.texBench = std::make_shared<Surface>(stadium_art::EmptySeats());
    for (Image& frame : stadium_art::CrowdFrames(kCrowdFrames))
        animation.textures.push_back(std::make_shared<Surface>(std::move(frame)));
    // Needs a mesh renderer on the stands and at least one frame, as neither is tested here.
    animation.material->material.texture = animation.textures.front();
}

} // namespace

ENGINE_COMPONENT(KZPLiveGround, Component) {
    ENGINE_FIELDS(mCrowd, mManagers, mPeople, m_bEnable);
}

void KZPLiveGround::OnCreate() {
    // A crowd already set means the parts exist; building again would double them.
    if (mCrowd)
        return;
    const sStadiumParts parts = BuildStadium(GetObject());
    mCrowd = parts.crowd;
    mPeople = parts.people;
    mManagers = parts.managers;
    AnimateCrowd(*mCrowd);
}

void KZPLiveGround::OnStart() {
    mCrowd->Show();
    mPeople->Show();
    mManagers->Hide();
    // Matches the hidden managers, so that a first SetEnable(true) is not skipped as no change.
    m_bEnable = false;
}

void KZPLiveGround::SetEnable(bool enable) {
    if (enable == m_bEnable)
        return;
    m_bEnable = enable;
    if (mManagers)
        mManagers->Show(enable);
}

} // namespace prxm2
