// The words for stretches that hurt: see assets/maps/docs/combat.md.

#include "content/levels/Volumes.h"
#include "content/levels/features/EnemyPlaces.h"
#include "content/models/enemies/Installations.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "content/templates/combat/EnemyParts.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Scenery.h"
#include "game/combat/DamageMaker.h"
#include "game/combat/DangerZones.h"
#include "game/combat/Sentry.h"
#include "game/combat/TurretZorv.h"

namespace content {
using namespace engine;
using namespace KQ;
using enum ParticleLook;
namespace {

constexpr Color Alarm = Rgb(0xff2a18);

// Only x and y are used. Zero or negative values are refused, as is a length above 200; the height
// has no upper limit.
Vec2 ReadSize(const MapNode& node, Vec2 usual) {
    const Vec2 size = node.Vector("size", Vec3(usual, 0));
    if (size.x <= 0 || size.y <= 0 || size.x > 200)
        node.Refuse("size", "a length of up to 200 and a height, both above 0");
    return size;
}

/// A child of `object` on a tower, so many metres further on.
Object& AddTower(Level& level, const MapNode& node, Object& object, float ahead, Vec3 offset) {
    // The child's position serves only for its x, because PutOnStand then sets it to `offset` from
    // the riding line there. A negative `ahead` puts the tower before the zone.
    Object& top = object.CreateChild("Tower", AxisX * node.Number("ahead", {-100, 190}, ahead));
    PutOnStand(level, top, offset);
    return top;
}

void RocketZone(Level& level, const MapNode& node, Object& object) {
    Object& tower = AddTower(level, node, object, 165, {0, 3, 13});
    Object& looks = AddLooks(tower);
    const Machine pedestal = TurretPedestal();
    DressMachine(looks, pedestal);
    // The range of 200 is more than the largest `ahead` of 190, so the launcher reaches back to
    // the start of its zone.
    TurretZorv& turret = AddArmament(tower, looks, pedestal.mount, {.gun = Gun::Mortar, .scale = 1.5f, .range = 200});
    turret._projectileId = "projectile_Rocket01";
    turret._cycleTime = 3.5f;
    turret._attacksMax = node.Integer("rockets", {1, 20}, 2);

    Object& gate = AddGate(object);
    auto& zone = gate.Add<DangerZoneRPG>();
    zone._turretZorv = turret;
    // Lasts long enough for all the rockets, rounded up to whole seconds: 2 rockets at 3.5 s give
    // 7, and 3 give 10.5, hence 11.
    zone._alertTime = std::ceil(turret._attacksMax * turret._cycleTime);
    // After the zone, which hands over the bike and leaves the launcher inactive.
    gate.Add<OpenFireTrigger>()._turret = turret;
}

// The volume begins at the object and stands on it, since its centre is half the size further on
// and up. With the usual size it spans 0 to 8 m along the lane, 0 to 1.6 m in height and 1.5 m to
// either side.
void SniperZone(Level& level, const MapNode& node, Object& object) {
    const Vec2 size = ReadSize(node, {8, 1.6f});
    auto& zone = AddVolume(object, {size, 3}, {size / 2.f, 0}).Add<DangerZoneSniper>();
    // The component's own value is the default, so it applies when the map gives no `seconds`.
    zone._killTime = node.Number("seconds", {0.5f, 10}, zone._killTime);
    zone._directKill = node.Flag("deadly");
    zone._zone = AddLooks(object).CreateChild("Kill box", AxisX * size.x / 2.f);
    AddMesh(*zone._zone, KillBoxMesh(size), {BeamLight()})._castsShadow = false;

    // Stands 14 m past the far end of the box unless the map says otherwise, which is 22 m on for
    // the usual size.
    Object& looks = AddLooks(AddTower(level, node, object, size.x + 14, {0, 3, 8}));
    AddMesh(looks.CreateChild("Sandbags"), SandbagsMesh());
    const Vec3 spot = zone._zone->Position();
    Object& sniper = looks.CreateChild("Sniper");
    // The target is taken at the sniper's own height, so the figure turns but does not lean. The
    // rifle below is then aimed at the real spot, downwards if need be.
    sniper.LookAt({spot.x, sniper.Position().y, spot.z});
    Object& rifle = sniper.CreateChild("Rifle", SoldierShoulder);
    rifle.LookAt(spot);
    AddMesh(rifle, SoldiersGun(Gun::MachineGun).mesh, {MachinePaint()});
    // Comes after the rifle has been aimed, as the figure is made to go with it.
    AddSoldier(sniper.CreateChild("Figure"), Uniform::Soldier, rifle);
    // The beam starts 1 m along the rifle, so its length is the distance less 1: at 20 m it is
    // stretched to 19 and ends on the spot.
    Object& beam = rifle.CreateChild("Beam", AxisZ).SetLocalScale({1, 1, glm::distance(rifle.Position(), spot) - 1});
    AddMesh(beam, BeamMesh(0.03f, 0.03f, Alarm.WithAlpha(0.7f)), {BeamLight()})._castsShadow = false;
    beam.Add<Halo>(Alarm, 0.5f);
}

// What sets one kind of damage zone apart from another; the rest of the code is shared by the
// kinds.
struct Field {
    Color light;
    const char* sound;
    ParticleOptions particles;  ///< of one emitter
};

// The index of a name here picks the row in Fields, so both must keep the same order. The laser
// must stay first, because DamageZone tests for kind 0 to add its curtain. A name without a row of
// its own would get an empty one, with a null sound.
constexpr std::array FieldNames{"laser", "electric", "gas", "fire"};
// clang-format off
const std::array<Field, FieldNames.size()> Fields{{
    {Alarm, "Sounds/LaserHum", {.look = Spark, .glow = 1, .rate = 14, .cone = 70, .life = 0.3f, .speed = {1, 4}, .gravity = 9, .size = 0.04f, .color = Rgb(0xff7a40)}},
    {Rgb(0xffa030), "Sounds/Electric", {.look = Spark, .glow = 0.3f, .rate = 70, .cone = 35, .life = {0.1f, 0.25f}, .speed = {8, 16}, .size = 0.06f, .stretch = 0.06f, .color = Rgb(0xffc020), .color2 = Rgb(0xff7a1c)}},
    {Rgb(0xb8e020), "Sounds/Sizzle", {.glow = 0.3f, .rate = 9, .cone = 35, .life = {1.2f, 1.8f}, .speed = {1, 2}, .size = {0.9f, 1.4f}, .endSize = 2, .color = Rgb(0xa8d820, 0.4f), .fadeIn = 0.2f}},
    {Rgb(0xff7a1c), "Sounds/Fire", {.look = Puff, .glow = 0.35f, .rate = 60, .cone = 8, .life = {0.35f, 0.6f}, .speed = {3, 5}, .size = {0.7f, 1.1f}, .endSize = 0.3f, .color = Rgb(0xffd45a), .color2 = Rgb(0xff7a1c), .endTint = Rgb(0xff3808, 0.2f)}},
}};
// clang-format on

void AddLaserCurtain(Object& emitter, float height) {
    // The beam lies along z, so it is stretched to the height first and then turned upright.
    // Scaling z after the turn would stretch the curtain across the lane instead.
    const MeshPtr curtain = MachineMesh(fmt::format("Laser curtain {}", height), [height](MeshBuilder& mesh) {
        mesh.Add(*BeamMesh(0.03f, 0.03f, Alarm))
            .Scale({1, 1, height})
            .Rotate({-90, 0, 0})
            .Move(-AxisZ * 1.2f)
            .Repeat(6, AxisZ * 0.56f);
    });
    AddMesh(emitter, curtain, {BeamLight()})._castsShadow = false;
}

void DamageZone(Level& level, const MapNode& node, Object& object) {
    constexpr float Spacing = 3.5f;  // metres between emitters
    const int kind = node.Choice("kind", FieldNames, 0);
    const Field& field = Fields[kind];
    const Vec2 size = ReadSize(node, {8, 3});

    // The trigger, the looks and the sound hang under this child, which is the object that an
    // enemy's `disarms` moves and hides. The emitter meshes go into the level's scenery and so are
    // not under it.
    Object& zone = AddVolume(object.CreateChild("Field"), {size, 3}, {size / 2.f, 0});
    auto& damage = zone.Add<DamageMaker>();
    damage._damagePerSeconde = node.Number("damage", {0.1f, 1000}, damage._damagePerSeconde);
    Object& looks = AddLooks(zone);
    AddSound(looks, field.sound, {.volume = 0.7f, .playOnEnable = true});

    // The spacing is stretched or squeezed to fit whole gaps, with an emitter at both ends. A
    // length of 8 gives 2 gaps and emitters at 0, 4 and 8. A length of 1 would round to 0 gaps,
    // and the minimum of 1 prevents a division by zero.
    const int gaps = std::max(1, static_cast<int>(std::lround(size.x / Spacing)));
    const float ground = level.track.PointAt(object.Position().x).y;
    for (int i = 0; i <= gaps; ++i) {
        Object& emitter =
            looks.CreateChild("Emitter", AxisX * size.x * static_cast<float>(i) / static_cast<float>(gaps));
        // Each emitter follows the track: it rises or sinks by the difference between the track
        // under it and the track at the start, and so keeps the height the feature was given.
        emitter.SetPosition(emitter.Position() + AxisY * (level.track.PointAt(emitter.Position().x).y - ground));
        level.scenery.Add({.mesh = EmitterMesh(size.y, field.light), .position = emitter.Position()});
        // A copy, as the row is shared by every zone of the kind.
        ParticleOptions particles = field.particles;
        particles.loop = true;
        particles.box = {0.2f, 0, 2.8f};
        AddParticles(emitter, particles);
        if (kind == 0) AddLaserCurtain(emitter, size.y);
    }
}

}  // namespace

// All three are features, as they are put on track that other words have laid.
void AddFireZones(Vocabulary& words) {
    words.features.insert({{"rocketZone", RocketZone}, {"sniperZone", SniperZone}, {"damageZone", DamageZone}});
}

}  // namespace content
