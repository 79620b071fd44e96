/*
 * Steps in between Bullet's contact search and its solver. While the base class builds the
 * manifolds, NoteShapeIds stamps each new point with the ids of its two shapes; Review then looks
 * the shapes up, drops points between shapes that must not collide, sets the materials and reports
 * the rest to the contact events. Contacts of spheres with shapes that are not dynamic are
 * collected on the way and thinned out afterwards. Unwanted points are only marked at first and
 * removed in a last pass.
 */
#include "engine/physics/bullet/Dispatcher.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>

#include <algorithm>

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/physics/bullet/SphereContacts.h"

namespace engine::bullet {
namespace {

/// Marks a point for removal, in place of its first shape's id.
constexpr int Dropped = -1;

int ShapeId(const btCollisionObjectWrapper* wrapper) {
    // A triangle has no id of its own: its mesh, one level up, has.
    const int id = wrapper->getCollisionShape()->getUserIndex();
    // Bullet's user index is -1 until it is set, and Shape::Refresh sets it to the collider's id.
    // The climb relies on some shape further up having one.
    return id >= 0 ? id : ShapeId(wrapper->m_parent);
}

/// Only at this moment does Bullet tell which part of a compound a point belongs to.
bool NoteShapeIds(btManifoldPoint& point, const btCollisionObjectWrapper* a, int, int,
                  const btCollisionObjectWrapper* b, int, int) {
    point.m_index0 = ShapeId(a);
    point.m_index1 = ShapeId(b);
    return true;
}

btVector3 VelocityAt(const btCollisionObject* object, const btVector3& point) {
    // A collider that stands alone is no rigid body, so the upcast gives null and it counts as
    // still.
    const btRigidBody* body = btRigidBody::upcast(object);
    return body ? body->getVelocityInLocalPoint(point - body->getCenterOfMassPosition()) : btVector3(0, 0, 0);
}

}  // namespace

Dispatcher::Dispatcher(btCollisionConfiguration& configuration, Simulation& simulation)
    : btCollisionDispatcher(&configuration), _simulation(simulation) {
    // Without the relative threshold, whatever comes within 2 cm touches, however small it is.
    setDispatcherFlags(CD_STATIC_STATIC_REPORTED);
    RegisterSphereContacts(*this);
    // The callback is global to Bullet, and is called only if one of the two objects has
    // CF_CUSTOM_MATERIAL_CALLBACK set.
    gContactAddedCallback = NoteShapeIds;
}

bool Dispatcher::needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const {
    const auto isDynamic = [](const btBroadphaseProxy* proxy) {
        return !static_cast<const btCollisionObject*>(proxy->m_clientObject)->isStaticOrKinematicObject();
    };
    // This judges whole bodies by their filter groups. A pair let through may still hold shapes
    // that must not touch, which is why Review asks again for each point.
    return (isDynamic(a) || isDynamic(b)) &&
           _simulation.AnyCollide(a->m_collisionFilterGroup, b->m_collisionFilterGroup);
}

void Dispatcher::dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                           btDispatcher* dispatcher) {
    btCollisionDispatcher::dispatchAllCollisionPairs(pairs, info, dispatcher);
    // Taken after the base call, which may add manifolds and move the array.
    const std::span manifolds(getInternalManifoldPointer(), getNumManifolds());

    _sphereContacts.clear();
    for (btPersistentManifold* manifold : manifolds) {
        // Points between sleeping objects are not reported again; ContactEvents::IsUndisturbed
        // keeps such touches alive.
        if (!manifold->getBody0()->isActive() && !manifold->getBody1()->isActive()) continue;
        for (int i = 0; i < manifold->getNumContacts(); ++i) Review(*manifold, manifold->getContactPoint(i));
    }
    PruneSphereContacts();
    // Removal waits until here because _sphereContacts points into the manifolds, and Bullet fills
    // a gap with the last point. Going backwards, the point that moves into the gap has been
    // checked already: with four points, removing number 1 brings in number 3.
    for (btPersistentManifold* manifold : manifolds) {
        for (int i = manifold->getNumContacts() - 1; i >= 0; --i) {
            if (manifold->getContactPoint(i).m_index0 == Dropped) manifold->removeContactPoint(i);
        }
    }
}

void Dispatcher::Review(const btPersistentManifold& manifold, btManifoldPoint& point) {
    const Shape& a = _simulation.index.ById(point.m_index0);
    const Shape& b = _simulation.index.ById(point.m_index1);
    if (!_simulation.Collides(a, b)) {
        point.m_index0 = Dropped;
        return;
    }
    // Takes the mean in place of Bullet's own combination: frictions of 0.6 and 0.2 give 0.4.
    point.m_combinedFriction = (a.collider._material.friction + b.collider._material.friction) / 2;
    point.m_combinedRestitution = (a.collider._material.bounciness + b.collider._material.bounciness) / 2;

    const btVector3& place = point.getPositionWorldOnB();
    const btVector3 velocity = VelocityAt(manifold.getBody0(), place) - VelocityAt(manifold.getBody1(), place);
    // Reported before the pruning, so a point dropped there still counts as a touch.
    _simulation.events.NoteCollision(
        a, b, {FromBullet(place), FromBullet(point.m_normalWorldOnB), FromBullet(velocity), point.getDistance()});

    // A loose object beside the ground is no seam: it must still be pushed.
    if (!b.IsDynamic()) NoteSphereContact(a, point, point.m_normalWorldOnB);
    // Bullet's normal points from b towards a, so it is turned round to point towards b.
    if (!a.IsDynamic()) NoteSphereContact(b, point, -point.m_normalWorldOnB);
}

void Dispatcher::NoteSphereContact(const Shape& shape, btManifoldPoint& point, const btVector3& normal) {
    if (shape.Geometry().getShapeType() != SPHERE_SHAPE_PROXYTYPE) return;
    _sphereContacts.push_back({shape.id, &point, normal, point.getDistance()});
}

void Dispatcher::PruneSphereContacts() {
    std::ranges::stable_sort(_sphereContacts, {}, &SphereContact::sphere);
    for (auto first = _sphereContacts.begin(); first != _sphereContacts.end();) {
        const auto last = std::ranges::upper_bound(_sphereContacts, first->sphere, {}, &SphereContact::sphere);
        // The sort has put each sphere's contacts side by side: ids 5, 9, 5 become a group of two
        // and a group of one. The group is a copy, but its point pointers still lead to the
        // manifolds, so marking a point there takes effect.
        _ofOneSphere.assign(first, last);
        KeepNearestOfEachDirection(_ofOneSphere,
                                   [](const SphereContact& contact) { contact.point->m_index0 = Dropped; });
        first = last;
    }
}

}  // namespace engine::bullet
