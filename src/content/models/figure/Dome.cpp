/*
 * Turns pairs of angles into points on an ellipsoid and builds caps, windows and bands from them.
 * The three surfaces take their points from At, so they share one meaning of angle and lift.
 */
#include "content/models/figure/Dome.h"

namespace content {
using namespace engine;
namespace {

int StepsFor(Vec2 angles) {
    constexpr float DegreesPerStep = 22;
    return static_cast<int>(std::ceil(std::abs(angles.y - angles.x) / DegreesPerStep));
}

}  // namespace

Vec3 Dome::At(float round, float up, float lift) const {
    const Vec2 level = Direction(round), slope = Direction(up);
    return center + Vec3(level.y * slope.x, slope.y, level.x * slope.x) * (radii + lift);
}

Piece& Dome::Shell(MeshBuilder& mesh, const std::vector<float>& edge, Surface material, Surface rim,
                   float thickness) const {
    constexpr int Rows = 5;
    // The edge describes one half, face and nape included, and the min() below mirrors it: 9
    // angles make 16 sides of 22.5 degrees, and side 15 reads edge[1].
    const int sides = 2 * (static_cast<int>(edge.size()) - 1);
    shapes::Skin skin{.capped = false};
    // Row -1 is the inner rim. In the last row the points meet at the top, which closes the shell
    // without a cap.
    for (int row = -1; row <= Rows; ++row) {
        std::vector<Vec3>& ring = skin.rings.emplace_back();
        for (int side = 0; side < sides; ++side) {
            const float up = Lerp(edge[std::min(side, sides - side)], 90.f, static_cast<float>(row) / Rows);
            ring.push_back(At(360.f * side / sides, up, row < 0 ? -thickness : 0));
        }
        skin.bands.push_back(row < 0 ? rim : material);
    }
    return mesh.Skin(skin).Smooth(55);
}

Piece& Dome::Patch(MeshBuilder& mesh, Vec2 round, Vec2 up, Surface material, float lift) const {
    // The angle round runs from the second to the first, as x falls in Stripe; swapping the two
    // would turn the face inwards.
    const auto point = [&](float u, float v) { return At(Lerp(round.y, round.x, u), Lerp(up.x, up.y, v), lift); };
    return mesh.Grid({point, material, StepsFor(round), StepsFor(up)});
}

Piece& Dome::Stripe(MeshBuilder& mesh, Vec2 over, float width, Surface material) const {
    const auto point = [&](float u, float v) {
        const float x = (0.5f - u) * width;
        // How far the dome falls away at x, taking its cross-section as a circle. A width of 0.055
        // on a radius of 0.118 gives 0.0033 at the edges, so they dip just under the surface while
        // the middle stands 0.003 above it. The width must not exceed twice radii.x, or the root
        // is not a number.
        const float drop = radii.x - std::sqrt(radii.x * radii.x - x * x);
        return At(0, Lerp(over.x, over.y, v), 0.003f - drop) + AxisX * x;
    };
    return mesh.Grid({point, material, 2, StepsFor(over)});
}

}  // namespace content
