#pragma once

#include <string>

#include "engine/geometry/MeshBuilder.h"

/// The kit of parts from which weapons are drawn, at their real size and with the origin in the middle of the grip.
namespace content::weapon {

using engine::Color;
using engine::MeshBuilder;
using engine::Outline;
using engine::Piece;
using engine::Rgb;
using engine::Surface;
using engine::Vec2;
using engine::Vec3;

inline constexpr float Bore = 0.07f;  ///< the height of the barrel's axis

inline constexpr Color Blued = Rgb(0x4b525e);
inline constexpr Color Steel = Rgb(0x8b95a2);
inline constexpr Color Nickel = Rgb(0xd5dbe2);
inline constexpr Color Polymer = Rgb(0x33363d);
inline constexpr Color Recess = Rgb(0x121317);
inline constexpr Color Walnut = Rgb(0x9a5a2e);
inline constexpr Color Sand = Rgb(0xc4a672);
inline constexpr Color Olive = Rgb(0x66764a);
inline constexpr Color Navy = Rgb(0x35558c);
inline constexpr Color Ivory = Rgb(0xeeeae0);
inline constexpr Color Brass = Rgb(0xe8b84a);
inline constexpr Color Copper = Rgb(0xd0763e);
inline constexpr Color Signal = Rgb(0xd8382a);
inline constexpr Surface Plasma{Rgb(0x4de8ff), 0, 1};
inline constexpr Surface Laser{Rgb(0xff4030), 0, 1};

/// A weapon in the making: one mesh for each upgrade part.
struct Draft {
    MeshBuilder frame;
    MeshBuilder scope;
    MeshBuilder bullets;
    MeshBuilder magazine;
    MeshBuilder mechanism;
    Vec3 muzzle{0};
};

/// A side view, given a width and chamfered edges.
Piece& Slab(MeshBuilder& mesh, const Outline& outline, float width, Surface material);
/// A rectangle between two corners of the side view. A little wider than what it lies on, it is a slot or an inlay.
Piece& Inlay(MeshBuilder& mesh, Vec2 from, Vec2 to, float width, Surface material = Recess);
/// A cylinder along the barrel.
Piece& Round(MeshBuilder& mesh, float fromX, float toX, float y, float radius, Surface material);
/// Stands on its base at the origin, pointing along +x.
Piece& Cartridge(MeshBuilder& mesh, float length, float radius, Surface hull = Brass, Surface tip = Copper);
/// A fluted cylinder of chambers, loaded, whose top one lines up with the barrel.
void Chambers(Draft& draft, float fromX, float toX, float radius, Surface material);

void PistolGrip(Draft& draft, Surface material);
/// With its guard.
void Trigger(Draft& draft, Surface guard);

enum class Muzzle { Plain, Brake, Suppressor };
/// Sets the draft's muzzle.
void Barrel(Draft& draft, float fromX, float toX, float radius, Muzzle muzzle, Surface material);

enum class Sight { Irons, Dot, Scope, Handle, Ladder };
/// Stands at `rear`; open sights also have a post at `front`, which rises to the same line.
void Sights(Draft& draft, Sight sight, Vec2 rear, Vec2 front);

// Each draws the weapon if it is one of its own, and tells whether it was.
bool DrawHandgun(Draft& draft, const std::string& weaponId);
bool DrawLongGun(Draft& draft, const std::string& weaponId);

}  // namespace content::weapon
