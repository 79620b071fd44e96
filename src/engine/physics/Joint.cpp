/*
 * Configures joints and passes their life cycle on to a native link made in Awake. The specialised
 * joints only translate their options into the general per-axis form. Later calls check for the
 * link, so springs can be set before it exists.
 */
#include "engine/physics/Joint.h"

#include "engine/physics/bullet/Link.h"
#include "engine/physics/bullet/Simulation.h"
#include "engine/scene/World.h"

namespace engine {

using bullet::Simulation;

namespace {

JointOptions BallJoint(const RagdollJointOptions& options) {
    // The linear axes keep their defaults, lower and upper both 0, which locks them and leaves a
    // pure ball joint.
    JointOptions joint{.connected = options.connected, .anchor = options.anchor};
    for (int axis = 0; axis < 3; ++axis) {
        joint.angular[axis] = {
            .lower = options.lower[axis], .upper = options.upper[axis], .friction = options.friction};
    }
    return joint;
}

}  // namespace

ConfigurableJoint::ConfigurableJoint(const JointOptions& options) : _options(options) {}

ConfigurableJoint::~ConfigurableJoint() = default;

void ConfigurableJoint::Awake() {
    _link = std::make_unique<bullet::Link>(*this);
}

void ConfigurableJoint::OnEnable() {
    if (_link) GetSystem<Simulation>().Add(*_link);
}

void ConfigurableJoint::OnDisable() {
    if (_link) GetSystem<Simulation>().Forget(*_link);
}

void ConfigurableJoint::OnMoved() {
    if (_link) _link->Reanchor(GetSystem<Simulation>(), Owner());
}

void ConfigurableJoint::SetLinearSpring(int axis, const JointSpring& spring) {
    // An axis outside 0..2 throws here, before the link is touched.
    _options.linear.at(axis).spring = spring;
    if (_link) _link->Unlink(GetSystem<Simulation>());
}

void ConfigurableJoint::SetAngularSpring(int axis, const JointSpring& spring) {
    _options.angular.at(axis).spring = spring;
    if (_link) _link->Unlink(GetSystem<Simulation>());
}

Pose ConfigurableJoint::RelativePose() const {
    return _link ? _link->RelativePose() : Pose{};
}

Vec3 ConfigurableJoint::Offset() const {
    return RelativePose().position;
}

HingeJoint::HingeJoint(const HingeOptions& options)
    : ConfigurableJoint(
          {.connected = options.connected, .anchor = options.anchor, .angular = {{{}, {}, options.turn}}}) {}

float HingeJoint::Angle() const {
    // Wraps the angle: 350 degrees reads as -10.
    return DeltaAngle(0, EulerAngles(RelativePose().rotation).z);
}

RagdollJoint::RagdollJoint(const RagdollJointOptions& options) : ConfigurableJoint(BallJoint(options)) {}

}  // namespace engine
