#pragma once

#include "content/models/traps/FloorModels.h"
#include "engine/scene/Object.h"

namespace KQ {
class BasculeDecors;
class DoorSystem;
class Elevator;
class FallingPathDalle;
class MovingTrap;
}  // namespace KQ

/// What bridges a gap or bars the lane. Each is built on an object at the gap's near edge, on the riding line.
namespace content {

struct FloorOptions {
    Make make = Make::Steel;
    float length = 10;  ///< of the deck
    float pit = 8;      ///< how far its supports reach below its lowest place
};

/// A deck that catches the bike and carries it `by` so far: a lift, or a ferry along a runway.
KQ::Elevator& AddElevator(engine::Object& object, const FloorOptions& options, engine::Vec3 by);
/// A deck that leaves the lane and comes back, once a volume on `object` has set it off.
KQ::MovingTrap& AddMovingFloor(engine::Object& object, const FloorOptions& options, engine::Vec3 by);
KQ::FallingPathDalle& AddFallingSlab(engine::Object& object, const FloorOptions& options, float fromX = 0);
/// Its far end can sink by `tilt` degrees.
void AddSeesaw(engine::Object& object, const FloorOptions& options, float tilt);
void AddHole(engine::Object& object, Hole look, float length);

/// Stands upright on `foot` until a volume on `object` tips it back along the track, to `slope` degrees.
KQ::BasculeDecors& AddTippingSpan(engine::Object& object, Span look, engine::Vec3 foot, float length, float slope = 0);

KQ::DoorSystem& AddDoor(engine::Object& object, Door look);

}  // namespace content
