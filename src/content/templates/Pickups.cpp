/*
 * Builds the collectable items of a course from a shared recipe: a glinting mesh with a halo, and
 * a sound that is not placed in space. MakePickup adds to it a trigger sphere and an amount label,
 * and hands all the parts to one PickupItem. RegisterPickups has to run before the "LoopingCoin"
 * pool is used, since its builder is what makes those coins.
 */
#include "content/templates/Pickups.h"

#include "content/models/course/CourseModels.h"
#include "content/sounds/Sounds.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Pools.h"
#include "engine/scene/Resources.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "game/run/LoopingCoin.h"

namespace content {
using namespace engine;
using namespace KQ;
using Type = PickupItem::ItemType;

namespace {

/// Generous, because missing a coin by a hand's breadth at 25 m/s is no fun.
constexpr float Reach = 1.25f;  // metres

// The halo goes on `object` and the mesh on a scaled child, so whatever turns or hides the
// returned child leaves the halo and the trigger sphere as they are.
Object& AddModel(Object& object, Type type, float scale) {
    const MaterialPtr shiny =
        Resources<Material>::Share("Pickups/Shiny", [] { return MakeMaterial({.gloss = 0.7f, .rim = 0.6f}); });
    object.Add<Halo>(PickupGold.WithAlpha(0.45f), scale);
    constexpr float FarMetres = 24;
    MeshRenderer& model = AddMesh(object.CreateChild("Model").SetLocalScale(Vec3(scale)), PickupMesh(type), {shiny});
    model._farMesh = FarPickupMesh(type);
    model._farDistance = FarMetres;
    return model.Owner();
}

Label& AddAmountLabel(Object& holder) {
    holder.Add<WorldCanvas>()._facesCamera = true;
    auto& label = holder.CreateChild("Amount").Add<Label>();
    label._style.size = 56;
    label._shadow = Black;
    return label;
}

}  // namespace

PickupItem& MakePickup(Object& object, Type type, float scale) {
    object.Add<SphereCollider>(Reach, ColliderOptions{.isTrigger = true});
    auto& pickup = object.Add<PickupItem>();
    pickup._type = type;
    pickup._spiningGo = AddModel(object, type, scale);
    pickup._as = AddSound(object, std::string("Sounds/Pickup_") + PickupItem::TypeNames[static_cast<size_t>(type)],
                          {.spatial = false});
    // Rises with the model's size: 0.9 m up at scale 1, 1.4 m at scale 2.
    pickup._canvas = object.CreateChild("Label", {0, 0.4f + 0.5f * scale, 0});
    pickup._tf = AddAmountLabel(*pickup._canvas);
    return pickup;
}

void RegisterPickups() {
    Pools::Register("LoopingCoin", [](Object& coin) {
        AddModel(coin, Type::coin, 0.8f);
        coin.Add<LoopingCoin>()._as = AddSound(coin, "Sounds/Pickup_coin", {.spatial = false});
    });
}

}  // namespace content
