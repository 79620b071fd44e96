/*
 * Draws a handgun into a draft from a row of a table keyed by weapon id. DrawHandgun finds the row
 * and calls the function stored in it, which lays out the body, barrel, ammunition and sights; the
 * trigger follows for every kind. Shapes are side outlines in x and y with a thickness across z,
 * where x runs towards the muzzle. Most coordinates near the grip are fixed, while those at the
 * muzzle follow the gun's length.
 */
#include <map>

#include "content/models/weapons/WeaponKit.h"

namespace content::weapon {
namespace {

// Table rows fill these fields by position, so their order matters. A row may stop early and take
// the defaults for the rest.
struct Handgun {
    // Draws all but the trigger, and also tells DrawHandgun which kind of gun it has.
    void (*action)(Draft&, const Handgun&);
    float length;  ///< from the grip to the end of the barrel
    Color metal;
    Color grip;
    Sight sight = Sight::Irons;
    Muzzle muzzle = Muzzle::Plain;
    // Ignored by Revolver, which has no magazine.
    float clip = 0.008f;  ///< how far the magazine stands out of the grip
};

// The slides, the revolver's frame and rib, and the sights that stand on them share this height,
// so they have to move together.
constexpr float SlideTop = 0.087f;

/// The magazine in the grip, with its rounds showing through a slot.
void Clip(Draft& draft, const Handgun& gun, Surface rounds) {
    // The foot moves back as it goes down, to keep the magazine's slant. A clip of 0.05 puts it at
    // y = -0.11 and shifts it by -0.011; the default 0.008 gives -0.068 and about -0.002.
    const float foot = -0.06f - gun.clip, shift = -0.22f * gun.clip;
    draft.magazine.Extrude(
        {.outline =
             {{-0.012f, 0.008f}, {0.01f, 0.008f}, {0.002f + shift, foot}, {-0.034f + shift, foot}, {-0.034f, -0.058f}},
         .depth = 0.024f,
         .material = Steel});
    Slab(draft.magazine,
         {{0.01f + shift, foot + 0.007f},
          {0.013f + shift, foot - 0.004f},
          {-0.043f + shift, foot - 0.004f},
          {-0.042f + shift, foot + 0.007f}},
         0.033f, gun.metal);
    // The five rounds step down and back along the same slant. Their spacing doesn't depend on
    // `clip`, so a longer magazine shows no more of them.
    Cartridge(draft.bullets, 0.019f, 0.004f, rounds)
        .Move({-0.009f, 0.002f, 0.015f})
        .Repeat(5, {-0.0033f, -0.0105f, 0})
        .MirrorZ();
}

// Frame and grip take the grip's colour, the slide takes the metal's. The slide goes into
// `mechanism`, apart from the fixed frame.
void Automatic(Draft& draft, const Handgun& gun) {
    const float end = gun.length;
    PistolGrip(draft, gun.grip);
    Slab(draft.frame,
         {{-0.052f, 0.048f}, {-0.045f, 0.057f}, {end - 0.012f, 0.057f}, {end - 0.018f, 0.036f}, {-0.028f, 0.036f}},
         0.029f, gun.grip);
    // An inlay has to be slightly thicker than the slab it marks, here 0.03 against 0.029, or its
    // faces would coincide with the slab's sides or vanish inside it.
    Inlay(draft.frame, {0.09f, 0.035f}, {0.095f, 0.044f}, 0.03f).Repeat(3, {0.011f, 0, 0});
    Slab(draft.mechanism,
         {{-0.043f, 0.055f}, {-0.037f, SlideTop}, {end - 0.006f, SlideTop}, {end, 0.078f}, {end - 0.003f, 0.055f}},
         0.031f, gun.metal);
    Inlay(draft.mechanism, {-0.029f, 0.061f}, {-0.026f, 0.081f}, 0.032f, gun.metal.Shaded(0.4f))
        .Repeat(4, {0.007f, 0, 0});
    // The ejection port. It rises 0.0005 above the slide so that the opening shows on the top as
    // well.
    Inlay(draft.mechanism, {0.028f, 0.07f}, {0.066f, SlideTop + 0.0005f}, 0.032f);
    // Lies far enough out in z to show in the port: 0.013 plus its radius of 0.0055 passes the
    // port's half thickness of 0.016.
    Cartridge(draft.bullets, 0.03f, 0.0055f).Move({0.032f, 0.078f, 0.013f}).MirrorZ();
    // Starts inside the slide and stands 0.004 out of its front.
    Barrel(draft, end - 0.02f, end + 0.004f, 0.008f, gun.muzzle, Steel);
    Clip(draft, gun, Brass);
    Sights(draft, gun.sight, {-0.032f, SlideTop}, {end - 0.008f, SlideTop});
}

// Sits at a fixed place behind the slide or frame and rises to 0.092, just above SlideTop, so that
// it shows in outline.
void Hammer(Draft& draft) {
    draft.mechanism.Extrude(
        {.outline = {{-0.025f, 0.06f}, {-0.034f, 0.082f}, {-0.056f, 0.092f}, {-0.046f, 0.076f}, {-0.042f, 0.052f}},
         .depth = 0.008f,
         .material = Steel});
}

/// An automatic with a hammer, whose barrel lies bare in a cut of the slide.
void OpenSlide(Draft& draft, const Handgun& gun) {
    Automatic(draft, gun);
    Hammer(draft);
    // The cut begins in front of the ejection port, which ends at 0.066, and stops 0.022 before
    // the end of the gun. A length of 0.16 gives a cut from 0.076 to 0.138; the length must stay
    // above 0.098 for there to be one.
    Inlay(draft.mechanism, {0.076f, 0.071f}, {gun.length - 0.022f, SlideTop + 0.0005f}, 0.032f, Steel.Shaded(0.6f));
}

// Has its own grip outline in place of PistolGrip. Everything up to x = 0.092 is fixed, and only
// the parts in front of it stretch with the length.
void Revolver(Draft& draft, const Handgun& gun) {
    Slab(draft.frame,
         {{-0.022f, 0.04f},
          {0.024f, 0.03f},
          {0.012f, 0},
          {0.01f, -0.062f},
          {-0.02f, -0.068f},
          {-0.048f, -0.058f},
          {-0.042f, 0}},
         0.033f, gun.grip);
    Slab(draft.frame,
         {{-0.036f, 0.03f},
          {-0.03f, 0.058f},
          {-0.008f, SlideTop},
          {0.092f, SlideTop},
          {0.092f, 0.04f},
          {0.078f, 0.026f},
          {0.02f, 0.022f}},
         0.02f, gun.metal);
    Slab(draft.frame, {{0.09f, 0.062f}, {gun.length - 0.01f, 0.062f}, {gun.length - 0.03f, 0.044f}, {0.09f, 0.044f}},
         0.016f, gun.metal);
    // The rib over the barrel brings its top up to SlideTop, so that the front sight has something
    // to stand on.
    Inlay(draft.frame, {0.09f, 0.078f}, {gun.length, SlideTop}, 0.009f, gun.metal);
    Chambers(draft, 0.02f, 0.07f, 0.026f, gun.metal.Shaded(0.8f));
    Hammer(draft);
    Barrel(draft, 0.085f, gun.length, 0.011f, gun.muzzle, gun.metal);
    Sights(draft, gun.sight, {-0.004f, SlideTop}, {gun.length - 0.004f, SlideTop});
}

void Blaster(Draft& draft, const Handgun& gun) {
    const float end = gun.length;
    PistolGrip(draft, gun.grip);
    // The outline forks at the front: two prongs reach `end` at heights 0.094 and 0.046, with a
    // notch between them that goes back to x = 0.08.
    Slab(draft.frame,
         {{-0.07f, 0.06f},
          {-0.045f, 0.1f},
          {0.06f, 0.104f},
          {end, 0.094f},
          {0.1f, 0.087f},
          {0.08f, 0.07f},
          {0.1f, 0.053f},
          {end, 0.046f},
          {0.12f, 0.028f},
          {0.07f, 0.04f},
          {-0.03f, 0.038f}},
         0.038f, gun.metal);
    // Begins behind the root of the notch and stops 0.01 short of the prongs' tips, so it glows in
    // the open between them.
    Barrel(draft, 0.07f, end - 0.01f, 0.008f, gun.muzzle, Plasma);
    // The last of the five rings ends at 0.185, so the gun must be longer than 0.195 for all of
    // them to stay on the barrel.
    Round(draft.mechanism, 0.105f, 0.113f, Bore, 0.018f, Copper).Repeat(5, {0.018f, 0, 0});
    Inlay(draft.bullets, {-0.025f, 0.062f}, {-0.012f, 0.082f}, 0.04f, Plasma).Repeat(4, {0.02f, 0, 0});
    Clip(draft, gun, Plasma);
    Sights(draft, gun.sight, {-0.03f, 0.1f}, {end, 0.094f});
}

// clang-format off
const std::map<std::string, Handgun> Handguns{
    {"weapon_pistol_1", {Automatic, 0.135f, Steel,  Polymer}},
    {"weapon_pistol_2", {Automatic, 0.155f, Sand,   Sand.Shaded(0.7f), Sight::Dot,   Muzzle::Plain,      0.025f}},
    {"weapon_pistol_3", {Automatic, 0.145f, Blued,  Olive,             Sight::Irons, Muzzle::Suppressor}},
    {"weapon_pistol_4", {Revolver,  0.18f,  Nickel, Walnut}},
    {"weapon_pistol_5", {OpenSlide, 0.16f,  Blued,  Navy,              Sight::Dot,   Muzzle::Brake,      0.05f}},
    {"weapon_pistol_6", {OpenSlide, 0.175f, Nickel, Polymer,           Sight::Irons, Muzzle::Plain,      0.018f}},
    {"weapon_pistol_7", {Revolver,  0.25f,  Brass,  Ivory,             Sight::Scope, Muzzle::Brake}},
    {"weapon_pistol_8", {Blaster,   0.23f,  Ivory,  Polymer,           Sight::Dot,   Muzzle::Plain,      0.02f}},
};
// clang-format on

}  // namespace

// Returns false for an id that isn't in the table and leaves the draft untouched.
bool DrawHandgun(Draft& draft, const std::string& weaponId) {
    if (!Handguns.contains(weaponId)) return false;
    const Handgun& gun = Handguns.at(weaponId);
    gun.action(draft, gun);
    // A revolver's trigger sits in a metal frame and matches it; the other kinds, OpenSlide
    // included, use the grip's colour.
    Trigger(draft, gun.action == Revolver ? gun.metal : gun.grip);
    return true;
}

}  // namespace content::weapon
