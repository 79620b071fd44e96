#pragma once

#include "content/models/figure/Tailor.h"

/// Bags for the chest bone, in the space of the figure at rest.
namespace content {

void AddSmallBag(engine::MeshBuilder& mesh, Gender gender, engine::Surface canvas);
/// With a bedroll on top and a jerrycan strapped to its back.
void AddLargeBag(engine::MeshBuilder& mesh, Gender gender, engine::Surface canvas);

}  // namespace content
