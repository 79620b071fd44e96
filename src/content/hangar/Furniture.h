#pragma once

#include "engine/geometry/MeshBuilder.h"

/// The meshes of the hangar: a twelve-sided hall whose every side is a bay. A bay's origin is the foot of its wall;
/// x runs along the wall and -z into the hall.
namespace content::hangar {

inline constexpr int Bays = 12;
inline constexpr float Radius = 12;  ///< from the middle to a wall
inline constexpr float BayWidth = 6.44f;
inline constexpr float GalleryHeight = 4.2f;

inline constexpr float TurntableHeight = 0.14f;
inline constexpr engine::Vec3 BenchTop{0, 0.92f, -2.3f};   ///< in its bay
inline constexpr engine::Vec3 PlinthTop{0, 0.22f, -2.4f};  ///< in its bay

inline constexpr engine::Color Slate = engine::Rgb(0x46597a);
inline constexpr engine::Color Iron = engine::Rgb(0x222c40);
inline constexpr engine::Color Alloy = engine::Rgb(0x93a3ba);
inline constexpr engine::Color Hazard = engine::Rgb(0xf2a71e);
inline constexpr engine::Surface CyanLight{engine::Rgb(0x49dcff), 0, 1};
inline constexpr engine::Surface AmberLight{engine::Rgb(0xffb640), 0, 1};
inline constexpr engine::Surface WhiteLight{engine::Rgb(0xe6f4ff), 0, 1};
inline constexpr engine::Surface Display{engine::Rgb(0x0b2f52), 0, 1};

using Mesh = engine::MeshBuilder;

/// A flat rectangle that faces into the hall.
engine::Piece& Sheet(Mesh& mesh, engine::Vec3 at, engine::Vec2 size, engine::Surface surface);
/// A band of warning stripes, likewise.
engine::Piece& Stripes(Mesh& mesh, engine::Vec3 at, engine::Vec2 size);

// Structure.cpp
void Floor(Mesh& mesh);
void Turntable(Mesh& mesh);
/// One bay's wall, pillar, gallery and share of the dome.
void Shell(Mesh& mesh);

// What stands in a bay: Bays.cpp
void BlastDoor(Mesh& mesh);
void ControlRoom(Mesh& mesh);
void Workshop(Mesh& mesh);
void Armory(Mesh& mesh);
void Wardrobe(Mesh& mesh);
void Stores(Mesh& mesh);
void Servers(Mesh& mesh);
void FuelDepot(Mesh& mesh);
void TyreRack(Mesh& mesh);

}  // namespace content::hangar
