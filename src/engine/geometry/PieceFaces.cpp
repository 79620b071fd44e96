/*
 * Keeps a shape as points and as faces that index them, and turns it into triangles for drawing.
 * AddFace stores a quad, or a triangle that repeats its last corner, and AddPolygon cuts other
 * loops into such faces; it reads positions, so its points must be added first. AppendTo then
 * blends a normal for each corner from the faces round its point, and ShareVertex merges the
 * corners that come out alike.
 */
#include <algorithm>

#include "engine/geometry/Outline.h"
#include "engine/geometry/Piece.h"

namespace engine {
namespace {

/// Unlike Normalized, this copes with the area of a face a fraction of a millimetre across.
Vec3 Unit(Vec3 area) {
    const float length = glm::length(area);
    // A face without area has no direction, and dividing by its length of 0 would give NaN, so it
    // gets up instead.
    return length > 0 ? area / length : AxisY;
}

/// For each point, a list of numbers; all lists share two allocations.
class PointLists {
public:
    explicit PointLists(size_t points) : _heads(points, End) {}

    // Each new link goes in front, so ForEach visits the latest first: after adding 10 and then
    // 20, the head leads to 20, whose next is 10.
    void Add(std::uint32_t point, std::uint32_t value) {
        _links.push_back({value, _heads[point]});
        _heads[point] = _links.size() - 1;
    }

    template <class Visit>
    void ForEach(std::uint32_t point, Visit&& visit) const {
        for (std::uint32_t at = _heads[point]; at != End; at = _links[at].next) visit(_links[at].value);
    }

private:
    static constexpr std::uint32_t End = ~0u;

    struct Link {
        std::uint32_t value;
        std::uint32_t next;
    };

