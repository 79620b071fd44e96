#pragma once

#include <functional>
#include <string>

#include "engine/geometry/MeshBuilder.h"

/// The materials and parts that traps, stations and obstacles are made of.
namespace content::joinery {

inline constexpr engine::Color Steel = engine::Rgb(0x9aa5b1);
inline constexpr engine::Color Iron = engine::Rgb(0x4a535f);
inline constexpr engine::Color Soot = engine::Rgb(0x23262c);
inline constexpr engine::Color Caution = engine::Rgb(0xffb61c);
inline constexpr engine::Color Danger = engine::Rgb(0xe0412a);
inline constexpr engine::Color Timber = engine::Rgb(0xb98a52);
inline constexpr engine::Color OldTimber = engine::Rgb(0x70502f);
inline constexpr engine::Color Sandstone = engine::Rgb(0xd9b884);
inline constexpr engine::Color Umber = engine::Rgb(0x9a744a);
inline constexpr engine::Color Turquoise = engine::Rgb(0x2a9d9a);
inline constexpr engine::Surface RedLamp{engine::Rgb(0xff3a24), 0, 1};
inline constexpr engine::Surface CyanLamp{engine::Rgb(0x2fe3ff), 0, 1};

/// How far posts reach below the lane, so that they do not hang in the air beside a raised one.
inline constexpr float Footing = 9;

/// The mesh of this name, built on first use.
engine::MeshPtr Model(const std::string& name, const std::function<void(engine::MeshBuilder&)>& build);

/// A bar in bands of yellow and black.
engine::Piece& Stripes(engine::MeshBuilder& mesh, engine::Vec3 from, engine::Vec3 to, engine::Vec2 size);
/// A square lattice girder, `side` metres across.
engine::Piece& Truss(engine::MeshBuilder& mesh, engine::Vec3 from, engine::Vec3 to, float side, engine::Color color);
/// Courses of dressed stone that fill a box.
engine::Piece& Masonry(engine::MeshBuilder& mesh, engine::Vec3 center, engine::Vec3 size);
/// A fluted column that stands on the origin.
engine::Piece& Column(engine::MeshBuilder& mesh, float height, float radius);
engine::Piece& Rock(engine::MeshBuilder& mesh, engine::Vec3 at, engine::Vec3 size, engine::Color color, int seed);

}  // namespace content::joinery
