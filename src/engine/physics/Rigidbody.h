#pragma once

#include <memory>
#include <optional>

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"

namespace engine {

namespace bullet {
class Body;
}

/// World axes along or about which a body may not move.
enum class Freeze : unsigned {
    None = 0,
    PositionX = 1,
    PositionY = 2,
    PositionZ = 4,
    RotationX = 8,
    RotationY = 16,
    RotationZ = 32,
    Position = PositionX | PositionY | PositionZ,
    Rotation = RotationX | RotationY | RotationZ,
    /// Leaves only the side-on plane: x, y and pitch.
    OffPlane = PositionZ | RotationX | RotationY,
    All = Position | Rotation,
};

constexpr Freeze operator|(Freeze a, Freeze b) {
    return Freeze{static_cast<unsigned>(a) | static_cast<unsigned>(b)};
}

enum class ForceMode {
    Force,           ///< newtons, acting throughout the next step
    Acceleration,    ///< the same, whatever the mass
    Impulse,         ///< newton-seconds, at once
    VelocityChange,  ///< the same, whatever the mass
};

struct BodyOptions {
    float mass = 1;                    ///< kg
    std::optional<float> inertia;      ///< kg m² about every axis; by default from the colliders' bounds
    std::optional<Vec3> centerOfMass;  ///< local; by default the middle of the colliders
    float drag = 0;                    ///< share of the velocity lost a second
    float angularDrag = 0.05f;
    float maxAngularVelocity = 30;  ///< radians a second
    bool isKinematic = false;
    bool useGravity = true;
    bool neverSleeps = false;
    Freeze frozen = Freeze::None;
};

/// Hands its object to the simulation, together with the colliders on it and below it.
///
/// Writing the transform puts the body there. A kinematic body written during the physics step travels there, and
/// carries what stands on it. Outside the step the transform shows a pose between the last two steps.
class Rigidbody final : public Component {
public:
    explicit Rigidbody(const BodyOptions& options = {});
    ~Rigidbody() override;

    const BodyOptions& Options() const { return _options; }
    float Mass() const { return _options.mass; }
    float Drag() const { return _options.drag; }
    bool IsKinematic() const { return _options.isKinematic; }

    void SetMass(float mass);
    void SetCenterOfMass(Vec3 local);
    void SetDrag(float drag) { _options.drag = drag; }
    void SetAngularDrag(float drag) { _options.angularDrag = drag; }
    /// Applied in each step after that step's torques, before the solver.
    void SetMaxAngularVelocity(float radiansPerSecond) { _options.maxAngularVelocity = radiansPerSecond; }
    /// Becoming kinematic stops the body.
    void SetKinematic(bool isKinematic);
    void SetUseGravity(bool useGravity);
    void SetFrozen(Freeze frozen);

    /// Of the centre of mass.
    Vec3 Velocity() const;
    /// Radians a second, about the world's axes.
    Vec3 AngularVelocity() const;
    /// Of the body's material at a place in the world.
    Vec3 VelocityAt(Vec3 point) const;
    float Speed() const { return glm::length(Velocity()); }
    /// Velocities and forces have no effect on a kinematic body.
    void SetVelocity(Vec3 velocity);
    void SetAngularVelocity(Vec3 velocity);
    /// Turns it about its own axes. Unlike a write to the transform between steps, this loses none of its travel.
    void Turn(Quat rotation);
    /// Zeroes both velocities.
    void Halt();
    bool IsSleeping() const;

    void AddForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    /// Along and about the body's own axes.
    void AddRelativeForce(Vec3 force, ForceMode mode = ForceMode::Force);
    void AddRelativeTorque(Vec3 torque, ForceMode mode = ForceMode::Force);
    void AddForceAtPosition(Vec3 force, Vec3 position, ForceMode mode = ForceMode::Force);
    /// Pushes away from `center`, fading to nothing at `radius` (0: no fading). `upwards` lowers the point that the
    /// push seems to come from by that many metres.
    void AddExplosionForce(float force, Vec3 center, float radius, float upwards = 0,
                           ForceMode mode = ForceMode::Force);

    /// For the physics folder only.
    bullet::Body& Native() const { return *_native; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;

    /// Brings the native body up to date and wakes it. False if nothing can move it.
    bool ReadyToBePushed();

    BodyOptions _options;
    std::unique_ptr<bullet::Body> _native;
};

}  // namespace engine
