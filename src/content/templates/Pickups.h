#pragma once

#include "game/run/PickupItem.h"

namespace content {

/// Makes `object` a pickup that floats at its place.
KQ::PickupItem& MakePickup(engine::Object& object, KQ::PickupItem::ItemType type, float scale = 1);

/// The pool "LoopingCoin".
void RegisterPickups();

}  // namespace content
