#pragma once

#include "content/models/vehicles/kit/Draft.h"

namespace content::vehicle {

/// A cut across a hull, as read off a side view.
struct Station {
    float x, bottom, top, width;
};

struct HullShape {
    std::vector<Station> stations;
    float square = 0.45f;  ///< 0 is an ellipse, 1 a rectangle
    float taper = 0;       ///< towards 1 it narrows at the top, towards -1 at the bottom
    Surface material = Body;
    int sides = 12;
    int steps = 1;
};

/// A solid on the centre line: tanks, tails, noses, beaks.
Piece& Hull(MeshBuilder& mesh, const HullShape& shape);
/// Paints a band along the top of a hull.
Piece& Striped(Piece& hull, Surface material = Trim);

/// The plane that a side panel lies in.
struct Flank {
    Vec3 through;
    Vec2 flare{0, 0};  ///< how much further out it lies for each metre forward, and up

    Vec3 At(Vec2 point) const { return {point, through.z + glm::dot(flare, point - Vec2(through))}; }
};

/// A plate with a chamfered edge on each side of the vehicle.
Piece& Panel(MeshBuilder& mesh, const Flank& flank, const Outline& outline, Surface material = Body);
/// Graphics, a vent or a light strip on the panels of the same flank.
Piece& Decal(MeshBuilder& mesh, const Flank& flank, const Outline& outline, Surface material = Trim);
/// A row of `count` decals, each `step` from the last.
void Decals(MeshBuilder& mesh, const Flank& flank, Outline outline, int count, Vec2 step, Surface material = Trim);
/// A side view filled from one flank to the other.
Piece& Block(MeshBuilder& mesh, const Flank& flank, const Outline& outline, Surface material, float bevel = 0.02f);

/// Follows the tyre over `arc`, in degrees from straight ahead.
Piece& Mudguard(MeshBuilder& mesh, Vec3 axle, Vec2 arc, float width, Surface material = Body);
/// Also seats the rider, on its top at `riderX`.
Piece& Saddle(Draft& draft, const std::vector<Station>& stations, Surface material = Vinyl, float riderX = -0.2f);
/// A curved sheet that rises from the middle of its foot to the middle of its top edge.
Piece& Windscreen(MeshBuilder& mesh, Vec2 foot, Vec2 top, float width, Surface material = Glass);

/// A single seat in a cowl that sweeps up to `tip`, where the tail lamp is. `bulk` deepens it.
void SportTail(Draft& draft, Vec2 tip, float bulk = 0);
void BellyPan(Draft& draft);
/// The number plate on its stalk, with indicators.
void PlateHanger(Draft& draft, Vec2 root);

Piece& RoundLamp(MeshBuilder& mesh, Vec3 at, float radius, Surface shell = Gunmetal);
/// A lens in a dark surround, of `size` high and wide, that leans back by `lean` degrees.
Piece& SquareLamp(MeshBuilder& mesh, Vec3 at, Vec2 size, float lean);
void TailLamp(Draft& draft, Vec2 at, float width = 0.1f);
void FillerCap(Draft& draft, Vec2 at);

/// A carrier of tubes, level, between two places on the centre line.
void Rack(MeshBuilder& mesh, Vec2 from, float toX, float width);
/// A hard case with a lid and two straps.
Piece& Case(MeshBuilder& mesh, Vec3 at, Vec3 size, Surface material = Alloy);
/// A rolled tent, lying across the vehicle.
Piece& Bedroll(MeshBuilder& mesh, Vec2 at, float width);

}  // namespace content::vehicle
