/*
 * Gives the collider component a Bullet-side shape while it is enabled and answers spatial
 * questions from it. Scene events pass on to that shape. The world-space queries share
 * PlacedShape, which refreshes the simulation before it reads anything, so they see moves made
 * since the last step.
 */
#include "engine/physics/Collider.h"

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/Log.h"
#include "engine/scene/World.h"

namespace engine {

Collider::Collider(Geometry geometry, const ColliderOptions& options)
    : _material(options.material),
      _geometry(std::move(geometry)),
      _center(options.center),
      _isTrigger(options.isTrigger) {}

Collider::~Collider() = default;

void Collider::OnEnable() {
    _shape = std::make_unique<bullet::Shape>(*this, GetSystem<bullet::Simulation>());
}

void Collider::OnDisable() {
    _shape.reset();
}

void Collider::OnMoved() {
    _shape->OnMoved();
}

void Collider::OnReparented() {
    // Reached also from a Rigidbody that has just been enabled, for colliders that may have no
    // shape yet.
    if (_shape) _shape->MarkStale();
}

Ref<Rigidbody> Collider::AttachedBody() const {
    // A shape with a leaf already knows its body, null meaning static. Otherwise the parents are
    // searched.
    if (_shape && _shape->leaf) return _shape->body ? &_shape->body->GetComponent() : nullptr;
    return Owner().GetInParents<Rigidbody>();
}

const bullet::Shape& Collider::PlacedShape() const {
    GetSystem<bullet::Simulation>().Refresh();
    if (!_shape || !_shape->leaf) Fail("{} is not enabled, so it has no place", Path());
    return *_shape;
}

Bounds Collider::WorldBounds() const {
    const bullet::Shape& shape = PlacedShape();
    btVector3 min, max;
    shape.Geometry().getAabb(shape.object.getWorldTransform(), min, max);
    return {bullet::FromBullet(min), bullet::FromBullet(max)};
}

Vec3 Collider::ClosestPoint(Vec3 point) const {
    const bullet::Shape& shape = PlacedShape();
    // Clamping leaves a point inside the bounds unchanged.
    if (!shape.Geometry().isConvex()) return glm::clamp(point, WorldBounds().min, WorldBounds().max);
    return bullet::ClosestPoint(static_cast<const btConvexShape&>(shape.Geometry()), shape.object.getWorldTransform(),
                                point);
}

}  // namespace engine
