#pragma once

#include "content/models/enemies/Machine.h"
#include "content/models/enemies/Soldiers.h"
#include "content/models/enemies/WarMachines.h"

namespace engine {
class ParticleSystem;
class Rigidbody;
}  // namespace engine

namespace KQ {
class EnemyHealth;
class TurretZorv;
}  // namespace KQ

/// What pursuers and standing enemies have in common.
namespace content {

/// A child of `parent` that is hidden while the camera is far away.
engine::Object& AddLooks(engine::Object& parent);
void DressMachine(engine::Object& holder, const Machine& machine);

struct Wreck {
    std::vector<engine::Ref<engine::Rigidbody>> pieces;  ///< each flies off when it is shown
    engine::Ref<engine::ParticleSystem> fire;            ///< on the first
};
Wreck AddWreck(engine::Object& holder, const std::vector<MachinePart>& parts,
               engine::Ref<engine::Rigidbody> carrier = nullptr);
/// A hidden child that explodes, with its sound, when it is shown.
engine::ParticleSystem& AddBlast(engine::Object& parent, float size, engine::Vec3 at);

struct Vitals {
    float hitPoints = 1.2f;
    bool isObjective = false;
    engine::Vec3 middle{0};  ///< where the crosshair sits
    engine::Vec3 size{1};
    engine::Vec2 reach{-40, 3};  ///< from where to where along the track, counted from the enemy, it can be shot
};
/// Hit points with their bar, and the detector, whose parent is for the crosshair. They become children of `holder`.
KQ::EnemyHealth& AddVitals(engine::Object& enemy, engine::Object& holder, const Vitals& vitals);

struct Armament {
    Gun gun = Gun::MachineGun;
    std::optional<Uniform> gunner;  ///< without one it is a machine's gun
    float scale = 1;                ///< of a machine's gun
    float range = 60;
    std::optional<float> damage;   ///< of a hit, if not that of its kind
    std::optional<float> seconds;  ///< from one attack to the next, likewise
};
/// The gun, and its gunner, go below `looks` at `mount`, and face back along the track.
KQ::TurretZorv& AddArmament(engine::Object& enemy, engine::Object& looks, engine::Vec3 mount, const Armament& armament);
/// The gun as it falls off.
MachinePart LooseGun(const KQ::TurretZorv& turret, const engine::Object& enemy);

/// The pools of the impacts and of the missiles, and what the enemies' layers meet.
void RegisterCombat();

}  // namespace content
