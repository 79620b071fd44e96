/*
 * Finds placed shapes by region through a Bullet bounding volume tree, and by id through a map
 * that is filled and emptied along with it. Update also lists a shape as changed until
 * ClearChanges, and its box then spans the whole last move, so that a fast shape is found along
 * its way. Cast asks Near for the shapes around the path and tests the accepted ones exactly.
 */
#include "engine/physics/bullet/ShapeIndex.h"

#include <utility>

#include "engine/physics/bullet/Convert.h"

namespace engine::bullet {
namespace {

btDbvtVolume BoundsAt(const Shape& shape, const Pose& pose) {
    btVector3 min, max;
    shape.Geometry().getAabb(ToBullet(pose), min, max);
    return btDbvtVolume::FromMM(min, max);
}

/// `distance` comes back as a share of the way.
std::optional<RaycastHit> CastAgainst(Shape& shape, Vec3 from, Vec3 to, float radius) {
    const btTransform start = ToBullet(Pose{from});
    const btTransform end = ToBullet(Pose{to});
    // The place comes from the Bullet object, not from `pose`, so the two must agree by the time
    // of a cast.
    const btTransform& place = shape.object.getWorldTransform();
    const auto outcome = [&](const auto& result) -> std::optional<RaycastHit> {
        // A fraction of 0 means that the cast began in contact, which does not count as a hit.
        if (!result.hasHit() || result.m_closestHitFraction <= 0) return std::nullopt;
        return RaycastHit{shape.collider, FromBullet(result.m_hitPointWorld),
                          Normalized(FromBullet(result.m_hitNormalWorld)), result.m_closestHitFraction};
    };

    if (radius <= 0) {
        btCollisionWorld::ClosestRayResultCallback result(start.getOrigin(), end.getOrigin());
        btCollisionWorld::rayTestSingle(start, end, &shape.object, &shape.Geometry(), place, result);
        return outcome(result);
    }
    const btSphereShape sphere(radius);
    btCollisionWorld::ClosestConvexResultCallback result(start.getOrigin(), end.getOrigin());
    btCollisionWorld::objectQuerySingle(&sphere, start, end, &shape.object, &shape.Geometry(), place, result, 0);
    return outcome(result);
}

}  // namespace

void ShapeIndex::Update(Shape& shape) {
    btDbvtVolume volume = BoundsAt(shape, shape.pose);
    // Moved from x = 0 to x = 5 with a half width of 1, the box runs from -1 to 6.
    if (shape.sweptFrom != shape.pose) Merge(volume, BoundsAt(shape, shape.sweptFrom), volume);
    if (shape.leaf) {
        _tree.update(shape.leaf, volume);
    } else {
        shape.leaf = _tree.insert(volume, &shape);
        _byId[shape.id] = &shape;
    }
    // The flag mirrors membership of the list, so a shape that moves twice is listed once.
    if (!std::exchange(shape.hasChanged, true)) _changed.push_back(&shape);
}

void ShapeIndex::Remove(Shape& shape) {
    if (!shape.leaf) return;
    _tree.remove(std::exchange(shape.leaf, nullptr));
    _byId.erase(shape.id);
    if (std::exchange(shape.hasChanged, false)) std::erase(_changed, &shape);
}

void ShapeIndex::ClearChanges() {
    for (Shape* shape : _changed) {
        shape->hasChanged = false;
        // Ends the sweep, though the box in the tree stays stretched until the next Update.
        shape->sweptFrom = shape->pose;
    }
    _changed.clear();
    // A level is entered from left to right, which would leave the tree lopsided.
    _tree.optimizeIncremental(1);
}

const std::vector<Shape*>& ShapeIndex::Near(const btDbvtVolume& region) {
    struct Collect : btDbvt::ICollide {
        explicit Collect(std::vector<Shape*>& found) : found(found) {}
        void Process(const btDbvtNode* leaf) override { found.push_back(static_cast<Shape*>(leaf->data)); }
        std::vector<Shape*>& found;
    } collect(_found);
    // Cast loops over this same vector, so its filter must not call Near or Cast on this index.
    _found.clear();
    _tree.collideTVNoStackAlloc(_tree.m_root, region, _stack, collect);
    return _found;
}

std::optional<RaycastHit> ShapeIndex::Cast(Vec3 from, Vec3 to, float radius, const Filter& accepts) {
    const auto region =
        btDbvtVolume::FromMM(ToBullet(glm::min(from, to) - radius), ToBullet(glm::max(from, to) + radius));
    std::optional<RaycastHit> nearest;
    for (Shape* shape : Near(region)) {
        if (!accepts(*shape)) continue;
        const std::optional<RaycastHit> hit = CastAgainst(*shape, from, to, radius);
        if (hit && (!nearest || hit->distance < nearest->distance)) nearest = hit;
    }
    // From a share to metres: 0.25 of a 40 m way is 10.
    if (nearest) nearest->distance *= glm::distance(from, to);
    return nearest;
}

}  // namespace engine::bullet
