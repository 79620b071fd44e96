#include "content/templates/Obstacles.h"

#include <algorithm>

#include "content/levels/Volumes.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"
#include "engine/ui/TargetIndicator.h"
#include "game/camera/LeftBehind.h"
#include "game/decor/Breakables.h"
#include "game/decor/EffectTriggers.h"
#include "game/hazards/ExplosiveBarrel.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

/// In the order of Breakable.
constexpr std::array Sounds{"Sounds/BreakWood", "Sounds/BreakGlass", "Sounds/BreakWood", "Sounds/BreakWood",
                            "Sounds/BreakStone"};

/// Clears debris away once the camera has left it behind, or at the latest once the bike is long gone, so that it
/// costs nothing for the rest of the run: pieces that lie about tumble against the ground's triangles at every step.
class Litter : public Component {
    static constexpr float Longest = 8;  ///< seconds

    void OnEnable() override {
        _pieces = Owner().GetAllInChildren<Rigidbody>(Include::Inactive);
        Invoke("Clear", &Litter::Clear, Longest);
        InvokeRepeating("Check", &Litter::Check, 1, 0.5f);
    }
    void OnDisable() override { CancelInvoke(); }

    void Check() {
        if (std::ranges::all_of(_pieces, [](const Ref<Rigidbody>& piece) {
                return !piece || IsLeftBehind(piece->Owner().Position());
            })) {
            Clear();
        }
    }
    void Clear() { Owner().SetActive(false); }

    std::vector<Ref<Rigidbody>> _pieces;
};

Object& AddPart(Object& parent, const char* name, MeshPtr mesh, Vec3 at = Vec3(0)) {
    const MaterialPtr glass = Resources<Material>::Share(
        "Traps/Glass", [] { return MakeMaterial({.gloss = 0.9f, .blend = Blend::Transparent}); });
    return AddMesh(parent.CreateChild(name, at), std::move(mesh), {nullptr, glass}).Owner();
}

/// On the ragdoll's layer, which lies on the ground and never trips the bike.
Rigidbody& AddFragment(Object& parent, const Fragment& fragment, Vec3 at, bool isKinematic) {
    Object& part = AddPart(parent, "Fragment", fragment.mesh, at).SetLayer(layers::Ragdoll);
    part.Add<BoxCollider>(glm::max(fragment.size * 0.8f, 0.1f), ColliderOptions{.material = {.bounciness = 0.4f}});
    return part.Add<Rigidbody>(BodyOptions{.drag = 0.3f, .isKinematic = isKinematic});
}

}  // namespace

BrokenElementsMaster& AddBreakable(Object& object, Breakable look) {
    const BreakableModel& model = ModelOf(look);
    auto& obstacle = AddVolume(object, {1.4f, 2.2f, 3.6f}, {-0.3f, 1.1f, 0}).Add<BrokenElementsMaster>();
    obstacle._bc = object.Get<Collider>();
    obstacle._whole = AddPart(object, "Whole", model.whole);
    obstacle._broken = object.CreateChild("Broken").SetActive(false).Add<Litter>().Owner();
    for (const Fragment& fragment : model.fragments) {
        auto& piece = AddFragment(*obstacle._broken, fragment, fragment.at, true).Owner().Add<BrokenElementsReplace>();
        piece._exploForce = 2300;
        obstacle._brokenElementsReplaces.emplace_back(piece);
    }
    // Behind it and to the near side: the pieces fly along with the bike, and away from the camera.
    obstacle._explosionCenter = object.CreateChild("Centre", {-2.4f, 1, -0.9f});
    obstacle._as = AddSound(object, Sounds.at(int(look)));

    auto& marker = object.Add<TargetIndicator>();
    marker._onScreenSprite = "warning";
    marker._color = Rgb(0xff7a2a);
    marker._size = Vec2(34);
    marker._offset = AxisY * (model.whole->bounds.max.y + 0.6f);
    marker._maxDistance = 55;
    obstacle._targetIndicator = marker;
    return obstacle;
}

void AddBarrel(Object& object) {
    const BreakableModel& model = BarrelModel();
    auto& barrel = AddVolume(object, {0.9f, 1.3f, 1.6f}, AxisY * 0.65f).Add<ExplosiveBarrel>();
    barrel._barrelClean = AddPart(object, "Whole", model.whole);
    barrel._barrelExploded = object.CreateChild("Burst").SetActive(false).Add<Litter>().Owner();
    for (const Fragment& fragment : model.fragments) {
        Object& place = barrel._barrelExploded->CreateChild("Place", fragment.at * Vec3(3, 1, 3));
        barrel._barrelExplodedPart.emplace_back(AddFragment(place, fragment, Vec3(0), false));
    }
    barrel._power = 650;
    barrel._explosion = AddExplosion(object, 1.2f, {1, 0.7f, 0.8f});
    auto& bang = object.Add<TriggerFx>();
    bang._as = AddSound(object, "Sounds/ExplosionSmall");
    bang._camShakeDist = 8;
}

}  // namespace content
