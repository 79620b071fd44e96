/*
 * Answers casts, overlaps and debug outlines from the simulation's spatial index. Queries first
 * bring the simulation up to date, then take candidates from the index and filter them by layer
 * and trigger flag. Raycast and Linecast both end up in SphereCast, so the edge cases of a cast
 * are settled there.
 */
#include "engine/physics/Physics.h"

#include <algorithm>

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/World.h"

namespace engine::Physics {

using bullet::Shape;
using bullet::ToBullet;

namespace {

// Moved or rebuilt bodies are settled before the index is read; a query that went round this could
// see colliders in their old places.
bullet::Simulation& UpToDate() {
    auto& simulation = GetSystem<bullet::Simulation>();
    simulation.Refresh();
    return simulation;
}

bool Passes(const Shape& shape, QueryFilter filter) {
    return (filter.layers & MaskOf(shape.layer)) && (filter.triggers || shape.IsSolid());
}

class LineCollector final : public btIDebugDraw {
public:
    std::vector<std::pair<Vec3, Vec3>> lines;

    void drawLine(const btVector3& from, const btVector3& to, const btVector3&) override {
        lines.emplace_back(bullet::FromBullet(from), bullet::FromBullet(to));
    }
    void drawContactPoint(const btVector3&, const btVector3&, btScalar, int, const btVector3&) override {}
    void reportErrorWarning(const char*) override {}
    void draw3dText(const btVector3&, const char*) override {}
    void setDebugMode(int) override {}
    int getDebugMode() const override { return DBG_DrawWireframe; }
};

}  // namespace

void IgnoreLayerCollision(Layer a, Layer b, bool ignore) {
    GetSystem<bullet::Simulation>().SetIgnored(a, b, ignore);
}

void IgnoreCollision(const Collider& a, const Collider& b) {
    GetSystem<bullet::Simulation>().IgnorePair(a.InstanceId(), b.InstanceId());
}

std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter) {
    // A ray is a sphere cast of radius 0.
    return SphereCast(origin, 0, direction, maxDistance, filter);
}

std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter) {
    // The direction need not be of unit length, since SphereCast normalises it; the length goes in
    // separately as the limit.
    return Raycast(from, to - from, glm::distance(from, to), filter);
}

std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance, QueryFilter filter) {
    const Vec3 end = origin + Normalized(direction) * maxDistance;
    // Without a length there is no direction to cast in. This also catches a step lost to
    // rounding, such as 0.001 added to 100000 in single precision.
    if (end == origin) return std::nullopt;
    return UpToDate().index.Cast(origin, end, radius, [filter](const Shape& shape) { return Passes(shape, filter); });
}

std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter) {
    const btSphereShape sphere(radius);
    std::vector<Ref<Collider>> found;
    // The index is asked with the cube around the sphere, whose corners lie about 1.7 radii out,
    // so each candidate still needs the exact overlap test below.
    for (const Shape* shape : UpToDate().index.Near(btDbvtVolume::FromCR(ToBullet(center), radius))) {
        if (!Passes(*shape, filter)) continue;
        if (bullet::Overlap(sphere, ToBullet(Pose{center}), shape->Geometry(), shape->object.getWorldTransform())) {
            found.emplace_back(shape->collider);
        }
    }
    // Sorting by id keeps the result independent of the order in which the tree was walked.
    std::ranges::sort(found, {}, [](const Ref<Collider>& collider) { return collider->InstanceId(); });
    return found;
}

std::vector<std::pair<Vec3, Vec3>> Outlines(Vec3 center, float radius) {
    bullet::Simulation& simulation = UpToDate();
    LineCollector collector;
    simulation.world.setDebugDrawer(&collector);
    for (const Shape* shape : simulation.index.Near(btDbvtVolume::FromCR(ToBullet(center), radius))) {
        simulation.world.debugDrawObject(shape->object.getWorldTransform(), &shape->Geometry(), btVector3(1, 1, 1));
    }
    // The collector lives on this stack frame, so the world must let go of it before the function
    // returns.
    simulation.world.setDebugDrawer(nullptr);
    return std::move(collector.lines);
}

}  // namespace engine::Physics
