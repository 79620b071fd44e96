/*
 * Turns a joint's options into a Bullet constraint with six axes. The constructor records the
 * joint's frame in the space of each object, Refresh builds the constraint as soon as CanAct
 * allows it, and Unlink removes it so that the next Refresh builds it anew. The connected body, or
 * a fixed ground body, is Bullet's body A and the joint's own body is B.
 */
#include "engine/physics/bullet/Link.h"

#include <algorithm>

#include "engine/physics/bullet/Body.h"
#include "engine/physics/bullet/Convert.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/Log.h"

namespace engine::bullet {

Link::Link(ConfigurableJoint& joint)
    : _options(joint.Options()), _body(joint.Owner().Get<Rigidbody>()), _isToWorld(!_options.connected) {
    if (!_body) Fail("a joint needs a Rigidbody on its own object");
    // The anchor is scaled with the object: 0.5 on an object of scale 2 lies 1 from its origin.
    _onBody = {_options.anchor * joint.Owner().WorldScale(), _options.axes};
    // This is the frame in world space, and for a joint to the world it stays so. Otherwise the
    // next line moves it into the connected object's space.
    _onConnected = joint.Owner().WorldPose() * _onBody;
    if (!_isToWorld) _onConnected = _options.connected->Owner().WorldPose().Inverse() * _onConnected;
}

bool Link::CanAct() const {
    const auto isThere = [](const Ref<Rigidbody>& body) { return body && body->Native().IsInWorld(); };
    if (!isThere(_body)) return false;
    if (_isToWorld) return !_body->IsKinematic();
    // Two kinematic bodies would leave the solver nothing to move.
    return isThere(_options.connected) && !(_body->IsKinematic() && _options.connected->IsKinematic());
}

void Link::Refresh(Simulation& simulation) {
    if (_constraint) {
        // A body may have been frozen or thawed since.
        if (IsPlanar() != _isPlanar) ConfigureAxes();
        return;
    }
    if (!CanAct()) return;
    Body& own = _body->Native();
    Body* other = _isToWorld ? nullptr : &_options.connected->Native();
    // Bullet measures from the centre of mass, the stored frames from the object's origin. An
    // anchor at height 1 with the centre of mass at 0.4 becomes 0.6.
    const Pose onOther = Pose{other ? -other->CenterOfMass() : Vec3(0)} * _onConnected;
    const Pose onOwn = Pose{-own.CenterOfMass()} * _onBody;
    _constraint = std::make_unique<btGeneric6DofSpring2Constraint>(other ? other->native : _ground, own.native,
                                                                   ToBullet(onOther), ToBullet(onOwn));
    ConfigureAxes();
    // The true switches off collisions between the two linked bodies.
    simulation.world.addConstraint(_constraint.get(), true);
    own.native.activate();
}

bool Link::IsPlanar() const {
    const auto isHeld = [](const Ref<Rigidbody>& body) {
        const auto frozen = static_cast<unsigned>(body->Options().frozen);
        // OffPlane may combine several bits, and a body counts as held only if it has all of them.
        return (frozen & static_cast<unsigned>(Freeze::OffPlane)) == static_cast<unsigned>(Freeze::OffPlane);
    };
    return isHeld(_body) && (_isToWorld || isHeld(_options.connected));
}

void Link::ConfigureAxes() {
    _isPlanar = IsPlanar();
    // Where both ends are held to the side-on plane, the joint need not hold them there too. Bullet would still
    // work out those axes in every iteration of its solver, and then throw the result away.
    const btMatrix3x3& axes = _constraint->getCalculatedTransformA().getBasis();
    for (int axis = 0; axis < 3; ++axis) {
        // This is 1 for an axis that points along z and 0 for one that lies in the plane. With the
        // joint's axes along the world's, axis 2 has its move set free and axes 0 and 1 their
        // turns. An axis in between keeps its options.
        const float depthward = std::abs(axes.getColumn(axis).z());
        const bool offPlaneMove = _isPlanar && depthward > 0.9999f;
        const bool offPlaneTurn = _isPlanar && depthward < 0.0001f;
        Configure(axis, offPlaneMove ? JointAxis::Free() : _options.linear[axis], 1);
        // Bullet counts a joint's angles the other way round.
        Configure(3 + axis, offPlaneTurn ? JointAxis::Free() : _options.angular[axis], -glm::radians(1.f));
    }
}

void Link::Configure(int index, const JointAxis& axis, float unit) {
    if (axis.lower > axis.upper) {
        // Bullet reads a lower limit above the upper one as no limit at all.
        _constraint->setLimit(index, 1, -1);
    } else {
        // A negative unit swaps the ends, so they are sorted again: -10 to 30 degrees becomes
        // about -0.52 to 0.17 radians.
        _constraint->setLimit(index, std::min(axis.lower * unit, axis.upper * unit),
                              std::max(axis.lower * unit, axis.upper * unit));
    }
    const bool springs = axis.spring.spring > 0 || axis.spring.damper > 0;
    _constraint->enableSpring(index, springs);
    if (springs) {
        _constraint->setStiffness(index, axis.spring.spring);
        _constraint->setDamping(index, axis.spring.damper);
        _constraint->setEquilibriumPoint(index, axis.spring.target * unit);
    }
    // A motor whose target speed stays at zero resists motion with at most this force, which acts
    // as friction.
    _constraint->enableMotor(index, axis.friction > 0);
    if (axis.friction > 0) _constraint->setMaxMotorForce(index, axis.friction);
}

void Link::Unlink(Simulation& simulation) {
    if (!_constraint) return;
    // The world holds a bare pointer, so the constraint must leave it before it is destroyed.
    simulation.world.removeConstraint(_constraint.get());
    _constraint.reset();
}

void Link::Reanchor(Simulation& simulation, const Object& owner) {
    // While writer is set, the simulation itself is moving the object, and the joint must keep its
    // rest pose.
    if (!_isToWorld || simulation.writer) return;
    _onConnected = owner.WorldPose() * _onBody;
    Unlink(simulation);
}

bool Link::Holds(const Body& body) const {
    return _constraint &&
           (&_constraint->getRigidBodyA() == &body.native || &_constraint->getRigidBodyB() == &body.native);
}

Pose Link::RelativePose() const {
    const Pose connected = _isToWorld ? Pose{} : _options.connected->Owner().WorldPose();
    // The result is the identity at rest. If the object of a joint to the world has moved 0.2
    // along the joint's first axis, the position is (0.2, 0, 0).
    return (connected * _onConnected).Inverse() * _body->Owner().WorldPose() * _onBody;
}

}  // namespace engine::bullet
