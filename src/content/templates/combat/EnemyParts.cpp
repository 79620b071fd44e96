/*
 * Builds the pieces that standing enemies and pursuers share: the machine as it is seen, its hit
 * points with bar and detector, its wreck and its blast. The caller passes the objects to build on
 * and gets back the parts it has to wire into its own components. Wreck and blast are made ahead
 * of time and start once they are shown, so a death has only to switch objects on and off.
 */
#include "content/templates/combat/EnemyParts.h"

#include "content/models/course/CourseModels.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Rect.h"
#include "engine/ui/TargetIndicator.h"
#include "game/combat/Detectors.h"
#include "game/combat/EnemyHealth.h"
#include "game/combat/Machinery.h"
#include "game/decor/RotationObject.h"

namespace content {
using namespace engine;
using namespace KQ;
namespace {

void AddHealthBar(EnemyHealth& health, Object& bar, bool isObjective) {
    constexpr Vec2 Size{150, 20};
    auto& canvas = bar.Add<WorldCanvas>();
    canvas._size = Size;
    canvas._facesCamera = true;
    bar.CreateChild("Back").Add<Image>()._color = Rgb(0x0c1422, 0.8f);
    Object& fill = bar.CreateChild("Fill");
    // 6 units less both ways, 144 by 14, so that some of the dark back stays visible.
    fill.Add<Rect>(Anchor(), Size - 6.f);
    health._hpBarre = fill.Add<Image>();
    health._hpBarre->_color = isObjective ? ObjectiveCyan : Rgb(0xff4a2a);
    health._hpBarreHolder = bar;
    if (!isObjective) return;

    auto& marker = bar.Add<TargetIndicator>();
    marker._onScreenSprite = "chevron-down";
    marker._color = ObjectiveCyan;
    marker._size = Vec2(34);
    marker._offset = AxisY * 0.9f;
    marker._maxDistance = 110;
}

}  // namespace

Object& AddLooks(Object& parent) {
    Object& looks = parent.CreateChild("Looks");
    parent.Add<ShownWhenNear>()._shown = looks;
    return looks;
}

void DressMachine(Object& holder, const Machine& machine) {
    for (const MachinePart& part : machine.parts) {
        Object& object = holder.CreateChild("Part", part.at);
        AddMesh(object, part.mesh, {MachinePaint()});
        if (part.wheelRadius > 0) object.Add<RollingWheel>()._radius = part.wheelRadius;
        if (part.spin != Vec3(0)) object.Add<RotationObject>()._rotation = part.spin;
    }
}

Wreck AddWreck(Object& holder, const std::vector<MachinePart>& parts, Ref<Rigidbody> carrier) {
    Wreck wreck;
    for (const MachinePart& part : parts) {
        const Bounds& bounds = part.mesh->bounds;
        // MakeSoldier looks this piece up by the path "Wreck/Place/Debris", so the names and the
        // nesting have to stay.
        Object& piece = holder.CreateChild("Place", part.at).CreateChild("Debris").SetLayer(layers::Enemy);
        AddMesh(piece, part.mesh, {BurntPaint()});
        piece.Add<BoxCollider>(bounds.Size() * 0.85f,
                               ColliderOptions{.center = bounds.Center(), .material = {0.7f, 0.3f}});
        wreck.pieces.emplace_back(piece.Add<Rigidbody>(BodyOptions{.mass = 20, .drag = 0.25f, .angularDrag = 0.5f}));
        auto& debris = piece.Add<Debris>();
        debris._carrier = carrier;
        // The fire is still unset only for the first piece, so that one gets 4 and the others 7.
        // This has to be read before the fire is added below.
        debris._speed = wreck.fire ? 7 : 4;
        if (wreck.fire) continue;
        // 0.3 of the piece's diagonal: 3 m gives a fire of 0.9, and from about 3.7 m on the cap of
        // 1.1 holds. Without parts the wreck has neither pieces nor fire.
        wreck.fire = AddFire(piece, std::min(0.3f * glm::length(bounds.Size()), 1.1f), bounds.Center());
        PlayWhenShown(*wreck.fire);
    }
    return wreck;
}

ParticleSystem& AddBlast(Object& parent, float size, Vec3 at) {
    ParticleSystem& blast = AddExplosion(parent, size, at);
    PlayWhenShown(blast);
    // The limit itself still counts as small: the 1.5 of a standing machine gets the lesser sound.
    AddSound(blast.Owner(), size > 1.5f ? "Sounds/ExplosionBig" : "Sounds/Explosion", {.playOnEnable = true});
    blast.Owner().SetActive(false);
    return blast;
}

EnemyHealth& AddVitals(Object& enemy, Object& holder, const Vitals& vitals) {
    auto& health = enemy.Add<EnemyHealth>();
    health._hpMax = vitals.hitPoints;
    health._mainObjectiveElimination = vitals.isObjective;
    if (vitals.isObjective) health._enemyType = EnemyHealth::EnemyType::MainObjective;
    // 0.4 m above the top: a soldier 1.9 m tall with his middle at 1.045 has the bar at 2.395.
    AddHealthBar(health, holder.CreateChild("Health", vitals.middle + AxisY * (vitals.size.y / 2 + 0.4f)),
                 vitals.isObjective);

    Object& mark = holder.CreateChild("Mark", vitals.middle);
    health._impactPool = "EnemyImpact";
    for (const Vec3 share : {Vec3(-0.45f, 0, -0.3f), Vec3(-0.1f, 0.15f, -0.5f), Vec3(0.2f, -0.1f, -0.5f)}) {
        // They look upwards, where an impact finds no ground to move to.
        health._impactPoints.emplace_back(
            mark.CreateChild("Impact", share * vitals.size).SetLocalEulerAngles({-90, 0, 0}));
    }

    // Callers take the detector's parent as the crosshair holder, so it must stay directly below
    // the mark.
    Object& detector = mark.CreateChild("Detector").SetLayer(layers::Detector);
    // A reach from -42 to 2 gives a box 44 m long, centred 20 m before the enemy. The first value
    // has to be the smaller one.
    const Vec3 size{vitals.reach.y - vitals.reach.x, 60, 60};
    const Vec3 center = AxisX * (vitals.reach.x + vitals.reach.y) / 2.f;
    health._actionTrigger = detector.Add<BoxCollider>(size, ColliderOptions{.center = center, .isTrigger = true});
    detector.Add<DetectorActionEnemy>()._enemyHealth = health;
    return health;
}

}  // namespace content
