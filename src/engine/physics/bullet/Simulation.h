#pragma once

#include <btBulletDynamicsCommon.h>

#include <array>
#include <set>
#include <vector>

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/ContactEvents.h"
#include "engine/physics/bullet/Dispatcher.h"
#include "engine/physics/bullet/ShapeIndex.h"
#include "engine/scene/System.h"

namespace engine::bullet {

class Link;

/// Bullet's world, stepped one substep at a time, with forces kept between substeps.
class DynamicsWorld final : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;
    void Substep(float seconds) { internalSingleStepSimulation(seconds); }

private:
    /// Bodies guard against tunnelling by themselves, and this would predict the motion of each in vain.
    void createPredictiveContacts(btScalar) override {}
    /// Bullet's own predicts the motion of sleeping bodies too, which stand still.
    void predictUnconstraintMotion(btScalar seconds) override;
};

/// The physics of the current world. Changes in the scene are only noted as they happen, and applied by Refresh
/// before a step or a query.
class Simulation final : public System {
    btDefaultCollisionConfiguration _configuration;
    Dispatcher _dispatcher{_configuration, *this};
    btDbvtBroadphase _broadphase;
    btSequentialImpulseConstraintSolver _solver;

public:
    Simulation();

    void Refresh();

    void Add(Body& body);
    void Add(Link& link) { _links.push_back(&link); }
    void AddStatic(Shape& shape);
    void Forget(Body& body) { std::erase(_bodies, &body); }
    void Forget(Link& link);
    void Forget(Shape& shape);
    void UnlinkAll(const Body& body);
    void OnHierarchyChanged() { _isOrdered = false; }
    /// Wakes the bodies that may be resting on this shape.
    void WakeAround(const Shape& shape);

    void SetIgnored(Layer a, Layer b, bool ignored);
    void IgnorePair(int idA, int idB) { _ignoredPairs.insert(std::minmax(idA, idB)); }
    bool Collides(const Shape& a, const Shape& b) const;
    bool AnyCollide(LayerMask a, LayerMask b) const;

    DynamicsWorld world{&_dispatcher, &_broadphase, &_solver, &_configuration};
    ShapeIndex index;
    ContactEvents events;

    std::vector<Shape*> staleShapes;
    bool hasStaleBodies = false;
    const Body* writer = nullptr;  ///< the body whose pose is being written to the scene
    bool isBeforeSolver = false;   ///< from the start of a step to its simulation

private:
    void Run(Phase phase) override;
    void BeginStep();
    void Step(float seconds);
    void Show(float shareOfStep);

    std::vector<Body*> _bodies;
    std::vector<Link*> _links;
    bool _isOrdered = true;  ///< parents before children
    std::array<LayerMask, 32> _ignored{};
    std::set<std::pair<int, int>> _ignoredPairs;
};

}  // namespace engine::bullet
