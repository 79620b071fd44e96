#pragma once

#include "content/models/vehicles/kit/Draft.h"

namespace content::vehicle {

enum class Cylinders { Single, Vee, Boxer, Four };

/// Fills the frame between the wheels. `covers` are its side covers and cylinder heads.
void Engine(Draft& draft, Cylinders cylinders, Surface covers = Bronze);

/// A smoothly bent pipe.
Piece& Pipe(Draft& draft, const std::vector<Vec3>& points, Surface material = Bronze, float radius = 0.024f);
/// From the front of the cylinder, along the near side, to `to`.
void HighPipe(Draft& draft, Vec3 to);
/// The same with a two-stroke's fat belly.
void ExpansionChamber(Draft& draft, Vec3 to);
/// From the front of the cylinders, under the engine, to `to`.
void LowPipes(Draft& draft, Vec3 to, Surface material = Bronze);
/// The smoke leaves at `to`.
Piece& Silencer(Draft& draft, Vec3 from, Vec3 to, float radius = 0.055f, Surface material = Alloy);

}  // namespace content::vehicle
