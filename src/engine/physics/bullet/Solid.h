#pragma once

#include <btBulletCollisionCommon.h>

#include <memory>

#include "engine/physics/Collider.h"

namespace engine::bullet {

/// A collider's geometry at one scale, in Bullet's terms.
struct Solid {
    Solid() = default;
    Solid(const Collider::Geometry& geometry, Vec3 scale);

    std::unique_ptr<btTriangleMesh> triangles;
    std::unique_ptr<btCollisionShape> shape;
    Pose offset;          ///< of `shape` from the collider's centre
    float halfWidth = 0;  ///< metres from the middle to the nearest face; 0 for a triangle mesh
};

/// Whether two shapes share a point. Two triangle meshes never do.
bool Overlap(const btCollisionShape& a, const btTransform& placeA, const btCollisionShape& b,
             const btTransform& placeB);

Vec3 ClosestPoint(const btConvexShape& shape, const btTransform& place, Vec3 point);

/// Visits the triangles of a mesh that may lie in a box, all in the mesh's own space.
template <class Visit>
void ForEachTriangle(const btCollisionShape& mesh, const btVector3& min, const btVector3& max, Visit visit) {
    struct Callback : btTriangleCallback {
        explicit Callback(Visit& visit) : visit(visit) {}
        void processTriangle(btVector3* corners, int, int) override { visit(corners[0], corners[1], corners[2]); }
        Visit& visit;
    } callback(visit);
    static_cast<const btConcaveShape&>(mesh).processAllTriangles(&callback, min, max);
}

}  // namespace engine::bullet
