#include "content/templates/Pickups.h"

#include "content/levels/Level.h"
#include "game/run/GameControl.h"

namespace content {
using namespace engine;
using KQ::PickupItem;
using Type = PickupItem::ItemType;

namespace {

/// A map gives heights of the track; this is where the bike's middle passes.
constexpr Vec3 Hover{0, 1.1f, 0};

int UsualAmount(Type type) {
    switch (type) {
        case Type::bullet: return 12;
        case Type::repair: return 5;
        case Type::nitro: return 30;
        default: return 1;
    }
}

void Pickup(Type type, Level& level, const MapNode& node, Object& object) {
    // Its id is what the saved game remembers it by.
    const bool isOneTime = node.Flag("once", type == Type::key || type == Type::gem);
    object.SetPosition(object.Position() + Hover).SetParent(level.rig.control->_pickupRoot);
    PickupItem& pickup = MakePickup(object, type, isOneTime ? 1.45f : 1.1f);
    pickup._qt = node.Integer("amount", {1, 500}, UsualAmount(type));
    pickup._oneTake = pickup._special = isOneTime;
    if (isOneTime) pickup._specialId = node.Text("id");
}

}  // namespace

void AddPickups(Vocabulary& words) {
    for (size_t type = 0; type < PickupItem::TypeNames.size(); ++type) {
        words.features[PickupItem::TypeNames[type]] = std::bind_front(Pickup, static_cast<Type>(type));
    }
}

}  // namespace content
