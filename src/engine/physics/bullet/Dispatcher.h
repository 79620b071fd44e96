#pragma once

#include <btBulletCollisionCommon.h>

#include <vector>

namespace engine::bullet {

class Shape;
class Simulation;

/// Finds each substep's contacts and goes over them before the solver does: layers, materials, reports, and the
/// pruning of a wheel's contacts across the seam between two colliders.
class Dispatcher final : public btCollisionDispatcher, public btOverlapFilterCallback {
public:
    Dispatcher(btCollisionConfiguration& configuration, Simulation& simulation);

    void dispatchAllCollisionPairs(btOverlappingPairCache* pairs, const btDispatcherInfo& info,
                                   btDispatcher* dispatcher) override;
    bool needBroadphaseCollision(btBroadphaseProxy* a, btBroadphaseProxy* b) const override;

private:
    struct SphereContact {
        int sphere;
        btManifoldPoint* point;
        btVector3 normal;  ///< towards the sphere
        float distance;
    };

    void Review(const btPersistentManifold& manifold, btManifoldPoint& point);
    void NoteSphereContact(const Shape& shape, btManifoldPoint& point, const btVector3& normal);
    void PruneSphereContacts();

    Simulation& _simulation;
    std::vector<SphereContact> _sphereContacts;
    std::vector<SphereContact> _ofOneSphere;
};

}  // namespace engine::bullet
