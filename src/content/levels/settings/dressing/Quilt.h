#pragma once

#include <array>
#include <map>

#include "engine/geometry/Piece.h"
#include "engine/render/Scenery.h"

namespace content {

/// Collects flat faces from all along a level, and hands them to the scenery in lengths that it can cull.
/// Unlike a MeshBuilder it joins and smooths nothing, which makes it fast enough for kilometres of land.
class Quilt {
public:
    /// The slots of its surfaces.
    enum Finish { Matt, Grainy, Glossy, Liquid };

    /// Seen from the side on which they run clockwise.
    using Corners = std::array<engine::Vec3, 4>;

    /// `glow` is that of its liquid.
    Quilt(engine::Scenery& scenery, float visibleRange, bool castsShadow = false, engine::Color glow = engine::Black);

    void Face(const Corners& corners, engine::Surface surface);
    void Face(const Corners& corners, const std::array<engine::Color, 4>& colors, Finish finish, float glow = 0);
    /// A bar of rectangular section, open at its ends. `size` is across the track and along it.
    void Bar(engine::Vec3 from, engine::Vec3 to, engine::Vec2 size, engine::Surface surface);

    void Flush();

private:
    engine::SceneryPiece _pattern;
    engine::Scenery& _scenery;
    std::map<int, engine::Mesh> _lengths;
};

/// A number in 0..1 that is always the same for one place.
float Speckle(float x, float y = 0);

}  // namespace content
