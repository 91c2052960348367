#pragma once

#include "core/Prelude.h"
#include "engine/scene/Object.h"

namespace prxm2 {

class KZPLiveCamera;

/// Places an object at a point of the world, whatever its parent's place.
void SetWorldPosition(Object& object, Vec3 world);
Vec3 WorldPosition(const Object& object);
Vec3 WorldForward(const Object& object);

/// The low camera that runs behind the play: `camera` moves towards a point set by where `ball` is in the
/// engine, and turns towards it. `dummy` is the point it aims from; with `placeDummy` it is first put where
/// the ball asks. In development mode it also shows, as debug lines until the next fixed step, where it
/// aims: blue 20 along the way to the ball, green to the dummy and red to the ball.
void FollowDynamic(KZPLiveCamera& camera, Vec3 ball, Object& dummy, bool placeDummy, float frameTime);

/// The fixed side views slide along the touchline after the ball's dummy.
void FollowStatic(KZPLiveCamera& camera, Vec3 ball, Object& dummy, float frameTime);
void FollowNewStatic(KZPLiveCamera& camera, Object& dummy, float frameTime);

/// How much a camera's view widens on a screen of that size: nothing at 16:9 and wider.
float TallScreenWidening(Size screen);

} // namespace prxm2
