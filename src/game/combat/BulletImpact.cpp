/*
 * Plays a random impact sound on each enabling, follows the ground every frame and goes back to
 * the pool through a delayed call.
 */
#include "game/combat/BulletImpact.h"

#include "engine/physics/Physics.h"
#include "engine/scene/Object.h"
#include "engine/scene/Pools.h"
#include "game/core/Tags.h"

namespace KQ {
using namespace engine;

void BulletImpact::OnEnable() {
    _as->PlayRandom(_impacts);
    Invoke("AddToPool", &BulletImpact::AddToPool, 3);
}

// The ray runs along the effect's own forward axis; if it meets no ground within 10, the effect
// stays put.
void BulletImpact::GoGround() {
    const auto hit = Physics::Raycast(Owner().Position(), Owner().Forward(), 10, {.layers = MaskOf(layers::Ground)});
    if (hit) Owner().SetPosition(hit->point);
}

void BulletImpact::AddToPool() {
    Pools::Release(Owner());
}

}  // namespace KQ
