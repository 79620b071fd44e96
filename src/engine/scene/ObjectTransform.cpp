/*
 * Stores poses and scales relative to the parent and derives the world transform on demand. A
 * setter changes the local values and calls AnnounceMove, which marks the branch stale; Resolve
 * recomputes an object when it is next asked for. World setters convert into the parent's space
 * first. Code that changes a local value or the parent without announcing it leaves old world
 * transforms in use.
 */
#include "engine/scene/Guard.h"
#include "engine/scene/Log.h"
#include "engine/scene/Object.h"

namespace engine {

Object& Object::SetLocalPose(const Pose& pose) {
    _local = {pose.position, glm::normalize(pose.rotation)};
    AnnounceMove();
    return *this;
}

void Object::SetLocalPoses(std::span<const std::pair<Object*, Pose>> poses) {
    for (const auto& [object, pose] : poses) {
        if (!object->IsWithin(*this)) Fail("\"{}\" lies outside \"{}\"", object->_name, _name);
        object->_local = {pose.position, glm::normalize(pose.rotation)};
    }
    // Once from here suffices, as every object changed lies within this one.
    AnnounceMove();
}

Object& Object::SetLocalScale(Vec3 scale) {
    _localScale = scale;
    AnnounceMove();
    return *this;
}

Object& Object::SetPosition(Vec3 position) {
    return SetLocalPosition(_parent->InverseTransformPoint(position));
}

Object& Object::SetRotation(Quat rotation) {
    // The conjugate of a unit rotation is its inverse: under a parent turned 90 degrees about y, a
    // world turn of 120 about y becomes a local 30.
    return SetLocalRotation(glm::conjugate(_parent->Rotation()) * rotation);
}

Object& Object::SetWorldPose(const Pose& pose) {
    const Quat rotation = glm::conjugate(_parent->Rotation()) * pose.rotation;
    return SetLocalPose({_parent->InverseTransformPoint(pose.position), rotation});
}

Vec3 Object::InverseTransformPoint(Vec3 world) const {
    const WorldTransform& own = Resolved();
    // Without scale the inverse is just a turn back, which saves inverting a matrix.
    if (own.scale == Vec3(1)) return glm::conjugate(own.pose.rotation) * (world - own.pose.position);
    // Every point of a flattened object is in the same place, so any answer is right; this one is finite.
    if (own.scale.x * own.scale.y * own.scale.z == 0) return Vec3(0);
    return glm::inverse(glm::mat3(own.matrix)) * (world - own.pose.position);
}

const Object::WorldTransform& Object::Resolve() const {
    Mat4 local = glm::mat4_cast(_local.rotation);
    // Scaling the columns applies the scale before the rotation.
    for (int axis = 0; axis < 3; ++axis) local[axis] *= _localScale[axis];
    local[3] = Vec4(_local.position, 1);

    if (_parent) {
        const WorldTransform& above = _parent->Resolved();
        _world.matrix = above.matrix * local;
        // The rotation is multiplied separately, because the matrix has the scale mixed in.
        _world.pose = {_world.matrix[3], above.pose.rotation * _local.rotation};
        _world.scale = above.scale * _localScale;
    }
    _worldIsStale = false;
    return _world;
}

void Object::AnnounceMove() {
    // Set before the hooks, so that OnMoved reads the new pose. An object already stale isn't
    // skipped, since its components and those below must hear of each move.
    _worldIsStale = true;
    for (const auto& component : _components) {
        if (!component->_hooks.moved || !component->_running) continue;
        Guard(component.get(), "OnMoved", [&] { component->OnMoved(); });
    }
    for (const auto& child : _children) child->AnnounceMove();
}

}  // namespace engine
