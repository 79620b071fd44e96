#pragma once

#include "engine/geometry/Mesh.h"

namespace engine {

/// A stand-in for a mesh seen from afar: its corners are gathered on a grid of `cellsAcross` cells along its longest
/// side, and the triangles that shrink to a line or a point drop out. Faces that met still meet, and each material
/// slot and each of the six facings keeps corners of its own, so boxes stay crisp.
Mesh Coarsened(const Mesh& mesh, int cellsAcross);

}  // namespace engine
