#pragma once

#include <string>
#include <vector>

#include "engine/geometry/MeshBuilder.h"
#include "engine/render/Material.h"

/// Enemies and traffic are made of parts, into which they also come apart. They stand on their origin and face +x.
namespace content {

struct MachinePart {
    engine::MeshPtr mesh;
    engine::Vec3 at{0};
    float wheelRadius = 0;  ///< above 0 it rolls
    engine::Vec3 spin{0};   ///< degrees a second, for a rotor
};

struct Machine {
    std::vector<MachinePart> parts;  ///< the first is the largest, which burns
    engine::Vec3 size{1};
    engine::Vec3 mount{0};  ///< where a gun turns, or a gunner stands
};

/// Made on first use, and then shared by name.
engine::MeshPtr MachineMesh(const std::string& name, const std::function<void(engine::MeshBuilder&)>& build);
engine::MaterialPtr MachinePaint();
engine::MaterialPtr BurntPaint();
/// For beams and fields: the vertex colours, unlit and see-through, so that red stays red against the sky.
engine::MaterialPtr BeamLight();

/// A tyre on a spoked rim, turning about z.
MachinePart WheelPart(engine::Vec3 at, float radius, float width);

namespace livery {
inline constexpr engine::Color Gunmetal = engine::Rgb(0x3c424b);
inline constexpr engine::Color Rubber = engine::Rgb(0x1d1e22);
inline constexpr engine::Color Steel = engine::Rgb(0xaab2bc);
inline constexpr engine::Color Armour = engine::Rgb(0x737c86);
inline constexpr engine::Color Concrete = engine::Rgb(0x9a968e);
inline constexpr engine::Color Glass = engine::Rgb(0x24425c);
inline constexpr engine::Color Chalk = engine::Rgb(0xf0eee8);
inline constexpr engine::Color Hostile = engine::Rgb(0xd8321e);
inline constexpr engine::Color Hazard = engine::Rgb(0xff9a1a);
inline constexpr engine::Surface RedLamp{engine::Rgb(0xff3820), 0, 1};
inline constexpr engine::Surface WhiteLamp{engine::Rgb(0xfff2c8), 0, 1};
}  // namespace livery

}  // namespace content
