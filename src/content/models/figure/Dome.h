#pragma once

#include "engine/geometry/MeshBuilder.h"

namespace content {

/// An ellipsoid round the skull, from which hair, hats and helmets are cut. Places on it are given by two angles:
/// round, from 0 at the face through 90 at the right ear, and up, from 0 at the level of its centre to 90 at the top.
struct Dome {
    engine::Vec3 center;
    engine::Vec3 radii;

    engine::Vec3 At(float round, float up, float lift = 0) const;

    /// Everything above an edge, which gives the angle up at even steps from the face to the nape.
    /// The edge turns inwards by `thickness`, in the material `rim`.
    engine::Piece& Shell(engine::MeshBuilder& mesh, const std::vector<float>& edge, engine::Surface material,
                         engine::Surface rim, float thickness = 0.02f) const;
    /// A window between two angles round and two angles up, lying on the dome.
    engine::Piece& Patch(engine::MeshBuilder& mesh, engine::Vec2 round, engine::Vec2 up, engine::Surface material,
                         float lift = 0.003f) const;
    /// A band over the top, between two angles from the face: 90 is the crown and 180 the back.
    engine::Piece& Stripe(engine::MeshBuilder& mesh, engine::Vec2 over, float width, engine::Surface material) const;
};

}  // namespace content
