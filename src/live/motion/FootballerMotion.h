#pragma once

#include <memory>

#include "engine/anim3d/AnimationController.h"
#include "live/motion/FootballerClips.h"

namespace prxm2 {

/// The footballer's clips, made once for the whole run of the game.
const FootballerClips& FootballerClipSet();

/// How a footballer moves: one graph shared by every model, made once. It takes the parameters that the live
/// animator sets, by their names: floats "Speed" (metres a second), "Move_Type", "DirMove", "Tense",
/// "Height", "DirEvent", "Kick_FootType", "IsThrowingStart", "m_fDistOfBall" and "Random"; integers
/// "AnimStateType", "AnimMoveType", "Kick_Type" and "CelemonyType"; the bool "IsCatchBall"; and the triggers
/// "DribbleTrigger", "Trigger_Celemony" and "Trigger_EndEvent". Its clips raise "OnEventKickStart" (the foot
/// meets the ball) and "OnEventKickEnd", "OnEventHeading", "OnEventTackle", "OnEventCatchBallStart" (the
/// ball is in the keeper's hands) and "OnEventCatchBallEnd" (punched away), "OnEventThrowingReady" (held for
/// a throw-in), "OnEventThrowingStart" (thrown) and "OnEventThrowingEnd". The head looks at a target.
std::shared_ptr<const engine::AnimationGraph> FootballerGraph();

/// A controller of one footballer model on that skeleton (the footballer's), starting at ease.
std::unique_ptr<engine::AnimationController>
MakeFootballerController(std::shared_ptr<const engine::Skeleton> skeleton);

} // namespace prxm2
