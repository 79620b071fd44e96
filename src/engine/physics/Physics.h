#pragma once

#include <optional>
#include <utility>
#include <vector>

#include "engine/physics/Collider.h"

namespace engine {

struct RaycastHit {
    Ref<Collider> collider;
    Vec3 point{0};
    Vec3 normal{0};
    float distance = 0;
};

/// Which colliders a cast or an overlap sees.
struct QueryFilter {
    LayerMask layers = AllLayers;
    bool triggers = false;
};

/// The simulation as a whole. Queries see bodies where the last step left them.
namespace Physics {

inline constexpr Vec3 Gravity{0, -12, 0};

/// Colliders of these two layers neither collide nor report each other.
void IgnoreLayerCollision(Layer a, Layer b, bool ignore = true);
/// The same for two single colliders, for good.
void IgnoreCollision(const Collider& a, const Collider& b);

/// Each gives the nearest hit. A collider that holds the start point is not hit.
std::optional<RaycastHit> Raycast(Vec3 origin, Vec3 direction, float maxDistance, QueryFilter filter = {});
std::optional<RaycastHit> Linecast(Vec3 from, Vec3 to, QueryFilter filter = {});
std::optional<RaycastHit> SphereCast(Vec3 origin, float radius, Vec3 direction, float maxDistance,
                                     QueryFilter filter = {});

/// In order of creation.
std::vector<Ref<Collider>> OverlapSphere(Vec3 center, float radius, QueryFilter filter = {});

/// The edges of the colliders within `radius` of `center`, for debug drawing.
std::vector<std::pair<Vec3, Vec3>> Outlines(Vec3 center, float radius);

}  // namespace Physics
}  // namespace engine
