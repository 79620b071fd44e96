#pragma once

#include <functional>
#include <string>
#include <type_traits>

#include "content/models/vehicles/Chassis.h"
#include "content/models/vehicles/VehicleModel.h"
#include "engine/geometry/MeshBuilder.h"

/// The kit of parts from which the categories draw their vehicles.
namespace content::vehicle {

using engine::MeshBuilder;
using engine::Outline;
using engine::Piece;
using engine::Rgb;
using engine::Surface;
using engine::Vec2;
using engine::Vec3;

/// The materials of every vehicle renderer. A paint replaces the last four.
enum Slot { MattSlot, MetalSlot, BodySlot, TrimSlot, TyreSlot, GlassSlot, SlotCount };

inline constexpr Surface Body{engine::White, BodySlot};  ///< the paint's main colour
inline constexpr Surface Trim{engine::White, TrimSlot};  ///< its second colour
inline constexpr Surface Tyrewall{engine::White, TyreSlot};
inline constexpr Surface Glass{engine::White, GlassSlot};

inline constexpr Surface Rubber{Rgb(0x27282c)};
inline constexpr Surface Plastic{Rgb(0x30343b)};
inline constexpr Surface Soot{Rgb(0x111215)};
inline constexpr Surface Vinyl{Rgb(0x2b2d35)};
inline constexpr Surface Leather{Rgb(0x8a5530)};
inline constexpr Surface Canvas{Rgb(0x9a8a5e)};
inline constexpr Surface Chrome{Rgb(0xf0f4f8), MetalSlot};
inline constexpr Surface Alloy{Rgb(0xb4bcc6), MetalSlot};
inline constexpr Surface Iron{Rgb(0x69707a), MetalSlot};
inline constexpr Surface Gunmetal{Rgb(0x3d424b), MetalSlot};
inline constexpr Surface Gold{Rgb(0xe6b043), MetalSlot};
inline constexpr Surface Bronze{Rgb(0xb88558), MetalSlot};
inline constexpr Surface Crimson{Rgb(0xe02c26), MetalSlot};
inline constexpr Surface Cobalt{Rgb(0x2f7be8), MetalSlot};
inline constexpr Surface HeadLight{Rgb(0xfff6d8), MattSlot, 1};
inline constexpr Surface RedLight{Rgb(0xff2a20), MattSlot, 0.8f};
inline constexpr Surface AmberLight{Rgb(0xffa526), MattSlot, 0.9f};
inline constexpr Surface Neon{Rgb(0x4de8ff), MattSlot, 1};

/// A vehicle in the making. The wheels are drawn round their own axle, and all else in vehicle space.
struct Draft {
    // These ride on the frame, and each is one piece of the wreck.
    MeshBuilder chassis;
    MeshBuilder motor;
    MeshBuilder body;
    MeshBuilder cockpit;
    MeshBuilder tail;
    MeshBuilder exhaust;

    MeshBuilder fork;
    MeshBuilder swingArm;
    MeshBuilder frontWheel;
    MeshBuilder rearWheel;

    VehicleLook look;  ///< only its places; each is set by the part that stands there
};

/// One model of the catalogue: its category's drawing, and the style that sets it apart.
struct Design {
    template <class Style>
    Design(std::string bikeId, void (*category)(Draft&, const Style&), std::type_identity_t<Style> style)
        : id(std::move(bikeId)), draw([=](Draft& draft) { category(draft, style); }) {}

    std::string id;
    std::function<void(Draft&)> draw;
};

/// The place `distance` up the fork from the front axle.
constexpr Vec3 UpFork(float distance, float z = 0) {
    return chassis::FrontAxle + chassis::ForkAxis * distance + Vec3(0, 0, z);
}

}  // namespace content::vehicle
