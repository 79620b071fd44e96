/*
 * Assembles a playable vehicle from the catalogue id: looks, physics, rider anchors, effects,
 * damage and wreckage, all wired into one controller. Each vehicle is registered as a template and
 * built when that template is run. BuildVehicle keeps a fixed order, since later steps search for
 * components that earlier ones added. The ghost takes the same parts and looks but no physics, and
 * has all its materials replaced by a hologram.
 */
#include "content/templates/Vehicles.h"

#include "content/models/vehicles/Chassis.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "content/templates/VehiclePhysics.h"
#include "engine/geometry/MeshBuilder.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Light.h"
#include "engine/render/Trail.h"
#include "engine/scene/Resources.h"
#include "engine/scene/Templates.h"
#include "game/bike/BikeConfiguration.h"
#include "game/bike/BikeHitManager.h"
#include "game/bike/BikeRedLight.h"
#include "game/bike/BikeSensors.h"
#include "game/bike/GroundZones.h"
#include "game/bike/MotorBikeEngineSfx_v3.h"
#include "game/bike/Motorcycle_Controller.h"
#include "game/catalogue/GameDatas.h"
#include "game/core/GameSession.h"
#include "game/core/Tags.h"

namespace content {
using namespace engine;
using namespace KQ;
using enum ParticleLook;

namespace {

// Just behind the rear axle and 0.08 above the ground, where the tyre throws up dust and sparks.
constexpr Vec3 ContactPatch{chassis::RearAxle.x - 0.15f, 0.08f, 0};
constexpr Color BoostBlue = Rgb(0x4fd8ff);

// The look gives grips and pegs for the far side only; turning the sign of z gives the other hand
// or foot.
Vec3 NearSide(Vec3 farSide) {
    return {farSide.x, farSide.y, -farSide.z};
}

void AddAnchors(Object& root, const VehicleParts& parts, const VehicleLook& look) {
    auto& anchors = root.Add<BikeConfiguration>();
    anchors._playerBike = parts.frame;
    anchors._riderHolder = parts.frame.CreateChild("Rider holder", look.seat);
    anchors._characterPosition = anchors._riderHolder->CreateChild("Seat");
    anchors._leftHand = parts.frame.CreateChild("Left grip", look.grip);
    anchors._rightHand = parts.frame.CreateChild("Right grip", NearSide(look.grip));
    anchors._leftFoot = parts.frame.CreateChild("Left peg", look.peg);
    anchors._rightFoot = parts.frame.CreateChild("Right peg", NearSide(look.peg));
    // Needs AddVehiclePhysics to have run, as that is what puts the detection on the wheel.
    anchors._rearWheelDetection = parts.rearWheel.Get<RearWheelDetection>();
}

// clang-format off
void AddRidingEffects(Object& frame, const VehicleLook& look, Motorcycle_Controller& bike) {
    bike.dirt = AddEffect(frame, "Dust", ContactPatch, {
        .rate = 60, .loop = true, .box = {0.2f, 0.1f, 0.3f}, .direction = {-1, 0.55f, 0}, .cone = 22, .life = {0.35f, 0.8f},
        .speed = {2, 6}, .inheritVelocity = 0.7f, .gravity = 1, .drag = 2.5f, .size = {0.2f, 0.42f}, .endSize = 3.2f,
        .color = Rgb(0xa88a60, 0.5f)});
    frame.Add<DustChangerOnBike>()._ps = {bike.dirt};

    bike._exaust = AddEffect(frame, "Exhaust", look.exhaust, {
        .rate = look.burnsFuel ? 26.f : 0.f, .loop = true, .direction = -AxisX, .cone = 10, .life = {0.2f, 0.4f}, .speed = 3,
        .inheritVelocity = 0.8f, .gravity = -2, .size = 0.1f, .endSize = 3.5f, .color = Rgb(0xb4b8c0, 0.3f)});
    bike._exhaustFlame = look.burnsFuel;
    // Two flames of different reach. A puff lives 0.1 s at up to `length`, so they extend to about
    // 0.5 and 0.8 metres.
    for (const float length : {5.f, 8.f}) {
        bike._exhaustFlamePs.emplace_back(AddEffect(frame, "Backfire", look.exhaust, {
            .look = Puff, .glow = 0.8f, .rate = 140, .duration = 0.1f, .direction = -AxisX, .cone = 8, .localSpace = true,
            .life = 0.1f, .speed = {length / 2, length}, .size = 0.2f, .endSize = 0.3f, .color = Rgb(0xffd45a),
            .color2 = Rgb(0xff6a18)}));
    }

    bike._boostFxOnWheel = AddEffect(frame, "Boost sparks", ContactPatch, {
        .look = Spark, .glow = 1, .rate = 70, .loop = true, .direction = {-1, 0.4f, 0}, .life = {0.15f, 0.35f},
        .speed = {4, 9}, .inheritVelocity = 0.8f, .gravity = 8, .size = 0.04f, .stretch = 0.012f, .color = BoostBlue,
        .color2 = White});
    // Trail and particles share one object that starts switched off, so that a single switch shows
    // them both.
    bike._trailBoost = frame.CreateChild("Boost trail", look.exhaust).SetActive(false);
    AddTrail(*bike._trailBoost, {.time = 0.3f, .width = 0.22f, .color = BoostBlue, .endColor = Rgb(0x2a50ff, 0)});
    AddParticles(*bike._trailBoost, {
        .glow = 1, .rate = 110, .loop = true, .direction = -AxisX, .cone = 5, .localSpace = true, .life = 0.14f,
        .speed = {5, 9}, .size = 0.34f, .endSize = 0.2f, .color = White, .color2 = BoostBlue});
    bike._boostParticle = frame.CreateChild("Boost glow", look.exhaust);
    bike._boostParticle->Add<Halo>(BoostBlue.WithAlpha(0.6f), 0.5f);

    bike._sparkRear = AddSparks(frame, look.tailLight);
    // Finds the sensors that AddVehiclePhysics put on the frame and gives each its own sparks. The
    // one that also has a PlayerRearChocker is the tail and sparks at the tail light; the belly
    // sparks low under the frame.
    for (const Ref<GroundSparkDetector>& sensor : frame.GetAllInChildren<GroundSparkDetector>()) {
        const bool isTail = bool(sensor->Owner().Get<PlayerRearChocker>());
        sensor->_sparkBottom = AddSparks(frame, isTail ? look.tailLight : Vec3(0, 0.2f, 0), {-1, 0.4f, 0});
    }
}
// clang-format on

BikeRedLight& AddBrakeLight(Object& frame, Vec3 place) {
    // The lens is built once under this key and shared by all vehicles, whereas the material is
    // made anew for each lamp.
    const MeshPtr lens = Resources<const Mesh>::Share("Vehicles/Brake light", [] {
        MeshBuilder mesh;
        mesh.Box({.size = {0.04f, 0.045f, 0.1f}, .bevel = 0.01f});
        return mesh.Build();
    });
    Object& lamp = frame.CreateChild("Brake light", place);
    auto& light = lamp.Add<BikeRedLight>();
    light._lightRenderer = AddMesh(lamp, lens, {MakeMaterial({.color = Rgb(0x901010), .emission = Rgb(0xff2a1a)})});
    light._lightGo = lamp.CreateChild("Glow").SetActive(false).Add<Halo>(Rgb(0xff2a1a, 0.8f), 0.3f).Owner();
    return light;
}

// Switches the effect off until it is wanted. Sounds that play on enable are added after this, so
// that building a vehicle makes no noise.
ParticleSystem& Hidden(ParticleSystem& effect) {
    effect.Owner().SetActive(false);
    return effect;
}

void AddDamage(Object& root, Object& frame, const VehicleLook& look, Motorcycle_Controller& bike) {
    auto& hits = root.Add<BikeHitManager>();
    hits._motorcycle_Controller = bike;
    // Three places along the near side of the bike, from front to rear, for hits on the vehicle
    // itself.
    for (const Vec3 place : {Vec3(0.5f, 0.8f, -0.2f), Vec3(0, 0.55f, -0.2f), Vec3(-0.6f, 0.8f, -0.2f)}) {
        hits._bikeHitPoints.emplace_back(frame.CreateChild("Hit point", place));
    }
    // Spots at ground height that travel with the frame: one 2.5 behind, one beneath, and two
    // ahead at 2.5 and 5.
    for (const float x : {-2.5f, 0.f, 2.5f, 5.f})
        hits._groundHitPoints.emplace_back(frame.CreateChild("Aim point", {x, 0, 0}));

    const Vec3 engine{0.05f, 0.6f, 0};
    hits._smallExplosion = Hidden(AddExplosion(frame, 0.4f, engine));
    AddSound(hits._smallExplosion->Owner(), "Sounds/ExplosionSmall", {.playOnEnable = true});
    hits._bigExplosion = Hidden(AddExplosion(frame, 1.3f, engine));
    AddSound(hits._bigExplosion->Owner(), "Sounds/ExplosionBig", {.playOnEnable = true});
    hits._smoke = Hidden(AddSmoke(frame, 0.4f, look.exhaust));
    hits._touchRearAs = AddSound(frame, "Sounds/CarCrash");
    // The first clip is the one the source already holds; the second is an alternative to it.
    hits._touchRearClips = {hits._touchRearAs->_clip, Resources<const AudioClip>::Load("Sounds/BreakMetal")};
}

void AddWreck(const VehicleParts& parts, const VehicleLook& look, Motorcycle_Controller& bike) {
    // Hides the "Model" child and not the part, which would take its body and colliders along. A
    // part without such a child is passed over.
    for (Object* part : {&parts.frame, &parts.fork, &parts.swingArm, &parts.frontWheel, &parts.rearWheel}) {
        if (const Ref<Object> model = part->FindChild("Model")) bike._explodedToHide.push_back(model);
    }
    // Dereferences the brake light, so it has to be set before this runs.
    bike._explodedToHide.emplace_back(bike._bikeRedLight->Owner());
    for (const VehicleLook::Wreckage& wreckage : look.wreck) {
        // On the rider's layer, which the vehicle's own colliders ignore; the pieces overlap, and so burst apart.
        Object& piece = parts.frame.CreateChild("Wreckage", wreckage.place).SetActive(false).SetLayer(layers::Ragdoll);
        wreckage.dress(piece);
        piece.Add<BoxCollider>(wreckage.size, ColliderOptions{.material = {.friction = 0.9f, .bounciness = 0.5f}});
        piece.Add<Rigidbody>(BodyOptions{.mass = 8, .drag = 0.3f, .angularDrag = 0.6f});
        bike._explodedToShow.emplace_back(piece);
    }
}

// The order matters. Dressing comes first, since the physics needs the seat; the anchors and
// effects look for sensors that the physics adds; and the wreck hides the brake light, which must
// exist by then.
void BuildVehicle(Object& root, const std::string& id) {
    const VehicleParts parts = CreateVehicleParts(root);
    const VehicleLook look = DressVehicle(id, parts);
    auto& bike = root.Add<Motorcycle_Controller>();
    AddVehiclePhysics(parts, look, bike);
    AddAnchors(root, parts, look);
    AddRidingEffects(parts.frame, look, bike);
    bike._bikeRedLight = AddBrakeLight(parts.frame, look.tailLight);
    bike._motorBikeEngineSfx = AddEngineSound(parts.frame, GameDatas::Instance().GetBikeDatas(id).m_category);
    AddDamage(root, parts.frame, look, bike);
    AddWreck(parts, look, bike);
    // Copies the slots into the base part of the component, leaving the component's own fields
    // alone.
    static_cast<PaintSlots&>(root.Add<BikePaintOnMission>()) = look.paintSlots;
}

/// Enough of a rider for a hologram at speed.
MeshPtr GhostRider(const VehicleLook& look) {
    // Everything is placed from the seat, grip and peg, so the figure fits whichever look it is
    // given. One arm and one leg are built on the +z side and mirrored; the `via` point bends the
    // leg at the knee.
    const Vec3 hips = look.seat + Vec3(0, 0.1f, 0);
    const Vec3 shoulders = look.seat + Vec3(0.25f, 0.55f, 0);
    MeshBuilder mesh;
    mesh.Capsule({.from = hips, .to = shoulders, .radius = 0.15f});
    mesh.Ellipsoid({.at = shoulders + Vec3(0.1f, 0.24f, 0), .size = Vec3(0.28f)});
    mesh.Capsule({.from = shoulders + AxisZ * 0.18f, .to = look.grip, .radius = 0.05f}).MirrorZ();
    mesh.Capsule({.from = hips + AxisZ * 0.1f,
                  .via = {hips + Vec3(0.38f, -0.2f, 0.2f)},
                  .to = look.peg,
                  .radius = 0.07f,
                  .steps = 1})
        .MirrorZ();
    return mesh.Build();
}

}  // namespace

void RegisterVehicles() {
    // The name has to match the one AddGhost loads.
    Resources<Material>::Register("Ghost_Shader", [] {
        return MakeMaterial({.color = BoostBlue.WithAlpha(0.45f), .shading = Shading::Hologram});
    });
    RegisterTemplate("GhostPrefab", [](Object& ghost) { AddMesh(ghost, GhostRider({})); });
    for (const std::string& id : GameDatas::BikeIds()) {
        // The id is captured by value, because the template is run after the loop variable is
        // gone.
        RegisterTemplate("Bikes/" + id, [id](Object& root) { BuildVehicle(root, id); });
    }
}

Object& AddGhost(Object& parent) {
    Object& ghost = parent.CreateChild("Ghost").SetActive(false);
    // A little behind the lane, so that it never covers the player.
    Object& model = ghost.CreateChild("Model", {0, 0, 0.9f});
    // Dressing the parts gives them their meshes and returns the look, from which the rider is
    // then built to fit.
    AddMesh(model, GhostRider(DressVehicle(GameSession::Instance().GetCurrentBikeId(), CreateVehicleParts(model))));

    const MaterialPtr hologram = Resources<Material>::Load("Ghost_Shader");
    // Has to follow all the meshes. The ghost is switched off, so its renderers are found only if
    // inactive ones are included.
    for (const Ref<MeshRenderer>& renderer : ghost.GetAllInChildren<MeshRenderer>(Include::Inactive)) {
        // One material per slot of the mesh: a mesh with three slots gets the hologram three
        // times, and no original paint is left.
        renderer->_materials.assign(renderer->GetMesh()->slots.size(), hologram);
        renderer->_castsShadow = false;
    }
    return ghost;
}

}  // namespace content
