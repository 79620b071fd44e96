/*
 * Keeps a collider's geometry and place up to date in the simulation. A change puts the shape on
 * the stale list, and Refresh later decides whether a body carries it or it stands alone. A
 * carried shape is handed to its Body and follows that body's pose; a solid one without a body
 * enters Bullet's world as a static object, while a trigger is kept in the index alone.
 */
#include "engine/physics/bullet/Shape.h"

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace engine::bullet {
namespace {

Body* BodyAbove(const Object& object) {
    const Ref<Rigidbody> body = object.Get<Rigidbody>();
    // A disabled Rigidbody is passed over, and the search goes on with the parents.
    if (body && body->IsActiveAndEnabled()) return &body->Native();
    return object.Parent() ? BodyAbove(*object.Parent()) : nullptr;
}

}  // namespace

Shape::Shape(Collider& collider, Simulation& simulation)
    : collider(collider), id(collider.InstanceId()), layer(collider.Owner().GetLayer()), _simulation(simulation) {
    object.setCollisionFlags(btCollisionObject::CF_STATIC_OBJECT | btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK);
    // Asleep, it does not count as active when the dispatcher picks the contacts to go over.
    object.forceActivationState(ISLAND_SLEEPING);
    MarkStale();
}

Shape::~Shape() {
    Leave();
    _simulation.Forget(*this);
}

bool Shape::IsDynamic() const {
    return body && !body->IsKinematic();
}

void Shape::MarkStale() {
    // The flag keeps the shape from being queued twice before Refresh clears it.
    if (!std::exchange(_isStale, true)) _simulation.staleShapes.push_back(this);
}

void Shape::OnMoved() {
    if (!_simulation.writer) MarkStale();
}

void Shape::Refresh() {
    _isStale = false;
    const Object& owner = collider.Owner();
    Body* const carrier = BodyAbove(owner);
    const bool isResized = !solid.shape || glm::distance(owner.WorldScale(), _scale) > 1e-4f;
    // Must come before the new solid is made, while Bullet may still be using the old one.
    if (isResized || carrier != body) Leave();
    if (isResized) {
        solid = Solid(collider.GetGeometry(), owner.WorldScale());
        solid.shape->setUserIndex(id);
        object.setCollisionShape(solid.shape.get());
        _scale = owner.WorldScale();
    }

    if (carrier) {
        const Pose offset = OffsetWithin(carrier->Owner());
        // Exact equality is enough here, and after a resize body is null, so the shape is carried
        // anew.
        if (body == carrier && offset == inBody) return;
        inBody = offset;
        body = carrier;
        body->Carry(*this);
        return FollowBody(false);
    }

    PlaceAt(owner.WorldPose() * OffsetWithin(owner), false);
    if (!IsSolid()) return;
    if (!std::exchange(_standsAlone, true)) _simulation.AddStatic(*this);
    _simulation.world.updateSingleAabb(&object);
    _simulation.WakeAround(*this);
}

// Composed from local values, so that it comes out exactly the same wherever the body has gone.
Pose Shape::OffsetWithin(const Object& ancestor) const {
    Pose offset = Pose{collider.Center() * _scale} * solid.offset;
    for (Ref<Object> link = collider.Owner(); link != &ancestor; link = link->Parent()) {
        // A local position of 1 under a parent of scale 2 adds 2.
        offset = Pose{link->LocalPosition() * link->Parent()->WorldScale(), link->LocalRotation()} * offset;
    }
    return offset;
}

void Shape::FollowBody(bool swept) {
    PlaceAt(body->CurrentPose() * inBody, swept);
}

void Shape::PlaceAt(const Pose& place, bool swept) {
    // A swept move keeps the old pose as its start, so overlaps on the way are found; any other
    // placement starts where it ends.
    sweptFrom = swept ? pose : place;
    pose = place;
    object.setWorldTransform(ToBullet(pose));
    _simulation.index.Update(*this);
}

void Shape::Orphan() {
    body = nullptr;
    MarkStale();
}

void Shape::Leave() {
    // Wakes the neighbours first, while the shape still has its leaf in the index.
    if (IsSolid() && leaf) _simulation.WakeAround(*this);
    if (std::exchange(_standsAlone, false)) _simulation.world.removeCollisionObject(&object);
    if (body) std::exchange(body, nullptr)->Drop(*this);
    _simulation.index.Remove(*this);
}

}  // namespace engine::bullet
