/*
 * Makes the contacts between a sphere and a triangle mesh or box. Bullet asks a Factory for one
 * SphereAlgorithm per pair, and each processCollision empties the pair's manifold and fills it
 * again. The sphere's centre is taken into the space of the other shape, candidates are gathered
 * and thinned out there, and the rest go back to world space. RegisterSphereContacts has to come
 * before the pairs meet, since a pair keeps the algorithm it was given.
 */
#include "engine/physics/bullet/SphereContacts.h"

#include <BulletCollision/CollisionDispatch/btCollisionObjectWrapper.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include "engine/physics/bullet/Solid.h"

namespace engine::bullet {
namespace {

/// In the space of the mesh or box.
struct Candidate {
    btVector3 point;
    // Unit length, pointing from the surface towards the side on which the sphere is to be pushed
    // out.
    btVector3 normal;
    float distance;  ///< from the sphere's centre; negative if that lies inside
};

void AddIfInReach(std::vector<Candidate>& found, const btVector3& center, const btVector3& point, float reach) {
    const float distance = center.distance(point);
    // A centre right on the point gives no direction to push in, and would divide by zero.
    if (distance < reach && distance > SIMD_EPSILON) found.push_back({point, (center - point) / distance, distance});
}

void FindOnMesh(std::vector<Candidate>& found, const btCollisionShape& mesh, const btVector3& center, float reach) {
    const btVector3 extent(reach, reach, reach);
    btVoronoiSimplexSolver solver;
    ForEachTriangle(mesh, center - extent, center + extent, [&](const auto& a, const auto& b, const auto& c) {
        // Relative to the centre, since far along a track a float has few digits to spare.
        btSubSimplexClosestResult closest;
        // With the corners taken relative to the centre, the sphere sits at the origin and the
        // closest point is also the offset to it.
        solver.closestPtPointTriangle(btVector3(0, 0, 0), a - center, b - center, c - center, closest);
        const btVector3& offset = closest.m_closestPointOnSimplex;
        const float distance = offset.length();
        if (distance < reach && distance > SIMD_EPSILON)
            found.push_back({center + offset, -offset / distance, distance});
    });
}

void FindOnBox(std::vector<Candidate>& found, const btBoxShape& box, const btVector3& center, float reach) {
    const btVector3 half = box.getHalfExtentsWithMargin();
    // Clamping gives the closest point of the box: for half extents of 1, a centre at (0, 1.3, 0)
    // yields (0, 1, 0), 0.3 away.
    btVector3 point = center;
    point.setMin(half);
    point.setMax(-half);
    // If clamping moved nothing, the centre is inside or on a face, and the nearest face decides
    // instead.
    if (point.distance(center) > SIMD_EPSILON) return AddIfInReach(found, center, point, reach);

    // For half extents of 1 and a centre at (0.2, -0.9, 0) the depths are 0.8, 0.1 and 1, so the
    // sphere leaves through -y with a distance of -0.1.
    const btVector3 depths = half - center.absolute();
    const int axis = depths.minAxis();
    btVector3 normal(0, 0, 0);
    normal[axis] = center[axis] < 0 ? -1 : 1;
    found.push_back({center + normal * depths[axis], normal, -depths[axis]});
}

// Lives as long as Bullet keeps the pair, and owns the pair's manifold, which is fetched at the
// first collision and released at the end.
class SphereAlgorithm final : public btCollisionAlgorithm {
public:
    SphereAlgorithm(const btCollisionAlgorithmConstructionInfo& info, bool isSwapped)
        : btCollisionAlgorithm(info), _isSwapped(isSwapped) {}

    ~SphereAlgorithm() override {
        if (_manifold) m_dispatcher->releaseManifold(_manifold);
    }

    void processCollision(const btCollisionObjectWrapper* first, const btCollisionObjectWrapper* second,
                          const btDispatcherInfo&, btManifoldResult* result) override {
        const btCollisionObjectWrapper& sphere = _isSwapped ? *second : *first;
        const btCollisionObjectWrapper& other = _isSwapped ? *first : *second;
        // The sphere goes first in either order, so that the normals, which Bullet expects to
        // point from the second object to the first, need no flipping.
        if (!_manifold)
            _manifold = m_dispatcher->getNewManifold(sphere.getCollisionObject(), other.getCollisionObject());
        _manifold->clearManifold();
        result->setPersistentManifold(_manifold);

        const btTransform& place = other.getWorldTransform();
        const float radius = static_cast<const btSphereShape*>(sphere.getCollisionShape())->getRadius();
        Find(*other.getCollisionShape(), place.invXform(sphere.getWorldTransform().getOrigin()), radius);
        for (const Candidate& contact : _found) {
            // Negative when they overlap: a centre 0.45 from the surface with radius 0.5 is 0.05
            // deep.
            result->addContactPoint(place.getBasis() * contact.normal, place * contact.point,
                                    contact.distance - radius);
        }
    }

    btScalar calculateTimeOfImpact(btCollisionObject*, btCollisionObject*, const btDispatcherInfo&,
                                   btManifoldResult*) override {
        // The whole motion is free: this algorithm never cuts a step short.
        return 1;
    }

    void getAllContactManifolds(btManifoldArray& manifolds) override {
        if (_manifold) manifolds.push_back(_manifold);
    }

private:
    void Find(const btCollisionShape& shape, const btVector3& center, float radius) {
        // Contacts begin slightly before touching, by the manifold's threshold, so the manifold
        // must exist by now.
        const float reach = radius + _manifold->getContactBreakingThreshold();
        _found.clear();
        if (shape.getShapeType() == BOX_SHAPE_PROXYTYPE) {
            FindOnBox(_found, static_cast<const btBoxShape&>(shape), center, reach);
        } else {
            // Whatever is not a box is treated as a concave mesh, so another registered kind would
            // need its own branch.
            FindOnMesh(_found, shape, center, reach);
        }
        KeepNearestOfEachDirection(_found, [](const Candidate&) {});
    }

    bool _isSwapped;
    btPersistentManifold* _manifold = nullptr;
    std::vector<Candidate> _found;
};

struct Factory final : btCollisionAlgorithmCreateFunc {
    explicit Factory(bool isSwapped) { m_swapped = isSwapped; }

    btCollisionAlgorithm* CreateCollisionAlgorithm(btCollisionAlgorithmConstructionInfo& info,
                                                   const btCollisionObjectWrapper*,
                                                   const btCollisionObjectWrapper*) override {
        // The memory belongs to the dispatcher, which also takes it back.
        return new (info.m_dispatcher1->allocateCollisionAlgorithm(sizeof(SphereAlgorithm)))
            SphereAlgorithm(info, m_swapped);
    }
};

}  // namespace

void RegisterSphereContacts(btCollisionDispatcher& dispatcher) {
    // Static because the dispatcher keeps only pointers to them.
    static Factory sphereFirst(false);
    static Factory sphereSecond(true);
    for (const int kind : {TRIANGLE_MESH_SHAPE_PROXYTYPE, BOX_SHAPE_PROXYTYPE}) {
        dispatcher.registerCollisionCreateFunc(SPHERE_SHAPE_PROXYTYPE, kind, &sphereFirst);
        // Bullet looks the pair up by the order of its types, so both orders are entered.
        dispatcher.registerCollisionCreateFunc(kind, SPHERE_SHAPE_PROXYTYPE, &sphereSecond);
    }
}

}  // namespace engine::bullet
