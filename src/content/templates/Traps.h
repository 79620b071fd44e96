#pragma once

#include "content/models/traps/TrapModels.h"
#include "engine/scene/Object.h"

namespace KQ {
class MovingTrap;
class TrapCrasherPilone;
}  // namespace KQ

/// Traps, each built on an object on the riding line. A volume on that object is what sets it off.
namespace content {

/// `look` is the pillar or the press.
KQ::TrapCrasherPilone& AddCrusher(engine::Object& object, Trap look);
/// Any of the others: it starts in the bike's way, and goes to and fro.
KQ::MovingTrap& AddSweepingTrap(engine::Object& object, Trap look);
/// A boulder that comes down once and bursts.
KQ::MovingTrap& AddRockfall(engine::Object& object);

/// Stops `trap` and puts it back once the bike is well past its far end, `length` metres on from `object`, and out of
/// sight of it: a trap that goes to and fro would otherwise move, at a cost in every step, for the rest of the run.
void StopOncePassed(engine::Object& object, KQ::MovingTrap& trap, float length = 0);
/// Makes `moving`, a child of `object`, go to and fro between where it is and `by` from there.
KQ::MovingTrap& AddToAndFro(engine::Object& object, engine::Object& moving, engine::Vec3 by);
/// A child on a kinematic body.
engine::Object& AddMovingPart(engine::Object& parent, engine::MeshPtr mesh, engine::Vec3 at = engine::Vec3(0));

}  // namespace content
