#pragma once

#include <cstddef>

#include "engine/geometry/Mesh.h"

namespace engine {

/// Coarse stand-ins for meshes that are seen too small for their detail to show, made once for each mesh and
/// dropped some time after it.
namespace CoarseMeshes {

/// The stand-in, or the mesh itself when coarsening would save little. A mesh is only coarsened while `budget`
/// (triangles) lasts, so that many meshes first seen together do not stop a frame; until then it stands for itself.
const MeshPtr& For(const MeshPtr& mesh, size_t& budget);

}  // namespace CoarseMeshes
}  // namespace engine
