/*
 * Puts a weapon with its flash, light and sounds into a hand, and builds the mission's crosshairs.
 * Both go by the weapon categories in `Shots`, whose keys also form the names of the shot sounds
 * and aim sprites. A new category therefore needs a row, a sound and a sprite of the same name.
 */
#include "content/templates/combat/PlayerWeapons.h"

#include "content/models/weapons/WeaponModel.h"
#include "content/sounds/Sounds.h"
#include "content/templates/Effects.h"
#include "engine/audio/AudioSource.h"
#include "engine/render/Light.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/TargetIndicator.h"
#include "game/catalogue/GameDatas.h"
#include "game/combat/Crosshair.h"
#include "game/combat/DangerZones.h"
#include "game/combat/PlayerWeapon.h"

namespace content {
using namespace engine;
using namespace KQ;
using enum ParticleLook;
namespace {

constexpr Color Flame = Rgb(0xffd45a);
constexpr Color Alarm = Rgb(0xff3a22);

// The rows of `Shots` are filled in by position, so the order of these fields must match them.
struct Shot {
    float flash;  ///< metres across
    int tracers;
    float tracerWidth;
    float spread;  ///< degrees
    int smoke;     ///< puffs
};

// clang-format off
const std::map<std::string, Shot> Shots{
    {"pistol",     {0.30f, 1, 0.05f, 0, 1}},
    {"submachine", {0.34f, 2, 0.04f, 1, 1}},
    {"rifle",      {0.42f, 1, 0.07f, 0, 2}},
    {"shotgun",    {0.55f, 7, 0.04f, 4, 4}},
    {"launcher",   {0.70f, 1, 0.30f, 0, 9}},
};

// Tracer and smoke hang below the flash's object and go where it goes. Sizes follow `shot.flash`:
// a shotgun's 0.55 gives puffs of 0.33 to 0.55 m, speeds up to 12.1 and smoke of 0.33 m. Flash and
// tracers stay in the hand's space, while the smoke takes on 0.9 of its velocity instead.
ParticleSystem& AddMuzzleFlash(Object& hand, Vec3 muzzle, const Shot& shot) {
    ParticleSystem& flash = AddEffect(hand, "Muzzle", muzzle, {
        .look = Puff, .glow = 0.45f, .burst = 5, .direction = AxisX, .cone = 9, .localSpace = true, .life = 0.09f,
        .speed = {1, 22 * shot.flash}, .size = {0.6f * shot.flash, shot.flash}, .endSize = 0.4f, .color = Flame, .color2 = Rgb(0xff9a30)});
    AddEffect(flash.Owner(), "Tracer", Vec3(0), {
        .look = Spark, .glow = 0.35f, .burst = shot.tracers, .direction = AxisX, .cone = shot.spread, .localSpace = true,
        .life = 0.14f, .speed = {90, 120}, .size = shot.tracerWidth, .stretch = 0.03f, .color = Flame, .endTint = White});
    AddEffect(flash.Owner(), "Smoke", Vec3(0), {
        .burst = shot.smoke, .direction = AxisX, .life = {0.3f, 0.5f}, .speed = {1, 4}, .inheritVelocity = 0.9f,
        .size = 0.6f * shot.flash, .endSize = 3, .color = Rgb(0xd8d4cc, 0.4f)});
    return flash;
}
// clang-format on

/// A hidden picture in the world, `metres` across at scale 1.
Object& AddMarker(Object& parent, const std::string& sprite, float metres, Color color) {
    // The canvas is 100 units wide whatever its size in the world; 1.6 m makes 0.016 m per unit.
    constexpr float Units = 100;
    Object& marker = parent.CreateChild(sprite).SetActive(false);
    auto& canvas = marker.Add<WorldCanvas>();
    canvas._size = Vec2(Units);
    canvas._metresPerUnit = metres / Units;
    canvas._facesCamera = true;
    auto& image = marker.CreateChild("Picture").Add<Image>();
    image._sprite = sprite;
    image._color = color;
    return marker;
}

}  // namespace

void ArmHand(Object& hand, Object& rider, const std::string& weaponId) {
    const std::string& category = GameDatas::Instance().GetWeaponDatas(weaponId).m_category;
    // The model comes first because its muzzle is where the flash and the light are placed.
    const Vec3 muzzle = DressWeapon(weaponId, hand).muzzle;
    auto& weapon = hand.Add<PlayerWeapon>();
    // A category without a row in `Shots` makes `at` throw.
    weapon._muzzle = AddMuzzleFlash(hand, muzzle, Shots.at(category));
    weapon._muzzleLightGo = hand.CreateChild("Muzzle light", muzzle).SetActive(false);
    weapon._muzzleLight = AddLight(*weapon._muzzleLightGo, {.color = Flame, .range = 4});
    weapon._shotAs = AddSound(rider, "Sounds/Shot_" + category);
    weapon._reloadAs = AddSound(rider, "Sounds/Reload");
    // Whether the weapon is automatic is read from its shot sound: one that loops makes it so. The
    // sound must therefore be added before this.
    weapon._automatic = weapon._shotAs->_loop;
}

void AddCrosshairs(Object& mission) {
    Object& holder = mission.CreateChild("Crosshair");
    auto& crosshair = holder.Add<Crosshair>();
    // One indicator for each category, whatever the rider carries, stored under the category's
    // name.
    for (const auto& [category, shot] : Shots) {
        auto& indicator = holder.CreateChild(category).Add<TargetIndicator>();
        indicator._onScreenSprite = "aim-" + category;
        indicator._offScreenSprite = "pointer";
        indicator._color = Rgb(0xffb01f);
        indicator._size = indicator._vectorEndSize = indicator._vectorEndSize2 = Vec2(76);
        crosshair._crosshairCollection[category] = indicator;
    }
    crosshair._warningCrossair = AddMarker(holder, "crosshair", 1.6f, Alarm.WithAlpha(0.7f));
    // This one and the sniper's hang from the mission, not the holder, so they neither move nor
    // vanish with it.
    crosshair._warningCrossairKill = AddMarker(mission, "aim-kill", 0.3f, White.WithAlpha(0.85f));
    // AddMarker hands it back hidden, hence the activation; `crosshair` gets no reference to it.
    AddMarker(mission, "aim-sniper", 0.5f, Alarm).SetActive(true).Add<SniperCrosshair>();
}

}  // namespace content
