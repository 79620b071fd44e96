#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/geometry/Mesh.h"

namespace engine {

/// What a face is made of. A plain colour will do wherever one is asked for.
struct Surface {
    constexpr Surface(Color color = White, int slot = 0, float glow = 0) : color(color), slot(slot), glow(glow) {}

    constexpr Surface Shaded(float factor) const { return {color.Shaded(factor), slot, glow}; }
    constexpr Surface Glowing(float amount = 1) const { return {color, slot, amount}; }
    constexpr bool operator==(const Surface&) const = default;

    Color color;
    int slot;    ///< which of the renderer's materials draws it
    float glow;  ///< 0 is lit by the scene, 1 shines in its own colour
};

/// One shape of a model in the making. Every edit returns the piece, so that edits chain; those that copy it make the
/// copies part of it. Normals are worked out only when the mesh is built, so any deformation is lit correctly.
class Piece {
public:
    /// Picks faces by their centre and outward normal.
    using Where = std::function<bool(Vec3 center, Vec3 normal)>;

    Piece& Move(Vec3 offset);
    Piece& Rotate(Vec3 degrees, Vec3 pivot = Vec3(0));
    Piece& Scale(Vec3 factors, Vec3 pivot = Vec3(0));
    Piece& Scale(float factor) { return Scale(Vec3(factor)); }
    Piece& Place(const Pose& pose);
    Piece& Transform(const Mat4& matrix);
    /// Moves every point to where `move` says.
    Piece& Deform(const std::function<Vec3(Vec3)>& move);
    /// Moves every point by up to `distance` at random and shades flat: rocks, rubble, foliage.
    Piece& Jitter(float distance, int seed = 0);

    /// Adds the mirror image across the plane on which that coordinate is `plane`.
    Piece& MirrorX(float plane = 0) { return Mirror(AxisX, plane); }
    Piece& MirrorY(float plane = 0) { return Mirror(AxisY, plane); }
    Piece& MirrorZ(float plane = 0) { return Mirror(AxisZ, plane); }
    /// Makes `count` in all, each `step` further than the last.
    Piece& Repeat(int count, Vec3 step);
    /// Makes `count` in all, spread evenly round an axis; over less than a full turn the last is at `degrees`.
    Piece& RepeatAround(int count, Vec3 axis = AxisZ, Vec3 pivot = Vec3(0), float degrees = 360);
    /// Replaces this by a copy moved by each offset.
    Piece& RepeatAt(const std::vector<Vec3>& offsets);
    /// Adds a back to every face: flags, leaves, open shells.
    Piece& TwoSided();
    /// Swaps inside and outside: rooms, tunnels.
    Piece& InsideOut();
    Piece& Remove(const Where& where);

    Piece& Flat() { return Smooth(0); }
    /// Shades smoothly across the edges at which faces bend by less than `degrees`.
    Piece& Smooth(float degrees = 85);

    Piece& Paint(Surface surface);
    /// Whole faces, so with crisp borders: stripes, panels, snow on top.
    Piece& Paint(Surface surface, const Where& where);
    /// Multiplies the colours by one that runs from `bottom` to `top` over the piece's height.
    Piece& Gradient(Color bottom, Color top);
    /// Multiplies the colour at every point by what `tint` says.
    Piece& Tint(const std::function<Color(Vec3)>& tint);
    /// Makes each face lighter or darker by up to the share `amount`: stone, planks, rust.
    Piece& Mottle(float amount, int seed = 0);

    Bounds GetBounds() const;

    // For making new kinds of shape.

    std::uint32_t AddPoint(Vec3 position, Color tint = White);
    /// Outside is along cross(b - a, c - a). A corner may be repeated to make a triangle; less than that is dropped.
    void AddFace(std::array<std::uint32_t, 4> corners, Surface surface);
    /// Fills a flat loop of points, which may be concave.
    void AddPolygon(const std::vector<std::uint32_t>& loop, Surface surface);
    void Merge(const Piece& other);
    /// Negative when a closed piece is inside out.
    float Volume() const;
    /// Adds the triangles, with their normals.
    void AppendTo(Mesh& mesh) const;

private:
    struct Point {
        Vec3 position;
        Color tint;
    };

    struct Face {
        std::array<std::uint32_t, 4> corners;  ///< a triangle repeats its last
        Surface surface;
        float smoothCosine = 1;  ///< neighbours whose normal is nearer than this share their shading with it

        int CornerCount() const { return corners[2] == corners[3] ? 3 : 4; }
    };

    Piece& Mirror(Vec3 axis, float plane);
    /// Replaces this by `count` copies, each changed by `edit`.
    Piece& Multiply(int count, const std::function<void(Piece&, int)>& edit);
    Vec3 CenterOf(const Face& face) const;
    /// Along the normal, and as long as the face is large.
    Vec3 AreaOf(const Face& face) const;
    Vec3 NormalOf(const Face& face) const;

    std::vector<Point> _points;
    std::vector<Face> _faces;
};

}  // namespace engine
