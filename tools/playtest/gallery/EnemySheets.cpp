/*
 * Lists the enemies for the contact sheet: vehicles, flying machines, traffic, guns, targets and
 * soldiers. Two helpers wrap a machine, bare or armed, in a builder that dresses an empty holder
 * when the picture is taken. SoldierDoing adds an act to an armed exhibit, so that the soldier is
 * caught in the middle of an animation.
 */
#include "content/models/enemies/RoadVehicles.h"
#include "content/templates/combat/Emplacements.h"
#include "content/templates/combat/Pursuers.h"
#include "playtest/gallery/Sheets.h"

namespace playtest {
using namespace engine;
using namespace content;
namespace {

Exhibit Plain(std::string caption, const Machine& machine, float yaw = -35) {
    // The machine is copied into the builder, because callers pass temporaries that are gone by
    // the time it runs.
    return {std::move(caption), [machine](Object& holder) { DressMachine(holder, machine); }, {.yaw = yaw}};
}

Exhibit Armed(std::string caption, const Machine& machine, const Armament& armament, float yaw) {
    const auto build = [=](Object& holder) {
        DressMachine(holder, machine);
        AddArmament(holder, holder, machine.mount, armament);
    };
    return {std::move(caption), build, {.yaw = yaw}};
}

Exhibit SoldierDoing(const std::string& clip, Gun gun, float seconds) {
    // The machine is a default one, so that the picture is about the gunner.
    Exhibit soldier = Armed("soldier: " + clip, {}, {.gun = gun, .gunner = Uniform::Soldier}, 20);
    // The animator is looked up only when the act runs, since the builder has not made it yet.
    soldier.act = [clip](Object& holder) { holder.GetInChildren<Animator>()->SetBool(clip, true); };
    soldier.seconds = seconds;
    return soldier;
}

}  // namespace

std::vector<Exhibit> EnemyExhibits() {
    std::vector<Exhibit> exhibits{
        Plain("gang car", GangCar()),
        Armed("police", PoliceCar(), {.gunner = Uniform::Police}, 35),
        Plain("fugitive", GetawayTruck(), 35),
        Armed("helicopter", Helicopter(), {.scale = 0.6f}, -15),
        Armed("drone", Drone(), {.scale = 0.4f}, 25),
        Armed("robot", Robot(), {.scale = 0.6f}, 25),
        Plain("train", Train(1), -55),
    };
    // The index becomes the enum value here and in the two loops below, so each array of names
    // must keep the order of its enum.
    for (size_t i = 0; i < TrafficNames.size(); ++i) {
        exhibits.push_back(Plain(TrafficNames[i], TrafficVehicle(static_cast<TrafficKind>(i), static_cast<int>(i))));
    }
    for (size_t i = 0; i < GunNames.size(); ++i)
        exhibits.push_back(Armed(GunNames[i], TurretPedestal(), {.gun = static_cast<Gun>(i)}, 35));
    for (size_t i = 0; i < TargetNames.size(); ++i)
        exhibits.push_back(Plain(TargetNames[i], StaticTarget(static_cast<TargetKind>(i)), 35));
    exhibits.push_back(SoldierDoing("Idle", Gun::MachineGun, 0.3f));
    exhibits.push_back(SoldierDoing("Attack", Gun::Missile, 0.3f));
    exhibits.push_back(SoldierDoing("Reloading0", Gun::MachineGun, 0.6f));
    // The seconds choose the moment of the clip: this fall is caught after 0.4 seconds, the next
    // after a full one.
    exhibits.push_back(SoldierDoing("Dead0", Gun::MachineGun, 0.4f));
    exhibits.push_back(SoldierDoing("Dead1", Gun::MachineGun, 1));
    return exhibits;
}

}  // namespace playtest
