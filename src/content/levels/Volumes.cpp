/*
 * Gives scene objects box or mesh colliders and hands back the same object, so that calls can be
 * chained. The trigger helpers all end in AddVolume, while the ground helpers set tag and layer
 * before adding a solid collider.
 */
#include "content/levels/Volumes.h"

#include "engine/physics/Collider.h"
#include "game/core/Tags.h"

namespace content {
using namespace engine;

namespace {

Object& MarkAsGround(Object& object) {
    return object.SetTag(KQ::tags::Ground).SetLayer(KQ::layers::Ground);
}

}  // namespace

Object& AddVolume(Object& object, Vec3 size, Vec3 center) {
    return object.Add<BoxCollider>(size, ColliderOptions{.center = center, .isTrigger = true}).Owner();
}

Object& AddBikeVolume(Object& object, Vec3 size, Vec3 center) {
    return AddVolume(object.SetLayer(KQ::layers::Detector), size, center);
}

// Shifting the box by half its length makes it start at the object's place instead of straddling
// it.
Object& AddGate(Object& object, float length) {
    return AddVolume(object, {length, 400, 60}, {length / 2, 0, 0});
}

// With a lead of 60 and a length of 10 the box is 70 long and centred at -25, so it spans -60 to
// 10.
Object& AddApproach(Object& object, float lead, float length) {
    return AddBikeVolume(object, {lead + length, 400, 60}, {(length - lead) / 2, 0, 0});
}

Object& AddGround(Object& object, Vec3 size, Vec3 center) {
    return MarkAsGround(object).Add<BoxCollider>(size, ColliderOptions{.center = center}).Owner();
}

Object& AddGround(Object& object, MeshPtr mesh) {
    return MarkAsGround(object).Add<MeshCollider>(std::move(mesh)).Owner();
}

}  // namespace content
