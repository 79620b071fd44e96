/*
 * Builds each trap as child objects of the object it is given: a kinematic body carries the kill
 * volume, and marker children fix the two ends of its travel. One table gives both the size of the
 * volume and the distance it withdraws, so the two have to be tuned together. The trap component
 * does the moving, with the references, times and sounds set here.
 */
#include "content/templates/Traps.h"

#include "content/levels/Volumes.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "content/templates/Spectacles.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/decor/RotationObject.h"
#include "game/hazards/MovingTrap.h"
#include "game/hazards/TrapCrasherPilone.h"

namespace content {
using namespace engine;
using namespace KQ;

namespace {

struct Reach {
    Vec3 size;  ///< of what kills
    // Offset from the spot where the trap is in the way; it has to take the whole volume off the
    // riding line. A volume 1.8 high that sinks by 2.1 ends with its top 0.3 below the line.
    Vec3 retreat;
    const char* sound;
};

// clang-format off
/// In the order of Trap.
constexpr std::array<Reach, 6> Reaches{{
    {{2.1f, 8.0f, 2.7f}, {0,  3.8f, 0},    "Sounds/BreakStone"},
    {{2.1f, 8.0f, 2.7f}, {0,  3.8f, 0},    "Sounds/Crusher"},
    {{2.0f, 2.8f, 0.6f}, {0,  4.0f, 0},    "Sounds/Electric"},
    {{2.0f, 1.8f, 3.2f}, {0, -2.1f, 0},    "Sounds/LiftMotor"},
    {{2.1f, 2.5f, 2.6f}, {0,  0,    3.9f}, "Sounds/Rumble"},
    {{0.3f, 2.5f, 3.8f}, {0,  4.0f, 0},    "Sounds/LaserHum"},
}};
// clang-format on

/// The volume crashes the rider; the solid core destroys a vehicle whose wheel meets it.
void MakeDeadly(Object& part, Vec3 size, Vec3 center, bool isSolid = true) {
    AddBikeVolume(part.CreateChild("Reach"), size, center).SetTag(tags::KillZone);
    // At 0.9 of the size about the same centre, the core lies inside the volume, which is
    // therefore met first: 2.1 wide against 1.89.
    if (isSolid)
        part.CreateChild("Core")
            .SetTag(tags::KillObject)
            .Add<BoxCollider>(size * 0.9f, ColliderOptions{.center = center});
}

// Leaves the moving part at the origin of `object`, in the bike's way. Raising the volume by half
// its height stands it on that origin, so a height of 8 covers 0 to 8.
Object& AddTrapParts(Object& object, Trap look) {
    AddMesh(object.CreateChild("Frame"), TrapFrameMesh(look));
    Object& moving = AddMovingPart(object, TrapMesh(look));
    const Vec3 size = Reaches.at(int(look)).size;
    MakeDeadly(moving, size, AxisY * size.y / 2.f, look != Trap::Laser);
    return moving;
}

}  // namespace

Object& AddMovingPart(Object& parent, MeshPtr mesh, Vec3 at) {
    Object& part = parent.CreateChild("Moving part", at);
    AddMesh(part, std::move(mesh));
    return part.Add<Rigidbody>(BodyOptions{.isKinematic = true, .useGravity = false}).Owner();
}

void StopOncePassed(Object& object, MovingTrap& trap, float length) {
    constexpr float Beyond = 45;  // metres
    AddGate(object.CreateChild("Passed", AxisX * (length + Beyond))).Add<MovingTrap_StopSystem>()._movingTrap = trap;
}

// `moving` has to be a direct child of `object`, since its local position is reused for the
// markers. They hang from `object` and not from `moving`, or they would travel along with it.
MovingTrap& AddToAndFro(Object& object, Object& moving, Vec3 by) {
    auto& trap = object.Add<MovingTrap>();
    trap._plateform = moving;
    trap._startPosition = object.CreateChild("Start", moving.LocalPosition());
    trap._endPosition = object.CreateChild("End", moving.LocalPosition() + by);
    trap._loopMove = true;
    return trap;
}

TrapCrasherPilone& AddCrusher(Object& object, Trap look) {
    const Reach& reach = Reaches.at(int(look));
    auto& crusher = object.Add<TrapCrasherPilone>();
    crusher._pilone = AddTrapParts(object, look);
    crusher._downPosition = object.CreateChild("Down");
    crusher._upPosition = object.CreateChild("Up", reach.retreat);
    crusher._upAs = AddSound(object, "Sounds/Door", {.volume = 0.5f});
    crusher._downAs = AddSound(object, "Sounds/Creak", {.volume = 0.5f, .pitch = 1.5f});
    crusher._touchGround = AddSound(object, reach.sound);
    crusher._touchGroundFx = AddDustBurst(object, {2.6f, 0, 3});
    crusher._upTime = 0.8f;
    crusher._stayUpTime = 1.4f;
    crusher._downTime = 0.7f;
    crusher._stayDownTime = 0.3f;
    return crusher;
}

MovingTrap& AddSweepingTrap(Object& object, Trap look) {
    const Reach& reach = Reaches.at(int(look));
    Object& moving = AddTrapParts(object, look);
    if (look == Trap::Saw) {
        // The blade spins as a child of its own, so that the kill volume and the core do not turn
        // with it.
        Object& blade = moving.CreateChild("Blade", SawAxle);
        AddMesh(blade, SawBladeMesh());
        blade.Add<RotationObject>()._rotation = {0, 0, 700};
    } else if (look == Trap::Laser) {
        AddBeams(moving, LaserBeamsMesh()).CreateChild("Glow", AxisY * 1.3f).Add<Halo>(Rgb(0xff3a24, 0.35f), 2.4f);
    }
    MovingTrap& trap = AddToAndFro(object, moving, reach.retreat);
    trap._travelTime = 1.7f;
    // Spikes are in the way for as long as they show at all, so they have to stay down for longer.
    trap._ease = look == Trap::Spikes ? Ease::OutQuint : Ease::OutQuad;
    trap._loop = AddSound(moving, reach.sound);
    return trap;
}

MovingTrap& AddRockfall(Object& object) {
    // At the top the volume, a cube of 2, hangs 21 above the riding line; buried, its top is 0.6
    // below it. It can stay deadly throughout and still only matter during the fall.
    constexpr Vec3 Top{0, 22, 5}, Buried{0, -1.6f, 0};
    AddMesh(object.CreateChild("Scar"), RockfallScarMesh());
    Object& boulder = AddMovingPart(object, nullptr, Top);
    MakeDeadly(boulder, Vec3(2), Vec3(0), false);
    Object& look = boulder.CreateChild("Boulder").SetActive(false);
    AddMesh(look, BoulderMesh());

    MovingTrap& trap = AddToAndFro(object, boulder, Buried - Top);
    // Undoes the loop that AddToAndFro switches on; the boulder falls once.
    trap._loopMove = false;
    trap._ease = Ease::InQuad;
    trap._shownWhileMoving = look;
    trap._loop = AddSound(object, "Sounds/Rumble");
    trap._endFx = AddDustBurst(object, {3, 1, 3});
    // The owner is switched off before the sound is added, so that the crash is heard when the
    // effect is shown and not while the trap is built.
    AddSound(trap._endFx->Owner().SetActive(false), "Sounds/BreakStone", {.playOnEnable = true});
    return trap;
}

}  // namespace content
