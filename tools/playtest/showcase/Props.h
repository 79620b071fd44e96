#pragma once

#include "engine/geometry/Mesh.h"
#include "engine/scene/Object.h"

/// The models of the showcase.
namespace playtest::props {

engine::MeshPtr Pine();
engine::MeshPtr Bush();
engine::MeshPtr Rock();
engine::MeshPtr Fence();
engine::MeshPtr Mountain(int seed);

void Buggy(engine::Object& object);
void StreetLamp(engine::Object& object, bool lit);
void BurningBarrel(engine::Object& object);
/// One ball for each kind of material.
void MaterialSamples(engine::Object& object);

}  // namespace playtest::props
