/*
 * Turns a collider's geometry into a Bullet shape at a given scale, and answers overlap and
 * closest point queries on such shapes. The constructor picks the Make for the kind of geometry,
 * which fills in the shape, its half width and, where the shape is not centred on the collider,
 * its offset. Overlap puts a convex shape first, then either tries a quick box test before the
 * full search or goes through the triangles of a mesh.
 */
#include "engine/physics/bullet/Solid.h"

#include <BulletCollision/CollisionShapes/btTriangleShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpa2.h>

#include <algorithm>
#include <optional>

#include "engine/physics/bullet/Convert.h"
#include "engine/scene/Log.h"

namespace engine::bullet {
namespace {

constexpr float Margin = 0.01f;    ///< metres of rounding on edges
constexpr float Smallest = 1e-3f;  ///< so that an object scaled to nothing stays computable

float Largest(Vec3 v) {
    return std::max({v.x, v.y, v.z});
}
float Least(Vec3 v) {
    return std::min({v.x, v.y, v.z});
}

void Make(Solid& solid, const Collider::Sphere& sphere, Vec3 scale) {
    // A sphere cannot be stretched, so the largest axis counts: radius 0.5 at scale (1, 2, -3)
    // gives 1.5.
    solid.halfWidth = std::max(sphere.radius * Largest(glm::abs(scale)), Smallest);
    solid.shape = std::make_unique<btSphereShape>(solid.halfWidth);
}

void Make(Solid& solid, const Collider::Box& box, Vec3 scale) {
    const Vec3 half = glm::max(glm::abs(box.size * scale) / 2.f, Smallest);
    solid.halfWidth = Least(half);
    solid.shape = std::make_unique<btBoxShape>(ToBullet(half));
    // The margin is taken from inside the box, so a thin one needs less: a half width of 0.004
    // gets a margin of 0.002 and keeps a core of 0.002.
    solid.shape->setMargin(std::min(Margin, solid.halfWidth / 2));
}

void Make(Solid& solid, const Collider::Capsule& capsule, Vec3 scale) {
    const Vec3 from = capsule.from * scale;
    const Vec3 to = capsule.to * scale;
    solid.halfWidth = std::max(capsule.radius * Largest(glm::abs(scale)), Smallest);
    // Bullet's capsule stands along its own y around its middle, so the offset carries the real
    // direction and centre. Ends that coincide have no direction, hence the second AxisY.
    solid.offset = {(from + to) / 2.f, FromToRotation(AxisY, Normalized(to - from, AxisY))};
    // The height runs between the centres of the caps: ends 2 m apart with radius 0.5 make a
    // capsule 3 m long.
    solid.shape = std::make_unique<btCapsuleShape>(solid.halfWidth, glm::distance(from, to));
}

void MakeHull(Solid& solid, const Mesh& mesh, Vec3 scale) {
    Bounds bounds;
    for (const Vertex& vertex : mesh.vertices) bounds.Include(vertex.position * scale);
    solid.halfWidth = std::max(Least(bounds.Size()) / 2, Smallest);
    // The points are stored relative to this centre, and the offset puts them back.
    solid.offset.position = bounds.Center();

    auto hull = std::make_unique<btConvexHullShape>();
    for (const Vertex& vertex : mesh.vertices)
        hull->addPoint(ToBullet(vertex.position * scale - bounds.Center()), false);
    hull->optimizeConvexHull();
    hull->setMargin(Margin);
    // Adding the points with `false` put this off; it comes after setMargin because the box
    // includes the margin.
    hull->recalcLocalAabb();
    solid.shape = std::move(hull);
}

void Make(Solid& solid, const Collider::Triangles& source, Vec3 scale) {
    if (!source.mesh || source.mesh->vertices.empty()) Fail("a mesh collider needs a mesh with triangles");
    if (source.isConvex) return MakeHull(solid, *source.mesh, scale);

    // Bullet's mesh shape only points to these triangles, so the solid owns them for as long as
    // the shape lives.
    solid.triangles = std::make_unique<btTriangleMesh>();
    for (const auto& indices : source.mesh->slots) {
        const auto corner = [&](size_t i) { return ToBullet(source.mesh->vertices[indices[i]].position * scale); };
        // One or two indices left over at the end of a slot make no triangle.
        for (size_t i = 0; i + 2 < indices.size(); i += 3) {
            solid.triangles->addTriangle(corner(i), corner(i + 1), corner(i + 2));
        }
    }
    // Vertices alone are not enough: the slots may still hold no whole triangle.
    if (solid.triangles->getNumTriangles() == 0) Fail("a mesh collider needs a mesh with triangles");
    solid.shape = std::make_unique<btBvhTriangleMeshShape>(solid.triangles.get(), true);
    solid.shape->setMargin(Margin);
}

bool ConvexOverlap(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                   const btTransform& placeB) {
    // The distance is measured between the cores, which the margins wrap.
    btGjkEpaSolver2::sResults result{};
    // No distance is found when the cores themselves meet, or when the search fails; the status
    // tells which.
    if (!btGjkEpaSolver2::Distance(&a, placeA, &b, placeB, btVector3(1, 0, 0), result)) {
        return result.status == btGjkEpaSolver2::sResults::Penetrating;
    }
    // With margins of 0.01 each, cores 0.015 apart still touch. A sphere's core is its centre and
    // its margin the radius.
    return result.distance <= a.getMargin() + b.getMargin();
}

/// Settles most tests against a box at once: a shape that lies wholly within the box's core, or whose bounding
/// sphere cannot reach the box, needs no search. Nothing for one that lies across a face.
std::optional<bool> AgainstBox(const btConvexShape& shape, const btTransform& place, const btBoxShape& box,
                               const btTransform& boxPlace) {
    btVector3 center(0, 0, 0);
    btScalar radius = 0;
    switch (shape.getShapeType()) {
        case SPHERE_SHAPE_PROXYTYPE: radius = static_cast<const btSphereShape&>(shape).getRadius(); break;
        case CAPSULE_SHAPE_PROXYTYPE: {
            const auto& capsule = static_cast<const btCapsuleShape&>(shape);
            radius = capsule.getRadius() + capsule.getHalfHeight();
            break;
        }
        default: shape.getBoundingSphere(center, radius);
    }
    // A box is symmetric, so one octant stands for all eight.
    const btVector3 inBox = boxPlace.invXform(place * center).absolute();
    const btVector3 core = box.getHalfExtentsWithoutMargin();
    if (inBox.x() + radius <= core.x() && inBox.y() + radius <= core.y() && inBox.z() + radius <= core.z()) {
        return true;
    }
    // How far the centre lies beyond the faces on each axis. For half extents of 1, a centre at
    // (3, 0.5, 0) is 2 outside, which a radius of 1.5 cannot bridge.
    btVector3 outside = inBox - box.getHalfExtentsWithMargin();
    outside.setMax(btVector3(0, 0, 0));
    if (outside.length2() > radius * radius) return false;
    return std::nullopt;
}

bool ConvexPairOverlap(const btConvexShape& a, const btTransform& placeA, const btConvexShape& b,
                       const btTransform& placeB) {
    std::optional<bool> quick;
    if (b.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        quick = AgainstBox(a, placeA, static_cast<const btBoxShape&>(b), placeB);
    } else if (a.getShapeType() == BOX_SHAPE_PROXYTYPE) {
        quick = AgainstBox(b, placeB, static_cast<const btBoxShape&>(a), placeA);
    }
    return quick ? *quick : ConvexOverlap(a, placeA, b, placeB);
}

}  // namespace

Solid::Solid(const Collider::Geometry& geometry, Vec3 scale) {
    std::visit([&](const auto& kind) { Make(*this, kind, scale); }, geometry);
}

bool Overlap(const btCollisionShape& a, const btTransform& placeA, const btCollisionShape& b,
             const btTransform& placeB) {
    // The swapped call has a convex shape first, so this recurses once at most.
    if (!a.isConvex()) return b.isConvex() && Overlap(b, placeB, a, placeA);
    const auto& convex = static_cast<const btConvexShape&>(a);
    if (b.isConvex()) return ConvexPairOverlap(convex, placeA, static_cast<const btConvexShape&>(b), placeB);

    const btTransform inMesh = placeB.inverseTimes(placeA);
    btVector3 min, max;
    a.getAabb(inMesh, min, max);
    bool found = false;
    ForEachTriangle(b, min, max, [&](const btVector3& p, const btVector3& q, const btVector3& r) {
        // Bullet goes on through the remaining triangles after a hit, so they are skipped here.
        if (found) return;
        btTriangleShape triangle(p, q, r);
        // Otherwise Bullet's default margin would thicken the triangle.
        triangle.setMargin(0);
        found = ConvexOverlap(convex, inMesh, triangle, btTransform::getIdentity());
    });
    return found;
}

Vec3 ClosestPoint(const btConvexShape& shape, const btTransform& place, Vec3 point) {
    const btSphereShape dot(0);
    btGjkEpaSolver2::sResults result{};
    const btTransform dotPlace = ToBullet(Pose{point});
    // Fails for a point inside the core, which is then its own closest point.
    if (!btGjkEpaSolver2::Distance(&shape, place, &dot, dotPlace, btVector3(1, 0, 0), result)) return point;
    // The witness lies on the core, so the margin is still to be added. For a sphere of radius 2
    // at the origin and a point at x = 5, it moves from 0 to 2.
    return MoveTowards(FromBullet(result.witnesses[0]), point, shape.getMargin());
}

}  // namespace engine::bullet
