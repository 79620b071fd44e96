/*
 * Dresses a figure as a soldier or a policeman and gives it clips for watching, shooting,
 * reloading and dying. The clips are functions of time that return a whole posture, and the living
 * ones start from Braced. HoldGun runs as the animator's IK hook and ties the hands to the gun,
 * going by the name of the current clip. A renamed clip therefore needs its prefix changed there
 * too.
 */
#include "content/models/enemies/Soldiers.h"

#include "content/models/figure/Figure.h"
#include "content/models/figure/Heads.h"

namespace content {
using namespace engine;
using enum Bone;
namespace {

constexpr Surface Boots = Glossy(0x1e1f23);

void Dress(Tailor& figure, Surface cloth, Surface vest, Surface flash) {
    MakeHead(figure, Cloth(0x2a2018));
    figure.Cover(Chest, {{cloth, 0.004f, 1.08f}, {vest, 0.025f, 1.44f}, {cloth, 0.006f}});
    figure.Pad(Chest, 1.17f, 28, {0.09f, 0.12f, 0.04f}, cloth).MirrorX();
    figure.Collar(flash, 0.06f, 0.04f);
    figure.Cover(Hips, {{cloth, 0.006f, 0.985f}, {Boots, 0.014f, 1.03f}, {cloth}});
    figure.Cover(RightUpperArm, {{cloth, 0.008f, 1.24f}, {flash, 0.012f, 1.32f}, {cloth, 0.008f}});
    figure.Cover(RightForearm, {{cloth, 0.008f}});
    figure.Hands(Boots);
    figure.Cover(RightThigh, {{cloth, 0.012f}});
    figure.Cover(RightShin, {{Boots, 0.006f, 0.28f}, {cloth, 0.014f}});
    figure.Pad(RightShin, 0.47f, 0, {0.09f, 0.12f, 0.02f}, vest);
    figure.Shoes(Boots, Boots, 1.1f);
}

/// Side-on to the target, feet apart, `crouch` of the way down on bent knees.
Posture Braced(float crouch) {
    Posture posture{.hipsOffset = {0, -0.04f - 0.16f * crouch, 0}};
    // The head turns back by nearly as much as the chest turns, 26 against 28 degrees, and so
    // still faces the target.
    posture[Chest] = {6 + 10 * crouch, 28, 0};
    posture[Head] = {0, -26, 0};
    posture[LeftThigh] = {-24 - 32 * crouch, 0, -7};
    posture[LeftShin] = {22 + 48 * crouch, 0, 0};
    posture[RightThigh] = {8 - 30 * crouch, 0, 9};
    posture[RightShin] = {14 + 52 * crouch, 0, 0};
    // One angle serves both feet and about cancels the mean turn of the legs. Upright, thigh and
    // shin add up to -2 and 22, hence -10; fully crouched, to 14 and 44, hence -30.
    posture.SetBoth(RightFoot, {-10 - 20 * crouch, 0, 0});
    return posture;
}

Posture Watching(float seconds) {
    Posture posture = Braced(0.04f * std::sin(seconds * 1.7f));
    posture[Head].y += 22 * std::sin(seconds * 0.6f);
    return posture;
}

Posture Shooting(float seconds) {
    Posture posture = Braced(0.2f);
    posture[Chest].x += 3 * std::sin(seconds * 60);
    return posture;
}

/// The left hand goes to the belt, or over the shoulder, and back to the gun.
Posture Reloading(float seconds, float reach) {
    // Rises from 0 to 1 at 0.6 s and is back at 0 from 1.2 s on.
    const float away = std::sin(Pi * Clamp01(seconds / 1.2f));
    Posture posture = Braced(0.35f * away);
    posture[Head].x = 28 * away;
    posture[LeftUpperArm] = {Lerp(-60.f, reach, away), 0, 0};
    posture[LeftForearm] = {-55 - 30 * away, 0, 0};
    return posture;
}

/// Topples until the hips are turned by `fall`.
Posture Dying(float seconds, Vec3 fall) {
    // Puts the hips 0.16 m above the ground and shifts them the way the body falls: a fall of -88
    // about x moves them 0.26 m towards -z.
    Posture down{.hipsOffset = {-0.003f * fall.z, 0.16f - heights::Hip, 0.003f * fall.x}};
    down[Hips] = fall;
    down[Head] = {0, 50, 0};
    down[RightUpperArm] = {0, 0, 110};
    down[LeftUpperArm] = {0, 0, -50};
    down[LeftThigh] = {-14, 0, -14};
    down[LeftShin] = {30, 0, 0};
    const float share = Clamp01(seconds / 0.7f);
    Posture struck = Braced(share);
    struck[Chest].x = -25;
    struck.SetBoth(RightUpperArm, {-110, 0, 40});
    // Squaring starts the fall slowly: at 0.35 s only a quarter of it is done. From 0.7 s on the
    // body lies still.
    return Lerp(struck, down, share * share);
}

void HoldGun(Animator& animator, Object& gun) {
    const std::string& clip = animator.CurrentClip();
    const bool isDead = clip.starts_with("Dead");
    // In death the gun is hidden and both hands let go. During a reload only the left one does, so
    // that the clip's own arm angles show.
    gun.SetActive(!isDead);
    animator._rightHand.weight = isDead ? 0 : 1;
    animator._leftHand.weight = isDead || clip.starts_with("Reloading") ? 0 : 1;
    animator._rightHand.position = gun.TransformPoint({0.03f, -0.11f, 0.16f});
    animator._leftHand.position = gun.TransformPoint({-0.04f, -0.08f, 0.4f});
}

}  // namespace

Animator& AddSoldier(Object& figure, Uniform uniform, Object& gun) {
    const bool isPolice = uniform == Uniform::Police;
    const std::string name = isPolice ? "Policeman" : "Soldier";
    const Surface cloth = Cloth(isPolice ? 0x3a62a8 : 0x59616c), vest = Cloth(0x23262c),
                  flash = Cloth(isPolice ? 0xf0eee8 : 0xe0341c);
    Animator& animator =
        AddFigure(figure, {.name = name, .dress = [=](Tailor& tailor) { Dress(tailor, cloth, vest, flash); }});
    AddAccessory(figure, Head, name + " helmet", [=](MeshBuilder& mesh) { AddOpenHelmet(mesh, flash, vest); });

    animator.AddClip("Idle", Watching);
    animator.AddClip("Attack", Shooting);
    // The numbers in the clip names start at 0 and must agree with SoldierReloadCount and
    // SoldierDeathCount.
    animator.AddClip("Reloading0", [](float seconds) { return Reloading(seconds, 15); });
    animator.AddClip("Reloading1", [](float seconds) { return Reloading(seconds, -150); });
    animator.AddClip("Dead0", [](float seconds) { return Dying(seconds, {-88, 0, 0}); });
    animator.AddClip("Dead1", [](float seconds) { return Dying(seconds, {86, 0, 0}); });
    animator.AddClip("Dead2", [](float seconds) { return Dying(seconds, {-86, 60, 0}); });
    animator._onIk = [self = Ref(animator), gun = Ref(gun)] { HoldGun(*self, *gun); };
    animator.Advance(0);
    return animator;
}

}  // namespace content
