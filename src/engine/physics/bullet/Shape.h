#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include "engine/physics/bullet/Solid.h"

namespace engine::bullet {

class Body;
class Simulation;

/// An enabled collider inside the simulation.
class Shape {
public:
    Shape(Collider& collider, Simulation& simulation);
    ~Shape();
    Shape(const Shape&) = delete;
    Shape& operator=(const Shape&) = delete;

    /// Its transform, scale or body may have changed: look again before the next use.
    void MarkStale();
    void OnMoved();
    /// Catches up with the scene.
    void Refresh();
    /// Follows its body. With `swept`, triggers are also looked for along the way.
    void FollowBody(bool swept);
    /// Its body is leaving the simulation.
    void Orphan();

    bool IsSolid() const { return !collider.IsTrigger(); }
    /// Moved by the simulation: neither static nor kinematic.
    bool IsDynamic() const;
    const btCollisionShape& Geometry() const { return *solid.shape; }

    Collider& collider;
    const int id;  ///< the collider's instance id; also the user index of its Bullet shape
    const Layer layer;

    Solid solid;
    Body* body = nullptr;
    Pose inBody;               ///< relative to the body's object
    Pose pose;                 ///< in the world
    Pose sweptFrom;            ///< where it was before the last step
    btCollisionObject object;  ///< for casts, and for the simulation if it is solid and static
    btDbvtNode* leaf = nullptr;
    bool hasChanged = false;  ///< moved or appeared since triggers were last looked for

private:
    void Leave();
    void PlaceAt(const Pose& place, bool swept);
    Pose OffsetWithin(const Object& ancestor) const;

    Simulation& _simulation;
    Vec3 _scale{0};
    bool _isStale = false;
    bool _standsAlone = false;  ///< `object` is in Bullet's world
};

}  // namespace engine::bullet
