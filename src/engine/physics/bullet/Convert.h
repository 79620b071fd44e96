#pragma once

#include <LinearMath/btTransform.h>

#include "engine/geometry/Math.h"

/// The private half of the physics: everything that knows Bullet. Its mathematics has no handedness, so values pass
/// to and fro unchanged.
namespace engine::bullet {

inline btVector3 ToBullet(Vec3 v) {
    return {v.x, v.y, v.z};
}
inline btTransform ToBullet(const Pose& pose) {
    const Quat& q = pose.rotation;
    return btTransform(btQuaternion(q.x, q.y, q.z, q.w), ToBullet(pose.position));
}

inline Vec3 FromBullet(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Pose FromBullet(const btTransform& transform) {
    const btQuaternion q = transform.getRotation();
    return {FromBullet(transform.getOrigin()), Quat(q.w(), q.x(), q.y(), q.z())};
}

}  // namespace engine::bullet
