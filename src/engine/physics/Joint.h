#pragma once

#include <array>
#include <memory>

#include "engine/geometry/Math.h"
#include "engine/scene/Component.h"

namespace engine {

class Rigidbody;
namespace bullet {
class Link;
}

struct JointSpring {
    float spring = 0;  ///< newtons a metre, or newton-metres a radian
    float damper = 0;  ///< the same, per unit of speed
    float target = 0;  ///< metres or degrees from the built pose
};

/// How far the joint's body may move along or turn about one axis, in metres or degrees from the pose in which it
/// was built, measured against the connected body. Locked by default.
struct JointAxis {
    float lower = 0;
    float upper = 0;
    JointSpring spring;
    float friction = 0;  ///< newtons or newton-metres that resist any motion

    static constexpr JointAxis Free() { return {.lower = 1, .upper = -1}; }
};

struct JointOptions {
    Ref<Rigidbody> connected;  ///< unset joins the body to the world
    Vec3 anchor{0};            ///< local
    Quat axes = NoRotation;    ///< the joint's axes, in the object's own space
    std::array<JointAxis, 3> linear;
    std::array<JointAxis, 3> angular;  ///< keep the limits about y within ±80°
};

/// Ties the Rigidbody of its object to another, axis by axis. The two do not collide with each other.
class ConfigurableJoint : public Component {
public:
    explicit ConfigurableJoint(const JointOptions& options);
    ~ConfigurableJoint() override;

    const JointOptions& Options() const { return _options; }
    /// `axis` is 0, 1 or 2 for x, y or z.
    void SetLinearSpring(int axis, const JointSpring& spring);
    void SetAngularSpring(int axis, const JointSpring& spring);

    /// The present displacement along the joint's axes, in metres.
    Vec3 Offset() const;

protected:
    /// The joint's frame on this body, as seen from its frame on the connected one.
    Pose RelativePose() const;

private:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    /// A joint to the world goes where its object is put, or the body would be pulled back to where it was built.
    void OnMoved() override;

    JointOptions _options;
    std::unique_ptr<bullet::Link> _link;
};

struct HingeOptions {
    Ref<Rigidbody> connected;
    Vec3 anchor{0};
    JointAxis turn = JointAxis::Free();  ///< about the object's z axis
};

class HingeJoint final : public ConfigurableJoint {
public:
    explicit HingeJoint(const HingeOptions& options);

    const JointSpring& Spring() const { return Options().angular[2].spring; }
    void SetSpring(const JointSpring& spring) { SetAngularSpring(2, spring); }
    /// Degrees from the built pose, in -180..180.
    float Angle() const;
};

struct RagdollJointOptions {
    Ref<Rigidbody> connected;
    Vec3 anchor{0};
    Vec3 lower{-30};  ///< degrees about the object's own axes, y being the twist (within ±80°)
    Vec3 upper{30};
    float friction = 2;  ///< newton-metres; it lets a limp body come to rest
};

/// A ball joint with limits.
class RagdollJoint final : public ConfigurableJoint {
public:
    explicit RagdollJoint(const RagdollJointOptions& options);
};

}  // namespace engine
