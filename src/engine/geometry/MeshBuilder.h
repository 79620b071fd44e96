#pragma once

#include <deque>

#include "engine/geometry/AmbientShade.h"
#include "engine/geometry/Shapes.h"

namespace engine {

/// Puts a model together from shapes, whose options are in Shapes.h. Each call returns its Piece, for further edits:
///
///     mesh.Tube({.from = headstock, .to = frontAxle, .radius = 0.025f, .material = chrome}).MirrorZ();
///
/// Solids always face outwards, in whichever order their points are given.
class MeshBuilder {
public:
    Piece& Tube(const shapes::Tube& tube);
    /// A Tube with round ends, which reach beyond `from` and `to`.
    Piece& Capsule(shapes::Tube tube);
    Piece& Beam(const shapes::Beam& beam);
    Piece& Coil(const shapes::Coil& coil);
    Piece& Box(const shapes::Box& box);
    Piece& Ellipsoid(const shapes::Ellipsoid& ellipsoid);
    Piece& Torus(const shapes::Torus& torus);
    Piece& Lathe(const shapes::Lathe& lathe);
    Piece& Loft(const shapes::Loft& loft);
    Piece& Extrude(const shapes::Extrude& extrude);
    Piece& Skin(const shapes::Skin& skin);
    Piece& Grid(const shapes::Grid& grid);
    /// One flat face, which may be concave. It is seen from the side on which its corners run clockwise.
    Piece& Polygon(const std::vector<Vec3>& corners, Surface material = {});

    // Each of these makes one piece of many, to be placed, mirrored or repeated together.
    Piece& Group(const std::function<void(MeshBuilder&)>& build);
    Piece& Add(const MeshBuilder& other);
    Piece& Add(const Mesh& mesh);
    Piece& Add(Piece piece);
    /// Everything so far. References to the earlier pieces end here.
    Piece& All();

    MeshPtr Build() const;
    /// With ambient shade baked into the vertex colours.
    MeshPtr BuildShaded(const AmbientShade& shade = {}) const;

private:
    Piece Merged() const;
    std::shared_ptr<Mesh> Assemble() const;

    std::deque<Piece> _pieces;  ///< a deque, so that references outlast later additions
};

}  // namespace engine