    std::vector<std::uint32_t> _heads;
    std::vector<Link> _links;
};

/// The index of a vertex made for `point` that looks like `vertex`; it is added if there is none.
std::uint32_t ShareVertex(Mesh& mesh, PointLists& made, std::uint32_t point, const Vertex& vertex) {
    std::uint32_t found = mesh.vertices.size();
    made.ForEach(point, [&](std::uint32_t index) {
        const Vertex& other = mesh.vertices[index];
        const bool alike = other.color == vertex.color && other.glow == vertex.glow;
        if (alike && glm::dot(other.normal, vertex.normal) > 0.9999f) found = index;
    });
    if (found == mesh.vertices.size()) {
        made.Add(point, found);
        mesh.vertices.push_back(vertex);
        mesh.bounds.Include(vertex.position);
    }
    return found;
}

}  // namespace

std::uint32_t Piece::AddPoint(Vec3 position, Color tint) {
    _points.push_back({position, tint});
    return _points.size() - 1;
}

void Piece::AddFace(std::array<std::uint32_t, 4> corners, Surface surface) {
    // Only neighbouring repeats go, then a last corner equal to the first: {4, 4, 5, 6} and {4, 5,
    // 6, 4} both end as {4, 5, 6, 6}.
    auto count = std::unique(corners.begin(), corners.end()) - corners.begin();
    if (corners[count - 1] == corners[0]) --count;
    if (count < 3) return;
    if (count == 3) corners[3] = corners[2];
    _faces.push_back({corners, surface});
}

void Piece::AddPolygon(const std::vector<std::uint32_t>& loop, Surface surface) {
    std::vector<std::uint32_t> corners = loop;
    corners.erase(std::unique(corners.begin(), corners.end()), corners.end());
    if (corners.size() > 1 && corners.back() == corners.front()) corners.pop_back();
    if (corners.size() < 3) return;

    const auto spoke = [&](size_t i) { return _points[corners[i]].position - _points[corners[0]].position; };
    Vec3 area(0);
    // The fan from the first corner sums to twice the area. Triangles that turn the other way
    // subtract, so the sum gives the right side for concave loops too.
    for (size_t i = 2; i < corners.size(); ++i) area += glm::cross(spoke(i - 1), spoke(i));
    if (area == Vec3(0)) return;

    // AppendTo cuts a quad from corner 0 to corner 2, so it stays whole only if both halves face
    // as the whole does. For (0, 0), (2, 1), (4, 0), (2, 4) the halves give -4 and 16, so it is
    // triangulated.
    const auto hasInnerDiagonal = [&] {
        return glm::dot(glm::cross(spoke(1), spoke(2)), area) > 0 && glm::dot(glm::cross(spoke(2), spoke(3)), area) > 0;
    };
    if (corners.size() == 4 && hasInnerDiagonal()) {
        return AddFace({corners[0], corners[1], corners[2], corners[3]}, surface);
    }

    const Quat flatten = glm::conjugate(LookRotation(Unit(area)));
    Outline outline;
    for (size_t i = 0; i < corners.size(); ++i) outline.emplace_back(flatten * spoke(i));
    for (const auto [a, b, c] : Triangulate(outline))
        AddFace({corners[a], corners[b], corners[c], corners[c]}, surface);
}

void Piece::Merge(const Piece& other) {
    // Taken before the points are appended: with 8 points here, the other piece's corner 2 becomes
    // 10.
    const std::uint32_t shift = _points.size();
    _points.insert(_points.end(), other._points.begin(), other._points.end());
    for (Face face : other._faces) {
        for (std::uint32_t& corner : face.corners) corner += shift;
        _faces.push_back(face);
    }
}

float Piece::Volume() const {
    float sum = 0;
    // Adds signed pyramids from the first point to each face. In a unit cube the three faces at
    // that point add 0 and the other three 1 each, and 3 / 3 = 1. Without faces no point is read,
    // and the sum stays 0.
    for (const Face& face : _faces) sum += glm::dot(CenterOf(face) - _points.front().position, AreaOf(face));
    return sum / 3;
}

Vec3 Piece::CenterOf(const Face& face) const {
    Vec3 sum(0);
    for (int i = 0; i < face.CornerCount(); ++i) sum += _points[face.corners[i]].position;
    return sum / static_cast<float>(face.CornerCount());
}

Vec3 Piece::AreaOf(const Face& face) const {
    const auto at = [&](int corner) { return _points[face.corners[corner]].position; };
    return glm::cross(at(2) - at(0), at(3) - at(1)) / 2.f;
}

Vec3 Piece::NormalOf(const Face& face) const {
    return Unit(AreaOf(face));
}

void Piece::AppendTo(Mesh& mesh) const {
    std::vector<Vec3> normals;
    std::vector<float> weights;  // large faces stay flat, and the small ones between them take the curve
    PointLists facesAt(_points.size());
    for (const Face& face : _faces) {
        for (int i = 0; i < face.CornerCount(); ++i) facesAt.Add(face.corners[i], normals.size());
        normals.push_back(NormalOf(face));
        // The length is the face's area, so a face of 4 square metres weighs 2 and one of 1 weighs
        // 1.
        weights.push_back(std::sqrt(glm::length(AreaOf(face))));
    }

    PointLists verticesAt(_points.size());
    for (size_t index = 0; index < _faces.size(); ++index) {
        const Face& face = _faces[index];
        const auto vertexAt = [&](int corner) {
            const std::uint32_t point = face.corners[corner];
            Vec3 normal(0);
            facesAt.ForEach(point, [&](std::uint32_t other) {
                // The face itself is let in by index, since at a smoothCosine of 1 its own normal
                // need not pass the test.
                const bool blends = other == index || glm::dot(normals[other], normals[index]) > face.smoothCosine;
                if (blends) normal += normals[other] * weights[other];
            });
            const Color color = face.surface.color * _points[point].tint;
            return ShareVertex(mesh, verticesAt, point,
                               {_points[point].position, Unit(normal), color, face.surface.glow});
        };

        if (mesh.slots.size() <= static_cast<size_t>(face.surface.slot)) mesh.slots.resize(face.surface.slot + 1);
        // Taken after the resize, which may move the lists.
        std::vector<std::uint32_t>& indices = mesh.slots[face.surface.slot];
        const std::uint32_t a = vertexAt(0), b = vertexAt(1), c = vertexAt(2);
        indices.insert(indices.end(), {a, b, c});
        if (face.CornerCount() == 4) indices.insert(indices.end(), {a, c, vertexAt(3)});
    }
}

}  // namespace engine
