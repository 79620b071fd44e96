#pragma once

#include <btBulletDynamicsCommon.h>

#include <vector>

#include "engine/physics/Rigidbody.h"
#include "engine/scene/Object.h"

namespace engine::bullet {

class Shape;
class Simulation;

/// A Rigidbody inside the simulation. Bullet's body sits at the centre of mass; the poses here are the object's.
class Body {
public:
    explicit Body(Rigidbody& component);

    Rigidbody& GetComponent() const { return _component; }
    Object& Owner() const { return _component.Owner(); }
    const BodyOptions& Options() const { return _component.Options(); }
    bool IsKinematic() const { return Options().isKinematic; }
    bool IsInWorld() const { return _isInWorld; }
    bool IsMoving() const { return _previous != _current; }
    const Pose& CurrentPose() const { return _current; }
    Vec3 CenterOfMass() const { return _centerOfMass; }

    void Enter(Simulation& simulation);
    void Leave();
    void Carry(Shape& shape);
    void Drop(Shape& shape);
    /// Takes the body out of Bullet's world until Refresh puts it back with new mass, shape or kind.
    void Dismantle();
    void OnMoved();
    /// Catches up with the scene.
    void Refresh();
    void ApplyFrozenAxes();

    // The step, in order.
    void BeginStep() { _previous = _current; }
    void PrepareStep(float seconds);
    void BeforeSubstep(float shareOfStep, float seconds);
    void AfterSubstep(float seconds);
    void EndStep();

    /// Puts the object at `share` of the way through the last step.
    void Show(float share);

    btRigidBody native;
    int depth = 0;  ///< in the hierarchy: a parent must be shown before its children

private:
    enum class Move { None, Jump, Travel };

    void ReadPose();
    void Assemble();
    void AssembleShape(const std::vector<Shape*>& solids);
    void PlaceNative(const Pose& pose);
    void PrepareKinematic(float seconds);
    void StopTunnelling(const Shape& shape);
    void KeepBoundsAtHand();

    Rigidbody& _component;
    Simulation* _simulation = nullptr;  ///< while enabled
    std::vector<Shape*> _shapes;
    std::unique_ptr<btCollisionShape> _ownShape;
    Vec3 _centerOfMass{0};

    Pose _previous;  ///< before the last step
    Pose _current;
    Pose _shown;                     ///< as last written to the object
    btTransform _beforeSubstep;      ///< of the centre of mass
    Move _pendingMove = Move::None;  ///< written by the game and not read yet
    bool _isDisplaced = false;       ///< dragged along when a body above it was shown
    bool _isInWorld = false;
    bool _boundsAreStale = false;  ///< in Bullet's world, until the next step
    bool _isJumping = false;       ///< placed anew before this step
    bool _touchesNothing = false;  ///< in Bullet's world on no layer
};

}  // namespace engine::bullet
