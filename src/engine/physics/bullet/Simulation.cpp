#include "engine/physics/bullet/Simulation.h"

#include <algorithm>
#include <bit>
#include <utility>

#include "engine/physics/bullet/Link.h"
#include "engine/scene/Guard.h"
#include "engine/scene/Time.h"

namespace engine::bullet {
namespace {

/// With fewer, Bullet softens a vehicle's springs to keep them stable.
constexpr int Substeps = 4;

int DepthOf(const Object& object) {
    return object.Parent() ? 1 + DepthOf(*object.Parent()) : 0;
}

}  // namespace

void DynamicsWorld::predictUnconstraintMotion(btScalar seconds) {
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (body.isStaticOrKinematicObject() || !body.isActive()) continue;
        body.applyDamping(seconds);
        body.predictIntegratedTransform(seconds, body.getInterpolationWorldTransform());
    }
}

Simulation::Simulation() {
    world.getPairCache()->setOverlapFilterCallback(&_dispatcher);
    world.setForceUpdateAllAabbs(false);
    // A moving body's box in the broadphase tree reaches ahead of it, the way it goes, by half its size times this.
    // It is then moved in the tree every few substeps, not at each.
    _broadphase.setVelocityPrediction(2);
    world.getSolverInfo().m_numIterations = 20;
    world.getSolverInfo().m_restitutionVelocityThreshold = 2;  // m/s; slower things do not bounce
    // Anything deeper is moved out without being given speed, so that a landing adds no bounce of its own.
    world.getSolverInfo().m_splitImpulsePenetrationThreshold = -0.004f;
}

void Simulation::Run(Phase phase) {
    switch (phase) {
        case Phase::BeforeStep: return BeginStep();
        case Phase::Simulation: return Step(Time::FixedStep());
        case Phase::Contacts: return events.Deliver();
        case Phase::Interpolation: return Show(Time::StepFraction());
        default: return;
    }
}

void Simulation::BeginStep() {
    Show(1);
    Refresh();
    for (Body* body : _bodies) body->BeginStep();
    isBeforeSolver = true;
}

void Simulation::Step(float seconds) {
    Refresh();
    isBeforeSolver = false;
    for (Link* link : _links) link->Refresh(*this);
    for (Body* body : _bodies) body->PrepareStep(seconds);

    const float substep = seconds / Substeps;
    for (int i = 0; i < Substeps; ++i) {
        for (Body* body : _bodies) body->BeforeSubstep(static_cast<float>(i) / Substeps, substep);
        world.Substep(substep);
        for (Body* body : _bodies) body->AfterSubstep(substep);
    }

    for (Body* body : _bodies) body->EndStep();
    Show(1);
    Refresh();
    events.FindOverlaps(*this);
}

void Simulation::Show(float shareOfStep) {
    Refresh();
    if (!std::exchange(_isOrdered, true)) {
        for (Body* body : _bodies) body->depth = DepthOf(body->Owner());
        std::ranges::stable_sort(_bodies, {}, &Body::depth);
    }
    for (Body* body : _bodies) body->Show(shareOfStep);
}

void Simulation::Refresh() {
    // Shapes first: they decide what their bodies are made of.
    for (Shape* shape : std::exchange(staleShapes, {})) {
        Guard(&shape->collider, "placing the collider", [shape] { shape->Refresh(); });
    }
    if (!std::exchange(hasStaleBodies, false)) return;
    for (Body* body : _bodies) body->Refresh();
}

void Simulation::Add(Body& body) {
    _bodies.push_back(&body);
    hasStaleBodies = true;
    OnHierarchyChanged();
}

void Simulation::AddStatic(Shape& shape) {
    world.addCollisionObject(&shape.object, static_cast<int>(MaskOf(shape.layer)), static_cast<int>(AllLayers));
}

void Simulation::Forget(Link& link) {
    link.Unlink(*this);
    std::erase(_links, &link);
}

void Simulation::Forget(Shape& shape) {
    std::erase(staleShapes, &shape);
    events.Forget(shape);
}

void Simulation::UnlinkAll(const Body& body) {
    for (Link* link : _links) {
        if (link->Holds(body)) link->Unlink(*this);
    }
}

void Simulation::WakeAround(const Shape& shape) {
    btDbvtVolume region = shape.leaf->volume;
    region.Expand(btVector3(0.1f, 0.1f, 0.1f));
    for (const Shape* neighbour : index.Near(region)) {
        if (neighbour->IsDynamic()) neighbour->body->native.activate();
    }
}

void Simulation::SetIgnored(Layer a, Layer b, bool ignored) {
    if (bool(_ignored.at(a) & MaskOf(b)) == ignored) return;
    _ignored.at(a) ^= MaskOf(b);
    if (a != b) _ignored.at(b) ^= MaskOf(a);
    // Pairs are only judged when they first come near each other.
    for (Body* body : _bodies) body->Dismantle();
}

bool Simulation::Collides(const Shape& a, const Shape& b) const {
    return !(_ignored[a.layer] & MaskOf(b.layer)) && !_ignoredPairs.contains(std::minmax(a.id, b.id));
}

bool Simulation::AnyCollide(LayerMask a, LayerMask b) const {
    for (; a != 0; a &= a - 1) {
        if (b & ~_ignored[std::countr_zero(a)]) return true;
    }
    return false;
}

}  // namespace engine::bullet
