/*
 * Picks the effect by using the liquid type as an index into Names, so both must keep one order.
 */
#include "game/hazards/DeathLiquid.h"

#include "game/run/SingletonRace.h"
#include "game/run/UiManagerOnCanvas.h"

namespace KQ {

void DeathLiquid::OnBikeEnter(engine::Collider& bike) {
    Race()._UiManagerOnCanvas->PlayLiquidDeath(Names.at(static_cast<size_t>(_liquidDeathType)),
                                               bike.ClosestPoint(Owner().Position()));
}

}  // namespace KQ
