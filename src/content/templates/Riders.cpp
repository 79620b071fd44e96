#include "content/templates/Riders.h"

#include "content/models/RiderSuits.h"
#include "content/models/figure/Backpacks.h"
#include "content/models/figure/Figure.h"
#include "content/models/figure/Heads.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Ragdoll.h"
#include "content/templates/combat/PlayerWeapons.h"
#include "engine/anim/MultiPositionConstraint.h"
#include "engine/render/MeshRenderer.h"
#include "engine/scene/Templates.h"
#include "game/basecamp/CharacterControllerBasecamp.h"
#include "game/bike/CharacterIk.h"
#include "game/bike/RiderCharacter.h"
#include "game/bike/RiderConfiguration.h"
#include "game/core/CurrentBikeDatas.h"
#include "game/core/GameSession.h"
#include "game/decor/RotationObject.h"

namespace content {
using namespace engine;
namespace {

constexpr Vec3 SeatedHips{0, 0.085f, 0};  ///< above the top of the seat

struct Outfit {
    std::string id;
    const RiderSuit& suit;
    Gender gender;
};

/// The figure with all its helmets and bags, of which the first are shown.
Animator& Dress(Object& figure, const Outfit& outfit, KQ::OutfitWearer& wearer) {
    const RiderSuit& suit = outfit.suit;
    Animator& animator = AddFigure(figure, {outfit.id, outfit.gender, suit.dress});
    wearer._meshRenderers = figure.GetAllInChildren<MeshRenderer>(Include::Inactive);

    const auto wear = [&](Bone bone, const char* name, const std::function<void(MeshBuilder&)>& build) -> Object& {
        return AddAccessory(figure, bone, name + outfit.id, build);
    };
    using Mesh = MeshBuilder;
    wearer._helmets = {
        wear(Bone::Head, "Hair_", [&](Mesh& mesh) { suit.bareHead(mesh, outfit.gender); }),
        wear(Bone::Head, "OpenHelmet_", [&](Mesh& mesh) { AddOpenHelmet(mesh, suit.helmet, suit.helmetStripe); }),
        wear(Bone::Head, "FullHelmet_",
             [&](Mesh& mesh) { AddFullHelmet(mesh, suit.helmet, suit.helmetStripe, suit.visor); }),
    };
    wearer._backpacks = {
        figure.CreateChild("NoBag"),
        wear(Bone::Chest, "SmallBag_", [&](Mesh& mesh) { AddSmallBag(mesh, outfit.gender, suit.bag); }),
        wear(Bone::Chest, "LargeBag_", [&](Mesh& mesh) { AddLargeBag(mesh, outfit.gender, suit.bag); }),
    };
    wearer.ShowHelmet(0);
    wearer.ShowBackpack(0);
    return animator;
}

/// What the grips and pegs leave open: the curve of the back, breathing, and the left hand between grip and target.
Posture Seated(float seconds) {
    Posture posture;
    posture[Bone::Chest] = {13 + 0.8f * std::sin(seconds * 2.2f), 0, 0};
    posture[Bone::Head] = {-8, 0, 0};
    posture.SetBoth(Bone::RightUpperArm, {-45, 0, 22});
    posture.SetBoth(Bone::RightForearm, {-75, 0, 0});
    posture.SetBoth(Bone::RightThigh, {-70, 0, 14});
    posture.SetBoth(Bone::RightShin, {95, 0, 0});
    return posture;
}

/// The places to which the hips shift. The controls never ask for the front one alone, but mix it with the back one or
/// with the seat, which is why it lies so far out.
MultiPositionConstraint& AddWeightShift(Object& rider, Object& hips, KQ::RiderConfiguration& places) {
    places._leanBack = rider.CreateChild("LeanBack", SeatedHips + Vec3(0, 0.02f, -0.36f));
    places._leanFront = rider.CreateChild("LeanFront", SeatedHips + Vec3(0, 0.28f, 0.48f));
    places._leanReception = rider.CreateChild("LeanReception", SeatedHips + Vec3(0, -0.06f, -0.1f));

    auto& constraint = rider.Add<MultiPositionConstraint>();
    constraint._constrained = hips;
    constraint._sources = {{places._leanBack}, {places._leanFront}, {places._leanReception}};
    constraint._weight = 0;
    return constraint;
}

/// The goal of the aiming hand, drawn all the way to its source. CharacterIk puts it on the grip before each pose, and
/// makes what the rider looks at the source.
MultiPositionConstraint& AddHandAim(Object& rider) {
    Object& goal = rider.CreateChild("HandAim");
    auto& constraint = goal.Add<MultiPositionConstraint>();
    constraint._constrained = goal;
    constraint._sources = {{.weight = 1}};
    return constraint;
}

/// Only the mount of the equipped weapon gets one.
void AddWeapons(Object& figure, KQ::CharacterIk& ik) {
    const KQ::Weapon& equipped = KQ::CurrentBikeDatas::Instance().GetupCurrentWeaponDatas();
    const auto mount = [&](const char* category) -> Object& {
        Object& hand = AddHandMount(figure, Bone::LeftHand, category).SetActive(false);
        if (equipped.m_category == category) ArmHand(hand, figure, KQ::GameSession::Instance().GetCurrentWeaponId());
        return hand;
    };
    ik._weaponPistol = mount("pistol");
    ik._weaponSubmachine = mount("submachine");
    ik._weaponRiffle = mount("rifle");
    ik._weaponShotgun = mount("shotgun");
    ik._weaponLauncher = mount("launcher");
}

void BuildRider(Object& rider, const Outfit& outfit) {
    auto& configuration = rider.Add<KQ::RiderConfiguration>();
    auto& ik = rider.Add<KQ::CharacterIk>();
    auto& character = rider.Add<KQ::RiderCharacter>();
    configuration._characterIk = ik;
    configuration._riderCharacter = character;

    Object& figure = rider.CreateChild("Figure", SeatedHips - AxisY * heights::Hip);
    Animator& animator = Dress(figure, outfit, ik);
    Skeleton& skeleton = *figure.Get<Skeleton>();
    animator.AddClip("Seated", Seated);
    // Elbows out, and knees wide enough for a tank.
    animator._leftHand.pole = {-0.8f, -0.45f, -0.4f};
    animator._rightHand.pole = {0.8f, -0.45f, -0.4f};
    animator._leftFoot.pole = {-0.22f, 0.2f, 1};
    animator._rightFoot.pole = {0.22f, 0.2f, 1};

    ik._animator = animator;
    ik._multiPositionConstraint = AddWeightShift(rider, skeleton[Bone::Hips], configuration);
    ik._multiPositionConstraint_handAim = AddHandAim(rider);
    animator._constraints = {ik._multiPositionConstraint, ik._multiPositionConstraint_handAim};
    ik._lookFrontTarget = rider.CreateChild("LookFront", {0, 0.5f, 10});
    AddWeapons(figure, ik);

    character._animatorCharacter = animator;
    character._cameraDieAttacher = skeleton[Bone::Chest].CreateChild("CameraDieAttacher");
    AddRagdoll(skeleton);
    AddRiderVoice(rider, outfit.gender == Gender::Female);
}

void BuildMannequin(Object& mannequin, const Outfit& outfit) {
    Animator& animator = Dress(mannequin, outfit, mannequin.Add<KQ::CharacterControllerBasecamp>());
    auto& spin = mannequin.Add<KQ::RotationObject>();
    spin._rotation = {0, -30, 0};
    spin._speedAccel = 30;
    animator.AddClip("Idle", StandingIdle);
    animator.Advance(0);
}

}  // namespace

void RegisterRiders() {
    for (const RiderSuit& suit : RiderSuits()) {
        for (const Gender gender : {Gender::Female, Gender::Male}) {
            const Outfit outfit{std::string(suit.id) + (gender == Gender::Male ? "_m" : "_f"), suit, gender};
            RegisterTemplate("Riders/" + outfit.id, [outfit](Object& rider) { BuildRider(rider, outfit); });
            RegisterTemplate("Suits/" + outfit.id, [outfit](Object& mannequin) { BuildMannequin(mannequin, outfit); });
        }
    }
}

}  // namespace content
