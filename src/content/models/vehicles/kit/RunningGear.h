#pragma once

#include "content/models/vehicles/kit/Draft.h"

namespace content::vehicle {

/// A thin tube that runs straight from point to point and rounds its corners.
Piece& Rod(MeshBuilder& mesh, const std::vector<Vec3>& points, float radius, Surface material);

enum class FrameKind { Cradle, Spars, Trellis };

/// From the headstock, `head` up the fork, round the engine to the swing arm's pivot.
void Frame(Draft& draft, FrameKind kind, Surface material, float head = 0.72f);
/// Carries the seat, as far back as `end`.
void Subframe(Draft& draft, Vec2 end, Surface material);

struct ForkStyle {
    float length = 0.82f;  ///< from the axle to the top clamp
    float radius = 0.031f;
    Surface tubes = Gold;
    std::optional<Surface> guards;
};

/// The legs go on the fork, the tubes that they slide into on the frame.
void Fork(Draft& draft, const ForkStyle& style);

/// With the chain. A `depth` above 0.1 makes a braced arm.
void SwingArm(Draft& draft, Surface material, float depth = 0.085f);
Piece& Shock(MeshBuilder& mesh, Vec3 top, Vec3 foot, Surface spring);

struct BarStyle {
    Vec3 clamp = UpFork(0.82f);
    Vec3 grip{0.38f, 1.19f, 0.34f};
    std::optional<Surface> pad;
    std::optional<Surface> handGuards;
    bool mirrors = false;
};

void Handlebar(Draft& draft, const BarStyle& style);
/// `peg` is the top of the far one.
void Pegs(Draft& draft, Vec3 peg = {-0.1f, 0.4f, 0.22f});

}  // namespace content::vehicle
