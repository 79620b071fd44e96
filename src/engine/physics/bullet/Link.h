#pragma once

#include <btBulletDynamicsCommon.h>

#include <memory>

#include "engine/physics/Joint.h"

namespace engine::bullet {

class Body;
class Simulation;

/// A joint inside the simulation. Bullet's constraint exists only while both bodies are there and one can move.
class Link {
public:
    /// Takes the present pose of the two bodies as the joint's rest pose.
    explicit Link(ConfigurableJoint& joint);

    void Refresh(Simulation& simulation);
    /// Drops the constraint; Refresh makes a new one from the joint's options.
    void Unlink(Simulation& simulation);
    /// For a joint to the world whose object was put somewhere else, not by the simulation: rests it there.
    void Reanchor(Simulation& simulation, const Object& owner);
    bool Holds(const Body& body) const;
    Pose RelativePose() const;

private:
    bool CanAct() const;
    /// Both bodies are held to the side-on plane, or the one to the world is.
    bool IsPlanar() const;
    void ConfigureAxes();
    void Configure(int index, const JointAxis& axis, float unit);

    const JointOptions& _options;
    Ref<Rigidbody> _body;
    bool _isToWorld;
    Pose _onBody;  ///< the joint's frame in the space of each object
    Pose _onConnected;
    btRigidBody _ground{0, nullptr, nullptr};
    std::unique_ptr<btGeneric6DofSpring2Constraint> _constraint;
    bool _isPlanar = false;  ///< when the constraint's axes were last set
};

}  // namespace engine::bullet
