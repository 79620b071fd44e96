/*
 * Turns a weapon id into five scaled meshes and a muzzle point, then hangs the meshes as named
 * children under a holder. The meshes are a shared resource keyed by the id, while DressWeapon
 * makes new children and gathers their bounds on each call. The part names set in BuildMeshes
 * become both the children's names and the keys of the returned look.
 */
#include "content/models/weapons/WeaponModel.h"

#include "content/models/weapons/WeaponKit.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Resources.h"

namespace content {
using namespace engine;
using namespace weapon;
namespace {

constexpr Vec3 Exaggeration{1.15f, 1.2f, 1.3f};  ///< so that it still reads in the rider's hand

struct Meshes {
    std::map<std::string, MeshPtr> parts;
    Vec3 muzzle;
};

std::shared_ptr<const Meshes> BuildMeshes(const std::string& weaponId) {
    Draft draft;
    // The long guns are asked only when the handguns decline, and both draw into the same draft.
    if (!DrawHandgun(draft, weaponId) && !DrawLongGun(draft, weaponId)) {
        Fail("the weapon \"{}\" has no model: add it to the handguns or the long guns", weaponId);
    }
    // Scaling comes before the build, and the muzzle point below takes the same factors, so it
    // stays at the barrel's end: x = 0.2 becomes 0.23.
    const auto build = [](MeshBuilder& part) {
        part.All().Scale(Exaggeration);
        return part.Build();
    };
    return std::make_shared<Meshes>(Meshes{{{"wu_frame", build(draft.frame)},
                                            {"wu_scope", build(draft.scope)},
                                            {"wu_bulletType", build(draft.bullets)},
                                            {"wu_mag", build(draft.magazine)},
                                            {"wu_mecanism", build(draft.mechanism)}},
                                           draft.muzzle * Exaggeration});
}

}  // namespace

WeaponLook DressWeapon(const std::string& weaponId, Object& holder) {
    const auto meshes = Resources<const Meshes>::Share(weaponId, [weaponId] { return BuildMeshes(weaponId); });
    const MaterialPtr finish = Resources<Material>::Share(
        "Materials/Weapon", [] { return MakeMaterial({.gloss = 0.5f, .metal = 0.2f, .rim = 0.35f}); });

    WeaponLook look{.muzzle = meshes->muzzle};
    for (const auto& [name, mesh] : meshes->parts) {
        look.parts[name] = AddMesh(holder.CreateChild(name), mesh, {finish});
        look.bounds.Include(mesh->bounds.min);
        look.bounds.Include(mesh->bounds.max);
    }
    return look;
}

}  // namespace content
