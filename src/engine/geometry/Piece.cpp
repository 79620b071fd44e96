/*
 * Edits a piece in place and returns it, so calls can be chained. Positions and tints sit on
 * points that faces can share, while surface and smoothing sit on the faces. Methods that
 * duplicate, such as Mirror and Repeat, change whole copies and merge them. Scaling or
 * transforming into a mirror image must also turn the faces, or they would look inwards.
 */
#include "engine/geometry/Piece.h"

#include <algorithm>

#include "engine/geometry/Noise.h"
#include "engine/scene/Random.h"

namespace engine {

Piece& Piece::Move(Vec3 offset) {
    for (Point& point : _points) point.position += offset;
    return *this;
}

Piece& Piece::Rotate(Vec3 degrees, Vec3 pivot) {
    return Move(-pivot).Place({pivot, Euler(degrees)});
}

Piece& Piece::Scale(Vec3 factors, Vec3 pivot) {
    for (Point& point : _points) point.position = pivot + (point.position - pivot) * factors;
    // An odd number of negative factors mirrors the shape, so (-1, 1, 1) turns the faces and (-1,
    // -1, 1) does not.
    return factors.x * factors.y * factors.z < 0 ? InsideOut() : *this;
}

Piece& Piece::Place(const Pose& pose) {
    for (Point& point : _points) point.position = pose * point.position;
    return *this;
}

Piece& Piece::Transform(const Mat4& matrix) {
    for (Point& point : _points) point.position = matrix * Vec4(point.position, 1);
    return glm::determinant(matrix) < 0 ? InsideOut() : *this;
}

Piece& Piece::Deform(const std::function<Vec3(Vec3)>& move) {
    for (Point& point : _points) point.position = move(point.position);
    return *this;
}

Piece& Piece::Jitter(float distance, int seed) {
    // Noise rather than chance, so that points in one place stay together; fine enough that neighbours differ.
    const float grain = 7 / std::max(glm::length(GetBounds().Size()), 1e-3f);
    // The remainder keeps the shift small enough for float precision, so seeds 1 and 1001 give the
    // same pattern.
    const Vec3 shift(static_cast<float>(seed % 1000) * 1.37f);
    return Deform([&](Vec3 point) { return point + NoiseVector(point * grain + shift) * distance; }).Flat();
}

Piece& Piece::Mirror(Vec3 axis, float plane) {
    // For +z the factors are (1, 1, -1). `axis` must be a positive coordinate axis, as factors
    // cannot mirror across a slanted plane.
    Merge(Piece(*this).Scale(Vec3(1) - 2.f * axis, axis * plane));
    return *this;
}

Piece& Piece::Multiply(int count, const std::function<void(Piece&, int)>& edit) {
    Piece all;
    for (int i = 0; i < count; ++i) {
        // Copies start from the untouched original, which is replaced only at the end, so a
        // `count` of 0 leaves nothing.
        Piece copy = *this;
        edit(copy, i);
        all.Merge(copy);
    }
    return *this = std::move(all);
}

Piece& Piece::Repeat(int count, Vec3 step) {
    return Multiply(count, [&](Piece& copy, int i) { copy.Move(step * static_cast<float>(i)); });
}

Piece& Piece::RepeatAround(int count, Vec3 axis, Vec3 pivot, float degrees) {
    // A full turn leaves out its end, where the last copy would cover the first: 4 copies over 360
    // degrees stand 90 apart, but over 90 degrees 30 apart, with one at either end.
    const float step = degrees / std::max(std::abs(degrees) < 360 ? count - 1 : count, 1);
    return Multiply(count, [&](Piece& copy, int i) { copy.Move(-pivot).Place({pivot, AngleAxis(step * i, axis)}); });
}

Piece& Piece::RepeatAt(const std::vector<Vec3>& offsets) {
    return Multiply(static_cast<int>(offsets.size()), [&](Piece& copy, int i) { copy.Move(offsets[i]); });
}

Piece& Piece::TwoSided() {
    Merge(Piece(*this).InsideOut());
    return *this;
}

Piece& Piece::InsideOut() {
    // Swapping the first and third corner keeps a quad's diagonal, so mirror images are exact.
    for (Face& face : _faces) {
        const auto [a, b, c, d] = face.corners;
        // A triangle is a quad whose last corner is repeated, and must stay so: a, b, c, c becomes
        // c, b, a, a.
        face.corners = {c, b, a, c == d ? a : d};
    }
    return *this;
}

Piece& Piece::Remove(const Where& where) {
    std::erase_if(_faces, [&](const Face& face) { return where(CenterOf(face), NormalOf(face)); });
    return *this;
}

Piece& Piece::Smooth(float degrees) {
    // The last call wins, so a shape's own angle replaces the 40 that Skin sets.
    for (Face& face : _faces) face.smoothCosine = std::cos(glm::radians(degrees));
    return *this;
}

Piece& Piece::Paint(Surface surface) {
    for (Face& face : _faces) face.surface = surface;
    return *this;
}

Piece& Piece::Paint(Surface surface, const Where& where) {
    for (Face& face : _faces) {
        if (where(CenterOf(face), NormalOf(face))) face.surface = surface;
    }
    return *this;
}

Piece& Piece::Gradient(Color bottom, Color top) {
    const Bounds bounds = GetBounds();
    return Tint([&](Vec3 point) { return Lerp(bottom, top, InverseLerp(bounds.min.y, bounds.max.y, point.y)); });
}

Piece& Piece::Tint(const std::function<Color(Vec3)>& tint) {
    for (Point& point : _points) point.tint = point.tint * tint(point.position);
    return *this;
}

Piece& Piece::Mottle(float amount, int seed) {
    RandomGenerator random(seed);
    for (Face& face : _faces) face.surface = face.surface.Shaded(1 + random.Range(-amount, amount));
    return *this;
}

Bounds Piece::GetBounds() const {
    Bounds bounds;
    // Goes by the faces, since Remove leaves points behind that no face uses. With no faces the
    // box stays empty.
    for (const Face& face : _faces) {
        for (const std::uint32_t corner : face.corners) bounds.Include(_points[corner].position);
    }
    return bounds;
}

}  // namespace engine
