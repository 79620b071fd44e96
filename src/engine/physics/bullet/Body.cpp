/*
 * Keeps one Bullet rigid body in step with its component, its solid shapes and the scene
 * transform. Changes merely dismantle the body or note a pending move; Refresh then reads the pose
 * and assembles the body if it is out of the world. Show goes the other way and writes a pose
 * between the last two steps to the scene. The simulation's writer field tells that write apart
 * from a move made by game code.
 */
#include "engine/physics/bullet/Body.h"

#include <algorithm>
#include <utility>

#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"

namespace engine::bullet {
namespace {

/// A kinematic body sent further than this in one step is being put somewhere, not driven there.
constexpr float LongestTravel = 3;  // metres

// Stands in whenever a body is out of the world, so that the native body holds no pointer to a
// collider's shape that may be destroyed.
btEmptyShape noShape;

Vec3 FreeAxes(Freeze frozen, Freeze firstAxis) {
    // The division shifts the wanted three flags to the bottom. OffPlane is 28: divided by 8 it
    // gives 3, so rotation is free about z only.
    const unsigned bits = static_cast<unsigned>(frozen) / static_cast<unsigned>(firstAxis);
    return {bits & 1 ? 0 : 1, bits & 2 ? 0 : 1, bits & 4 ? 0 : 1};
}

Vec3 MiddleOf(const std::vector<Shape*>& solids) {
    Vec3 sum(0);
    for (const Shape* shape : solids) sum += shape->inBody.position;
    // A plain mean of positions, not weighted by size. The lower limit of 1 avoids dividing by
    // zero when there are no solids.
    return sum / std::max<float>(solids.size(), 1);
}

}  // namespace

Body::Body(Rigidbody& component) : native(1, nullptr, &noShape, btVector3(1, 1, 1)), _component(component) {
    // Gravity is applied by hand. This also switches the gyroscopic force off, which would upset a spinning wheel.
    native.setFlags(BT_DISABLE_WORLD_GRAVITY);
    native.setSleepingThresholds(0.15f, 0.4f);
    ApplyFrozenAxes();
}

void Body::Enter(Simulation& simulation) {
    _simulation = &simulation;
    // Makes the first Refresh take the pose from the scene.
    _pendingMove = Move::Jump;
    simulation.Add(*this);
}

void Body::Leave() {
    // Has to come first, since it still needs the simulation pointer that the last line clears.
    Dismantle();
    for (Shape* shape : std::exchange(_shapes, {})) shape->Orphan();
    native.clearForces();
    std::exchange(_simulation, nullptr)->Forget(*this);
}

void Body::Carry(Shape& shape) {
    // A shape listed twice would be added twice to the compound.
    if (std::ranges::count(_shapes, &shape) == 0) _shapes.push_back(&shape);
    // Triggers are no part of the native shape, so they need no rebuild.
    if (shape.IsSolid()) Dismantle();
}

void Body::Drop(Shape& shape) {
    std::erase(_shapes, &shape);
    if (shape.IsSolid()) Dismantle();
}

void Body::Dismantle() {
    // Repeated calls end here, as do calls on a body that has not entered a simulation.
    if (!std::exchange(_isInWorld, false)) return;
    _simulation->UnlinkAll(*this);
    _simulation->world.removeRigidBody(&native);
    _simulation->hasStaleBodies = true;
    native.setCollisionShape(&noShape);
}

void Body::OnMoved() {
    if (_simulation->writer == this) return;
    // Another body's Show has moved this object along, as a parent does its child. A simulated or
    // travelling body keeps its own pose and only notes that its transform must be written again;
    // a resting kinematic body goes along.
    if (_simulation->writer && (!IsKinematic() || IsMoving())) {
        _isDisplaced = true;
        return;
    }
    // A jump is never downgraded to travel by a later write before the pose is read.
    _pendingMove =
        IsKinematic() && _simulation->isBeforeSolver && _pendingMove != Move::Jump ? Move::Travel : Move::Jump;
    _simulation->hasStaleBodies = true;
}

void Body::Refresh() {
    // The pose comes first because Assemble places the native body at it.
    if (_pendingMove != Move::None) ReadPose();
    if (!_isInWorld) Assemble();
}

void Body::ReadPose() {
    _shown = _current = Owner().WorldPose();
    const bool travels = glm::distance(_previous.position, _current.position) < LongestTravel;
    // Travel leaves the previous pose in place, so the motion between the two survives. A drive of
    // 0.5 metres qualifies; one of 10 metres is handled as a jump.
    if (std::exchange(_pendingMove, Move::None) == Move::Travel && travels) return;

    _previous = _current;
    PlaceNative(_current);
    for (Shape* shape : _shapes) {
        if (shape->IsSolid()) _simulation->WakeAround(*shape);
        shape->FollowBody(false);
    }
    // Bullet's own bounds are only read by its step, so a body moved several times between two steps is looked up
    // in its tree once.
    _boundsAreStale = true;
}

void Body::PlaceNative(const Pose& pose) {
    // Bullet's transform sits at the centre of mass, not at the object's origin. With the centre
    // at (0, 1, 0), an unrotated object at (5, 0, 0) is placed at (5, 1, 0).
    native.setCenterOfMassTransform(ToBullet(pose * Pose{_centerOfMass}));
}

void Body::Assemble() {
    std::vector<Shape*> solids = _shapes;
    std::erase_if(solids, [](const Shape* shape) { return !shape->IsSolid(); });
    _centerOfMass = Options().centerOfMass.value_or(MiddleOf(solids));
    AssembleShape(solids);

    const float mass = IsKinematic() ? 0 : Options().mass;
    btVector3 inertia = ToBullet(Vec3(Options().inertia.value_or(0) * (IsKinematic() ? 0 : 1)));
    // Needs the shape assembled above. A given inertia is used for all three axes instead.
    if (!IsKinematic() && !Options().inertia) native.getCollisionShape()->calculateLocalInertia(mass, inertia);
    native.setMassProps(mass, inertia);
    native.setCollisionFlags(btCollisionObject::CF_CUSTOM_MATERIAL_CALLBACK |
                             (IsKinematic() ? btCollisionObject::CF_KINEMATIC_OBJECT : 0));
    PlaceNative(_current);
    native.forceActivationState(Options().neverSleeps ? DISABLE_DEACTIVATION : ACTIVE_TAG);
    native.setDeactivationTime(0);

    LayerMask layers = 0;
    for (const Shape* shape : solids) layers |= MaskOf(shape->layer);
    // The body is on the layers of all its solids together. With none, its group is 0 and Bullet
    // pairs it with nothing.
    _simulation->world.addRigidBody(&native, static_cast<int>(layers), static_cast<int>(AllLayers));
    _isInWorld = true;
    _touchesNothing = layers == 0;
}

void Body::AssembleShape(const std::vector<Shape*>& solids) {
    const auto isCentred = [this](const Shape& shape) { return shape.inBody == Pose{_centerOfMass}; };
    // A lone convex shape can be used directly only if its pose equals the centre of mass frame,
    // because a bare shape cannot carry an offset.
    if (solids.size() == 1 && isCentred(*solids[0]) && solids[0]->Geometry().isConvex()) {
        return native.setCollisionShape(solids[0]->solid.shape.get());
    }
    if (solids.empty()) {
        _ownShape = std::make_unique<btSphereShape>(0.25f);  // on no layer: it only lends its inertia
    } else {
        auto compound = std::make_unique<btCompoundShape>(false);
        for (Shape* shape : solids) {
            // Children are placed relative to the centre of mass: solids at x 0 and 2 have their
            // middle at 1 and go in at -1 and 1.
            compound->addChildShape(ToBullet(Pose{-_centerOfMass} * shape->inBody), shape->solid.shape.get());
        }
        // The compound was created without a tree, so it is built once here and not updated for
        // each child.
        compound->createAabbTreeFromChildren();
        _ownShape = std::move(compound);
    }
    native.setCollisionShape(_ownShape.get());
}

void Body::ApplyFrozenAxes() {
    native.setLinearFactor(ToBullet(FreeAxes(Options().frozen, Freeze::PositionX)));
    native.setAngularFactor(ToBullet(FreeAxes(Options().frozen, Freeze::RotationX)));
}

void Body::Show(float share) {
    const Pose pose = IsMoving() && share < 1 ? Lerp(_previous, _current, share) : _current;
    // An unchanged pose still has to be written if a parent's move displaced the transform.
    if (pose == _shown && !_isDisplaced) return;
    _shown = pose;
    _isDisplaced = false;
    // Lets OnMoved recognise this write and not take it for a new placement.
    _simulation->writer = this;
    Owner().SetWorldPose(pose);
    _simulation->writer = nullptr;
}

}  // namespace engine::bullet
