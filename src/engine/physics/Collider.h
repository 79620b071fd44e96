#pragma once

#include <memory>
#include <variant>

#include "engine/geometry/Mesh.h"
#include "engine/scene/Object.h"

namespace engine {

class Rigidbody;
namespace bullet {
class Shape;
}

/// Where two surfaces meet, the mean of their values applies.
struct PhysicMaterial {
    float friction = 0.6f;
    float bounciness = 0;
};

struct ColliderOptions {
    Vec3 center{0};          ///< local
    bool isTrigger = false;  ///< reports overlaps and stops nothing
    PhysicMaterial material;
};

/// A solid or a trigger volume. It moves with the nearest Rigidbody at or above its object, and is static without one.
/// Two colliders meet only if at least one of them has a body; contacts reach the components of the collider's object
/// and of its body's object, after the step.
class Collider : public Component {
public:
    struct Sphere {
        float radius;
    };
    struct Box {
        Vec3 size;
    };
    struct Capsule {
        Vec3 from, to;
        float radius;
    };
    struct Triangles {
        MeshPtr mesh;
        bool isConvex;
    };
    using Geometry = std::variant<Sphere, Box, Capsule, Triangles>;

    PhysicMaterial _material;  ///< may change while running

    ~Collider() override;

    bool HasTag(std::string_view tag) const { return Owner().HasTag(tag); }
    bool IsTrigger() const { return _isTrigger; }
    Vec3 Center() const { return _center; }
    const Geometry& GetGeometry() const { return _geometry; }
    /// Unset for a static collider.
    Ref<Rigidbody> AttachedBody() const;

    /// These two need the collider to be enabled.
    Bounds WorldBounds() const;
    /// `point` itself if it lies inside. For a mesh that is not convex, the closest point of its bounds.
    Vec3 ClosestPoint(Vec3 point) const;

protected:
    Collider(Geometry geometry, const ColliderOptions& options);

private:
    friend class Rigidbody;

    void OnEnable() override;
    void OnDisable() override;
    void OnMoved() override;
    void OnReparented() override;

    const bullet::Shape& PlacedShape() const;

    Geometry _geometry;
    Vec3 _center;
    bool _isTrigger;
    std::unique_ptr<bullet::Shape> _shape;  ///< while enabled
};

class SphereCollider final : public Collider {
public:
    explicit SphereCollider(float radius, const ColliderOptions& options = {}) : Collider(Sphere{radius}, options) {}
};

class BoxCollider final : public Collider {
public:
    explicit BoxCollider(Vec3 size, const ColliderOptions& options = {}) : Collider(Box{size}, options) {}
};

class CapsuleCollider final : public Collider {
public:
    /// `from` and `to` are the local centres of the two caps.
    CapsuleCollider(Vec3 from, Vec3 to, float radius, const ColliderOptions& options = {})
        : Collider(Capsule{from, to, radius}, options) {}
};

/// The triangles themselves, solid from both sides: for ground and for kinematic bodies.
class MeshCollider final : public Collider {
public:
    explicit MeshCollider(MeshPtr mesh, const ColliderOptions& options = {})
        : Collider(Triangles{std::move(mesh), false}, options) {}
};

/// The convex hull of a mesh: for bodies that tumble.
class HullCollider final : public Collider {
public:
    explicit HullCollider(MeshPtr mesh, const ColliderOptions& options = {})
        : Collider(Triangles{std::move(mesh), true}, options) {}
};

/// Two solid colliders touching, as seen by one of them. Valid during the call that receives it.
struct Collision {
    Collider& own;
    Collider& other;
    Vec3 point;             ///< the deepest point of contact; for an exit, the last one
    Vec3 normal;            ///< from `other` towards `own`
    Vec3 relativeVelocity;  ///< of `own` against `other`, before the contact acted
};

}  // namespace engine
